/*
 * Drives the crew window's chat tab and its record feed through their own methods and checks the
 * rows left in the crew, the dialog on the canvas and the requests sent. A message is stored as a
 * run of neighbouring rows: a head with the bubble's style and the run's length, then the text,
 * then an empty row with the time. Crew and window are reached through static pointers, and the
 * crew must be on the player before the window is built from it. Trimming, removing and selecting
 * are checked by row index, so a three-row message shifts those indexes by three.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class CrewChatTest : public SocialFixture {
protected:
    // The base set-up runs first because the next line already dereferences the player. The window
    // comes last, built from a crew that has its officer in the member list.
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
        auto officer = std::make_shared<InfoMemList>(44);
        officer->name = "Orla Venn";
        officer->chucInClan = InfoMemList::CAPTION_PHO;
        crew().vecMem.addElement(officer);
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    }
    void TearDown() override {
        // The link to the previous screen is cut before the window is dropped, so two screens that
        // refer to each other cannot keep each other alive into the next test.
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        SocialFixture::TearDown();
    }
    static MainClan& crew() { return *GameScreenState::player->clan; }
    static Clan_Chat& tab() { return *CanvasScreens::ClanScr->clanchat; }
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& l : crew().vecChatCLan) out.push_back(l->text);
        return out;
    }
    // Counts messages rather than rows: the head row alone carries a positive run length, so 40
    // three-row messages give 40, not 120.
    static int heads() {
        int n = 0;
        for (const auto& l : crew().vecChatCLan) n += l->lenghtText > 0;
        return n;
    }
    // Gives an empty string when there is no dialog or it is of another type. The lines are joined
    // with nothing between them.
    static std::string dialogText() {
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        if (!d) return "";
        std::string all;
        for (const auto& line : d->strinfo) all += line;
        return all;
    }
};

TEST_F(CrewChatTest, EachActionPicksItsBubbleNamePartAndRightText) {
    // The lines column counts the whole run. A chat message gives head, text and time, so 3;
    // EVENT_MAU_DO puts the text into the head row behind the name, which leaves 2.
    const struct {
        int8_t action;
        const char* sender;
        int16_t senderId;
        std::string head;
        int8_t bg;
        int8_t side;
        std::string right;
        int8_t event;
        size_t lines;
    } cases[] = {
        {Clan_Chat::EVENT_CHAT, "Orla Venn", 44, "Orla Venn", ChatDetail::BG_BLUE_DARK, 2, T::thuyenpho, -1, 3},
        {Clan_Chat::EVENT_XIN_VAO_CLAN, "Ostrel Quint", 90, "Ostrel Quint", ChatDetail::BG_ORANGE, -1, "", 1, 3},
        {Clan_Chat::EVENT_MAU_DO, "Orla Venn", 44, "Orla Venn hoist the sails", ChatDetail::BG_RED, -1, "", -1, 2},
        {Clan_Chat::EVENT_THONG_BAO, "Orla Venn", 44, T::thongbaobang, ChatDetail::BG_ORANGE, -1, "Orla Venn", -1, 3},
        {Clan_Chat::EVENT_DONATE, "Stray Hand", 70, "Stray Hand", ChatDetail::BG_GREEN, -1, "", -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        crew().vecChatCLan.removeAllElements();
        tab().addOneChat(12, c.senderId, c.sender, "hoist the sails", c.action, 5000);
        ASSERT_EQ(crew().vecChatCLan.size(), static_cast<int>(c.lines));
        const auto& head = crew().vecChatCLan.elementAt(0);
        EXPECT_EQ(head->text, c.head);
        EXPECT_EQ(head->typeBg, c.bg);
        EXPECT_EQ(head->typeLeftRight, c.side);
        EXPECT_EQ(head->textRight, c.right);
        EXPECT_EQ(head->typeEvent, c.event);
        EXPECT_EQ(head->lenghtText, static_cast<int8_t>(c.lines));
        const auto& stamp = crew().vecChatCLan.elementAt(crew().vecChatCLan.size() - 1);
        EXPECT_EQ(stamp->text, "");
        EXPECT_EQ(stamp->timeBegin, 5000);
        for (const auto& l : crew().vecChatCLan) EXPECT_EQ(l->IdText, 12);
    }
    // Unknown actions and empty texts add nothing.
    crew().vecChatCLan.removeAllElements();
    tab().addOneChat(13, 44, "Orla Venn", "ahoy", 5, 0);
    tab().addOneChat(14, 44, "Orla Venn", "", Clan_Chat::EVENT_CHAT, 0);
    EXPECT_EQ(crew().vecChatCLan.size(), 0);
}

// The same EVENT_CHAT from another sender shows the name on side 2 in dark blue; with the player's
// own id and name the head reads T::ban on side 1.
TEST_F(CrewChatTest, TheOwnLineStartsWithYouOnTheOwnSide) {
    tab().addOneChat(3, GameScreenState::player->ID, GameScreenState::player->name, "ready", Clan_Chat::EVENT_CHAT, 0);
    const auto& head = crew().vecChatCLan.elementAt(0);
    EXPECT_EQ(head->text, T::ban);
    EXPECT_EQ(head->color, 4);
    EXPECT_EQ(head->typeLeftRight, 1);
    EXPECT_EQ(head->typeBg, ChatDetail::BG_BLUE);
}

TEST_F(CrewChatTest, FocusKeepsTheNewestThirtyOneMessagesWhole) {
    for (int i = 0; i < 40; ++i)
        tab().addOneChat(static_cast<int16_t>(i), 44, "Orla Venn", "line " + std::to_string(i), Clan_Chat::EVENT_CHAT,
                         0);
    EXPECT_EQ(heads(), 40);
    tab().beginFocus();
    EXPECT_EQ(heads(), 31);
    EXPECT_EQ(crew().vecChatCLan.size(), 31 * 3);
    // Adding trims nothing; beginFocus makes the cut. Nine of the 40 messages went, ids 0 to 8, so
    // id 9 now leads, and its run still has all three rows.
    EXPECT_EQ(crew().vecChatCLan.elementAt(0)->IdText, 9);
    EXPECT_EQ(crew().vecChatCLan.elementAt(0)->lenghtText, 3);
    // The selection is the newest message.
    EXPECT_EQ(tab().idSelect, 30 * 3);
}

TEST_F(CrewChatTest, RemovingAChatTakesItsWholeFirstRunOnly) {
    tab().addOneChat(12, 44, "Orla Venn", "first", Clan_Chat::EVENT_CHAT, 0);
    tab().addOneChat(13, 44, "Orla Venn", "between", Clan_Chat::EVENT_CHAT, 0);
    // Reuses id 12 behind another message, so removal by id has to stop at the end of the first
    // run and leave this one.
    tab().addOneChat(12, 44, "Orla Venn", "again", Clan_Chat::EVENT_CHAT, 0);
    tab().RemoveChat(12);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Orla Venn", "between", "", "Orla Venn", "again", ""}));
    tab().RemoveChat(77);
    EXPECT_EQ(crew().vecChatCLan.size(), 6);
}

TEST_F(CrewChatTest, AnOfficerAnswersTheJoinRequestTheKeysSelected) {
    CanvasDisplay::isTouch = false;
    Player::ChucInCLan = InfoMemList::CAPTION_HOATIEU;
    tab().addOneChat(21, 90, "Ostrel Quint", "take me aboard", Clan_Chat::EVENT_XIN_VAO_CLAN, 0);
    tab().addOneChat(22, 91, "Wick Arden", "me too", Clan_Chat::EVENT_XIN_VAO_CLAN, 0);
    tab().beginFocus();
    // The second request's head is row 3, behind the three rows of the first; one step up goes
    // back a whole message to row 0.
    ASSERT_EQ(tab().idSelect, 3);
    MotherCanvas::keyMyHold[2] = true;
    tab().updatekey();
    MotherCanvas::keyMyHold[2] = false;
    EXPECT_EQ(tab().idSelect, 0);
    ASSERT_TRUE(tab().memCur);
    EXPECT_EQ(tab().left, tab().cmdView);
    tab().cmdView->perform();
    EXPECT_EQ(dialogText(), "Ostrel Quint" + T::muonvaoClan);
    tab().commandPointer(Clan_Chat::CMD_ACCEPT, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // Accepting closed the dialog, but the request is still held by the tab, so a refusal can
    // still be sent.
    tab().commandPointer(Clan_Chat::CMD_REFUSE, 0);
    const auto sent = sentOf(Cmd_Message::CLAN);
    ASSERT_EQ(sent.size(), 2u);
    // Both bodies carry the requester's name and 21, the id of the message, not the sender id 90.
    EXPECT_EQ(sent[0].body, requests::Bytes(Wire().b(7).t("Ostrel Quint").i(21)));
    EXPECT_EQ(sent[1].body, requests::Bytes(Wire().b(16).t("Ostrel Quint").i(21)));
}

TEST_F(CrewChatTest, APlainMemberGetsNoJoinRequestToAnswer) {
    Player::ChucInCLan = InfoMemList::CAPTION_MEM;
    tab().addOneChat(21, 90, "Ostrel Quint", "take me aboard", Clan_Chat::EVENT_XIN_VAO_CLAN, 0);
    // A tap just inside the tab's top left corner, where the single request begins. With this rank
    // it must neither set memCur nor open the dialog.
    GameCanvas::px = tab().xBe + 10;
    GameCanvas::py = tab().yBe + 2;
    GameCanvas::isPointerSelect = true;
    tab().updatePointer();
    EXPECT_FALSE(tab().memCur);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // Without a request the buttons only end the dialog.
    tab().commandPointer(Clan_Chat::CMD_VIEW, 0);
    tab().commandPointer(Clan_Chat::CMD_ACCEPT, 0);
    EXPECT_TRUE(sentOf(Cmd_Message::CLAN).empty());
}

TEST_F(CrewChatTest, TheFieldSendsCrewChatAndEmpties) {
    tab().tfchat->setText("rally at dawn");
    tab().cmdChat->perform();
    // The first send emptied the field, so the repeat finds no text and sends nothing; one request
    // is expected in all.
    tab().cmdChat->perform();
    const auto sent = sentOf(Cmd_Message::CLAN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, requests::Bytes(Wire().b(0).t("rally at dawn").b(0)));
    EXPECT_EQ(tab().tfchat->text, "");
}

TEST_F(CrewChatTest, TheFeedTakesEveryRecordAsAWhiteBubbleAndOpensAtTheTop) {
    auto& feed = *CanvasScreens::ClanScr->achi;
    feed.addOneChat(5, 44, "Orla Venn", "first to the summit", Clan_Chat::EVENT_DONATE, 0);
    // Empty text adds no rows, so the count below stays at the three rows of the first record.
    feed.addOneChat(6, 70, "Stray Hand", "", 1, 0);
    ASSERT_EQ(crew().vecAchi.size(), 3);
    const auto& head = crew().vecAchi.elementAt(0);
    EXPECT_EQ(head->text, "Orla Venn");
    EXPECT_EQ(crew().vecAchi.elementAt(1)->text, "first to the summit");
    EXPECT_EQ(head->typeBg, ChatDetail::BG_WHITE);
    EXPECT_EQ(head->lenghtText, 3);
    EXPECT_EQ(head->textRight, "");
    EXPECT_EQ(head->typeLeftRight, -1);
    EXPECT_EQ(head->typeEvent, 0);
    EXPECT_EQ(crew().vecChatCLan.size(), 0);
    // Moved off the top first, so that the reset shows. The chat tab's beginFocus selects the
    // newest message instead.
    feed.idSelect = 2;
    feed.beginFocus();
    EXPECT_EQ(feed.idSelect, 0);
    EXPECT_EQ(feed.CamDetailChat.cmx, 0);
}

TEST_F(CrewChatTest, MessagesArePaintedAsBubblesOfTheirKindAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
        // The crew outlives the window, so the messages of the previous size have to go first.
        crew().vecChatCLan.removeAllElements();
        tab().addOneChat(1, 44, "Orla Venn", "hoist the sails", Clan_Chat::EVENT_MAU_DO, 0);
        tab().addOneChat(2, 70, "Stray Hand", "a gift", Clan_Chat::EVENT_DONATE, 0);
        CanvasScreens::ClanScr->Show(CanvasScreens::gameScr);
        paint();
        const int ht = std::max(1, CanvasDisplay::hText);
        const int x = tab().xBe + tab().wCon / 2;
        const int top = tab().yBe - tab().CamDetailChat.cmx;
        EXPECT_TRUE(shows(x, top + ht / 2, ChatDetail::colorBg[ChatDetail::BG_RED])) << "highlighted line";
        // The red message has two rows, so the green one starts two text heights down; with a
        // height of 10 the sample lies 25 below the top.
        EXPECT_TRUE(shows(x, top + 2 * ht + ht / 2, ChatDetail::colorBg[ChatDetail::BG_GREEN])) << "donation";
        CanvasScreens::ClanScr->lastScreen.reset();
    }
}

}  // namespace
