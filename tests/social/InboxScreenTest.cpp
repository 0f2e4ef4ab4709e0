/*
 * Drives the inbox screen the way a player would and checks what leaves the client and what stays
 * on the screen. Entries are made first, then game command 23 opens the inbox over the game
 * screen. The commands act on a current entry, so setMemCur() or idSelect must be set before
 * commandPointer() or doMenu() runs. Results are read from the recorded outgoing messages, from
 * Player::vecEvent, from the current screen and menu, or from painted pixels.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "social/MsgOtherCharInfo.h"
#include "social/SocialPictures.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class InboxScreenTest : public SocialFixture {
protected:
    // Returns the last element, which is the new entry only if the event was appended. A repeated
    // friend request refreshes an older entry in place, so the helper needs a fresh name for that
    // kind.
    std::shared_ptr<InfoMemList> entry(int id, int8_t kind, const std::string& name, int8_t typeFight = 0) {
        InfoMemList::setTypeEvent(id, kind, name, "", 100, typeFight);
        return Player::vecEvent.elementAt(Player::vecEvent.size() - 1);
    }
    void openInbox() {
        CanvasScreens::gameScr->Show();
        GameCommands::gI().run(23, 0);
    }
};

TEST_F(InboxScreenTest, AcceptsSendTheirRequestsAndSettledEntriesLeave) {
    struct Case {
        int8_t kind;
        int command;
        int8_t wireCommand;
        requests::Bytes body;
        // Tells whether the entry is still in the inbox after the accept. The first four kinds
        // leave at once; ADD_MOI_VAO_CLAN, ADD_CLAN_FIGHT and ADD_BAISU remain.
        bool stays;
    };
    const Case cases[] = {
        {InfoMemList::ADD_FRIEND, MainEvent::CMD_ADD_FRIEND, Cmd_Message::FRIEND, Wire().b(3).i(700), false},
        {InfoMemList::ADD_PARTY, MainEvent::CMD_ADD_PARTY, Cmd_Message::PARTY, Wire().b(4).s(700), false},
        {InfoMemList::ADD_FIGHT, MainEvent::CMD_FIGHT, Cmd_Message::FIGHT, Wire().b(1).s(700).b(1), false},
        {InfoMemList::ADD_XIN_VAO_PARTY, MainEvent::CMD_ACCEPT_ADD_PARTY, Cmd_Message::PARTY, Wire().b(6).s(700),
         false},
        {InfoMemList::ADD_MOI_VAO_CLAN, MainEvent::CMD_ACCEPT_CLAN, Cmd_Message::CLAN, Wire().b(12).i(700), true},
        {InfoMemList::ADD_CLAN_FIGHT, MainEvent::CMD_FIGHT_CLAN, Cmd_Message::CLAN_FIGHT, Wire().b(1).s(700).b(1),
         true},
        {InfoMemList::ADD_BAISU, MainEvent::CMD_ACCEPT_SUDO, Cmd_Message::SUDO, Wire().b(18).t("Garrow").i(700), true},
    };
    openInbox();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Entries that stay would add up from one kind to the next, and the final size check
        // expects exactly 1 or 0.
        Player::vecEvent.removeAllElements();
        auto e = entry(700, c.kind, "Garrow", 1);
        inbox().setMemCur(e);
        // Counted afresh for each kind because ADD_PARTY and ADD_XIN_VAO_PARTY share the PARTY
        // command: the second of them starts from 1 and must reach 2.
        const size_t before = sentOf(c.wireCommand).size();
        inbox().commandPointer(c.command, 0);
        const auto sent = sentOf(c.wireCommand);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(requests::hexOf(sent.back().body), requests::hexOf(c.body));
        EXPECT_EQ(Player::vecEvent.size(), c.stays ? 1 : 0);
    }
}

TEST_F(InboxScreenTest, AnIdTooWideForTheWireIsRefusedNotCut) {
    openInbox();
    // 70000 does not fit in 16 bits. Cut to them it would become 70000 - 65536 = 4464, the id of
    // somebody else, so no message may go out.
    auto e = entry(70000, InfoMemList::ADD_FIGHT, "Garrow");
    inbox().setMemCur(e);
    inbox().commandPointer(MainEvent::CMD_FIGHT, 0);
    EXPECT_TRUE(sentOf(Cmd_Message::FIGHT).empty());
    auto war = entry(70001, InfoMemList::ADD_CLAN_FIGHT, "Deep Crew");
    inbox().setMemCur(war);
    inbox().commandPointer(MainEvent::CMD_FIGHT_CLAN, 1);
    EXPECT_TRUE(sentOf(Cmd_Message::CLAN_FIGHT).empty());
    // The crew invitation carries a full int.
    auto invite = entry(70002, InfoMemList::ADD_MOI_VAO_CLAN, "Deep Crew");
    inbox().setMemCur(invite);
    inbox().commandPointer(MainEvent::CMD_ACCEPT_CLAN, 0);
    // An assertion rather than an expectation, since the next line reads element 0.
    ASSERT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::CLAN)[0].body, requests::Bytes(Wire().b(12).i(70002)));
}

TEST_F(InboxScreenTest, AskingAboutAChallengerRequestsTheProfileAndRemembersTheChallenge) {
    openInbox();
    auto duel = entry(710, InfoMemList::ADD_FIGHT, "Tamsin Vell", 1);
    inbox().setMemCur(duel);
    inbox().commandPointer(MainEvent::CMD_INFO_ENEMY, 0);
    const auto sent = sentOf(Cmd_Message::SHOW_PLAYER_INFO);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().t("Tamsin Vell")));
    // Compares pointers: the remembered challenge is the inbox entry itself, not a copy of it.
    EXPECT_EQ(MsgOtherCharInfo::infoFight, duel);
    // The challenge stays in the inbox until it is answered.
    EXPECT_EQ(InfoMemList::getEvent("Tamsin Vell", InfoMemList::ADD_FIGHT), duel);
    // Without a current entry nothing is asked and nothing is remembered in its place.
    inbox().setMemCur(nullptr);
    inbox().commandPointer(MainEvent::CMD_INFO_ENEMY, 0);
    EXPECT_EQ(sentOf(Cmd_Message::SHOW_PLAYER_INFO).size(), 1u);
    EXPECT_EQ(MsgOtherCharInfo::infoFight, duel);
}

TEST_F(InboxScreenTest, DeletingAChatEntryRemovesItsTab) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    chat().addNewChat("Ines", "Ines: ", "hello", 0, false);
    // Without this check the test would also pass if the tab had never been made.
    ASSERT_TRUE(tab("Ines"));
    openInbox();
    auto e = InfoMemList::getEvent("Ines", InfoMemList::ADD_CHAT);
    inbox().setMemCur(e);
    inbox().commandPointer(MainEvent::CMD_DEL_EVENT, 0);
    EXPECT_FALSE(tab("Ines"));
    EXPECT_FALSE(InfoMemList::getEvent("Ines", InfoMemList::ADD_CHAT));
    // The deleted entry was unread, so the unread count has to drop together with it.
    EXPECT_EQ(GameScreenState::numMess, 0);
}

TEST_F(InboxScreenTest, TheMenuOnTheFirstRowOffersOnlyView) {
    CanvasDisplay::isTouch = false;
    // Comes after the flag, so that what it rebuilds is made for a key device.
    remake();
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    entry(80, InfoMemList::ADD_FRIEND, "Garrow");
    openInbox();
    ASSERT_TRUE(CanvasScreens::menuCur);
    // Row 0 is the server conversation, which was added first, and row 1 is the friend request.
    // Deleting is offered for row 1 alone.
    for (int row : {0, 1}) {
        inbox().idSelect = row;
        inbox().doMenu();
        ASSERT_TRUE(CanvasScreens::menuCur->menuItems);
        bool view = false, del = false;
        for (const auto& item : *CanvasScreens::menuCur->menuItems) {
            view = view || item == inbox().cmdSetEvent;
            del = del || item == inbox().cmdDelEvent;
        }
        EXPECT_TRUE(view);
        EXPECT_EQ(del, row != 0);
        // Closed by hand so that doMenu() for the next row starts without an open menu.
        CanvasScreens::menuCur->isShowMenu = false;
    }
}

TEST_F(InboxScreenTest, OpeningTheServerConversationOnAKeyDeviceOpensTheChatWindow) {
    CanvasDisplay::isTouch = false;
    remake();
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    openInbox();
    inbox().idSelect = 0;
    inbox().commandPointer(MainEvent::CMD_SET_EVENT, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr));
    EXPECT_EQ(chat().tabCur->name, T::tabServer);
    // Back to the inbox, and the window returns there.
    chat().commandPointer(1, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::eventScr));
}

TEST_F(InboxScreenTest, TheInboxAndItsBannerArePaintedAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        // The frame and the screens are made again after the size is set, since the positions
        // probed below are taken from the rebuilt inbox.
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        remake();
        // Icons: frame i is a flat colour of its own; the badge a flat magenta.
        // Loaded first, so that the inbox pictures set here stay.
        SocialPictures::gI().need();
        // Nine frames of 22 by 22 lie below one another, and frame i has the colour 0x102030 + i *
        // 0x100000. A painted pixel therefore names its frame: 0x102030 is frame 0 and 0x302030 is
        // frame 2.
        MainEvent::fraEvent = std::make_shared<FrameImage>(
            tabtest::picture(22, 22 * 9, [](int, int y) { return tabtest::opaque(0x102030 + 0x100000 * (y / 22)); }),
            22, 22);
        MainEvent::imgNew = tabtest::solid(6, 6, tabtest::opaque(0xFF00FF));
        chat().addNewChat(T::tabServer, "", "welcome", 1, false);
        entry(81, InfoMemList::ADD_PARTY, "Garrow");
        openInbox();
        paint();
        const int x = inbox().xSub + 30;
        // Rows are 34 high, so the middle of the first is top + 17 and that of the second top +
        // 51. The unread badge is probed 8 above the middle.
        const int top = inbox().yPaintFirst;
        EXPECT_TRUE(shows(x + 10, top + 17, 0x102030)) << "server conversation icon";
        EXPECT_TRUE(shows(x + 4, top + 34 + 17, 0x302030)) << "party icon";
        EXPECT_TRUE(shows(x + 18, top + 34 + 17 - 8, 0xFF00FF)) << "unread badge";
        EXPECT_FALSE(shows(x + 18, top + 17 - 8, 0xFF00FF)) << "the server conversation is read";
        // Lets go of the screen the inbox was opened from before the next size builds new ones.
        inbox().lastScreen.reset();
    }
}

}  // namespace
