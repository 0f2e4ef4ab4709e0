/*
 * Drives the social screens by simulated taps and compares the request each tap sends, byte for
 * byte. A test first delivers a message or fills a list so that its screen is shown, lets the
 * canvas tick, then taps a command, row, menu entry or dialog button at the position the screen
 * reports. Touch mode is switched on before any screen is shown, and the links between screens are
 * cut in the teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SocialFixture.h"
#include "social/BlackList.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/PvPScreen.h"
#include "social/WantedList.h"
#include "social/WantedScreen.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

// The main action of each social screen, reached as the player reaches it: a tap where its
// button or row is drawn on the running canvas, on a touch screen.
namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// A player row of the friend and server lists: id, name, level, head, hair, hat, online, info, rank.
void playerRow(Wire& w, int id, const std::string& name) {
    w.i(id).t(name).s(20).s(1).s(2).s(3).b(1).t("on deck").s(0);
}

class ScreenTapsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        CanvasDisplay::isTouch = true;
        CanvasScreens::gameScr->Show();
        tick();
    }
    void TearDown() override {
        // Cuts the link of the screen shown last. Tests that leave other screens behind have to
        // unlink those themselves.
        if (auto s = CanvasScreens::currentScreen) s->lastScreen.reset();
        for (auto* list : {&FriendList::instance}) {
            if (*list) (*list)->lastScreen.reset();
        }
        // The kick test fills this static list directly, so it is emptied here.
        Player::vecParty.removeAllElements();
        CanvasDisplay::isTouch = wasTouch;
        SocialFixture::TearDown();
    }
    // A tap in the middle of row i of a list screen as the list base draws it.
    void tapRow(const PaintListScreen& s, int i) {
        // The rows start below the command bar and ROW_TOP. Row 1 is therefore hit one and a half
        // row heights below the start of the first, less the scrolled distance in cmx.
        tap(s.xSub + 40,
            s.ySub + CanvasDisplay::hCommand + PaintListScreen::ROW_TOP + s.hItem * i + s.hItem / 2 - s.list.cmx);
    }
    std::vector<requests::Bytes> bodies(int8_t command) const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(command)) out.push_back(s.body);
        return out;
    }
    bool wasTouch = CanvasDisplay::isTouch;
};

TEST_F(ScreenTapsTest, TheFriendListRefreshesAndRemovesByTaps) {
    Wire w = Wire().b(2).b(1);
    playerRow(w, 70, "Quill Harrow");
    deliver(Cmd_Message::FRIEND, w);
    auto& list = FriendList::gI();
    // The delivered list brings up its screen by itself; the test does not open it.
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(FriendList::instance));
    tick();
    tapCommand(list.cmdRefresh);
    EXPECT_EQ(bodies(Cmd_Message::FRIEND), (std::vector<requests::Bytes>{Wire().b(2).i(0).bytes}));
    // A tap on the friend opens its menu; remove is its third entry.
    tapRow(list, 0);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    tapMenuEntry(2);
    // The refresh above is already among the sent bodies, so the last one is compared.
    EXPECT_EQ(bodies(Cmd_Message::FRIEND).back(), Wire().b(1).i(70).bytes);
}

TEST_F(ScreenTapsTest, ARowOfTheBlackListAsksForItsProfile) {
    Wire w = Wire().b(PaintListScreen::BLACK_LIST).t("Blacklisted").b(0).b(1);
    playerRow(w, 71, "Sorrel Vane");
    deliver(Cmd_Message::LIST_FROM_SERVER, w);
    ASSERT_TRUE(BlackList::instance);
    tick();
    tapRow(*BlackList::instance, 0);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    tapMenuEntry(0);
    // The profile is asked for by name; the id 71 of the row is not sent.
    EXPECT_EQ(bodies(Cmd_Message::SHOW_PLAYER_INFO), (std::vector<requests::Bytes>{Wire().t("Sorrel Vane").bytes}));
}

TEST_F(ScreenTapsTest, TheLeaderKicksAMemberFromItsRowMenu) {
    // The player himself is member 5 and must carry the leader flag, since the kick entry is
    // missing for anyone else.
    for (const auto& [id, name, leader] : {std::tuple{5, "Ysolde", 1}, std::tuple{72, "Tam Corby", 0}}) {
        auto row = std::make_shared<InfoMemList>(id);
        row->updateData(name, 1, static_cast<int8_t>(leader), 0);
        Player::vecParty.addElement(row);
    }
    PartyScreen::open();
    tick();
    tapRow(PartyScreen::gI(), 1);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    // Kick comes fourth, after info, chat and add friend, and so has index 3.
    tapMenuEntry(3);
    EXPECT_EQ(bodies(Cmd_Message::PARTY), (std::vector<requests::Bytes>{Wire().b(2).s(72).bytes}));
}

TEST_F(ScreenTapsTest, AServerListTurnsItsPageFromTheFunctionMenu) {
    // The list arrives with page 2 and one row.
    Wire w = Wire().b(PaintListScreen::PLAYER_LIST_LV).t("Top Sailors").b(2).b(1);
    playerRow(w, 73, "Wend Orrin");
    deliver(Cmd_Message::LIST_FROM_SERVER, w);
    ASSERT_TRUE(PlayerListServer::instance);
    tick();
    tapCommand(PlayerListServer::instance->cmdMenu);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    tapMenuEntry(0);
    // The last byte is 3, the page after the one shown.
    EXPECT_EQ(bodies(Cmd_Message::LIST_FROM_SERVER), (std::vector<requests::Bytes>{Wire().b(3).b(4).b(3).bytes}));
}

TEST_F(ScreenTapsTest, AFriendRequestIsAcceptedFromTheInbox) {
    // Files the request in the inbox directly, as an entry with the sender's id 74.
    InfoMemList::setTypeEvent(74, InfoMemList::ADD_FRIEND, "Lark Penhale", T::eventAddFriend, 0, 0);
    inbox().Show(CanvasScreens::gameScr);
    tick();
    tapRow(inbox(), 0);
    ASSERT_TRUE(CanvasScreens::currentDialog) << "the entry's dialog";
    tick(8);
    tapDialogButton(MainEvent::CMD_ADD_FRIEND);
    EXPECT_EQ(bodies(Cmd_Message::FRIEND), (std::vector<requests::Bytes>{Wire().b(3).i(74).bytes}));
    // Accepting also takes the entry out, so the same request cannot be answered twice from the
    // inbox.
    EXPECT_EQ(Player::vecEvent.size(), 0);
}

TEST_F(ScreenTapsTest, TheArenaLobbySearchesOnATap) {
    deliver(Cmd_Message::PVP, Wire().b(PvPScreen::PVP_OPEN).s(3));
    ASSERT_TRUE(PvPScreen::instance);
    tick();
    tapCommand(PvPScreen::instance->cmdFind);
    // The search request is the single byte 1, with nothing from the lobby's message in it.
    EXPECT_EQ(bodies(Cmd_Message::PVP), (std::vector<requests::Bytes>{Wire().b(1).bytes}));
}

TEST_F(ScreenTapsTest, TheWarrantListAndThePosterAnswerTheirButtons) {
    // The first byte tells the two messages of this command apart: 0 brings the list, 1 a single
    // poster.
    Wire list = Wire().b(0).s(1);
    list.s(40).t("Issuer").i(25).t("Corm Vask").s(30).s(1).s(2).s(3).b(1);
    deliver(Cmd_Message::LENH_TRUY_NA, list);
    ASSERT_TRUE(WantedList::instance);
    tick();
    // The side column's buttons reach into the list box, which takes the pointer first: the
    // player taps the part of the button left of the box.
    const auto& phat = *WantedList::instance->cmdPhat;
    // Makes sure that the point tapped next is really outside the box; otherwise the list would
    // take the tap and the failure below would be hard to explain.
    ASSERT_LT(phat.xCmd - 12, WantedList::instance->xSub);
    tap(phat.xCmd - 12, phat.yCmd);
    EXPECT_EQ(bodies(Cmd_Message::LENH_TRUY_NA), (std::vector<requests::Bytes>{Wire().b(3).s(-1).bytes}));

    // The 6 is the count of the numbers the loop appends, so the two have to change together.
    Wire poster = Wire().b(1).s(44).t("Corm Vask").i(25).s(40).s(1).s(2).b(6);
    for (int i = 0; i < 6; ++i) poster.s(10 + i);
    deliver(Cmd_Message::LENH_TRUY_NA, poster);
    ASSERT_TRUE(WantedPoster::instance);
    tick();
    tapCommand(WantedPoster::instance->cmdNhan);
    // The answer carries the poster's own id 44, not the 40 that also appears in its body.
    EXPECT_EQ(bodies(Cmd_Message::LENH_TRUY_NA).back(), Wire().b(2).s(44).bytes);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // Accepting went back to the game screen, so the teardown unlinks that one. The list and the
    // poster are unlinked and dropped here.
    if (auto l = WantedList::instance) l->lastScreen.reset();
    if (auto p = WantedPoster::instance) p->lastScreen.reset();
    WantedList::instance = nullptr;
    WantedPoster::instance = nullptr;
}

TEST_F(ScreenTapsTest, ATapOnTheRightHalfShowsTheNextBountyCard) {
    Wire w = Wire().b(PaintListScreen::PLAYER_LIST_WANTED).t("Most Wanted").b(0).b(2);
    // Two cards with ids 80 and 81; the count byte above must equal the number of rounds.
    for (int i = 0; i < 2; ++i) w.i(80 + i).t("Card " + std::to_string(i)).s(1).s(2).s(3).s(4).s(5).s(6).i(i).i(9);
    deliver(Cmd_Message::LIST_FROM_SERVER, w);
    ASSERT_TRUE(WantedScreen::instance);
    tick();
    tap(MotherCanvas::w - 5, MotherCanvas::hh);
    EXPECT_EQ(WantedScreen::instance->idSelect, 1);
    // The left half goes back one card, from 1 to 0, so the test also sees that the side of the
    // tap matters.
    tap(5, MotherCanvas::hh);
    EXPECT_EQ(WantedScreen::instance->idSelect, 0);
    WantedScreen::instance->lastScreen.reset();
}

}  // namespace
