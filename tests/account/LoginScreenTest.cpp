/*
 * Drives the login screen of a client started in-process and checks what the player sees, what is
 * sent and which records are stored. Most cases call showLogin, act through taps, keys or
 * commandPointer, then read the captured requests, the dialog text and the static state. Two cases
 * open a real loopback connection and pump the session by hand; the others need no listening
 * server. The client keeps much of its state in statics and in the data folder, so a loop that
 * starts the client afresh drops the canvas first, then calls resetState, and deletes by hand the
 * records that would leak from one round to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LoginTestSupport.h"
#include "base/ServerList.h"
#include "net/GlobalService.h"
#include "scene/LoadMap.h"
#include "workshop/ScreenUpgrade.h"
#include "platform/Application.h"
#include "support/PngFile.h"
#include "ui/AvMain.h"

namespace logintest {
namespace {

// Adds to LoginFlowTest the steps that belong to this screen: filling the fields, waiting on a
// live session, and locating the server chooser's rows. Positions are computed from the live
// widgets, so a moved field does not break the taps.
class LoginScreenTest : public LoginFlowTest {
protected:
    // The login screen shown over a started client, its fields filled.
    void showLogin(const std::string& user = "captain", const std::string& pass = "secret1") {
        // The client must be started before login() is used, because the screen exists only once
        // the canvas has been built. The texts are set last, so they replace whatever start-up or
        // Show put into the fields.
        start();
        login()->Show();
        login()->tfUser.setText(user);
        login()->tfPass.setText(pass);
    }
    // Waits for a condition while running the session's update before each check. Replies that
    // arrive on the socket are handled on this thread, so a plain waitFor would leave them
    // unprocessed and the condition might never come true.
    static bool pumpUntil(const std::function<bool()>& pred) {
        return Server::waitFor([&] {
            Session_ME::update();
            return pred();
        });
    }
    // Keeps the order of the frames and drops their bodies, which is enough for tests that ask
    // only which commands were sent.
    static std::vector<int8_t> commandsOf(const std::vector<Server::Frame>& frames) {
        std::vector<int8_t> out;
        for (const auto& f : frames) out.push_back(f.command);
        return out;
    }
    static bool has(const std::vector<int8_t>& commands, int8_t c) {
        return std::find(commands.begin(), commands.end(), c) != commands.end();
    }
    // Top of the closed chooser, the row one item height below the password field.
    int chooserY() const { return login()->tfPass.y + login()->hItem; }
    // Top of row i in the open list, counted from 0. LoginScreen::dy shifts the whole list, so the
    // value is right only after the list has been opened: with dy at -45, row 0 starts 45 pixels
    // above the chooser.
    int rowY(int i) const { return chooserY() + i * login()->tfPass.height + LoginScreen::dy; }
};

TEST_F(LoginScreenTest, StartUpRegistersTheFieldsAndMakesTheReconnectCommand) {
    start();
    // The interface registry must hold the very object the canvas shows, not a second screen whose
    // fields would stay empty.
    EXPECT_EQ(ILoginFields::get(), std::static_pointer_cast<ILoginFields>(login()));
    ASSERT_TRUE(GameScreen::cmdReConnect);
    EXPECT_EQ(GameScreen::cmdReConnect->caption, "Thử lại");
    EXPECT_EQ(GameScreen::cmdReConnect->indexMenu, 12);
    // The command is bound to the game screen although it belongs to the reconnect flow;
    // performing it leads back to the login screen, as a later case checks.
    EXPECT_EQ(GameScreen::cmdReConnect->Pointer, CanvasScreens::gameScr.get());
    EXPECT_EQ(login()->tfUser.strnull, "Tên đăng nhập");
    EXPECT_EQ(login()->tfPass.strnull, "Mật khẩu");
    EXPECT_EQ(login()->tfPass.inputType, TField::INPUT_TYPE_PASSWORD);
    EXPECT_EQ(login()->center, login()->cmdLogin);
    EXPECT_EQ(login()->left, login()->cmdMenu);
}

TEST_F(LoginScreenTest, BlankUserOrPasswordShowsTheDialogAndConnectsToNothing) {
    // Texts made only of spaces or tabs count as blank, and one blank field is enough to refuse.
    // The pairs cover a blank user, a blank password and both together.
    const std::pair<const char*, const char*> fields[] = {
        {"   ", "secret1"}, {"captain", ""}, {"", ""}, {" \t ", "  "}};
    // Registering passes the same check as logging in, so both commands run over the same pairs.
    for (const int command : {LoginScreen::CMD_LOGIN, LoginScreen::CMD_REGISTER}) {
        for (const auto& [user, pass] : fields) {
            SCOPED_TRACE(std::to_string(command) + " '" + user + "' '" + pass + "'");
            // The canvas goes before the statics are reset, the same order as in TearDown, so that
            // no live screen is left standing on state that has been wiped.
            canvas.reset();
            resetState();
            showLogin(user, pass);
            // Made after the screen is up, so the requests examined are those the command causes.
            RequestCapture capture;
            login()->commandPointer(command, 0);
            EXPECT_EQ(dialogText(), "Tên và mật khẩu không được để trống.");
            ASSERT_TRUE(dialog());
            EXPECT_TRUE(dialog()->cmdClose);
            EXPECT_EQ(dialog()->cmdList.size(), 1) << "only the close button";
            EXPECT_TRUE(loginRequests(capture).empty());
            EXPECT_FALSE(Session_ME::connecting.load() || Session_ME::connected.load());
            // A refused login must not count as an attempt; otherwise the in-flight mark would
            // stay set with no reply coming to clear it.
            EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
        }
    }
}

TEST_F(LoginScreenTest, TheLoginGoesOutWithTheUntrimmedTextsAndNoPreselectedCharacter) {
    showLogin(" captain ", "secret1");
    // Marks the data version check as already done, so the login goes out at once. With false, the
    // first request would be the check and the login would wait for its reply.
    LoginScreen::isCheckData = true;
    // This flag and the selected character are leftovers planted on purpose: a manual login has to
    // clear the first and send -1 instead of the 2.
    LoginScreen::autoLoginAttempt = true;
    ListChar_Screen::IndexCharSelected = 2;
    RequestCapture capture;
    tap(*login()->cmdLogin);
    const auto logins = loginsIn(loginRequests(capture));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].type, 0);
    // The blank check ignores surrounding spaces, but the text itself is sent as typed.
    EXPECT_EQ(logins[0].user, " captain ");
    EXPECT_EQ(logins[0].pass, "secret1");
    EXPECT_EQ(logins[0].character, -1);
    EXPECT_TRUE(LoginScreen::loginInProgress);
    EXPECT_FALSE(LoginScreen::autoLoginAttempt) << "a manual login is not an automatic one";
    // The per-login data requests go first.
    std::vector<int> kinds;
    for (const auto& s : loginRequests(capture)) {
        // The first body byte of a data request names the table asked for; it is read as signed,
        // as the client's bytes are.
        if (s.command == Cmd_Message::GET_DATA) kinds.push_back(static_cast<int8_t>(s.body.at(0)));
    }
    // The comparison covers order as well as content. These eleven kinds are the full set, asked
    // for when none of the tables is held yet.
    EXPECT_EQ(kinds, (std::vector<int>{4, 10, 8, 21, 30, 31, 26, 11, 13, 19, 17}));
    EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::DATA_LIST_SERVER), 2);
    // The login must close the batch, so that the data requests reach the server ahead of it.
    EXPECT_EQ(loginRequests(capture).back().command, Cmd_Message::LOGIN);
    EXPECT_EQ(dialogText(), T::doingLogin);
    EXPECT_TRUE(dialog()->cmdClose);
}

// The tables already held are not asked for again at the next login.
TEST_F(LoginScreenTest, TheNextLoginAsksOnlyForTheTablesStillMissing) {
    showLogin("captain", "secret1");
    LoginScreen::isCheckData = true;
    // Five pieces of data are marked as held here: two flags, the sea table, the upgrade list and
    // the server clock. The request list then shrinks from eleven kinds to six, losing 26, 11, 13,
    // 19 and 17.
    GlobalService::isGetKichAn = true;
    GlobalService::isGetMaterial = true;
    LoadMap::mSea = {{1, 2, 3, 4, 5, 6}};
    ScreenUpgrade::mItemUpgrade.assign(3, nullptr);
    GameCanvas::clockServer = 5;
    RequestCapture capture;
    tap(*login()->cmdLogin);
    std::vector<int> kinds;
    for (const auto& s : loginRequests(capture)) {
        if (s.command == Cmd_Message::GET_DATA) kinds.push_back(static_cast<int8_t>(s.body.at(0)));
    }
    EXPECT_EQ(kinds, (std::vector<int>{4, 10, 8, 21, 30, 31}));
    // These statics are put back by hand so that later cases start without them. The check above
    // is an EXPECT, so the cleanup runs even when it fails.
    ScreenUpgrade::mItemUpgrade.clear();
    LoadMap::mSea.clear();
    GameCanvas::clockServer = 0;
}

TEST_F(LoginScreenTest, TheFirstLoginOfARunSendsTheVersionCheckThenTheAskedLoginOnTheWire) {
    Server server;
    setServers({"Alpha"}, server.port());
    showLogin();
    tap(*login()->cmdLogin);
    // Index 0 is the first connection the server accepted. The wait covers connecting and the key
    // exchange as well as the request itself.
    ASSERT_TRUE(pumpUntil([&] { return has(commandsOf(server.received(0)), Cmd_Message::CHECK_DATA_VERSION); }));
    auto wire = commandsOf(server.received(0));
    EXPECT_FALSE(has(wire, Cmd_Message::LOGIN)) << "only the version check before its reply";
    EXPECT_EQ(dialogText(), T::checkVersion);
    // The wait for the version reply offers no close button, unlike the login wait that follows
    // it.
    EXPECT_FALSE(dialog()->cmdClose);

    // What the fields show by the time of the reply does not change what was asked.
    login()->tfUser.setText("someone-else");
    // Twenty bytes: ten two-byte values of 0xFFFF, which is -1 as a signed 16-bit number. This is
    // the reply answerVersionCheck delivers in-process, here sent over the socket.
    Bytes versions;
    for (int i = 0; i < 10; ++i) {
        versions.push_back(0xFF);
        versions.push_back(0xFF);
    }
    ASSERT_TRUE(server.send(Cmd_Message::CHECK_DATA_VERSION, versions));
    ASSERT_TRUE(pumpUntil([&] { return has(commandsOf(server.received(0)), Cmd_Message::LOGIN); }));
    const auto frames = server.received(0);
    // The search cannot come back empty: the assertion above ends the test unless a login frame
    // has arrived, so the iterator can be dereferenced.
    const auto at = std::find_if(frames.begin(), frames.end(),
                                 [](const Server::Frame& f) { return f.command == Cmd_Message::LOGIN; });
    const auto request = parseLogin(at->body);
    EXPECT_EQ(request.type, 0);
    EXPECT_EQ(request.user, "captain");
    EXPECT_EQ(request.pass, "secret1");
    // Counts over the whole connection, because the reply must release the held login exactly
    // once.
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                            [](const Server::Frame& f) { return f.command == Cmd_Message::LOGIN; }),
              1);
    EXPECT_TRUE(LoginScreen::isCheckData);
    EXPECT_EQ(dialogText(), T::doingLogin);
    EXPECT_TRUE(server.failures().empty());
}

TEST_F(LoginScreenTest, TheVersionReplySendsExactlyTheLoginThatAskedForIt) {
    // One way of asking for a login, what happens before the version reply arrives, and the
    // result. A null meanwhile means nothing happens in between; when logins is 0, want is not
    // read.
    struct Case {
        const char* name;
        std::function<void(LoginScreenTest&)> ask;
        std::function<void(LoginScreenTest&)> meanwhile;
        int logins;
        LoginRequest want;
    };
    const Case cases[] = {
        {"login screen's new-game entry with an account in the fields",
         [](LoginScreenTest&) { login()->commandPointer(LoginScreen::CMD_FRIST_LOGIN, 0); },
         nullptr,
         1,
         {1, "", "", -1}},
        {"first screen's new game with a quick-play token stored",
         [](LoginScreenTest&) {
             first()->Show();
             // The stored token must not slip into a new game: the expected user is empty, not
             // tok-old.
             storeQuickPlay("tok-old", 0);
             first()->cmdNewGame->perform();
         },
         nullptr,
         1,
         {1, "", "", -1}},
        {"account login, fields edited while waiting",
         [](LoginScreenTest&) { login()->commandPointer(LoginScreen::CMD_LOGIN, 0); },
         [](LoginScreenTest&) {
             // Both fields are emptied after the request was made. The expected login still
             // carries captain and secret1, so the texts must have been kept when the player
             // asked.
             login()->tfUser.setText("");
             login()->tfPass.setText("");
         },
         1,
         {0, "captain", "secret1", -1}},
        {"reply while the game screen is current",
         [](LoginScreenTest&) { login()->commandPointer(LoginScreen::CMD_LOGIN, 0); },
         [](LoginScreenTest&) { CanvasScreens::gameScr->Show(); },
         0,
         {}},
        {"reply after the attempt was aborted",
         [](LoginScreenTest&) { login()->commandPointer(LoginScreen::CMD_LOGIN, 0); },
         [](LoginScreenTest&) { LoginScreen::MarkLoginAborted("wait-dialog-timeout"); },
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.reset();
        resetState();
        // The new-game case writes a token into the data folder, which lasts for the whole test
        // and is not emptied by resetState. Without this line the token would be present in the
        // rounds after it.
        Rms::DeleteStorage(SaveRms::FRIST_LOGIN_RMS);
        showLogin();
        RequestCapture capture;
        c.ask(*this);
        // The check goes out once and alone; the login stays held until the reply.
        EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::CHECK_DATA_VERSION), 1);
        EXPECT_TRUE(loginsIn(loginRequests(capture)).empty());
        if (c.meanwhile) c.meanwhile(*this);
        answerVersionCheck();
        // The check counts as done even when no login follows, so the next login need not repeat
        // it.
        EXPECT_TRUE(LoginScreen::isCheckData);
        auto logins = loginsIn(loginRequests(capture));
        // Must stop the test on a mismatch, since logins[0] is read next.
        ASSERT_EQ(static_cast<int>(logins.size()), c.logins);
        if (c.logins == 1) {
            EXPECT_EQ(logins[0].type, c.want.type);
            EXPECT_EQ(logins[0].user, c.want.user);
            EXPECT_EQ(logins[0].pass, c.want.pass);
            EXPECT_EQ(logins[0].character, c.want.character);
        }
        // A second reply continues nothing.
        answerVersionCheck();
        EXPECT_EQ(static_cast<int>(loginsIn(loginRequests(capture)).size()), c.logins);
    }
}

TEST_F(LoginScreenTest, ChoosingAServerClosesAConnectedSessionAndIndexesOutsideTheGroupAreIgnored) {
    Server server;
    setServers({"Alpha", "Bravo", "Charlie"}, server.port());
    showLogin();
    ServerList::IndexServer = 0;
    GameCanvas::connect();
    // Waits for the key exchange too, so the session is fully set up before the choice is made.
    ASSERT_TRUE(pumpUntil([] { return Session_ME::connected.load() && Session_ME::getKeyComplete.load(); }));
    // With three servers the valid indexes are 0 to 2, so 3 is the first one past the end. A
    // rejected index must leave both the choice and the live connection alone.
    for (const int outside : {-1, 3, 99}) {
        login()->setIndexServer(outside);
        EXPECT_EQ(ServerList::IndexServer, 0) << outside;
        EXPECT_TRUE(Session_ME::connected.load()) << outside;
    }
    login()->setIndexServer(2);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_FALSE(Session_ME::connected.load());
    // Checks the close from the other end of the socket, not just the client's own flag.
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }));
    // Not connected: only the choice.
    login()->setIndexServer(1);
    EXPECT_EQ(ServerList::IndexServer, 1);
    // Still the first connection: choosing a server never opens a new one by itself in these
    // steps.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(LoginScreenTest, TheOpenListStartsAtTheChooserRowUpToTwoServersAndAboveItFromThree) {
    const std::vector<std::string> all = {"Alpha", "Bravo", "Charlie"};
    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        canvas.reset();
        resetState();
        setServers(std::vector<std::string>(all.begin(), all.begin() + count), kClosedPort);
        showLogin();
        const auto& pass = login()->tfPass;
        tap(pass.x + 10, chooserY() + 5);
        ASSERT_EQ(login()->idSelect, LoginScreen::SELECT_LIST_OPEN);
        // Up to two servers the list opens in place; from three it is raised by 45 pixels. rowY
        // reads the same shift, so the probes and taps below follow it.
        EXPECT_EQ(LoginScreen::dy, count > 2 ? -45 : 0);

        paintFrame();
        const int probeX = pass.x + pass.width - 12;
        // Separators lie between rows, so the loop starts at 1. With a single server it does not
        // run.
        for (int i = 1; i < count; ++i) {
            EXPECT_TRUE(testsupport::HeadlessFrame::near(frame.at(probeX, rowY(i)), LoginScreen::COLOR_LIST_LINE, 3))
                << "separator above row " << i;
        }
        // The list box begins where the first row does.
        const uint32_t inside = frame.at(probeX, rowY(0) + 2);
        const uint32_t above = frame.at(probeX, rowY(0) - 3);
        EXPECT_NE(inside, above);

        // A tap on the last row chooses it and closes the list.
        tap(pass.x + 10, rowY(count - 1) + pass.height / 2);
        EXPECT_EQ(ServerList::IndexServer, count - 1);
        EXPECT_EQ(login()->idSelect, LoginScreen::SELECT_NONE);
        if (count == 3) {
            // The first row lies 45 pixels above the chooser.
            tap(pass.x + 10, chooserY() + 5);
            tap(pass.x + 10, chooserY() - 45 + 5);
            EXPECT_EQ(ServerList::IndexServer, 0);
            // A tap outside the list only closes it.
            tap(pass.x + 10, chooserY() + 5);
            tap(5, 5);
            EXPECT_EQ(ServerList::IndexServer, 0);
            EXPECT_EQ(login()->idSelect, LoginScreen::SELECT_NONE);
        }
    }
}

TEST_F(LoginScreenTest, KeysWalkTheFieldsAndTheServerChooser) {
    showLogin();
    ServerList::IndexServer = 0;
    auto& s = *login();
    // Packs the selection, the focused field and the chosen server into one string, so a single
    // comparison also catches a change that should not have happened.
    auto state = [&s] {
        return std::to_string(s.idSelect) + (s.tfUser.isFocused() ? " user" : "") +
               (s.tfPass.isFocused() ? " pass" : "") + " sv" + std::to_string(ServerList::IndexServer);
    };
    EXPECT_EQ(state(), "0 user sv0");
    // In these strings -2 is the chooser selected but closed and 2 is the open list. Fire switches
    // between them, and while the list is open, up and down move the server instead of the focus.
    // The list stops at its end (sv2 stays sv2), whereas the focus wraps: up from the user field
    // reaches the chooser, and down from there returns to it.
    const std::pair<int, const char*> steps[] = {
        {kDown, "0 pass sv0"}, {kDown, "-2 sv0"},   {kFire, "2 sv0"}, {kDown, "2 sv1"},
        {kDown, "2 sv2"},      {kDown, "2 sv2"},    {kUp, "2 sv1"},   {kFire, "-2 sv1"},
        {kUp, "0 pass sv1"},   {kUp, "0 user sv1"}, {kUp, "-2 sv1"},  {kDown, "0 user sv1"},
    };
    for (const auto& [key, want] : steps) {
        press(key);
        EXPECT_EQ(state(), want) << "after key " << key;
    }
    EXPECT_FALSE(CanvasScreens::currentDialog) << "fire on the chooser is not the login button";
}

TEST_F(LoginScreenTest, OutcomeMarksWithoutAnAttemptInFlightChangeNothing) {
    storeAccount("captain", "secret1", true, 1, 2);
    ServerList::serverListLoaded = false;
    start();
    login()->tfUser.setText("captain");
    login()->tfPass.setText("secret1");
    // Starts the reconnect loop without letting it make an attempt, so there is live state that a
    // stray mark could disturb.
    ReconnectController::Begin("unexpected-disconnect");
    ASSERT_TRUE(ReconnectController::active);
    ListChar_Screen::IndexCharSelected = 2;
    // The record, the diagnostics log and the next attempt time are taken before the marks and
    // compared after each one.
    const std::string stored = record(SaveRms::USER_PASS_RMS);
    const std::string log = testsupport::readFile(dir.file("client-diagnostics.log"));
    const int64_t next = ReconnectController::nextAttemptAtMs;
    const std::pair<const char*, std::function<void()>> marks[] = {
        {"refused", [] { LoginScreen::MarkLoginFailed("Tài khoản bị khóa"); }},
        {"refused, retry later", [] { LoginScreen::MarkLoginFailed("Vui lòng thử lại sau 30 giây"); }},
        {"aborted", [] { LoginScreen::MarkLoginAborted("connection-failed"); }},
    };
    for (const auto& [name, mark] : marks) {
        SCOPED_TRACE(name);
        // The precondition is checked on each round, because a mark that started an attempt would
        // change what the next one tests.
        ASSERT_FALSE(LoginScreen::IsAttemptInFlight());
        mark();
        EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored);
        EXPECT_TRUE(SaveRms::autoLoginEnabled);
        EXPECT_EQ(ListChar_Screen::IndexCharSelected, 2);
        EXPECT_TRUE(ReconnectController::active);
        EXPECT_EQ(ReconnectController::nextAttemptAtMs, next);
        EXPECT_EQ(testsupport::readFile(dir.file("client-diagnostics.log")), log);
    }
}

TEST_F(LoginScreenTest, TheReconnectDialogComesBackAtMostEveryHundredTicksAndNeverOverAWaitOrReconnectDialog) {
    showLogin();
    MsgDialog::isAuroReconect = true;
    // The dialog returns when the tick count reaches a multiple of 100, so starting from 0 makes
    // the counts exact: nothing at 99, a dialog at 100.
    MotherCanvas::gameTick = 0;
    ticks(99);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    ticks(1);
    auto first = dialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, MsgDialog::RE_CONNECT);
    EXPECT_EQ(dialogText(), T::disconnect);
    EXPECT_EQ(first->cmdList.elementAt(0), GameScreen::cmdReConnect);
    EXPECT_FALSE(first->cmdClose);

    // Runs to tick 250, past the multiple at 200. After the dialog is closed, 49 ticks lead to 299
    // and one more to 300, where the next one is due.
    ticks(150);
    EXPECT_EQ(dialog(), first) << "never over a reconnect dialog";
    CanvasScreens::end_Dialog();
    ticks(49);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "at most once per 100 ticks";
    GameCanvas::infoDisConnect = "Máy chủ đang bảo trì, vui lòng quay lại sau";
    ticks(1);
    ASSERT_TRUE(dialog());
    // The first dialog is still held by the local pointer, so its address cannot be reused and the
    // inequality proves a new object.
    EXPECT_NE(dialog(), first);
    EXPECT_EQ(dialogText(), "Máy chủ đang bảo trì, vui lòng quay lại sau");
    // The server's reason is used up when shown; left in place, it would appear again in later
    // dialogs.
    EXPECT_EQ(GameCanvas::infoDisConnect, "");

    CanvasScreens::Start_Waiting_Connect_DiaLog(T::doingLogin, true);
    const auto waiting = dialog();
    // Ticks 300 to 450 cross the multiple at 400, so a dialog would have been due.
    ticks(150);
    EXPECT_EQ(dialog(), waiting) << "never over a connecting-wait dialog";

    CanvasScreens::end_Dialog();
    LoginScreen::loginInProgress = true;
    // Ticks 450 to 650 cross 500 and 600, two chances that the running attempt must suppress.
    ticks(200);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "not while an attempt is in flight";
}

// Between two attempts of the reconnect loop the dialog that comes back says the loop is at
// work; once the loop has stopped it asks the player to retry.
TEST_F(LoginScreenTest, TheReconnectDialogSaysReconnectingWhileTheLoopRuns) {
    showLogin();
    ReconnectController::Begin("unexpected-disconnect");
    ASSERT_TRUE(ReconnectController::active);
    // Puts the loop between two attempts: still active, but no longer awaiting a result. Both are
    // asserted, because the dialog's text depends on the loop while its return depends on no
    // attempt being in flight.
    ReconnectController::OnAttemptFailed("connection-failed");
    ASSERT_TRUE(ReconnectController::active);
    ASSERT_FALSE(ReconnectController::awaitingResult);
    MsgDialog::isAuroReconect = true;
    MotherCanvas::gameTick = 0;
    ticks(100);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->type, MsgDialog::RE_CONNECT);
    EXPECT_EQ(dialogText(), T::reconnecting);
    EXPECT_EQ(dialog()->cmdList.elementAt(0), GameScreen::cmdReConnect);

    CanvasScreens::end_Dialog();
    ReconnectController::Stop("gave-up");
    // Set again so that the dialog's return does not hinge on what stopping the loop does to this
    // flag.
    MsgDialog::isAuroReconect = true;
    ticks(100);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogText(), T::disconnect);
}

TEST_F(LoginScreenTest, TheMenuOffersContinueOnlyForALastCharacterWithoutAnAccountRecord) {
    struct Case {
        const char* name;
        bool lastCharacter;
        bool account;
        bool offered;
    };
    const Case cases[] = {
        {"last character, no account record", true, false, true},
        {"last character and an account record", true, true, false},
        {"no last character", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.reset();
        resetState();
        // Both records live in the data folder and survive resetState, so a character or account
        // from the previous round would change the expected menu.
        for (const char* name : {SaveRms::USER_PASS_RMS, SaveRms::USER_LAST_RMS}) Rms::DeleteStorage(name);
        showLogin();
        // Written after start-up: the menu reads the records afresh.
        if (c.lastCharacter) storeLastCharacter("Tomas");
        if (c.account) storeAccount("captain", "secret1", false);
        tap(*login()->cmdMenu);
        ASSERT_TRUE(CanvasScreens::menu->isShowMenu);
        EXPECT_EQ(CanvasScreens::menu->nameMenu, "Menu");
        // The captions name the action to come, so a setting that is off reads as turning it on.
        // The whole list is compared, which also pins the order, with the continue entry first.
        Lines want = {"Chơi mới", "Âm thanh", "Bật cấu hình thấp", "Tắt hình nền", "Xóa bộ nhớ"};
        if (c.offered) want.insert(want.begin(), "Chơi tiếp Tomas");
        EXPECT_EQ(captions(*CanvasScreens::menu->menuItems), want);
    }
}

TEST_F(LoginScreenTest, SettingEntriesToggleAndStoreTheirRecords) {
    struct Case {
        int index;
        const char* record;
        // Points at the static behind the setting, so one loop can set, read and restore each of
        // them.
        bool* flag;
        const char* context;
    };
    const Case cases[] = {
        {LoginScreen::CMD_LOW_GRAPHIC, "SUB_LOWGRAPHIC", &MotherCanvas::lowGraphic,
         "LoginScreen save low-graphics setting"},
        {LoginScreen::CMD_OFF_BG, "SUB_OFFBG", &CanvasDisplay::isOffBg, "LoginScreen save background setting"},
        {LoginScreen::CMD_TAITHO, "SUB_TAITHO", &CanvasDisplay::isTaiTho, "LoginScreen save low-power setting"},
    };
    showLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        *c.flag = false;
        login()->commandPointer(c.index, 0);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(record(c.record), std::string(1, '\1'));
        if (c.index == LoginScreen::CMD_LOW_GRAPHIC) {
            EXPECT_EQ(login()->cmdLowGraphic->caption, "Tắt cấu hình thấp");
        }
        login()->commandPointer(c.index, 0);
        EXPECT_FALSE(*c.flag);
        // The record holds one zero byte. It is built with a count because a plain literal would
        // end at the zero and give an empty string.
        EXPECT_EQ(record(c.record), std::string(1, '\0'));

        // A record that cannot be written is reported; the setting keeps its new value.
        testsupport::LogCapture log(dir.path());
        std::filesystem::remove(recordPath(c.record));
        // A directory with something inside it takes the record's place, so the file can be
        // neither opened for writing nor swapped in over it.
        std::filesystem::create_directories(recordPath(c.record) + "/blocked");
        login()->commandPointer(c.index, 0);
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(log.contains(std::string("EXCEPTION ") + c.context)) << log.text();
        std::filesystem::remove_all(recordPath(c.record));
        *c.flag = false;
    }
}

TEST_F(LoginScreenTest, TheDesktopGraphicsLevelIsConfirmedThenStoredUnderItsBareName) {
    showLogin();
    // Starts at 1 so that the 0 after confirmation is a real change.
    GameCanvas::lv = 1;
    login()->commandPointer(LoginScreen::CMD_LOW_GRAPHIC_PC, 0);
    EXPECT_EQ(dialogText(), "Cấu hình đã được thiết lập. Hãy khởi động lại trò chơi");
    ASSERT_EQ(dialog()->cmdList.size(), 2);
    const auto yes = dialog()->cmdList.elementAt(0);
    EXPECT_EQ(yes->caption, "Đồng ý");
    yes->perform();
    EXPECT_EQ(GameCanvas::lv, 0);
    EXPECT_EQ(testsupport::readFile(dir.file("RMS_Graphics_PC")), std::string(1, '\0'));
    EXPECT_EQ(GameCanvas::readGraphicsPC(), 0);
    // The setting takes effect after a restart, so confirming asks the application to quit; here
    // that is only a request to read back.
    EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(LoginScreenTest, DeletingTheRecordsForgetsTheVersionCheckAndRebuildsThePack) {
    for (const bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "android");
        canvas.reset();
        resetState();
        storeAccount("captain", "secret1", false);
        showLogin();
        // The device is changed after start-up, since only the delete command should behave
        // differently in the two rounds.
        GameMidlet::DEVICE = desktop ? GameMidlet::PC : GameMidlet::ANDROID;
        LoginScreen::isCheckData = true;
        RequestCapture capture;
        login()->commandPointer(LoginScreen::CMD_DEL_RMS, 0);
        EXPECT_EQ(dialogText(), T::closeDelRMS);
        ASSERT_EQ(dialog()->cmdList.elementAt(0)->caption, "Xóa");
        // The command itself only asks; the deletion happens when the first button is performed.
        dialog()->cmdList.elementAt(0)->perform();
        EXPECT_FALSE(LoginScreen::isCheckData);
        EXPECT_FALSE(recordExists(SaveRms::USER_PASS_RMS));
        EXPECT_FALSE(recordExists(GameCanvas::RMS_IMAGE_PACK));
        EXPECT_FALSE(CanvasScreens::currentDialog);
        // On desktop the pack is rebuilt through its own screen and no data is requested at this
        // point. On Android the login screen stays and the requests go out at once.
        if (desktop) {
            ASSERT_TRUE(CanvasScreens::updateImageAndroidScr);
            EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::updateImageAndroidScr);
            EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::GET_DATA), 0);
        } else {
            EXPECT_EQ(CanvasScreens::currentScreen, login());
            ASSERT_FALSE(loginRequests(capture).empty());
            EXPECT_EQ(loginRequests(capture)[0].command, Cmd_Message::GET_DATA);
            EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::DATA_LIST_SERVER), 2);
        }
    }
}

TEST_F(LoginScreenTest, TheReconnectCommandLogsInAgainWithWhatTheClientHolds) {
    struct Case {
        const char* name;
        std::string user;
        std::string pass;
        LoginRequest want;
    };
    const Case cases[] = {
        {"an account in the fields", "captain", "secret1", {0, "captain", "secret1", 2}},
        {"no account name: the stored quick-play token", "", "", {1, "tok-77", "", -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.reset();
        resetState();
        storeQuickPlay("tok-77", 0);
        storeLastCharacter("Mira");
        ServerList::serverListLoaded = false;
        start();
        login()->tfUser.setText(c.user);
        login()->tfPass.setText(c.pass);
        LoginScreen::isCheckData = true;
        ListChar_Screen::IndexCharSelected = 2;
        // The command must work from the game screen and bring the login screen back by itself.
        CanvasScreens::gameScr->Show();
        RequestCapture capture;
        GameScreen::cmdReConnect->perform();
        EXPECT_EQ(CanvasScreens::currentScreen, login());
        const auto logins = loginsIn(loginRequests(capture));
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].type, c.want.type);
        EXPECT_EQ(logins[0].user, c.want.user);
        EXPECT_EQ(logins[0].pass, c.want.pass);
        EXPECT_EQ(logins[0].character, c.want.character);
        EXPECT_TRUE(LoginScreen::IsAttemptInFlight());
    }
}

TEST_F(LoginScreenTest, TheReconnectLoopsAttemptLogsInAgain) {
    showLogin();
    LoginScreen::isCheckData = true;
    CanvasScreens::gameScr->Show();
    ReconnectController::Begin("unexpected-disconnect");
    ASSERT_TRUE(ReconnectController::active);
    RequestCapture capture;
    // Moves the fixture's own clock by two seconds instead of waiting. That is enough for the
    // loop's first attempt to be due at the next Update.
    clock += 2000;
    ReconnectController::Update();
    const auto logins = loginsIn(loginRequests(capture));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].user, "captain");
    EXPECT_EQ(logins[0].pass, "secret1");
    EXPECT_TRUE(ReconnectController::awaitingResult);
    // The attempt's end reaches the loop.
    LoginScreen::MarkLoginSucceeded();
    EXPECT_FALSE(ReconnectController::active);
}

TEST_F(LoginScreenTest, AMissingLogoIsLookedForOncePerShowingNotOnEveryFrame) {
    showLogin();
    paintFrame();
    ASSERT_FALSE(AvMain::imgLg);
    // The logo arrives as a stored pack picture while the screen is up.
    const auto png = testsupport::encodePng(40, 60, 0xFF102030u);
    Rms::saveRMS("Main_Image_new_lgv.png", std::make_shared<std::vector<int8_t>>(png.begin(), png.end()));
    paintFrame();
    EXPECT_FALSE(AvMain::imgLg) << "looked for again on a later frame";
    // This starts the client again as well as showing the screen, over the same data folder, so
    // the stored picture can now be found.
    showLogin();
    paintFrame();
    EXPECT_TRUE(AvMain::imgLg) << "looked for again once the screen is shown anew";
}

TEST_F(LoginScreenTest, PaintsTheOpeningPanelTheFieldsAndTheVersionWithoutAnyArt) {
    // Opened before start-up, so exceptions logged while the screens are built without art are
    // caught too.
    testsupport::LogCapture log(dir.path());
    showLogin();
    // Background test by colour, with a tolerance of 3. The checks ask only whether something
    // covers the sky, not what was drawn there.
    const auto sky = [](uint32_t p) { return testsupport::HeadlessFrame::near(p, MapBackGround::COLOR_LOGIN_SKY, 3); };
    const int panelY = LoginScreen::yBeginPaint + 20;
    paintFrame();
    EXPECT_TRUE(sky(frame.at(kW / 2 - 80, panelY))) << "the panel opens from a narrow strip";
    ticks(20);
    // At its full width of 180 the panel spans x 70 to 250 on the 320 pixel screen. The probes
    // below sit on either side of its left edge: 80 is covered, 60 still shows sky.
    EXPECT_EQ(login()->wShowPaper, 180);
    paintFrame();
    EXPECT_FALSE(sky(frame.at(kW / 2 - 80, panelY)));
    EXPECT_TRUE(sky(frame.at(kW / 2 - 100, panelY)));
    EXPECT_TRUE(sky(frame.at(5, kH / 2)));
    // The fields and the chooser row lie on the panel.
    const auto& user = login()->tfUser;
    EXPECT_FALSE(sky(frame.at(user.x + user.width / 2, user.y + user.height / 2)));
    EXPECT_FALSE(sky(frame.at(kW / 2, chooserY() + 5)));
    // "Ver: 1.2.9" in the top right corner.
    bool text = false;
    // Scans columns 280 to 317 and rows 1 to 13. One pixel that is not sky is enough, so the check
    // does not depend on the font.
    for (int x = kW - 40; x < kW - 2; ++x) {
        for (int y = 1; y < 14; ++y) text = text || !sky(frame.at(x, y));
    }
    EXPECT_TRUE(text);
    // The login button under the panel on touch screens.
    EXPECT_FALSE(sky(frame.at(login()->cmdLogin->xCmd, login()->cmdLogin->yCmd)));
    EXPECT_FALSE(log.contains("EXCEPTION")) << log.text();
}

}  // namespace
}  // namespace logintest
