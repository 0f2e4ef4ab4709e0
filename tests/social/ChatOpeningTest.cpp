/*
 * Runs numbered game commands with a conversation partner set and checks which screen, tab or
 * dialog opens and what is sent to the server. The remaining tests cover the reset of the tabs for
 * a character and the colours of a painted bubble frame. The partner and the moderator level are
 * static state of the game screen, which the fixture clears after each test.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "ui/GameCommands.h"

// Opening conversations from the game screen, and the moderator's lock on a player's chat.
namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class ChatOpeningTest : public SocialFixture {
protected:
    // Sets the partner that commands 15 and 53 act on; a later call replaces the earlier partner.
    std::shared_ptr<MainObject> partner(const std::string& name) {
        auto o = std::make_shared<MainObject>();
        o->name = name;
        o->ID = 44;
        GameScreen::objGiaotiep = o;
        return o;
    }
    void TearDown() override {
        GameScreen::objGiaotiep = nullptr;
        GameScreen::typeMod = 0;
        SocialFixture::TearDown();
    }
};

TEST_F(ChatOpeningTest, ChattingWithThePartnerOpensItsTabOverTheGameAndNotesTheFilter) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    partner("Isolde");
    CanvasScreens::gameScr->Show();
    GameCommands::gI().run(15, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr));
    EXPECT_EQ(chat().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    ASSERT_TRUE(chat().tabCur);
    EXPECT_EQ(chat().tabCur->name, "Isolde");
    EXPECT_TRUE(linesOf("Isolde").empty());
    // Opening the tab already makes an inbox entry for the partner, with empty text as nothing has
    // been said.
    auto entry = InfoMemList::getEvent("Isolde", InfoMemList::ADD_CHAT);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->info, "");
    // With strangers blocked the tab says so.
    FriendList::isGetListFriend = true;
    filter({0, 0, 1, 1, 1, 1});
    // A partner with no tab yet, so the line found below was written while the filter was on.
    partner("Rook");
    GameCommands::gI().run(15, 0);
    EXPECT_EQ(textOf("Rook"), T::dangbatspamchat);
}

TEST_F(ChatOpeningTest, TheInboxAndTheFilterOpenFromTheirCommands) {
    CanvasScreens::gameScr->Show();
    GameCommands::gI().run(23, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::eventScr));
    EXPECT_EQ(inbox().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // Opened from another screen, it still stands over the game screen.
    CanvasScreens::chatTabScr->Show(CanvasScreens::gameScr);
    GameCommands::gI().run(23, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::eventScr));
    EXPECT_EQ(inbox().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    GameCommands::gI().run(57, 0);
    // The filter setup opens as a sub-dialog, while the inbox becomes the current screen.
    EXPECT_TRUE(std::dynamic_pointer_cast<MsgSpamSetup>(CanvasScreens::subDialog));
}

TEST_F(ChatOpeningTest, TheModeratorsLockTakesOnlyOneWordNames) {
    GameScreen::typeMod = 1;
    struct Case {
        std::string name;
        bool sent;
    };
    // A space, a tab, a control character or an empty name stops the command, while letters
    // outside ASCII pass. The explicit length of 4 takes in the three letters and the control
    // character.
    const Case cases[] = {{"Tomas", true}, {"Tom as", false}, {"Tom\tas", false}, {std::string("Tom\x01", 4), false},
                          {"", false},     {"Bảo", true}};
    for (const auto& c : cases) {
        partner(c.name);
        // Requests pile up over the loop, so each case compares the count before and after its own
        // command.
        const size_t before = sentOf(Cmd_Message::CHAT_POPUP).size();
        GameCommands::gI().run(53, 0);
        const auto sent = sentOf(Cmd_Message::CHAT_POPUP);
        EXPECT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.name;
        if (c.sent) {
            // The lock travels as plain chat text, which is why a name with a space in it could
            // not be told from two words.
            EXPECT_EQ(sent.back().body, requests::Bytes(Wire().t("ops lockchat " + c.name)));
        }
    }
}

TEST_F(ChatOpeningTest, EnteringTheGameStartsTheTabsAgainFromTheServerTab) {
    // A selected tab with a line in it, to prove that beginCharacter drops old conversations.
    chat().addNewChat("Old", "", "old line", 0, true);
    chat().idSelect = 0;
    chat().beginCharacter();
    ASSERT_EQ(chat().vecTabChat.size(), 1);
    EXPECT_EQ(chat().vecTabChat.elementAt(0)->name, T::tabServer);
    // The new server tab opens with the bare word for a notice as its only line.
    EXPECT_EQ(textOf(T::tabServer), T::thongbao);
    EXPECT_EQ(chat().idSelect, 0);
}

TEST_F(ChatOpeningTest, ABubbleFrameIsPaintedInItsColours) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        ChatDetail t("Crew", ChatDetail::TYPE_CLAN_CHAT);
        t.xBe = 20;
        // Leaves 20 pixels on either side: on a screen 240 wide the bubble is 200 wide and its
        // middle lies at x 120. The probes below look there for the fill and the upper border, and
        // at x 22 for the left border.
        t.wCon = size.first - 40;
        frame->clear();
        t.paintBorder(*canvas->g, ChatDetail::BG_GREEN, 1, 4, 30, 40, false);
        frame->grab();
        EXPECT_TRUE(shows(t.xBe + t.wCon / 2, 50, ChatDetail::colorBg[ChatDetail::BG_GREEN]));
        EXPECT_TRUE(shows(t.xBe + 2, 50, ChatDetail::colorBorder[ChatDetail::BG_GREEN]));
        EXPECT_TRUE(shows(t.xBe + t.wCon / 2, 39, ChatDetail::colorBorder[ChatDetail::BG_GREEN]));
    }
}

}  // namespace
