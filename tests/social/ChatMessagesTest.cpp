/*
 * Delivers the server's chat messages and checks where each one ends up: in a tab of the chat
 * window, in a bubble over the speaker, in the inbox or in the menu entry the server sets.
 * Messages that are blank, cut short or refer to something unknown must leave all of these as they
 * were.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "support/LogCapture.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class ChatMessagesTest : public SocialFixture {
protected:
    // The map's player list is static, so an object added here stays until TearDown empties it.
    std::shared_ptr<MainObject> onMap(int id, int8_t kind, const std::string& name) {
        auto o = std::make_shared<MainObject>();
        o->ID = static_cast<int16_t>(id);
        o->typeObject = kind;
        o->name = name;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    void TearDown() override {
        GameScreenState::vecPlayers.removeAllElements();
        SocialFixture::TearDown();
    }
};

TEST_F(ChatMessagesTest, ChatLinesLandInTheTabTheirNameGives) {
    struct Case {
        std::string tab;
        std::string text;
        std::string line;
        int8_t kind;
    };
    // Two of these tabs put something before the text: the server tab the word for a notice, a
    // private tab the sender's name. The others show the text as it came.
    const Case cases[] = {
        {T::tabServer, "storm warning", T::thongbao + ": storm warning", ChatDetail::TYPE_SERVER},
        {T::tabBangChu, "chief speaks", "chief speaks", ChatDetail::TYPE_SERVER},
        {T::tabThongBao, "board news", "board news", ChatDetail::TYPE_SERVER},
        {T::tabBangHoi, "crew hello", "crew hello", ChatDetail::TYPE_CHAT},
        {T::party, "party hello", "party hello", ChatDetail::TYPE_CHAT},
        {"Ferris", "psst", "Ferris: psst", ChatDetail::TYPE_CHAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        deliver(Cmd_Message::CHAT_TAB, Wire().t(c.tab).t(c.text));
        auto t = tab(c.tab);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->typeChat, c.kind);
        // Only tabs of the chat kind get an input field; the player cannot write in server tabs.
        EXPECT_EQ(static_cast<bool>(t->tfchat), c.kind == ChatDetail::TYPE_CHAT);
        ASSERT_FALSE(t->vecDetail.size() == 0);
        EXPECT_EQ(textOf(c.tab), c.line);
    }
    // None takes the focus; the private line pops up in the inbox.
    EXPECT_EQ(chat().idSelect, 0);
    auto entry = InfoMemList::getEvent("Ferris", InfoMemList::ADD_CHAT);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isNew);
    // The inbox keeps the bare text, without the name that the tab puts before it.
    EXPECT_EQ(entry->info, "psst");
}

TEST_F(ChatMessagesTest, ABlankLineAddsNothing) {
    deliver(Cmd_Message::CHAT_TAB, Wire().t("Ferris").t("  \t "));
    // A text of spaces and tabs must not even create the sender's tab or an inbox entry.
    EXPECT_EQ(chat().vecTabChat.size(), 0);
    EXPECT_EQ(Player::vecEvent.size(), 0);
}

TEST_F(ChatMessagesTest, BubblesAndPhrasesGoOverTheSpeakerAndIntoTheServerTab) {
    auto p = onMap(12, MainObject::CAT_PLAYER, "Dunmore");
    deliver(Cmd_Message::CHAT_POPUP, Wire().s(12).b(0).t("land ho"));
    EXPECT_EQ(p->strChatPopup, "land ho");
    EXPECT_EQ(textOf(T::tabServer), "Dunmore: land ho");
    // The last byte is an index into the ready phrases, counted from 0, so 2 is the third phrase.
    deliver(Cmd_Message::QUICK_CHAT, Wire().s(12).b(0).b(2));
    EXPECT_EQ(p->strChatPopup, T::mChatInGame[2]);
    // textOf gives the lines of a tab joined by spaces, so this also proves that the second
    // message added exactly one line.
    const std::string both = "Dunmore: land ho Dunmore: " + T::mChatInGame[2];
    EXPECT_EQ(textOf(T::tabServer), both);
    // One past the last phrase, a negative index and an object not on the map do nothing.
    deliver(Cmd_Message::QUICK_CHAT, Wire().s(12).b(0).b(static_cast<int>(T::mChatInGame.size())));
    deliver(Cmd_Message::QUICK_CHAT, Wire().s(12).b(0).b(-1));
    deliver(Cmd_Message::CHAT_POPUP, Wire().s(99).b(0).t("ghost"));
    EXPECT_EQ(p->strChatPopup, T::mChatInGame[2]);
    EXPECT_EQ(textOf(T::tabServer), both);
}

TEST_F(ChatMessagesTest, TheServersMenuEntryIsSetAndRemoved) {
    deliver(Cmd_Message::GIAOTIEP_FORMSERVER, Wire().b(4).t("Barter"));
    EXPECT_EQ(ReadMessenge::ID_GiaoTiep_Server, 4);
    EXPECT_EQ(ReadMessenge::Str_GiaoTiep_Server, "Barter");
    // An id of -1 stands for no entry.
    deliver(Cmd_Message::GIAOTIEP_FORMSERVER, Wire().b(-1).t(""));
    EXPECT_EQ(ReadMessenge::ID_GiaoTiep_Server, -1);
}

TEST_F(ChatMessagesTest, OpenMessengerShowsTheWindowOnItsSecondTab) {
    // Two tabs are needed for index 1 to exist; the message must then move the selection off the
    // first.
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    chat().addNewChat(T::hethong, "", "system", 1, false);
    CanvasScreens::gameScr->Show();
    deliver(Cmd_Message::OPEN_MESSENGER, Wire());
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr));
    EXPECT_EQ(chat().idSelect, 1);
    EXPECT_EQ(chat().tabCur->name, T::hethong);
}

TEST_F(ChatMessagesTest, ACutMessageIsDroppedAndLoggedOnceAndTheNextIsHandled) {
    testsupport::LogCapture log(data.path());
    const Wire whole = Wire().t("Ferris").t("a long line");
    Wire cut;
    // The whole body is 21 bytes: a two-byte length and 6 letters, then a length and 11 letters.
    // Twelve bytes keep the name and two letters of the text, so the name can be read in full and
    // still no tab may appear.
    cut.bytes.assign(whole.bytes.begin(), whole.bytes.begin() + 12);
    deliver(Cmd_Message::CHAT_TAB, cut);
    deliver(Cmd_Message::CHAT_TAB, cut);
    EXPECT_FALSE(tab("Ferris"));
    // The cut message is delivered twice but logged once.
    EXPECT_EQ(log.count("Dropped server command 18"), 1);
    deliver(Cmd_Message::CHAT_TAB, whole);
    EXPECT_TRUE(tab("Ferris"));
    // A length past the body is refused before anything is made.
    deliver(Cmd_Message::CHAT_TAB, Wire().s(30000).b(1));
    // The one tab is "Ferris", from the whole message.
    EXPECT_EQ(chat().vecTabChat.size(), 1);
}

}  // namespace
