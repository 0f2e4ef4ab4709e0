/*
 * Feeds PARTY messages to the client and checks what they leave in the inbox, in the static member
 * list Player::vecParty, in the rows and menus of PartyScreen, and in the requests sent back. The
 * builders put together message bodies whose first byte picks the action: 5 replaces the whole
 * list, 1 adds or updates one member, 2 removes one and 3 clears the party. HP and level are not
 * part of those bodies; they come from the player object in GameScreenState::vecPlayers that has
 * the member's id. The lists and the screen instance are static, so state carries on from step to
 * step within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "scene/LoadMapScreen.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class PartyTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
    }
    void TearDown() override {
        // The static screen refers back through lastScreen to another screen. The link is cut
        // before the base teardown runs, and the null check covers tests that opened no party
        // screen.
        if (PartyScreen::instance) PartyScreen::instance->lastScreen.reset();
        // The map's players are static too; one left here would lend its HP to a member with the
        // same id in a later test.
        GameScreenState::vecPlayers.removeAllElements();
        SocialFixture::TearDown();
    }
    // The part of a member record after the id: name, map, leader flag, area. The order must match
    // what the client reads, since nothing in the bytes names a field.
    static Wire block(const std::string& name, int map, int leader, int area) {
        return Wire().t(name).s(map).b(leader).b(area);
    }
    static Wire member(int id, const std::string& name, int leader) {
        Wire w = Wire().s(id);
        // The map is fixed at 2 and the area at 0, which is why the tests can expect an idmap of
        // 2.
        const auto b = block(name, 2, leader, 0).bytes;
        w.bytes.insert(w.bytes.end(), b.begin(), b.end());
        return w;
    }
    static Wire listOf(const std::vector<Wire>& members) {
        // The count byte is taken from the vector, so an empty vector gives the body 5, 0, a valid
        // list of nobody.
        Wire w = Wire().b(5).b(static_cast<int>(members.size()));
        for (const auto& m : members) w.bytes.insert(w.bytes.end(), m.bytes.begin(), m.bytes.end());
        return w;
    }
    static Wire one(int id, const std::string& name, int leader) {
        Wire w = Wire().b(1);
        const auto m = member(id, name, leader).bytes;
        w.bytes.insert(w.bytes.end(), m.begin(), m.end());
        return w;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        // Keeps the order of the list, so comparing the result also checks that new members go to
        // the end.
        for (const auto& r : Player::vecParty) out.push_back(r->name);
        return out;
    }
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        // Gives an empty vector when no menu is open, so a missing menu shows up as a failed
        // comparison and not as a crash.
        if (CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems) {
            for (const auto& c : *CanvasScreens::menuCur->menuItems) out.push_back(c->caption);
        }
        return out;
    }
    // Puts a player on the current map without any message. The id is what ties it to a party row,
    // so it has to equal the member's id.
    static std::shared_ptr<MainObject> onMap(int id, int hp, int maxHp, int level) {
        auto o = std::make_shared<MainObject>();
        o->ID = id;
        o->typeObject = MainObject::CAT_PLAYER;
        o->Hp = hp;
        o->maxHp = maxHp;
        o->Lv = level;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    std::vector<requests::Bytes> partyRequests() const {
        std::vector<requests::Bytes> out;
        // Bodies are collected in sending order, so one comparison checks content, order and that
        // nothing else was sent.
        for (const auto& s : sentOf(Cmd_Message::PARTY)) out.push_back(s.body);
        return out;
    }
};

TEST_F(PartyTest, InvitationsAndJoinRequestsBecomeInboxEntries) {
    deliver(Cmd_Message::PARTY, Wire().b(0).s(41).t("Corin Saltmarsh"));
    deliver(Cmd_Message::PARTY, Wire().b(7).s(42).t("Wenna Tallow"));
    const auto invite = InfoMemList::getEvent("Corin Saltmarsh", InfoMemList::ADD_PARTY);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->id, 41);
    EXPECT_EQ(invite->info, T::eventParty);
    // A join request is filed under the requester's id with the whole text.
    const auto join = InfoMemList::getEvent(T::xinvao, InfoMemList::ADD_XIN_VAO_PARTY);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->id, 42);
    EXPECT_EQ(join->infoFull, "Wenna Tallow" + T::xinvaoParty);
}

TEST_F(PartyTest, MembersComeGoAndTakeTheirHpFromTheMap) {
    // The player must stand on the map before the list is delivered, because the 300, 500 and 17
    // expected below are looked up as the list is read.
    onMap(41, 300, 500, 17);
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1), member(5, "Ysolde", 0)}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Corin Saltmarsh", "Ysolde"}));
    const auto corin = Player::vecParty.elementAt(0);
    EXPECT_EQ(corin->hp, 300);
    EXPECT_EQ(corin->maxhp, 500);
    EXPECT_EQ(corin->Lv, 17);
    EXPECT_EQ(corin->isMain, 1);
    EXPECT_EQ(corin->idmap, 2);

    // The game menu's entry shows the list over the game screen.
    GameCommands::gI().run(10, 0);
    const auto screen = PartyScreen::instance;
    ASSERT_TRUE(screen);
    EXPECT_EQ(CanvasScreens::currentScreen, screen);
    EXPECT_EQ(screen->rowCount(), 2);

    // An update of a known member keeps the count; a member away from this map keeps its HP.
    GameScreenState::vecPlayers.removeAllElements();
    deliver(Cmd_Message::PARTY, one(41, "Corin Saltmarsh", 1));
    EXPECT_EQ(Player::vecParty.size(), 2);
    EXPECT_EQ(corin->hp, 300);
    // An id not yet in the party is appended, so the same action takes the count from 2 to 3, and
    // the open screen follows.
    deliver(Cmd_Message::PARTY, one(43, "Ostrel Ashgrove", 0));
    EXPECT_EQ(names(), (std::vector<std::string>{"Corin Saltmarsh", "Ysolde", "Ostrel Ashgrove"}));
    EXPECT_EQ(screen->rowCount(), 3);

    // HP updates of the map reach the rows every hundred ticks.
    onMap(43, 80, 90, 6);
    // The copy from map to rows depends on the tick. 200 is a multiple of 100, so this single
    // update performs it; row 2 then takes the 80 of player 43, who was not on the map when he
    // joined.
    MotherCanvas::gameTick = 200;
    screen->update();
    EXPECT_EQ(Player::vecParty.elementAt(2)->hp, 80);

    deliver(Cmd_Message::PARTY, Wire().b(2).s(43));
    EXPECT_EQ(Player::vecParty.size(), 2);
    // Nobody has id 99, so the removal changes nothing and the count stays at 2.
    deliver(Cmd_Message::PARTY, Wire().b(2).s(99));
    EXPECT_EQ(Player::vecParty.size(), 2);
    deliver(Cmd_Message::PARTY, listOf({}));
    EXPECT_EQ(Player::vecParty.size(), 0);
    EXPECT_EQ(screen->rowCount(), 0);
    // The party is filled again first, so that the clearing by action 3 has something to clear.
    deliver(Cmd_Message::PARTY, one(41, "Corin Saltmarsh", 1));
    deliver(Cmd_Message::PARTY, Wire().b(3));
    EXPECT_EQ(Player::vecParty.size(), 0);
}

TEST_F(PartyTest, HostileListsLeaveTheMembersAlone) {
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1)}));
    // The first record is complete and the second loses its last two bytes, the leader flag and
    // the area. Member 42 must not appear either: a list is taken over whole or not at all.
    Wire cut = listOf({member(42, "Wenna Tallow", 0), member(43, "Ostrel Ashgrove", 1)});
    cut.bytes.resize(cut.bytes.size() - 2);
    Wire cutOne = one(44, "Ivo Marrowby", 0);
    cutOne.bytes.resize(cutOne.bytes.size() - 1);
    // Besides the shortened list these are a count of -2, a single member without its last byte,
    // and a body with 30000 where the name should begin. The old member has to remain after each
    // one, so the cases also run on unchanged state.
    for (const Wire& bad : {cut, Wire().b(5).b(-2), cutOne, Wire().b(1).s(44).s(30000)}) {
        deliver(Cmd_Message::PARTY, bad);
        EXPECT_EQ(names(), (std::vector<std::string>{"Corin Saltmarsh"}));
    }
}

TEST_F(PartyTest, KickIsOfferedOnlyToTheLeader) {
    // The test's own player is member 5, as the leave request below shows. Here 41 leads, so the
    // row menu has three entries and no kick.
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1), member(5, "Ysolde", 0)}));
    auto& screen = PartyScreen::gI();
    screen.idSelect = 0;
    screen.doMenuTouchPlayer();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::info, T::chat, T::addFriend}));
    screen.doMenu();
    EXPECT_EQ(menuCaptions(),
              (std::vector<std::string>{T::leave + " " + T::party, T::TroChuyen + " " + T::party, T::AttriParty}));

    // The same two members with the lead handed to 5. The new list must replace the old flags, or
    // the fourth entry would not appear.
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 0), member(5, "Ysolde", 1)}));
    screen.idSelect = 0;
    screen.doMenuTouchPlayer();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::info, T::chat, T::addFriend, T::kickParty}));
    EXPECT_EQ(CanvasScreens::menuCur->nameMenu, "Corin Saltmarsh");

    screen.cmdRemoveMem->perform();
    screen.cmdLeave->perform();
    screen.cmdCancelParty->perform();
    // Kicking and leaving share action 2 and differ in the id: 41 is the selected row, 5 the
    // player himself. Breaking up the party is action 3 and carries no id.
    EXPECT_EQ(partyRequests(), (std::vector<requests::Bytes>{Wire().b(2).s(41), Wire().b(2).s(5), Wire().b(3)}));
}

TEST_F(PartyTest, RowsPaintNameLevelAndPlaceAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{480, 320}}) {
        canvasfake::setScreen(size.first, size.second);
        // Dropping the instance makes open() build a new screen for the size just set; the old one
        // was built for the other size.
        PartyScreen::instance = nullptr;
        // 41 is on the map and 43 is not, so the first row is painted with its level, as in "Corin
        // Saltmarsh - 17", and the second as the bare name.
        onMap(41, 250, 500, 17);
        deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1), member(43, "Ostrel Ashgrove", 0)}));
        PartyScreen::open();
        testsupport::RecordingGraphics g;
        PartyScreen::instance->paint(g);
        const auto texts = g.textList();
        for (const std::string& want :
             {T::infoParty, std::string("Corin Saltmarsh - 17"), std::string("Ostrel Ashgrove")}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " at " << size.first;
        }
        EXPECT_LE(PartyScreen::instance->wSub, 180);
        // Without this the second pass would put another player 41 beside the first.
        GameScreenState::vecPlayers.removeAllElements();
    }
}

TEST_F(PartyTest, AMapChangeDropsTheScreenButKeepsTheMembers) {
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1), member(5, "Ysolde", 0)}));
    PartyScreen::open();
    // This shared pointer keeps the old screen alive, so the later comparison cannot be fooled by
    // a new screen placed at the same address.
    const auto before = PartyScreen::instance;
    ASSERT_TRUE(before);
    before->lastScreen.reset();
    PlayerListServer::instance = std::make_shared<PlayerListServer>(PaintListScreen::PLAYER_LIST_LV, nullptr, "Top", 0);

    LoadMapScreen::checkDelInstance();
    EXPECT_FALSE(PartyScreen::instance);
    EXPECT_FALSE(PlayerListServer::instance);
    // The members live in Player and not in the screen, so dropping the screen costs none of them.
    EXPECT_EQ(names(), (std::vector<std::string>{"Corin Saltmarsh", "Ysolde"}));

    // The next opening builds a screen of its own over the same members.
    PartyScreen::open();
    ASSERT_TRUE(PartyScreen::instance);
    EXPECT_NE(PartyScreen::instance, before);
    EXPECT_EQ(PartyScreen::instance->rowCount(), 2);
}

TEST_F(PartyTest, WithoutAPartyThePartyCommandOpensNothing) {
    CanvasScreens::gameScr->Show();
    ASSERT_EQ(Player::vecParty.size(), 0);
    // Goes through the game screen's own command entry with the same number 10 that opens the list
    // when there is a party.
    CanvasScreens::gameScr->commandPointer(10, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_FALSE(PartyScreen::instance);
}

TEST_F(PartyTest, TheGameCommandsOpenTheScreensAndHpUpdatesReachTheRows) {
    CanvasScreens::gameScr->Show();
    auto corin = onMap(41, 250, 500, 17);
    corin->isInfo = true;
    deliver(Cmd_Message::PARTY, listOf({member(41, "Corin Saltmarsh", 1), member(5, "Ysolde", 0)}));
    GameCommands::gI().run(10, 0);
    ASSERT_TRUE(PartyScreen::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(PartyScreen::instance));
    // 250 comes from the map at delivery and is the starting point for the change below.
    EXPECT_EQ(Player::vecParty.elementAt(0)->hp, 250);

    // The member is hit on the map: his row follows at once.
    deliver(Cmd_Message::UPDATE_MP_HP_NEW,
            Wire().s(41).b(MainObject::CAT_PLAYER).i(520).i(180).i(-70).i(60).i(30).i(0));
    EXPECT_EQ(Player::vecParty.elementAt(0)->hp, 180);
    EXPECT_EQ(Player::vecParty.elementAt(0)->maxhp, 520);
    EXPECT_EQ(Player::vecParty.elementAt(1)->hp, 0) << "another member's row is left alone";

    // The friend entry opens its screen once the list came.
    CanvasScreens::gameScr->Show();
    FriendList::vecFriend.removeAllElements();
    // Marks the friend list as already received, so the command can show it at once, even with no
    // friends in it.
    FriendList::isGetListFriend = true;
    GameCommands::gI().run(21, 0);
    ASSERT_TRUE(FriendList::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(FriendList::instance));
    FriendList::instance->lastScreen.reset();
}

}  // namespace
