/*
 * Runs the game screen's commands by number through GameScreen::runCommand and compares what comes
 * out: the captured requests, the text of the open dialog and the title of the open menu.
 * Commands, menus and tests share static game state, so a test sets the switches it depends on
 * before it runs a command. One large table pairs command ids with their outcomes, and smaller
 * tests take up what a row cannot express, such as flipped switches, card fields or an answer over
 * HTTP. The later tests make GameScreen objects and follow the commands these own, and those the
 * class shares, as screens come and go.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../net/RequestCapture.h"
#include "net/Cmd_Message.h"
#include "net/Net.h"
#include "net/ReadMessenge.h"
#include "platform/HttpRequest.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "ui/GameMidlet.h"
#include "ui/InfoShowNotify.h"
#include "ui/InputDialog.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "ui/Menu.h"
#include "ui/QuickMenu.h"
#include "ui/TField.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;
using C = Cmd_Message;

// Drops whitespace so that a text wrapped over several dialog lines equals its unwrapped source:
// "ab c" and "a bc" both give "abc". Spacing is thus not part of what these comparisons check. The
// cast is needed because isspace is undefined for negative values, which bytes of the Vietnamese
// texts have where char is signed.
std::string squeeze(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Fills the static player list with the own player Mira, ID 1, and the partner Tomas, ID 7. Both
// names and the 7 turn up in expected request bodies, so a change here means a change in the
// tables.
class GameScreenCommandsTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GameScreenState::player = std::make_shared<MainObject>();
        GameScreenState::player->ID = 1;
        GameScreenState::player->name = "Mira";
        // Commands 7 and 8 answer with T::trongthuong at zero Hp, so the player starts above it.
        GameScreenState::player->Hp = 100;
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
        partner = std::make_shared<MainObject>();
        partner->ID = 7;
        partner->typeObject = 0;
        partner->name = "Tomas";
        GameScreenState::vecPlayers.addElement(partner);
        // Commands aimed at another player take their target from here; being in vecPlayers is not
        // enough, as the test without a partner shows.
        GameScreen::objGiaotiep = partner;
    }
    void TearDown() override {
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        DialogTest::TearDown();
    }
    // Joins the lines of the open dialog. An empty result means no dialog or one without text, so
    // a test that must tell these apart looks at currentDialog itself.
    static std::string dialogText() {
        auto dialog = CanvasScreens::currentDialog;
        if (!dialog) return "";
        std::string text;
        for (const auto& line : dialog->strinfo) text += line;
        return squeeze(text);
    }
    // The table loop closes a menu by clearing isShowMenu alone, which leaves nameMenu as it was,
    // so the title counts only while that flag is set.
    static std::string menuTitle() {
        const auto& menu = CanvasScreens::menu;
        return menu && menu->isShowMenu ? menu->nameMenu : "";
    }
    std::shared_ptr<MainObject> partner;
};

struct Sent {
    int8_t command;
    Bytes body;
};

// One call of runCommand and its expected outcome. An id may have several rows, told apart by sub
// or by the state that before sets up.
struct CommandCase {
    int id;
    int sub;
    std::vector<Sent> sent;
    // Text of the dialog it opens, or the menu title; "" none.
    std::string dialog;
    std::string menu;
    // Runs after the loop's resets and ahead of the command, so what it sets wins over the
    // defaults: command 7 opens the T::Pk menu at 100 Hp, but the T::trongthuong dialog once this
    // sets Hp to 0.
    std::function<void()> before = nullptr;
};

namespace {
// The own player, cooking for that many frames.
void cookingFor(int ticks) {
    // The loop does not bring Mira back afterwards, so the rows below the cooking ones run on the
    // last Player made here. Rows that expect "Mira" in a request have to stand above them.
    auto me = std::make_shared<Player>();
    me->tickNauBanh = ticks;
    GameScreenState::player = me;
}
// The partner, Tomas, in the crew of that id.
void crewOfTomas(int16_t id) {
    // Goes onto objGiaotiep, which the loop has pointed at partner again by then; the loop also
    // clears the clan ahead of the next row.
    auto crew = std::make_shared<MainClan>();
    crew->ID = id;
    GameScreen::objGiaotiep->clan = crew;
}
}  // namespace

TEST_F(GameScreenCommandsTest, EveryCommandIdGivesItsRequestOrDialog) {
    // The order of the rows matters where a hook changes state that the loop does not reset. The
    // cooking rows pin values next to each other: 65 frames send 1 as the last value, 66 send 2
    // and 88 send 0. Command 46 has no row because its outcome arrives only through Net::update;
    // ServerCheckRunsOnThePollerAndShowsPlainText covers it.
    const std::vector<CommandCase> cases = {
        {0, -1, {}, "", ""},
        {1, -1, {}, T::hoiRevice, ""},
        {2, 0, {}, T::hoiGoHome, ""},
        {2, 1, {{C::PLAYER_REVICE, Wire().b(1)}}, "", ""},
        {2, 2, {{C::PLAYER_REVICE, Wire().b(0)}}, "", ""},
        {3, 1, {{C::GET_XP_MAP_TRAIN, Wire().b(1)}}, "", ""},
        {4, -1, {}, "", T::menu},
        {5, 4, {{C::PK, Wire().b(4).b(0)}}, "", ""},
        {6, 0, {{C::UPDATE_PK_POINT, Bytes{}}}, "", ""},
        {7, 0, {}, "", T::Pk},
        {7, 0, {}, T::trongthuong, "", [] { GameScreenState::player->Hp = 0; }},
        {8, 0, {{C::PK, Wire().b(0).b(0)}}, "", ""},
        {8, 0, {{C::PK, Wire().b(-1).b(0)}}, "", "", [] { GameScreenState::player->typePK = 0; }},
        {8, 0, {}, T::trongthuong, "", [] { GameScreenState::player->Hp = 0; }},
        {9, 0, {}, "", ""},
        {10, 0, {}, "", ""},
        {11, 0, {{C::PARTY, Wire().b(0).s(7)}}, "", ""},
        {13, 0, {}, "", ""},
        {14, 0, {}, "", ""},
        {15, 0, {}, "", ""},
        {16, 0, {}, "", ""},
        {17, 0, {}, "", ""},
        {18, 0, {}, "", ""},
        {19, 0, {}, "", ""},
        {20, -1, {{C::FRIEND, Wire().b(0).i(7)}}, "", ""},
        {21, -1, {{C::FRIEND, Wire().b(2).i(0)}}, "", ""},
        {22, -1, {{C::LIST_FROM_SERVER, Wire().b(2).b(2).b(0)}}, "", ""},
        {23, -1, {}, "", ""},
        {24, -1, {}, "", ""},
        {25, -1, {}, "", ""},
        {26, -1, {}, "", T::fight},
        {27, 2, {}, T::hoiThoatMapTrain, ""},
        {28, -1, {{C::SHOW_PLAYER_INFO, Wire().t("Tomas")}}, "", ""},
        {29, -1, {}, "", ""},
        {29, -1, {}, "", T::camera, [] { GameScreen::typeViewPlayer = 1; }},
        {30, -1, {}, "", ""},
        {30, -1, {{C::EXIT_VIEW, Bytes{}}}, "", "", [] { GameScreen::typeViewPlayer = 1; }},
        {31, 7, {}, "", ""},
        {32, -1, {}, "", ""},
        {33, -1, {}, T::nhapNoiDung, ""},
        {34, -1, {}, "", ""},
        {35, -1, {{C::TRADE, requests::hex("06 00 07 00 00 00 00 00")}}, "", ""},
        {36, -1, {}, "", ""},
        {37, -1, {}, T::napTheThieu, ""},
        {38, -1, {}, T::doitaikhoan, ""},
        {39, -1, {}, "", T::chonco},
        {40, -1, {{C::CLAN, Wire().b(9)}}, T::pleaseWaiting, ""},
        {41, -1, {{C::CLAN, Wire().b(10).i(7)}}, "", ""},
        {42, -1, {}, "", ""},
        {42, -1, {{C::CLAN, Wire().b(11).i(31)}}, "", "", [] { crewOfTomas(31); }},
        {43, -1, {}, "", ""},
        {44, 1, {{C::PAINT_CLIENT, Wire().b(0).b(1)}}, "", ""},
        {45, 0, {{C::PAINT_CLIENT, Wire().b(1).b(0)}}, "", ""},
        {47, -1, {{C::SHOW_PLAYER_INFO, Wire().t("Tomas")}}, "", ""},
        {48, -1, {}, T::noneUniform, ""},
        {49, -1, {}, "", T::quickChat},
        {50, 0, {{C::UPDATE_TOWER, Wire().b(2).b(0).b(3).t("Mira")}}, "", ""},
        {50, 0, {{C::UPDATE_TOWER, Wire().b(2).b(0).b(4).t("Mira")}}, "", "", [] { Player::ChucInCLan = 0; }},
        {51, 0, {{C::CHAT_POPUP, Wire().t(T::mChatInGame.empty() ? "" : T::mChatInGame[0])}}, "", ""},
        {51, 99, {}, "", ""},
        {52,
         -1,
         {{C::GIAOTIEP_FORMSERVER, Wire().b(3).s(7).b(0)}},
         "",
         "",
         [] { ReadMessenge::ID_GiaoTiep_Server = 3; }},
        {53, -1, {}, "", ""},
        {53, -1, {{C::CHAT_POPUP, Wire().t("ops lockchat Tomas")}}, "", "", [] { GameScreen::typeMod = 1; }},
        {54, 1, {{C::FIGHT, Wire().b(0).s(7).b(1)}}, "", ""},
        {55, -1, {}, "", ""},
        {56, 0, {}, "", ""},
        {57, -1, {}, "", ""},
        {58, -1, {{C::GIAOTIEP_FORMSERVER, Wire().b(2).s(7).b(0)}}, "", ""},
        {59, -1, {{C::DAU_GIA, Wire().b(0)}}, "", ""},
        {60, -1, {}, "", ""},
        {61, -1, {}, "", ""},
        {62, -1, {{C::EVENT, Wire().b(1).b(1).b(1)}}, "", "", [] { cookingFor(65); }},
        {62, -1, {{C::EVENT, Wire().b(1).b(1).b(2)}}, "", "", [] { cookingFor(66); }},
        {62, -1, {{C::EVENT, Wire().b(1).b(1).b(0)}}, "", "", [] { cookingFor(88); }},
        {63, -1, {{C::SUDO, Wire().b(2)}, {C::SUDO, Wire().b(3)}}, "", ""},
        {64, -1, {{C::SUDO, Wire().b(19).i(7)}}, "", ""},
        {65, -1, {{C::PET, Wire().b(3)}}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.id) + " sub " + std::to_string(c.sub));
        // These resets give a row its defaults, whatever the row before it did. State outside
        // them, such as ReadMessenge::ID_GiaoTiep_Server or Player::ChucInCLan, keeps what a hook
        // gave it for the rows that follow.
        CanvasScreens::currentDialog = nullptr;
        if (CanvasScreens::menu) CanvasScreens::menu->isShowMenu = false;
        GameScreenState::player->Hp = 100;
        // Command 8 toggles: from -1 it sends 0, and from 0 it sends -1. Its row without a hook
        // relies on this value.
        GameScreenState::player->typePK = -1;
        GameScreen::typeViewPlayer = 0;
        GameScreen::typeMod = 0;
        GameScreen::input = nullptr;
        GameScreen::objGiaotiep = partner;
        partner->clan = nullptr;
        if (c.before) c.before();
        // Made after the hook, so that the requests compared below are those of the command.
        RequestCapture capture;
        GameScreen::runCommand(c.id, c.sub);
        const auto sent = capture.sent();
        // Must be fatal: the loop below indexes c.sent by the number of requests sent, and a
        // surplus one would read past its end. A failure here ends the whole table, not just this
        // row.
        ASSERT_EQ(sent.size(), c.sent.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].command, c.sent[i].command);
            EXPECT_EQ(requests::hexOf(sent[i].body), requests::hexOf(c.sent[i].body));
        }
        // A row with an empty dialog text leaves the dialog unchecked. Command 19, for one, opens
        // a MsgAutoFire, which AutomationCommandsOpenTheirDialogs looks for by type.
        if (!c.dialog.empty()) {
            EXPECT_EQ(dialogText(), squeeze(c.dialog));
        }
        // Compared for rows without a title too, so a menu that opens unexpectedly fails the row.
        EXPECT_EQ(menuTitle(), c.menu);
    }
}

TEST_F(GameScreenCommandsTest, SwitchesFlipAndTellThePlayer) {
    struct Case {
        int8_t before;
        int8_t after;
        std::string notice;
    } cases[] = {{0, 1, T::chuyentouch}, {1, 0, T::chuyenkeypad}};
    // Command 24 works on the current value: 0 becomes 1 with the T::chuyentouch notice, and 1
    // becomes 0 with T::chuyenkeypad. Setting typeTouch first keeps the two passes independent.
    for (const auto& c : cases) {
        Interface_Game::typeTouch = c.before;
        GameScreen::runCommand(24, -1);
        EXPECT_EQ(Interface_Game::typeTouch, c.after);
        ASSERT_TRUE(Interface_Game::infoPlayer);
        EXPECT_EQ(Interface_Game::infoPlayer->strShow, c.notice);
    }
    // The starting value is read rather than assumed, since the flag is static and the table test
    // runs command 55 as well.
    const bool buff = GameScreen::isShowSkillBuff;
    GameScreen::runCommand(55, -1);
    EXPECT_NE(GameScreen::isShowSkillBuff, buff);
    // Command 18 turns the feature off at once when it is on; when it is off, the command opens a
    // dialog instead.
    Player::isMPHP = true;
    GameScreen::runCommand(18, -1);
    EXPECT_FALSE(Player::isMPHP);
}

TEST_F(GameScreenCommandsTest, CommandsNeedingAPartnerDoNothingWithoutOne) {
    GameScreen::objGiaotiep = nullptr;
    // Without this, command 53 would send nothing for want of moderator rights, and the missing
    // partner would go untested.
    GameScreen::typeMod = 1;
    RequestCapture capture;
    for (int id : {11, 15, 20, 28, 35, 41, 42, 52, 53, 54, 58, 64}) GameScreen::runCommand(id, 0);
    EXPECT_TRUE(capture.sent().empty());
}

TEST_F(GameScreenCommandsTest, AStorePackageEntryDoesNothing) {
    // Cleared first, so that a dialog found at the end can only come from the command.
    CanvasScreens::currentDialog = nullptr;
    RequestCapture capture;
    GameScreen::runCommand(56, 0);
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(GameScreenCommandsTest, CardTopUpSendsBothFieldsAndNeverLogsThem) {
    // Starts ahead of the dialog, so the two checks at the end cover its opening, the typing and
    // both sends.
    testsupport::LogCapture log;
    GameScreen::Open_Dialog_Nap();
    ASSERT_TRUE(GameScreen::input);
    // Fatal because both fields are indexed below. Field 0 holds the serial and field 1 the PIN,
    // the order in which the request carries them.
    ASSERT_GE(GameScreen::input->mtfInput.size(), 2u);
    GameScreen::input->mtfInput[0]->setText("SER5566778899");
    RequestCapture capture;
    // The fields go out as they stand; the server judges an empty one.
    GameScreen::runCommand(37, -1);
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(requests::hexOf(capture.sent()[0].body), requests::hexOf(Wire().t("SER5566778899").t("")));
    EXPECT_EQ(dialogText(), squeeze(T::dangnapthe));

    GameScreen::input->mtfInput[1]->setText("PIN4433221100");
    // The dialog object is the same one, so field 0 still holds the serial. sent() also keeps the
    // earlier request, which puts this one at index 1.
    GameScreen::runCommand(37, -1);
    ASSERT_EQ(capture.sent().size(), 2u);
    EXPECT_EQ(capture.sent()[1].command, C::BUY_GEM);
    EXPECT_EQ(requests::hexOf(capture.sent()[1].body), requests::hexOf(Wire().t("SER5566778899").t("PIN4433221100")));
    EXPECT_EQ(dialogText(), squeeze(T::dangnapthe));
    EXPECT_FALSE(log.contains("SER5566778899"));
    EXPECT_FALSE(log.contains("PIN4433221100"));
}

TEST_F(GameScreenCommandsTest, ModerationIsOfferedToModeratorsAndRefusesStretchedNames) {
    // No command at all is made for a player whose typeMod is not set, so a caller has to expect
    // null.
    EXPECT_EQ(GameScreen::getCmdLockChat(), nullptr);
    GameScreen::typeMod = 1;
    auto lock = GameScreen::getCmdLockChat();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->indexMenu, 53);
    RequestCapture capture;
    // The command travels as one line of text, "ops lockchat Tomas", so a space or line break in a
    // name would add words or lines to it. Such names, one with a control character and an empty
    // one must send nothing.
    for (const std::string& name : std::vector<std::string>{"Tomas ops kick Mira", "Tomas\nops", "To\x01mas", ""}) {
        partner->name = name;
        GameScreen::runCommand(53, -1);
    }
    EXPECT_TRUE(capture.sent().empty());
    // Letters outside ASCII and an underscore are ordinary in a name and must pass; a filter that
    // took only ASCII would fail here.
    partner->name = "Bến_Sỏi";
    GameScreen::runCommand(53, -1);
    EXPECT_EQ(capture.sent().size(), 1u);
}

TEST_F(GameScreenCommandsTest, MainMenuListsItsEntriesInOrder) {
    auto items = GameScreen::getMenu();
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->indexMenu);
    EXPECT_EQ(ids, (std::vector<int>{21, 22, 48, 49, 63, 65, 59, 23, 39, 14, 33, 13}));
    // One member is enough for the party entry, id 10, to appear. It takes index 9, where 14 stood
    // in the list above.
    Player::vecParty.addElement(std::make_shared<InfoMemList>());
    items = GameScreen::getMenu();
    EXPECT_EQ(items.elementAt(9)->indexMenu, 10);
}

TEST_F(GameScreenCommandsTest, SettingsMenuCaptionsFollowTheSwitches) {
    Player::isMPHP = true;
    Player::isGetItem = false;
    auto items = GameScreen::getMenuGameNew();
    ASSERT_GE(items.size(), 3);
    // A caption names what choosing the entry will do, not the present state: isMPHP is on, so it
    // begins with T::off, while isGetItem is off and begins with T::on.
    EXPECT_EQ(items.elementAt(1)->caption, T::off + T::autoMPHP);
    EXPECT_TRUE(items.elementAt(1)->isDonotCloseMenu);
    EXPECT_EQ(items.elementAt(2)->caption, T::on + T::autoGetItem);
    // Since the entry does not close its menu, the player still sees it after the switch. Command
    // 18 must therefore rewrite the caption in the open menu, which this stands in for.
    CanvasScreens::menuCur = std::make_shared<Menu>();
    CanvasScreens::menuCur->menuItems = std::make_shared<GameCanvas::CommandList>(items);
    GameScreen::runCommand(18, -1);
    EXPECT_EQ(CanvasScreens::menuCur->menuItems->elementAt(1)->caption, T::on + T::autoMPHP);
}

// The server check waits on the tick's HTTP poll: the frame goes on, the waiting dialog stands,
// and the answer comes as plain text; a failed or too short answer gives the failure notice.
TEST_F(GameScreenCommandsTest, ServerCheckRunsOnThePollerAndShowsPlainText) {
    // A status of -1 selects the slow server instead of an HTTP status. The body with status 500
    // is one that would be long enough to show, so that case fails by its status alone.
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string shown;
    } cases[] = {
        {"a notice", "Bảo trì\x01 lúc 9 giờ sáng", 200, "Bảo trì  lúc 9 giờ sáng"},
        {"too short", "ngắn", 200, T::connectfail},
        {"server error", "Bảo trì lúc 9 giờ sáng", 500, T::connectfail},
        {"no answer in time", "", -1, T::connectfail},
    };
    // The defaults are shared by the whole process. No check inside the loop is fatal, so the line
    // that puts them back is always reached.
    const auto saved = platform::HttpRequest::defaultOptions();
    auto options = saved;
    // Half a second is far below the 5000 ms of the slow server, so that case ends by timeout, and
    // far below the 30 s limit of the polling loop.
    options.totalTimeoutMs = 500;
    platform::HttpRequest::setDefaultOptions(options);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        worldserver::LoopbackHttpServer server;
        server.serve("/notice", c.status < 0 ? worldserver::LoopbackHttpServer::slow(5000, "Bảo trì lúc 9 giờ sáng")
                                             : worldserver::LoopbackHttpServer::status(c.status, c.body));
        GameMidlet::strLinkServerCheck = server.url("/notice");
        CanvasScreens::currentDialog = nullptr;
        GameScreen::runCommand(46, -1);
        // Read ahead of any Net::update here: the command has to return with the waiting dialog up
        // instead of blocking on the answer.
        EXPECT_EQ(dialogText(), squeeze(T::pleaseWaiting));
        // Polls until the text is no longer the waiting one. The deadline turns an answer that
        // never comes into a failed comparison rather than an endless loop. In the first case the
        // control character must be gone, since squeeze would leave it in and the texts would
        // differ.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (dialogText() == squeeze(T::pleaseWaiting) && std::chrono::steady_clock::now() < deadline) Net::update();
        EXPECT_EQ(dialogText(), squeeze(c.shown));
    }
    platform::HttpRequest::setDefaultOptions(saved);
}

// The screen's commands, each with its caption, id and sub-index, all reporting to the screen.
TEST_F(GameScreenCommandsTest, TheScreenMakesItsCommands) {
    using Get = std::function<std::shared_ptr<iCommand>(const GameScreen&)>;
    struct Case {
        const char* field;
        Get get;
        std::string caption;
        int id;
        int sub;
    };
// Expands to two initialisers of a Case, the member's name as text for the trace and a lambda that
// reads it, so the two cannot drift apart.
#define OWN(f) #f, [](const GameScreen& s) { return s.f; }
// For the static commands, which belong to the class; the getter ignores the screen it is given.
#define SHARED(f) #f, [](const GameScreen&) { return GameScreen::f; }
    const std::vector<Case> cases = {
        {OWN(cmdNextFocus), T::next, 0, -1},
        {OWN(cmdHoiSinh), T::revice, 1, -1},
        {OWN(cmdVeLang), T::gohome, 2, 0},
        {OWN(cmdGetXpMapTrain), T::getXp, 3, 1},
        {OWN(cmdThoatFormMapTrain), T::exit, 27, 2},
        {OWN(cmdInfoPlayer), T::info, 28, -1},
        {OWN(cmdInfoMe), T::menu, 6, 0},
        {OWN(cmdSetPk), T::Pk, 7, 0},
        {OWN(cmdSetDosat), T::Dosat, 8, 0},
        {SHARED(cmdGiaoTiep), T::Giaotiep, 9, 0},
        {OWN(cmdParty), T::party, 10, 0},
        {OWN(cmdInviteParty), T::cmdloimoiParty, 11, 0},
        {SHARED(cmdReConnect), T::again, 12, 0},
        {OWN(cmdLogOut), T::logout, 13, 0},
        {OWN(cmdExit), T::exit, 13, 0},
        {OWN(cmdTrochuyen), T::TroChuyen, 14, 0},
        {OWN(cmdChatPlayer), T::TroChuyen, 15, 0},
        {OWN(cmdChatPopup), T::chat, 17, 0},
        {OWN(cmdAddFriend), T::addFriend, 20, -1},
        {OWN(cmdFriendList), T::friendList, 21, -1},
        {OWN(cmdBlackList), T::blackList, 22, -1},
        {OWN(cmdEvent), T::cmdEvent, 23, -1},
        {OWN(cmdChangeTouch), T::keypad, 24, -1},
        {OWN(cmdFight), T::fight, 26, -1},
        {OWN(cmdSettingView), T::setting, 29, -1},
        {OWN(cmdExitView), T::exit, 30, -1},
        {OWN(cmdShowWC), T::WorldChanel, 33, -1},
        {OWN(cmdInviteTrade), T::trade, 35, -1},
        {OWN(cmdBuyGem), T::cmdBuy + " " + T::ruby, 36, -1},
        {OWN(cmdSendSerial_Mathe), T::napthe, 37, -1},
        {OWN(cmdHoiExit), T::exit, 38, -1},
        {OWN(cmdMenuPk), T::chonco, 39, -1},
        {OWN(cmdClan), T::Clan, 40, -1},
        {OWN(cmdMoiVaoClan), T::moivaoclan, 41, -1},
        {OWN(cmdXinVaoClan), T::xinvaoclan, 42, -1},
        {OWN(cmdShowName), T::showname, 43, -1},
        {OWN(cmdInfoDoithu), T::info, 47, -1},
        {OWN(cmdUniform), T::changeEquip, 48, -1},
        {OWN(cmdQuickChat), T::quickChat, 49, -1},
        {OWN(cmdGiaotiepServer), T::Giaotiep, 52, -1},
        {OWN(cmdLockChat), "LockChat", 53, -1},
        {OWN(cmdShowSkillBuff), T::showSkillBuff, 55, -1},
        {OWN(cmdSpam), T::spamSetup, 57, -1},
        {OWN(cmdTangRuby), T::tangRuby, 58, -1},
        {OWN(cmdDauGia), T::dauGia, 59, -1},
        {OWN(cmdShowSkillPlayer), T::showSkillPlayer, 60, -1},
        {OWN(cmdShowNhanVat), T::showNhanVat, 61, -1},
        {SHARED(cmdVotBanh), T::votBanh, 62, -1},
        {OWN(cmdSudo), T::suPhu, 63, -1},
        {OWN(cmdBaisu), T::baisu, 64, -1},
        {OWN(cmdPet), T::pet, 65, -1},
    };
#undef OWN
#undef SHARED
    const auto game = std::make_shared<GameScreen>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const auto made = c.get(*game);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->caption, c.caption);
        EXPECT_EQ(made->indexMenu, c.id);
        EXPECT_EQ(made->subIndex, c.sub);
        // Holds for the shared commands too, because a newly made screen takes them over.
        EXPECT_EQ(made->Pointer, game.get());
    }
    // Pins the wording itself; the table compares the caption with T::getXp and would follow any
    // change of that text.
    EXPECT_EQ(squeeze(game->cmdGetXpMapTrain->caption), squeeze("Nhận Kinh nghiệm"));
    EXPECT_TRUE(game->cmdEvent->hardcodeEvent);
}

TEST_F(GameScreenCommandsTest, KeypadDevicesStartWithTheMenuAndNextTargetKeys) {
    struct Case {
        bool touch;
        bool keys;
        bool settingsDocked;
    } cases[] = {{false, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touch ? "touch" : "keypad");
        // Set ahead of the constructor, which decides by it whether the two keys get their
        // commands and whether the settings command has a place of its own.
        CanvasDisplay::isTouch = c.touch;
        const auto game = std::make_shared<GameScreen>();
        EXPECT_EQ(game->left, c.keys ? game->cmdInfoMe : nullptr);
        EXPECT_EQ(game->right, c.keys ? game->cmdNextFocus : nullptr);
        EXPECT_EQ(game->center, nullptr);
        EXPECT_EQ(game->cmdSettingView->isPosCmd(), c.settingsDocked);
    }
    CanvasDisplay::isTouch = false;
}

// A class-wide command passes to the game screen in use when the screen it reported to goes.
TEST_F(GameScreenCommandsTest, SharedCommandsNeverReportToAScreenThatIsGone) {
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    // The newer screen takes the shared commands over from the one in gameScr, so the loss of this
    // screen is what puts them to the test.
    auto passing = std::make_shared<GameScreen>();
    ASSERT_EQ(GameScreen::cmdGiaoTiep->Pointer, passing.get());
    // The only owner lets go, so the screen is destroyed here and its address must not stay in the
    // shared commands.
    passing.reset();
    EXPECT_EQ(GameScreen::cmdGiaoTiep->Pointer, CanvasScreens::gameScr.get());
    EXPECT_EQ(GameScreen::cmdReConnect->Pointer, CanvasScreens::gameScr.get());
    // With the last screen gone nobody is left to report to, so the shared pointers themselves
    // become null. Code that uses them has to allow for that.
    CanvasScreens::gameScr = nullptr;
    EXPECT_EQ(GameScreen::cmdGiaoTiep, nullptr);
    EXPECT_EQ(GameScreen::cmdVotBanh, nullptr);
}

// The quick menu's commands belong to each screen; the quick menu reaches those of the screen
// in use, and none while there is no game screen.
TEST_F(GameScreenCommandsTest, QuickMenuCommandsAreThoseOfTheScreenInUse) {
    // Despite its name this is the quick menu's lookup object, not a GameScreen. It is asked anew
    // at each call, so the answers follow gameScr.
    auto* screen = QuickMenu::commands.get();
    ASSERT_TRUE(screen);
    const auto lookUp = [screen](QuickMenu::GameCommand which) { return screen->command(which); };
    auto first = std::make_shared<GameScreen>();
    auto second = std::make_shared<GameScreen>();
    EXPECT_EQ(first->cmdFriendList->Pointer, first.get());
    EXPECT_EQ(second->cmdFriendList->Pointer, second.get());
    EXPECT_NE(first->cmdFriendList, second->cmdFriendList);
    CanvasScreens::gameScr = first;
    EXPECT_EQ(lookUp(QuickMenu::GameCommand::FriendList), first->cmdFriendList);
    EXPECT_EQ(lookUp(QuickMenu::GameCommand::Pet), first->cmdPet);
    // Destroying one screen must not touch commands that belong to another.
    second.reset();
    EXPECT_EQ(first->cmdSetDosat->Pointer, first.get());
    // The first screen is still alive through its local pointer, yet the lookup gives null:
    // gameScr decides, not whether a screen exists.
    CanvasScreens::gameScr = nullptr;
    EXPECT_EQ(lookUp(QuickMenu::GameCommand::FriendList), nullptr);
    // The main menu still opens, with commands made on the spot.
    const auto menu = GameScreen::getMenu();
    ASSERT_GT(menu.size(), 0);
    EXPECT_EQ(menu.elementAt(0)->indexMenu, 21);
}

// The menus hand out the screen's own commands, so a caption the screen changes shows there.
TEST_F(GameScreenCommandsTest, MenusUseTheScreensCommands) {
    const auto game = std::make_shared<GameScreen>();
    CanvasScreens::gameScr = game;
    auto menu = GameScreen::getMenu();
    EXPECT_EQ(menu.elementAt(0), game->cmdFriendList);
    EXPECT_EQ(menu.elementAt(7), game->cmdEvent);
    EXPECT_EQ(menu.elementAt(8), game->cmdMenuPk);
    // cmdExit carries id 13 as well, so only comparing pointers shows which of the two commands
    // the menu holds.
    EXPECT_EQ(menu.elementAt(menu.size() - 1), game->cmdLogOut);
    // Has to be set before the menu is built for the caption to begin with T::off.
    GameScreen::isShowSkillPlayer = true;
    auto settings = GameScreen::getMenuGameNew();
    bool found = false;
    // Searches by pointer, so the test does not depend on where the entry stands in the settings
    // menu.
    for (const auto& item : settings) {
        if (item != game->cmdShowSkillPlayer) continue;
        found = true;
        EXPECT_EQ(item->caption, T::off + T::showSkillPlayer);
    }
    EXPECT_TRUE(found);

    GameScreen::runCommand(39, -1);
    ASSERT_TRUE(CanvasScreens::menu);
    ASSERT_TRUE(CanvasScreens::menu->menuItems);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0), game->cmdSetPk);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(1), game->cmdSetDosat);

    // Puts the shared command on the centre key, and false takes it off again.
    GameScreen::setNauBanh(true);
    EXPECT_EQ(game->center, GameScreen::cmdVotBanh);
    GameScreen::setNauBanh(false);
    EXPECT_EQ(game->center, nullptr);
    CanvasScreens::gameScr = nullptr;
}

TEST_F(GameScreenCommandsTest, AutomationCommandsOpenTheirDialogs) {
    struct Case {
        int id;
        std::function<bool()> opened;
    } cases[] = {
        {19, [] { return std::dynamic_pointer_cast<MsgAutoFire>(CanvasScreens::currentDialog) != nullptr; }},
        {18, [] { return std::dynamic_pointer_cast<MsgAutoMPHP>(CanvasScreens::currentDialog) != nullptr; }},
        {25, [] { return std::dynamic_pointer_cast<MsgAutoGetItem>(CanvasScreens::currentDialog) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.id));
        // With isMPHP on, command 18 would switch it off and open no dialog.
        Player::isMPHP = Player::isGetItem = false;
        CanvasScreens::currentDialog = nullptr;
        GameScreen::runCommand(c.id, -1);
        EXPECT_TRUE(c.opened());
    }
}

TEST_F(GameScreenCommandsTest, BackAsksBeforeLeavingUnlessItClosesSomething) {
    const auto game = std::make_shared<GameScreen>();
    CanvasScreens::gameScr = game;
    CanvasScreens::currentDialog = nullptr;
    // Opens the same question as command 38. keyBack returns false here and also when it closes
    // the dialog below, so the result does not tell the two apart.
    EXPECT_FALSE(game->keyBack());
    EXPECT_EQ(dialogText(), squeeze(T::doitaikhoan));
    ASSERT_TRUE(CanvasScreens::currentDialog);
    // A dialog has to carry this flag for the second keyBack to be expected to close it.
    ASSERT_TRUE(CanvasScreens::currentDialog->isBack);
    // With the question open, back only closes it.
    EXPECT_FALSE(game->keyBack());
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    CanvasScreens::gameScr = nullptr;
}

}  // namespace
