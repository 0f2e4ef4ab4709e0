/*
 * Feeds SUDO messages to the client as if the server had sent them and checks what each op
 * changes. The op is the first value of a message; it decides whether the member list, the own
 * information, an inbox entry, a player's group record or the crew is touched. The results land in
 * static state (Sudo_Mem::vecSudo, Sudo_Info::vecInfoCanhan, Player::ChucInSudo) and in the
 * objects of GameScreenState::vecPlayers. Several ops are tried with and without a window, because
 * the data must be stored either way. Cut or overlong messages show which values are kept from a
 * broken one.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "social/MainSudo.h"
#include "social/SudoMessages.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "support/LogCapture.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class MasterMessagesTest : public SocialFixture {
protected:
    // The own player joins vecPlayers after the base setup. Ops 10 and 13 look up their target
    // there by ID, so without this line those sent with the own ID would find nobody.
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
    }
    // The windows are held by static pointers and would reach the next test. Each lets go of its
    // lastScreen before its own pointer is dropped, and the null checks are needed because some
    // tests have no window at the end.
    void TearDown() override {
        for (auto* w : {&CanvasScreens::SudoScr}) {
            if (*w) (*w)->lastScreen.reset();
            w->reset();
        }
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::SUDO, w); }
    static void append(Wire& w, const Wire& more) {
        w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end());
    }
    // The order of the values is the order in which a row is read: title, name, head, hair, hat,
    // role, level, experience text, online state. Changing it here shifts the fields that follow.
    static Wire member(const std::string& name, int8_t role, int16_t lv = 20) {
        return Wire().t("Keeper of Knots").t(name).s(1).s(2).s(3).b(role).s(lv).t("880").b(1);
    }
    // Op 2, the number of rows, then the rows with nothing between them. The count is a signed
    // byte, so this helper is good for up to 127 rows.
    static Wire list(std::initializer_list<Wire> rows) {
        Wire w = Wire().b(2).b(static_cast<int8_t>(rows.size()));
        for (const auto& r : rows) append(w, r);
        return w;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& r : Sudo_Mem::vecSudo) out.push_back(r->name);
        return out;
    }
    static bool windowShown() { return Sudo_Screen::shown(); }
    void openWindow() {
        CanvasScreens::gameScr->Show();
        Sudo_Screen::open();
    }
    std::shared_ptr<MainObject> other(int16_t id) {
        auto o = std::make_shared<MainObject>();
        o->ID = id;
        o->name = "Corvin Hale";
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
};

TEST_F(MasterMessagesTest, TheMemberListReplacesTheRowsAndTellsTheOwnRole) {
    openWindow();
    send(list({member("Brannoc Weir", 1), member("Ysolde", 2, 14)}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Brannoc Weir", "Ysolde"}));
    // The second row bears the own player's name. Its role 2 is what Player::ChucInSudo must take
    // over below.
    const auto& own = Sudo_Mem::vecSudo.elementAt(1);
    // The message holds no id for a member, so the row gets -1.
    EXPECT_EQ(own->id, -1);
    EXPECT_EQ(own->title, "Keeper of Knots");
    EXPECT_EQ(own->head, 1);
    EXPECT_EQ(own->hair, 2);
    EXPECT_EQ(own->hat, 3);
    EXPECT_EQ(own->chucInSudo, 2);
    EXPECT_EQ(own->Lv, 14);
    EXPECT_EQ(own->expSudo, "880");
    EXPECT_EQ(own->typeOnline, 1);
    EXPECT_EQ(Player::ChucInSudo, 2);
    // A new list replaces the old whole; zero or fewer rows give an empty list.
    send(list({member("Orrin Pike", 2)}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Orrin Pike"}));
    for (int8_t n : {int8_t{0}, int8_t{-3}}) {
        // Filled again before each bad count, so that the empty list is the work of the message
        // under test.
        send(list({member("Orrin Pike", 2)}));
        send(Wire().b(2).b(n));
        EXPECT_TRUE(Sudo_Mem::vecSudo.size() == 0) << int(n);
    }
}

TEST_F(MasterMessagesTest, ALongListMovesTheMemberTabsLimitOnlyWhenItOverflows) {
    openWindow();
    // Refers into the window, so it must not be used after SudoScr is set to null further down.
    auto& tab = *CanvasScreens::SudoScr->member;
    const int before = tab.CamDetailChat.cmxLim;
    send(list({member("Brannoc Weir", 1)}));
    // One row does not overflow the tab, so the limit stays as it was. Nine rows do, and the limit
    // becomes their height less the visible height.
    EXPECT_EQ(tab.CamDetailChat.cmxLim, before);
    Wire many = Wire().b(2).b(9);
    for (int i = 0; i < 9; ++i) append(many, member("Hand " + std::to_string(i), 2));
    send(many);
    EXPECT_EQ(tab.CamDetailChat.cmxLim, 9 * Sudo_Mem::ROW_H - tab.hCon);
    // Without a window the list is only stored.
    CanvasScreens::SudoScr = nullptr;
    send(list({member("Brannoc Weir", 1)}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Brannoc Weir"}));
}

TEST_F(MasterMessagesTest, HostileMemberListsAreLoggedAndLeaveTheStoredList) {
    send(list({member("Brannoc Weir", 1)}));
    testsupport::LogCapture log(data.path());
    // The last 6 bytes belong to the second row, so the first one is still whole. It must not
    // reach the stored list all the same: a list is taken complete or not at all.
    Wire cut = list({member("Orrin Pike", 2), member("Ysolde", 1)});
    cut.bytes.resize(cut.bytes.size() - 6);
    // More rows announced than the body holds.
    Wire tooMany = Wire().b(2).b(120);
    for (int i = 0; i < 3; ++i) append(tooMany, member("Ysolde", 1));
    // The title is fine, but the name announces a length of 30000 with next to nothing behind it.
    Wire longName = Wire().b(2).b(1).t("t");
    append(longName, Wire().s(30000).b(1));
    for (const Wire& bad : {cut, tooMany, longName}) {
        send(bad);
        EXPECT_EQ(names(), (std::vector<std::string>{"Brannoc Weir"}));
        // The stored list has no row for the own player, so the role is still 0. The second bad
        // list does name the own player, with role 1, and that must not be taken from a dropped
        // message.
        EXPECT_EQ(Player::ChucInSudo, 0);
    }
    // Three messages are dropped, but one log line is enough for this check.
    EXPECT_GE(log.count("Dropped server command -108"), 1);
    send(list({member("Orrin Pike", 2)}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Orrin Pike"}));
}

TEST_F(MasterMessagesTest, TheOwnInformationShowsTheWindowOnlyForAGroupMember) {
    // Role 0: stored, nothing more read, nothing shown.
    openWindow();
    // Set to another value first, so that the 0 below can only come from the message.
    Player::ChucInSudo = 2;
    send(Wire().b(3).b(0));
    EXPECT_EQ(Player::ChucInSudo, 0);
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(Sudo_Info::vecInfoCanhan.empty());
    // Role 3 has no caption of its own: its value stays empty, yet the window is shown as for
    // roles 1 and 2.
    const struct {
        int8_t role;
        std::string first;
    } cases[] = {{1, T::suPhu}, {2, T::deTu}, {3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        // Goes back to the game screen with a new, hidden window, so that the window seen below
        // was shown by this message and not by the one before.
        openWindow();
        send(Wire().b(3).b(c.role).b(4).s(31).s(65).b(2).t("Knots tied: 12").t("Tides read: 3"));
        EXPECT_EQ(Player::ChucInSudo, c.role);
        EXPECT_EQ(Sudo_Info::exp, 65);
        // Four fixed entries (role, group level, points, player level) and the two lines the
        // message carries.
        ASSERT_EQ(Sudo_Info::vecInfoCanhan.size(), 6u);
        const auto& e = Sudo_Info::vecInfoCanhan;
        EXPECT_EQ(e[0].label, T::chucDanh);
        EXPECT_EQ(e[0].value, c.first);
        EXPECT_EQ(e[1].label, T::capDoSudo);
        EXPECT_EQ(e[1].value, "4");
        EXPECT_EQ(e[2].label, T::diemSudoCanhan);
        // Label and value are compared joined, so the place where the text is divided between them
        // does not matter here.
        EXPECT_EQ(e[3].label + e[3].value, T::Lv + ": 31");
        EXPECT_EQ(e[4].label, "Knots tied: 12");
        EXPECT_EQ(e[5].label, "Tides read: 3");
        EXPECT_EQ(CanvasScreens::SudoScr->info->hplus, 3);
        EXPECT_TRUE(windowShown());
        EXPECT_EQ(CanvasScreens::SudoScr->lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    }
}

TEST_F(MasterMessagesTest, WithoutAWindowTheInformationIsOnlyStored) {
    // The line count is -4, which reads as no lines, so just the four fixed entries are stored.
    // The message does not create a window either.
    send(Wire().b(3).b(1).b(2).s(10).s(5).b(-4));
    EXPECT_EQ(Player::ChucInSudo, 1);
    EXPECT_EQ(Sudo_Info::vecInfoCanhan.size(), 4u);
    EXPECT_FALSE(CanvasScreens::SudoScr);
    // A cut information message keeps what was stored before the cut: the role read first
    // stands, the information list stays the old one.
    Sudo_Info::vecInfoCanhan = {{"kept", ""}};
    // Three lines are announced and one is there. The new list is put in place after a complete
    // read, while the role is stored as soon as it is read.
    send(Wire().b(3).b(2).b(2).s(10).s(5).b(3).t("one"));
    EXPECT_EQ(Player::ChucInSudo, 2);
    ASSERT_EQ(Sudo_Info::vecInfoCanhan.size(), 1u);
    EXPECT_EQ(Sudo_Info::vecInfoCanhan[0].label, "kept");
}

TEST_F(MasterMessagesTest, ADiscipleRequestBecomesAnInboxEntry) {
    send(Wire().b(7).i(80123).t("Corvin Hale"));
    auto e = InfoMemList::getEvent("Corvin Hale", InfoMemList::ADD_BAISU);
    ASSERT_TRUE(e);
    // 80123 is more than 16 bits can hold, so this also shows that the id is not shortened on the
    // way.
    EXPECT_EQ(e->id, 80123);
    EXPECT_EQ(e->info, T::baisu);
}

TEST_F(MasterMessagesTest, LeavingDropsTheRecordAndTheWindowOnlyWhileItShows) {
    // The record goes in both rounds. A window that is showing is closed and dropped; one that is
    // built but hidden stays.
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing);
        GameScreenState::player->sudo = std::make_shared<MainSudo>(int16_t{4}, 2);
        openWindow();
        if (showing) CanvasScreens::SudoScr->Show(CanvasScreens::gameScr);
        // A second pointer keeps the old window alive, so the comparison below is made with a
        // living object.
        const auto window = CanvasScreens::SudoScr;
        send(Wire().b(10).s(GameScreenState::player->ID));
        EXPECT_FALSE(GameScreenState::player->sudo);
        EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
        EXPECT_EQ(CanvasScreens::SudoScr, showing ? nullptr : window);
    }
    // Another player's record goes the same way; an unknown object changes nothing.
    auto o = other(77);
    o->sudo = std::make_shared<MainSudo>(int16_t{4}, 1);
    testsupport::LogCapture log(data.path());
    send(Wire().b(10).s(78));
    EXPECT_TRUE(o->sudo);
    EXPECT_GE(log.count("Read_Sudo: no player object 78"), 1);
    send(Wire().b(10).s(77));
    EXPECT_FALSE(o->sudo);
}

TEST_F(MasterMessagesTest, AGroupRecordIsMadeOrUpdatedWithoutTouchingTheOwnRanks) {
    auto o = other(77);
    send(Wire().b(13).s(77).s(12).b(1).s(6).t("2300"));
    ASSERT_TRUE(o->sudo);
    EXPECT_EQ(o->sudo->ID, 12);
    EXPECT_EQ(o->sudo->chucvu, 1);
    EXPECT_EQ(o->sudo->level, 6);
    EXPECT_EQ(o->sudo->diemSudo, "2300");
    // The second message must change this same object and not put a new one in its place, since a
    // Sudo_Screen holds the player's record by pointer.
    const auto kept = o->sudo;
    send(Wire().b(13).s(77).s(13).b(2).s(7).t("2400"));
    EXPECT_EQ(o->sudo, kept);
    EXPECT_EQ(o->sudo->ID, 13);
    EXPECT_EQ(o->sudo->chucvu, 2);
    EXPECT_EQ(o->sudo->diemSudo, "2400");
    // The own player: the record changes, the crew rank and the group role do not.
    Player::ChucInCLan = 2;
    // Differs from the 2 in the message on purpose: the record's rank becomes 2 while the group
    // role stays 1, so the one is not copied into the other.
    Player::ChucInSudo = 1;
    send(Wire().b(13).s(GameScreenState::player->ID).s(12).b(2).s(6).t("10"));
    ASSERT_TRUE(GameScreenState::player->sudo);
    EXPECT_EQ(GameScreenState::player->sudo->chucvu, 2);
    EXPECT_EQ(Player::ChucInCLan, 2);
    EXPECT_EQ(Player::ChucInSudo, 1);
    // An unknown object reads nothing more; a cut record changes nothing.
    send(Wire().b(13).s(99));
    // The record id 50 and the rank 1 arrive before the cut, yet the ID stays 13. Unlike op 3,
    // this op stores nothing until the whole record has been read.
    send(Wire().b(13).s(77).s(50).b(1));
    EXPECT_EQ(o->sudo->ID, 13);
}

TEST_F(MasterMessagesTest, TheSharedOpsActOnTheCrewExactlyAsTheCrewMessage) {
    // The shared ops write into the own player's crew, so it must exist before the first of them
    // is sent.
    GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
    CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    auto& crew = *GameScreenState::player->clan;
    send(Wire().b(0).s(44).t("Gullwing"));
    EXPECT_EQ(crew.ID, 44);
    EXPECT_EQ(crew.name, "Gullwing");
    send(Wire().b(4).s(25).s(3).s(1).s(2).s(3).s(4).s(5));
    // The message gives 25 as the maximum, and its last five values are the attributes 1 to 5, so
    // index 4 holds 5.
    EXPECT_EQ(crew.maxAttri, 25);
    EXPECT_EQ(crew.numAttribute[4], 5);
    send(Wire().b(16).b(1).i(700));
    EXPECT_EQ(crew.isLevelUp, 1);
    send(Wire().b(17).i(11).i(22));
    EXPECT_EQ(crew.rubiClan, 11);
    EXPECT_EQ(crew.goldcoinClan, 22);
    send(Wire().b(1).t("Ysolde").b(2));
    EXPECT_EQ(Player::ChucInCLan, 2);
    send(Wire().b(14).t("Ropes at noon"));
    EXPECT_EQ(crew.strVoice, "Ropes at noon");
    // Op 12 finds the member by name, so the row needs the name that is sent below.
    auto hand = std::make_shared<InfoMemList>(60);
    hand->name = "Ostrel Quint";
    crew.vecMem.addElement(hand);
    send(Wire().b(12).b(1).t("Ostrel Quint"));
    EXPECT_EQ(crew.vecMem.size(), 0);
    send(Wire().b(21).t("The vault is shut"));
    EXPECT_TRUE(CanvasScreens::currentDialog);
    CanvasScreens::end_Dialog();
    // A crew chat line lands in the crew chat tab as with the crew message.
    const auto chatLine = [](const std::string& text) {
        return Wire().b(-1).s(3).s(44).t("Orla Venn").t(text).i(0).i(0);
    };
    Wire viaGroup = Wire().b(8);
    append(viaGroup, chatLine("rope up"));
    send(viaGroup);
    Wire viaCrew = Wire().b(8);
    append(viaCrew, chatLine("rope up"));
    // Taken before the crew message is delivered. One chat line may fill several elements, so the
    // test asks for the number to double instead of naming a fixed count.
    const auto afterGroup = crew.vecChatCLan.size();
    EXPECT_GT(afterGroup, 0);
    EXPECT_TRUE(Clan_Screen::isNew);
    deliver(Cmd_Message::CLAN, viaCrew);
    EXPECT_EQ(crew.vecChatCLan.size(), 2 * afterGroup);
    // Ops outside both tables are ignored: op 5 would set a crew badge through the crew message.
    auto o = other(77);
    for (int8_t op : {int8_t{5}, int8_t{6}, int8_t{18}, int8_t{99}}) send(Wire().b(op).s(77).s(31).s(9).b(2).b(1));
    EXPECT_FALSE(o->clan);
    EXPECT_FALSE(o->sudo);
    for (int8_t op : SudoMessages::CREW_OPS) EXPECT_TRUE(SudoMessages::isCrewOp(op));
    // These are the ops the group handles itself, together with 5, 6 and 18, which must not be
    // passed on to the crew.
    for (int8_t op : {2, 3, 5, 6, 7, 10, 13, 18}) EXPECT_FALSE(SudoMessages::isCrewOp(op)) << op;
}

}  // namespace
