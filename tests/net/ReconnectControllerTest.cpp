/*
 * Drives the static ReconnectController on a clock that moves only when a test changes nowMs, so
 * minutes of waiting take no real time. A test calls Begin, moves nowMs, calls Update, and reads
 * the outcome from the controller's statics, the listener's attempt times, the log and the open
 * dialog. An attempt runs from the Update that sets awaitingResult until a failure, a login, Stop
 * or the watchdog ends it. The last two tests need no loop and check the text functions alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReconnectTestSupport.h"
#include "ui/text/T.h"

namespace reconnecttest {
namespace {

using RC = ReconnectController;

// Turns the clock in steps of 250 ms, one loop step each, until the loop ends or 400 s have
// passed since the start. An attempt fails `failAfterMs` after it started. The time after the
// start at which the loop gave up, or -1.
int64_t run(int64_t& nowMs, int64_t startMs, int64_t failAfterMs) {
    // The 400 s bound lies beyond the five-minute limit, so a loop that does not give up ends here
    // with -1 instead of hanging the test.
    while (RC::active && nowMs - startMs <= 400000) {
        RC::Update();
        // Checked in the same step as Update, so with failAfterMs 0 an attempt started at 2000
        // also fails at 2000. With 1000 it fails four steps later, at 3000.
        if (RC::awaitingResult && nowMs - RC::awaitingSinceMs >= failAfterMs) {
            RC::OnAttemptFailed("connection-failed");
            if (!RC::active) return nowMs - startMs;
        }
        nowMs += 250;
    }
    return -1;
}

TEST_F(ReconnectTest, FailingAttemptsFollowTheBackOffScheduleAndGiveUpAfterFiveMinutes) {
    struct Case {
        const char* name;
        int64_t failAfterMs;
        std::vector<int64_t> attempts;
        int64_t gaveUpAtMs;
    };
    // Waits are 6, 12 and then 30 s, counted from the failure and not from the attempt's start: in
    // the second case 2000 fails at 3000, which gives 9000. The loop gives up at the failure whose
    // next attempt would fall past 300000, without waiting for it: 290000 + 30000 = 320000, and
    // 271000 + 30000 = 301000.
    const Case cases[] = {
        {"failing at once",
         0,
         {2000, 8000, 20000, 50000, 80000, 110000, 140000, 170000, 200000, 230000, 260000, 290000},
         290000},
        {"failing a second later",
         1000,
         {2000, 9000, 22000, 53000, 84000, 115000, 146000, 177000, 208000, 239000, 270000},
         271000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nowMs = kStartMs;
        listener.performedAtMs.clear();
        CanvasScreens::currentDialog = nullptr;
        RC::Begin("unexpected-disconnect");
        ASSERT_TRUE(RC::active);
        EXPECT_EQ(run(nowMs, kStartMs, c.failAfterMs), c.gaveUpAtMs);
        EXPECT_EQ(attemptOffsets(), c.attempts);
        // The counter is already reset, while the log line carries the real count. The log is
        // shared, and 12 and 11 attempts keep the two cases' lines apart.
        EXPECT_EQ(RC::attemptCount, 0);
        EXPECT_TRUE(logHas("Reconnect loop gave up after " + std::to_string(c.attempts.size()) +
                           " attempt(s). Reason=connection-failed"));
    }
    EXPECT_TRUE(logHas("Reconnect loop started. Reason=unexpected-disconnect"));
    EXPECT_TRUE(logHas("Reconnect attempt 1 after 2000ms"));
    EXPECT_TRUE(logHas("Reconnect attempt failed (connection-failed); next in 6000ms"));
    EXPECT_TRUE(logHas("Reconnect attempt failed (connection-failed); next in 12000ms"));
    EXPECT_TRUE(logHas("Reconnect attempt failed (connection-failed); next in 30000ms"));
}

TEST_F(ReconnectTest, GivingUpOpensTheReconnectDialogForThePlayer) {
    RC::Begin("unexpected-disconnect");
    run(nowMs, kStartMs, 0);
    ASSERT_FALSE(RC::active);
    auto dialog = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->type, MsgDialog::RE_CONNECT);
    EXPECT_EQ(dialog->strinfo, std::vector<std::string>{T::disconnect});
    ASSERT_EQ(dialog->cmdList.size(), 2);
    EXPECT_EQ(dialog->cmdList.elementAt(0), GameScreen::cmdReConnect);
    EXPECT_EQ(dialog->cmdList.elementAt(1), gameScr->cmdExit);
    EXPECT_FALSE(dialog->isBack);
    // The dialog waits for the player; it does not reopen by itself.
    EXPECT_FALSE(MsgDialog::isAuroReconect);
}

TEST_F(ReconnectTest, GivingUpWithoutAGameScreenOpensNothing) {
    CanvasScreens::gameScr = nullptr;
    RC::Begin("unexpected-disconnect");
    run(nowMs, kStartMs, 0);
    EXPECT_FALSE(RC::active);
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
}

TEST_F(ReconnectTest, AnAttemptWithoutAResultFailsOneMillisecondAfterTheWatchdog) {
    RC::Begin("unexpected-disconnect");
    nowMs = kStartMs + 2000;
    RC::Update();
    ASSERT_TRUE(RC::awaitingResult);
    // Exactly 45000 ms is still within the limit, so 45001 is the first waiting time that fails.
    nowMs += 45000;
    RC::Update();
    EXPECT_TRUE(RC::awaitingResult);
    nowMs += 1;
    RC::Update();
    EXPECT_FALSE(RC::awaitingResult);
    EXPECT_TRUE(RC::active);
    EXPECT_EQ(RC::nextAttemptAtMs, nowMs + 6000);
    EXPECT_TRUE(logHas("Reconnect attempt failed (attempt-watchdog); next in 6000ms"));
    EXPECT_EQ(listener.performedAtMs.size(), 1u);
}

TEST_F(ReconnectTest, BeginNeedsTheCommandAndTheAccountAndRunsOnce) {
    struct Case {
        const char* name;
        std::function<void(FakeLoginFields&)> breakIt;
    };
    const Case cases[] = {
        {"empty password", [](FakeLoginFields& f) { f.pass.clear(); }},
        {"empty user", [](FakeLoginFields& f) { f.user.clear(); }},
        {"no login screen", [](FakeLoginFields&) { ILoginFields::set(nullptr); }},
        {"no reconnect command", [](FakeLoginFields&) { GameScreen::cmdReConnect = nullptr; }},
    };
    for (const auto& c : cases) {
        // Called again by hand to restore the account, login screen or command that the previous
        // case took away.
        SetUp();
        c.breakIt(*login);
        RC::Begin("unexpected-disconnect");
        EXPECT_FALSE(RC::active) << c.name;
    }
    SetUp();
    RC::Begin("unexpected-disconnect");
    ASSERT_TRUE(RC::active);
    // A second Begin that restarted the loop would move the start to 1500 and the due time to
    // 3500; both must stay where they were.
    nowMs += 1500;
    RC::Begin("again");
    EXPECT_EQ(RC::loopStartedAtMs, kStartMs);
    EXPECT_EQ(RC::nextAttemptAtMs, kStartMs + 2000);
    EXPECT_FALSE(logHas("Reason=again"));
}

TEST_F(ReconnectTest, CredentialsGoneStopsTheLoopAtTheDueTime) {
    RC::Begin("");
    EXPECT_TRUE(logHas("Reconnect loop started. Reason=unknown"));
    // The account is there at Begin and vanishes during the wait, so the check made when the
    // attempt falls due ends the loop. This is a stop, not a giving up, hence no dialog.
    login->pass.clear();
    nowMs += 2000;
    RC::Update();
    EXPECT_FALSE(RC::active);
    EXPECT_TRUE(listener.performedAtMs.empty());
    EXPECT_TRUE(logHas("Reconnect loop stopped. Reason=credentials-gone"));
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
}

TEST_F(ReconnectTest, ServerCooldown) {
    struct Case {
        const char* name;
        int seconds;
        bool active;
        int64_t nextAttemptAtMs;  // after the start
    };
    // At 1000 ms after the start; the first attempt is due at 2000.
    const Case cases[] = {
        {"zero", 0, true, 2000},
        {"negative", -5, true, 2000},
        {"one second: 1500 ms later than now", 1, true, 2500},
        {"ten seconds", 10, true, 11500},
        {"the longest that fits", 298, true, 299500},
        {"past five minutes", 299, false, 0},
        {"an hour", 3600, false, 0},
    };
    for (const auto& c : cases) {
        // SetUp renews the fixture's objects but does not stop the loop, and Begin leaves a
        // running loop as it is. The active rows therefore share one loop, and each must expect a
        // due time no earlier than the row before it.
        SetUp();
        nowMs = kStartMs;
        RC::Begin("unexpected-disconnect");
        nowMs += 1000;
        // The due time becomes now + seconds * 1000 + 500 if that is later than the present one.
        // From 1000, 298 s gives 299500, inside the five minutes; 299 s gives 300500 and ends the
        // loop at once.
        RC::ExtendNextAttempt(c.seconds);
        EXPECT_EQ(RC::active, c.active) << c.name;
        if (c.active) {
            EXPECT_EQ(RC::nextAttemptAtMs - kStartMs, c.nextAttemptAtMs) << c.name;
        } else {
            EXPECT_TRUE(logHas("Reconnect loop gave up after 0 attempt(s). Reason=server-cooldown-too-long")) << c.name;
            EXPECT_NE(CanvasScreens::currentDialog, nullptr) << c.name;
        }
    }
    EXPECT_TRUE(logHas("Reconnect honours server cooldown 10s"));

    // Earlier than the due time: kept where it is.
    SetUp();
    RC::Begin("unexpected-disconnect");
    RC::ExtendNextAttempt(30);
    const int64_t due = RC::nextAttemptAtMs;
    RC::ExtendNextAttempt(5);
    EXPECT_EQ(RC::nextAttemptAtMs, due);

    // Idle: nothing.
    RC::Stop("test");
    RC::ExtendNextAttempt(10);
    EXPECT_FALSE(RC::active);
    EXPECT_EQ(RC::nextAttemptAtMs, 0);
}

TEST_F(ReconnectTest, ACooldownAskedForDuringAnAttemptOutlastsItsFailure) {
    RC::Begin("unexpected-disconnect");
    nowMs += 2000;
    RC::Update();
    ASSERT_TRUE(RC::awaitingResult);
    // The server's wait dialog, then the attempt's end when that dialog times out.
    nowMs += 500;
    // Asked at 2500, so the due time is 2500 + 20000 + 500 = 23000. The failure at 3000 brings a
    // back-off to 9000, which is earlier and must not replace it.
    RC::ExtendNextAttempt(20);
    nowMs += 500;
    RC::OnAttemptFailed("login-after-time");
    EXPECT_EQ(RC::nextAttemptAtMs - kStartMs, 23000);
    // A refusal that asks for less than the back-off gets the back-off.
    nowMs = RC::nextAttemptAtMs;
    RC::Update();
    ASSERT_TRUE(RC::awaitingResult);
    // The reverse order: the second failure sets 12000 ms, and the server's one second, worth 1500
    // ms, leaves that alone. The later time holds whichever call comes first.
    RC::OnAttemptFailed("thử lại sau 1 giây");
    RC::ExtendNextAttempt(1);
    EXPECT_EQ(RC::nextAttemptAtMs, nowMs + 12000);
}

TEST_F(ReconnectTest, SuccessAndStopEndTheLoop) {
    RC::Begin("unexpected-disconnect");
    nowMs += 2000;
    RC::Update();
    MsgDialog::isAuroReconect = true;
    RC::OnLoginSucceeded();
    EXPECT_FALSE(RC::active);
    EXPECT_FALSE(RC::awaitingResult);
    EXPECT_EQ(RC::attemptCount, 0);
    EXPECT_EQ(RC::loopStartedAtMs, 0);
    EXPECT_TRUE(logHas("Reconnect loop finished: logged in after 1 attempt(s)"));

    // Idle: nothing is logged.
    RC::OnLoginSucceeded();
    RC::Stop("player-input");
    RC::OnAttemptFailed("connection-failed");
    EXPECT_EQ(log.count("Reconnect loop finished"), 1);
    EXPECT_FALSE(logHas("Reason=player-input"));
    EXPECT_FALSE(logHas("Reconnect attempt failed"));
    // Stop always clears the dialog's automatic reconnect.
    EXPECT_FALSE(MsgDialog::isAuroReconect);

    RC::Begin("unexpected-disconnect");
    MsgDialog::isAuroReconect = true;
    RC::Stop("player-input");
    EXPECT_FALSE(RC::active);
    EXPECT_FALSE(MsgDialog::isAuroReconect);
    EXPECT_TRUE(logHas("Reconnect loop stopped. Reason=player-input"));
    // Well past the time at which the stopped loop's attempt was due; the one recorded attempt
    // belongs to the first loop.
    nowMs += 10000;
    RC::Update();
    EXPECT_EQ(listener.performedAtMs.size(), 1u);
}

TEST(ReconnectClassification, RetryableRefusals) {
    struct Case {
        std::string text;
        bool retryable;
    };
    // A retry phrase may stand anywhere in the text, but a final refusal beside it wins: a locked
    // account stays false although its text also asks to try again later.
    const Case cases[] = {
        {"", false},
        {"Máy chủ đang tiến hành bảo trì, vui lòng quay lại sau", true},
        {"Tài khoản đang đăng nhập ở máy khác", true},
        {"Vui lòng đăng nhập lại sau 30 giây", true},
        {"thử lại sau 30 giây", true},
        {"Có người đăng nhập vào tài khoản", false},
        {"Tên hoặc mật khẩu không chính xác", false},
        {"Tài khoản bị khóa, thử lại sau", false},
        {"Tài khoản chưa kích hoạt", false},
        {"lỗi dữ liệu, thử lại sau", false},
        {"Nhân vật ở máy chủ khác", false},
        {"Tài khoản gắn với máy chủ 2", false},
        // Exact characters: no case folding, no normalisation.
        {"Thử lại sau", false},
        {"THỬ LẠI SAU", false},
        {"thu lai sau", false},
        {"Sai phiên bản", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RC::IsRetryableServerMessage(c.text), c.retryable) << c.text;
}

TEST(ReconnectClassification, RetrySeconds) {
    struct Case {
        std::string text;
        int seconds;
    };
    // The first run of digits counts, so "1 2" gives 1, and no digits give 0. Results stop at
    // 3600, even for a number too long for a 64-bit integer, so a plain conversion would not do.
    const Case cases[] = {
        {"", 0},
        {"thử lại sau 30 giây", 30},
        {"1 2", 1},
        {"99999", 3600},
        {"3600", 3600},
        {"3601", 3600},
        {"sau 0 giây", 0},
        {"007 giây", 7},
        {"không có số", 0},
        {"chờ 45s rồi 90s", 45},
        {"99999999999999999999999", 3600},
    };
    for (const auto& c : cases) EXPECT_EQ(RC::ParseRetrySeconds(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace reconnecttest
