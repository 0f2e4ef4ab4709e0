/*
 * Feeds crew messages, built byte by byte with Wire, into the client and checks what they change.
 * The first byte of a CLAN message is its op, and the fields after it are read in order.
 * openWindow() takes the usual path: the handshake makes the crew, a flag says that the window was
 * asked for, and the crew data then opens it. From there the tests check the crew record, the
 * window's tabs and the requests sent back. Crew, window, bag and player lists are static, so
 * tests that fill them also empty them.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "items/MainItem.h"
#include "ui/MainTab.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class CrewMessagesTest : public SocialFixture {
protected:
    void TearDown() override {
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::CLAN, w); }
    // Records are joined as raw bytes with no separator, which is how a list follows its op and
    // count.
    static void append(Wire& w, const Wire& more) {
        w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end());
    }
    // One member record. The tests rely on 14 arriving as Lv, 900 as congHien, the last byte as
    // typeOnline and the given rank as chucInClan.
    static Wire member(int16_t id, const std::string& name, int8_t rank) {
        return Wire().s(id).t(name).s(14).b(rank).s(3).s(40).s(6).i(900).s(1).s(2).s(3).b(1);
    }
    static Wire chat(int8_t action, int16_t id, const std::string& name, const std::string& text) {
        return Wire().b(action).s(id).s(44).t(name).t(text).i(0).i(0);
    }
    static std::shared_ptr<MainClan> crew() { return GameScreenState::player->clan; }
    // Op 2 with the nine values that MainClan::setData takes, in the same order, followed by
    // trungsinh (1) and countAction (55).
    static Wire crewData() {
        return Wire().b(2).s(77).t("Orla Venn").s(6).i(1200).i(3000).b(18).b(30).i(4).t("Fair winds").b(1).i(55);
    }
    // The order matters. Without the handshake there is no crew and the data would only be
    // answered with a request, and without the flag at 0 the data would be stored but no window
    // would open.
    void openWindow() {
        send(Wire().b(0).s(31).t("Saltmoor Band"));
        CanvasScreens::gameScr->Show();
        Player::isGetDataClan = 0;
        send(crewData());
    }
};

TEST_F(CrewMessagesTest, TheHandshakeMakesTheCrewAndOpensTheWindowOnlyWhenAsked) {
    send(Wire().b(0).s(31).t("Saltmoor Band"));
    ASSERT_TRUE(crew());
    EXPECT_EQ(crew()->ID, 31);
    // Not asked for: the record takes the data, no window opens.
    Player::isGetDataClan = -1;
    send(crewData());
    EXPECT_EQ(crew()->nameCaption, "Orla Venn");
    EXPECT_EQ(crew()->maxNumMem, 30);
    EXPECT_EQ(crew()->trungsinh, 1);
    EXPECT_EQ(crew()->countAction, 55);
    EXPECT_FALSE(CanvasScreens::ClanScr);
    // Asked for: the window shows over the game screen.
    CanvasScreens::gameScr->Show();
    Player::isGetDataClan = 0;
    send(crewData());
    ASSERT_TRUE(CanvasScreens::ClanScr);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr));
    // Opening the window moves the flag from 0 to 1, so the request counts as answered.
    EXPECT_EQ(Player::isGetDataClan, 1);
}

TEST_F(CrewMessagesTest, OpsThatNeedTheCrewAskForItWithoutOne) {
    // Ops 1 to 4 each need a crew. Without one, each is answered by a single request whose whole
    // body is the byte 9, and no crew is made up from the fields.
    for (const Wire& w : {Wire().b(1).t("Orla Venn").b(1), Wire().b(2), Wire().b(3).b(0), Wire().b(4)}) {
        send(w);
    }
    const auto sent = sentOf(Cmd_Message::CLAN);
    ASSERT_EQ(sent.size(), 4u);
    for (const auto& s : sent) EXPECT_EQ(s.body, requests::Bytes(Wire().b(9)));
    EXPECT_FALSE(crew());
}

TEST_F(CrewMessagesTest, MembersAreAddedUpdatedRankedAndRemoved) {
    openWindow();
    Wire list = Wire().b(3).b(2);
    append(list, member(44, "Orla Venn", 0));
    append(list, member(5, "Ysolde", 10));
    send(list);
    ASSERT_EQ(crew()->vecMem.size(), 2);
    // A member list sets the refresh wait to WAIT_LIST, not to the WAIT_REFRESH that the update
    // command sets.
    EXPECT_EQ(Clan_Mem::tickupdate, Clan_Mem::WAIT_LIST);
    // This row is held across the later messages, so the rank check below also shows that a rank
    // change edits the existing row and does not put a new one in its place.
    const auto orla = crew()->vecMem.elementAt(0);
    EXPECT_EQ(orla->Lv, 14);
    EXPECT_EQ(orla->congHien, 900);
    EXPECT_EQ(orla->typeOnline, 1);
    // The own row's rank is the own rank at once.
    Wire again = Wire().b(3).b(1);
    append(again, member(5, "Ysolde", 1));
    send(again);
    EXPECT_EQ(crew()->vecMem.size(), 2);
    EXPECT_EQ(Player::ChucInCLan, 1);
    send(Wire().b(1).t("Orla Venn").b(2));
    EXPECT_EQ(orla->chucInClan, 2);
    // Kind 1 of an unknown name only marks the tab.
    CanvasScreens::ClanScr->getCurTab(0);
    send(Wire().b(12).b(1).t("Nobody"));
    EXPECT_EQ(crew()->vecMem.size(), 2);
    EXPECT_TRUE(CanvasScreens::ClanScr->member->isNew);
    send(Wire().b(12).b(1).t("Orla Venn"));
    EXPECT_EQ(crew()->vecMem.size(), 1);
    // In op 12, kind 0 adds a whole member record, while kind 1 removes by name alone.
    Wire add = Wire().b(12).b(0);
    append(add, member(60, "Ostrel Quint", 10));
    send(add);
    EXPECT_EQ(crew()->vecMem.size(), 2);
}

TEST_F(CrewMessagesTest, ChatAndFeedRecordsReachTheirTabs) {
    openWindow();
    send([] {
        Wire w = Wire().b(9).s(2);
        append(w, chat(-1, 1, "Orla Venn", "ahoy"));
        append(w, chat(-2, 2, "Orla Venn", "storm ahead"));
        return w;
    }());
    // The size counts rows, not messages. A record with action -1 takes three rows and one with -2
    // takes two, so the two records give 5. The next -1 record makes 8, and removing id 1 takes
    // its three rows away again.
    EXPECT_EQ(crew()->vecChatCLan.size(), 3 + 2);
    Wire one = Wire().b(8);
    append(one, chat(-1, 3, "Orla Venn", "all hands"));
    send(one);
    EXPECT_EQ(crew()->vecChatCLan.size(), 8);
    send(Wire().b(11).s(1));
    EXPECT_EQ(crew()->vecChatCLan.size(), 5);
    // The feed reads records to the end of the message; none empties it and marks it.
    Wire feed = Wire().b(20);
    append(feed, chat(0, 9, "Orla Venn", "first to the summit"));
    send(feed);
    // One feed record also fills three rows, here in vecAchi, which is separate from the chat
    // list.
    EXPECT_EQ(crew()->vecAchi.size(), 3);
    CanvasScreens::ClanScr->getCurTab(0);
    send(Wire().b(20));
    EXPECT_EQ(crew()->vecAchi.size(), 0);
    EXPECT_TRUE(CanvasScreens::ClanScr->achi->isNew);
    send(Wire().b(14).t("Muster at dawn"));
    EXPECT_EQ(crew()->strVoice, "Muster at dawn");
    // The notice is kept twice: as sent in the crew record, and as a list of lines in the
    // information tab.
    EXPECT_EQ(CanvasScreens::ClanScr->info->strInfo, (std::vector<std::string>{"Muster at dawn"}));
}

TEST_F(CrewMessagesTest, WindowOpsDropTheirFieldsWithoutAWindow) {
    // Only the handshake is sent, so there is a crew but no window. The chat line and the notice
    // are then dropped, and since the crew exists nothing is requested either.
    send(Wire().b(0).s(31).t("Saltmoor Band"));
    Wire one = Wire().b(8);
    append(one, chat(-1, 3, "Orla Venn", "all hands"));
    send(one);
    send(Wire().b(14).t("Muster at dawn"));
    EXPECT_EQ(crew()->vecChatCLan.size(), 0);
    EXPECT_EQ(crew()->strVoice, "");
    EXPECT_TRUE(sentOf(Cmd_Message::CLAN).empty());
}

TEST_F(CrewMessagesTest, LeavingTheCrewDropsTheWindowAndItsFlagWhereverThePlayerIs) {
    GameScreenState::vecPlayers.addElement(GameScreenState::player);
    // The window is dropped both when it is the current screen and when the game screen covers it.
    // The second pass can start afresh because the first left no crew, no window and the flag at
    // -1.
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing);
        openWindow();
        ASSERT_TRUE(CanvasScreens::ClanScr);
        if (!showing) CanvasScreens::gameScr->Show();
        send(Wire().b(10).s(GameScreenState::player->ID));
        EXPECT_FALSE(crew());
        EXPECT_FALSE(CanvasScreens::ClanScr);
        EXPECT_EQ(Player::isGetDataClan, -1);
        EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    }
    // Another player's badge goes with the same op; an unknown object changes nothing.
    auto other = std::make_shared<MainObject>();
    other->ID = 90;
    GameScreenState::vecPlayers.addElement(other);
    // Op 5 gives player 90 a badge: crew 31, icon 77, rank 2, border 1. The limit of 20 and the
    // empty member list checked below are the defaults of a new crew, not sent values.
    send(Wire().b(5).s(90).s(31).s(77).b(2).b(1));
    ASSERT_TRUE(other->clan);
    EXPECT_EQ(other->clan->chucvu, 2);
    EXPECT_EQ(other->clan->borderIconClan, 1);
    EXPECT_EQ(other->clan->maxAttri, 20);
    EXPECT_EQ(other->clan->vecMem.size(), 0);
    // No listed player has ID 91, so the badge of player 90 must survive this.
    send(Wire().b(10).s(91));
    EXPECT_TRUE(other->clan);
    send(Wire().b(10).s(90));
    EXPECT_FALSE(other->clan);
    GameScreenState::vecPlayers.removeAllElements();
}

TEST_F(CrewMessagesTest, FiguresInvitationsAndTheDonationClock) {
    openWindow();
    send(Wire().b(4).s(25).s(3).s(1).s(2).s(3).s(4).s(5));
    EXPECT_EQ(crew()->maxAttri, 25);
    EXPECT_EQ(crew()->pointAttri, 3);
    EXPECT_EQ(crew()->numAttribute[4], 5);
    // A cut attribute message keeps the old values.
    send(Wire().b(4).s(30).s(1).s(9));
    EXPECT_EQ(crew()->numAttribute[0], 1);
    send(Wire().b(16).b(2).i(4500));
    EXPECT_EQ(crew()->isLevelUp, 2);
    EXPECT_EQ(crew()->xp, 4500);
    send(Wire().b(17).i(120).i(340));
    EXPECT_EQ(crew()->rubiClan, 120);
    EXPECT_EQ(crew()->goldcoinClan, 340);
    // The invitation's id is sent as an int: 70001 would not fit in the 16 bits used for crew ids
    // elsewhere.
    send(Wire().b(7).i(70001).t("Deep Crew"));
    auto e = InfoMemList::getEvent("Deep Crew", InfoMemList::ADD_MOI_VAO_CLAN);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 70001);
    EXPECT_EQ(e->info, T::eventMoiClan);
    // The own row has to be listed first, since the 7 in op 13 is stored in that row as
    // numTangqua.
    Wire own = Wire().b(3).b(1);
    append(own, member(5, "Ysolde", 10));
    send(own);
    send(Wire().b(13).i(600).i(7));
    EXPECT_EQ(crew()->vecMem.elementAt(0)->numTangqua, 7);
    // Only a running countdown is asked for, not an exact value.
    EXPECT_GT(MainTab::CDDonateClan.timeCountDown, 0);
}

TEST_F(CrewMessagesTest, TheCrewBagTakesItsUpdates) {
    Player::vecInvenClan.removeAllElements();
    Player::vecInvenClan.addElement(std::make_shared<MainItem>(int8_t{4}, int16_t{2}, int16_t{77}));
    Player::vecInvenClan.addElement(std::make_shared<MainItem>(int8_t{4}, int16_t{2}, int16_t{78}));
    // Without a crew the bag update is still the crew bag's.
    send(Wire().b(19).b(2).b(4).s(77));
    ASSERT_EQ(Player::vecInvenClan.size(), 1);
    EXPECT_EQ(Player::vecInvenClan.elementAt(0)->ID, 78);
    // A cut update changes nothing.
    send(Wire().b(19).b(2).b(4));
    EXPECT_EQ(Player::vecInvenClan.size(), 1);
    Player::vecInvenClan.removeAllElements();
}

TEST_F(CrewMessagesTest, TheIslandOwnerIsTheLastOneSentAndACutOneStaysAsFarAsRead) {
    // Builds a whole owner record. Leaving out its tail, as the last message does, cuts it after
    // the crew's name.
    auto owner = [](int16_t id, const std::string& name) {
        return Wire().s(id).s(12).t(name).t("Hale Dunmore").s(9).b(14).b(30).i(3);
    };
    deliver(Cmd_Message::GET_INFO_CLAN_DAO, owner(8, "Gullstone Crew"));
    deliver(Cmd_Message::GET_INFO_CLAN_DAO, owner(9, "Tidewrack Crew"));
    ASSERT_TRUE(GameScreen::ClanDao);
    EXPECT_EQ(GameScreen::ClanDao->ID, 9);
    EXPECT_EQ(GameScreen::ClanDao->name, "Tidewrack Crew");
    EXPECT_EQ(GameScreen::ClanDao->nameCaption, "Hale Dunmore");
    EXPECT_EQ(GameScreen::ClanDao->maxNumMem, 30);
    EXPECT_EQ(GameScreen::ClanDao->rank, 3);
    deliver(Cmd_Message::GET_INFO_CLAN_DAO, Wire().s(10).s(13).t("Reefward"));
    ASSERT_TRUE(GameScreen::ClanDao);
    EXPECT_EQ(GameScreen::ClanDao->ID, 10);
    EXPECT_EQ(GameScreen::ClanDao->name, "Reefward");
    // The cut message starts a new record and does not write over the old one. Level is therefore
    // the default 0, not the 9 left from Tidewrack Crew.
    EXPECT_EQ(GameScreen::ClanDao->level, 0);
    GameScreen::ClanDao = nullptr;
}

}  // namespace
