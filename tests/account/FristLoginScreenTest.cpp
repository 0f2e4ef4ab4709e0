/*
 * Drives the first screen from start-up to the requests it sends. A test arranges the stored
 * records and the server list, calls start(), moves the fake clock and the ticks on, and then
 * looks at the current screen, its buttons, the waiting dialog and the captured requests. The
 * stored records decide between offering buttons, opening the login screen and logging in at once,
 * and a login waits for the answer to the data version check unless the versions have already been
 * compared. The timeout test talks to a local server instead, because it needs a real connection
 * that can be closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoginTestSupport.h"
#include "base/ServerList.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"

namespace logintest {
namespace {

using FristLoginScreenTest = LoginFlowTest;

const Lines kNewPlayerButtons = {"Chơi mới", "Đăng nhập\ntài khoản", "Sv\nCharlie"};

// With no stored record the screen holds its decision in pendingBeginGame. Two things release it:
// the list being flagged as loaded, or more than 8000 ms going by. Both ways must end in the same
// three buttons and send no login.
TEST_F(FristLoginScreenTest, WithoutRecordsTheButtonsComeOnceTheListIsInOrEightSecondsHavePassed) {
    struct Case {
        const char* name;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"the list arrives", [] { ServerList::serverListLoaded = true; }},
        {"8001 ms pass", [this] { clock += 8001; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        setServers({"Alpha"}, kClosedPort);
        // The first case leaves this flag set, which would release the second case before its wait
        // was tested.
        ServerList::serverListLoaded = false;
        RequestCapture capture;
        testsupport::LogCapture log{dir.path()};
        start();
        ASSERT_EQ(CanvasScreens::currentScreen, first());
        EXPECT_TRUE(first()->pendingBeginGame);
        // The fetched list replaces the built-in entry while the screen waits.
        setServers({"Alpha", "Bravo", "Charlie"}, kClosedPort);
        // This is the last moment of the wait: 8000 ms must still hold the decision. The second
        // case then adds 8001 ms, so the clock has been moved 16001 ms by these steps, well past
        // the limit.
        clock += 8000;
        ticks(3);
        EXPECT_TRUE(first()->pendingBeginGame) << "8000 ms is not yet more than the wait";
        c.release();
        ticks(1);
        EXPECT_FALSE(first()->pendingBeginGame);
        // Going on without the fetched list is worth a line; with it, nothing is said.
        EXPECT_EQ(log.contains("Server list not in after 8 s"), !ServerList::serverListLoaded.load()) << log.text();
        EXPECT_EQ(captions(first()->vecCmd), kNewPlayerButtons);
        // Indexes count from 0, so 2 is Charlie, the last of the three servers, and the third
        // button carries its name.
        EXPECT_EQ(ServerList::IndexServer, 2) << "a new player starts on the newest server";
        EXPECT_EQ(CanvasScreens::currentScreen, first());
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_TRUE(loginRequests(capture).empty());
        EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    }
}

// An account record wins over a quick-play record. With both stored, the login screen opens with
// the account filled in, and the server is the account's index 1 and not the quick-play record's
// 0, which is why one index fits all four cases. A quick-play record alone logs in without leaving
// the first screen.
TEST_F(FristLoginScreenTest, TheStoredRecordsDecideHowTheClientLogsInAtStart) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool loginScreen;
        bool sends;
        bool automatic;
    };
    const Case cases[] = {
        {"account record, automatic login on", [] { storeAccount("captain", "secret1", true, 1); }, true, true, true},
        // As after a rejected login.
        {"account record, automatic login off", [] { storeAccount("captain", "secret1", false, 1); }, true, false,
         false},
        {"quick-play record only", [] { storeQuickPlay("tok-123", 1); }, false, true, false},
        {"account and quick-play records",
         [] {
             storeAccount("captain", "secret1", false, 1);
             storeQuickPlay("tok-123", 0);
         },
         true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.reset();
        resetState();
        setServers({"Alpha", "Bravo", "Charlie"}, kClosedPort);
        // A record left by the case before would decide this one: the quick-play case follows two
        // cases that stored an account.
        for (const char* name : {SaveRms::USER_PASS_RMS, SaveRms::FRIST_LOGIN_RMS}) Rms::DeleteStorage(name);
        c.arrange();
        RequestCapture capture;
        start();
        // This is a copy of what was sent before the version check is answered, so the login
        // itself cannot be in it yet.
        const auto sent = loginRequests(capture);
        EXPECT_EQ(CanvasScreens::currentScreen == login(), c.loginScreen);
        EXPECT_EQ(CanvasScreens::currentScreen == first(), !c.loginScreen);
        if (c.loginScreen) {
            EXPECT_EQ(login()->tfUser.text, "captain");
            EXPECT_EQ(login()->tfPass.text, "secret1");
        }
        EXPECT_EQ(ServerList::IndexServer, 1) << "the stored server stays chosen";
        EXPECT_EQ(LoginScreen::IsAttemptInFlight(), c.sends);
        EXPECT_EQ(LoginScreen::autoLoginAttempt, c.automatic);
        // The first login of a run checks the data versions first and logs in after.
        EXPECT_EQ(countOf(sent, Cmd_Message::CHECK_DATA_VERSION), c.sends ? 1 : 0);
        EXPECT_TRUE(loginsIn(sent).empty());
        if (!c.sends) {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(CanvasScreens::currentDialog);
            // The cases that send nothing end here, since the rest follows an attempt through its
            // waiting dialog.
            continue;
        }
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->type, MsgDialog::WAITING_CONNECT);
        EXPECT_EQ(dialogText(), T::checkVersion);

        // The answer lets the held login go out. The capture has to be read again afterwards,
        // because sent was filled before it.
        answerVersionCheck();
        const auto logins = loginsIn(loginRequests(capture));
        ASSERT_EQ(logins.size(), 1u);
        // An account goes out as type 0 with its name and password. Quick play goes out as type 1,
        // with the token in the user field and an empty password.
        if (c.loginScreen) {
            EXPECT_EQ(logins[0].type, 0);
            EXPECT_EQ(logins[0].user, "captain");
            EXPECT_EQ(logins[0].pass, "secret1");
        } else {
            EXPECT_EQ(logins[0].type, 1);
            EXPECT_EQ(logins[0].user, "tok-123");
            EXPECT_EQ(logins[0].pass, "");
            EXPECT_EQ(CanvasScreens::currentScreen, first()) << "the first screen stays under the waiting dialog";
        }
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialogText(), T::doingLogin);
    }
}

// With isCheckData already set the version check is skipped, so the login is in the capture as
// soon as start() returns and no answer has to be played in.
TEST_F(FristLoginScreenTest, WithTheVersionsComparedAQuickPlayRecordLogsInAtOnce) {
    storeQuickPlay("tok-9", 2);
    LoginScreen::isCheckData = true;
    RequestCapture capture;
    start();
    const auto logins = loginsIn(loginRequests(capture));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].type, 1);
    EXPECT_EQ(logins[0].user, "tok-9");
    EXPECT_EQ(logins[0].character, -1);
    EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::CHECK_DATA_VERSION), 0);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_EQ(dialogText(), T::doingLogin);
    EXPECT_EQ(Player::StepAutoRe, 3);
}

TEST_F(FristLoginScreenTest, AnUnreadableQuickPlayRecordIsKeptAndNothingLogsInWithoutItsToken) {
    storeUnreadableQuickPlay();
    storeLastCharacter("Mira");
    // The record's bytes are kept here and compared after the start, after the three attempts and
    // after the new quick-play login, so a rewrite at any of these stages would show.
    const std::string stored = record(SaveRms::FRIST_LOGIN_RMS);
    RequestCapture capture;
    start();

    // The automatic start tells the player and still offers the buttons.
    EXPECT_EQ(CanvasScreens::currentScreen, first());
    EXPECT_EQ(dialogText(), T::quickPlayUnreadable);
    EXPECT_TRUE(dialog()->cmdClose);
    EXPECT_TRUE(loginRequests(capture).empty());
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    // The stored last character puts the continue button in front of the three buttons a new
    // player gets.
    EXPECT_EQ(captions(first()->vecCmd), (Lines{"Chơi tiếp\n Mira", "Chơi mới", "Đăng nhập\ntài khoản", "Sv\nAlpha"}));
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored);

    // Neither the continue button, the login screen's continue entry nor the reconnect command
    // logs in with an empty token.
    const std::vector<std::pair<const char*, std::function<void()>>> attempts = {
        {"continue button", [] { first()->cmdBegin->perform(); }},
        {"login screen's continue entry", [] { login()->commandPointer(LoginScreen::CMD_LAST_LOGIN, 0); }},
        {"reconnect command", [] { GameScreen::cmdReConnect->perform(); }},
    };
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        // The dialog of the attempt before shows the same text, so it is closed first. Otherwise
        // an attempt that did nothing would pass.
        CanvasScreens::end_Dialog();
        attempt();
        EXPECT_EQ(dialogText(), T::quickPlayUnreadable);
        EXPECT_TRUE(loginRequests(capture).empty());
        EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    }
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored);

    // Only the player's "Chơi mới" asks for a new quick-play account.
    first()->Show();
    first()->cmdNewGame->perform();
    EXPECT_EQ(countOf(loginRequests(capture), Cmd_Message::CHECK_DATA_VERSION), 1);
    answerVersionCheck();
    const auto logins = loginsIn(loginRequests(capture));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].type, 1);
    EXPECT_EQ(logins[0].user, "");
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored) << "the record goes only when a new token is saved";
}

// A server that takes the connection and never answers the login: the wait gives up with the
// data-failure text, and the attempt's connection goes with it.
TEST_F(FristLoginScreenTest, AQuickPlayThatTimesOutEndsItsAttemptAndClosesItsConnection) {
    Server server;
    // The script holds the handshake alone, so the version check arrives at the server and stays
    // unanswered.
    server.setScript(Server::handshake());
    setServers({"Alpha"}, server.port());
    start();
    ASSERT_EQ(CanvasScreens::currentScreen, first());
    first()->cmdNewGame->perform();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->type, MsgDialog::WAITING_CONNECT);
    // The session has to be updated inside the wait for the exchange to move on. Waiting until the
    // check has arrived makes sure a working connection exists before the timeout is tested on it.
    ASSERT_TRUE(Server::waitFor([&] {
        Session_ME::update();
        for (const auto& f : server.received(0)) {
            if (f.command == Cmd_Message::CHECK_DATA_VERSION) return true;
        }
        return false;
    }));
    ASSERT_TRUE(Session_ME::gI().isConnected());
    EXPECT_TRUE(LoginScreen::IsAttemptInFlight());

    // The limit itself still counts as waiting: after WAIT_LIMIT ticks the dialog is unchanged,
    // and the one tick after that gives up.
    ticks(MsgDialog::WAIT_LIMIT);
    EXPECT_EQ(dialogText(), T::checkVersion) << "still waiting";
    ticks(1);
    EXPECT_EQ(CanvasScreens::currentScreen, first());
    EXPECT_EQ(dialogText(), T::getdatafail);
    EXPECT_TRUE(dialog()->cmdClose);
    EXPECT_FALSE(GameCanvas::isDisConnect);
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    EXPECT_FALSE(Session_ME::gI().isConnected());
    // The close reaches the server some time after the client has made it, so this side is polled
    // and not read once.
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); })) << "the server sees the close";

    // "Chơi mới" again tries on a connection of its own.
    CanvasScreens::end_Dialog();
    first()->cmdNewGame->perform();
    EXPECT_TRUE(Server::waitFor([&] {
        Session_ME::update();
        // Connection 1 is the second one, counted from 0. Data on it shows that the new attempt
        // did not go back to the closed connection 0.
        return server.connections() == 2 && !server.received(1).empty();
    }));
    EXPECT_TRUE(LoginScreen::IsAttemptInFlight());
    // The text after the stream operator is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
}

TEST_F(FristLoginScreenTest, ServerButtonOffersTheGroupOnlyWhenItHoldsMoreThanOne) {
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        canvas.reset();
        resetState();
        std::vector<std::string> names = {"Alpha", "Bravo", "Charlie"};
        // A count of 1 leaves Alpha alone, and then the tap on the server button must change
        // nothing.
        names.resize(static_cast<size_t>(count));
        setServers(names, kClosedPort);
        start();
        const auto before = captions(first()->vecCmd);
        tap(*first()->cmdServer);
        if (count == 1) {
            EXPECT_EQ(captions(first()->vecCmd), before);
            continue;
        }
        ASSERT_EQ(captions(first()->vecCmd), (Lines{"Sv\nAlpha", "Sv\nBravo", "Sv\nCharlie"}));
        // The three buttons lie in one row 76 pixels apart, with x offsets of -76, 0 and 76 from
        // the middle of the screen.
        for (int i = 0; i < 3; ++i) {
            const auto cmd = first()->vecCmd.elementAt(i);
            EXPECT_EQ(cmd->xCmd, kW / 2 - 2 * 38 + 76 * i);
            EXPECT_EQ(cmd->yCmd, kH - 60);
            EXPECT_EQ(cmd->typeButton, iCommand::BTT_SPEC);
        }
        // A new player starts on index 2, so ending on 0 can only come from this tap. Choosing
        // also brings the normal buttons back.
        tap(*first()->vecCmd.elementAt(0));
        EXPECT_EQ(ServerList::IndexServer, 0);
        EXPECT_EQ(captions(first()->vecCmd), (Lines{"Chơi mới", "Đăng nhập\ntài khoản", "Sv\nAlpha"}));
    }
}

TEST_F(FristLoginScreenTest, AnyButtonPressedWhileWaitingForTheListCancelsTheDecision) {
    storeQuickPlay("tok-1", 0);
    ServerList::serverListLoaded = false;
    RequestCapture capture;
    start();
    ASSERT_TRUE(first()->pendingBeginGame);
    tap(*first()->cmdServer);
    EXPECT_FALSE(first()->pendingBeginGame);
    ServerList::serverListLoaded = true;
    // Both releases now hold, since the list is in and 9000 ms is more than the 8000 ms wait. Only
    // the cancelled decision keeps the login from going out.
    clock += 9000;
    ticks(5);
    EXPECT_TRUE(loginRequests(capture).empty()) << "the quick-play login must not start behind the player's back";
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
}

TEST_F(FristLoginScreenTest, KeysMoveTheFocusWithoutWrappingAndFireTheFocusedButton) {
    start();
    // Writes the focus as a string with a star for the selected button and a dot for the others,
    // so two selected buttons or none would show as well.
    auto marks = [] {
        std::string s;
        for (int i = 0; i < first()->vecCmd.size(); ++i) s += first()->vecCmd.elementAt(i)->isSelect ? '*' : '.';
        return s;
    };
    ASSERT_TRUE(CanvasDisplay::isTouchNoOrPC());
    EXPECT_EQ(marks(), "*..");
    press(kLeft);
    EXPECT_EQ(first()->idCommand, 0);
    EXPECT_EQ(marks(), "*..");
    // Five presses are more than the three buttons need. The focus must stop at index 2 and not
    // come round to 0.
    for (int i = 0; i < 5; ++i) press(kRight);
    EXPECT_EQ(first()->idCommand, 2);
    EXPECT_EQ(marks(), "..*");
    press(kLeft);
    EXPECT_EQ(marks(), ".*.");
    press(kRight);
    press(kFire);
    EXPECT_EQ(captions(first()->vecCmd), (Lines{"Sv\nAlpha", "Sv\nBravo", "Sv\nCharlie"}));
    // One step left picks Bravo, index 1, so the focus was still on index 2 when the server
    // buttons took the place of the old ones.
    press(kLeft);
    press(kFire);
    EXPECT_EQ(ServerList::IndexServer, 1);
    EXPECT_EQ(captions(first()->vecCmd), (Lines{"Chơi mới", "Đăng nhập\ntài khoản", "Sv\nBravo"}));
}

TEST_F(FristLoginScreenTest, ChangeAccountShowsTheLoginScreenAndTheFormConfirmSendsEveryField) {
    RequestCapture capture;
    start();
    tap(*first()->cmdChangeAcc);
    EXPECT_EQ(CanvasScreens::currentScreen, login());

    FristLoginScreen::input = CanvasScreens::Start_Input_Dialog_Server({"Họ tên", "Năm sinh", "Địa chỉ"}, "Đăng ký",
                                                                       FristLoginScreen::cmdRegister);
    ASSERT_EQ(FristLoginScreen::input->mtfInput.size(), 3u);
    FristLoginScreen::input->mtfInput[0]->setText("Tomas");
    FristLoginScreen::input->mtfInput[2]->setText("Bến Sỏi");
    // Takes the middle field away altogether. The request must still carry an empty text in its
    // place, or the third value would be read as the second.
    FristLoginScreen::input->mtfInput[1].reset();
    FristLoginScreen::cmdRegister->perform();
    const auto sent = loginRequests(capture);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::REGISTER_NEW);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().t("Tomas").t("").t("Bến Sỏi")));
}

TEST_F(FristLoginScreenTest, PaintsTheBackdropAndTheButtonsWithoutAnyArt) {
    start();
    const auto& pixels = paintFrame();
    ASSERT_FALSE(pixels.empty());
    // A tolerance of 3 allows for small differences in the drawn colour.
    const auto sky = [](uint32_t p) { return testsupport::HeadlessFrame::near(p, FristLoginScreen::COLOR_BG, 3); };
    EXPECT_TRUE(sky(frame.at(kW / 2, kH / 3)));
    // Every button covers its centre with something other than the sky.
    for (int i = 0; i < first()->vecCmd.size(); ++i) {
        const auto cmd = first()->vecCmd.elementAt(i);
        EXPECT_FALSE(sky(frame.at(cmd->xCmd, cmd->yCmd))) << cmd->caption;
    }
    EXPECT_FALSE(sky(frame.at(kW / 2 - 76, kH - 60)));
    // This point is 38 pixels above the row of buttons, where a continue button would cover the
    // sky.
    EXPECT_TRUE(sky(frame.at(kW / 2 - 38, kH - 98))) << "no continue row without a last character";
}

}  // namespace
}  // namespace logintest
