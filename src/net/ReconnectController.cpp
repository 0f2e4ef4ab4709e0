/*
 * Runs the automatic reconnect as a small state machine driven by polling Update. While active,
 * the loop either waits for nextAttemptAtMs or, with awaitingResult set, waits for the outcome of
 * a running attempt. A failure schedules the next attempt with a longer-indexed backoff, a login
 * ends the loop, and a schedule reaching past MaxLoopMs gives up. Every way out goes through
 * Reset, so no count or deadline leaks into the next loop.
 */
#include "net/ReconnectController.h"

#include <algorithm>
#include <memory>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "base/ClientDiagnostics.h"

// Matched byte for byte, including case and accents, so an entry must be spelled exactly as it
// appears in the server's text.
const std::array<const char*, 7> ReconnectController::FatalFragments = {
    "Có người đăng nhập", "mật khẩu không chính xác", "bị khóa", "chưa kích hoạt", "lỗi dữ liệu",
    "máy chủ khác",       "gắn với máy chủ"};
const std::array<const char*, 4> ReconnectController::RetryableFragments = {
    "đang tiến hành bảo trì", "đăng nhập ở máy khác", "đăng nhập lại sau", "thử lại sau"};

bool ReconnectController::active = false;
bool ReconnectController::awaitingResult = false;
int ReconnectController::attemptCount = 0;
int64_t ReconnectController::loopStartedAtMs = 0;
int64_t ReconnectController::nextAttemptAtMs = 0;
int64_t ReconnectController::awaitingSinceMs = 0;
Hook<ReconnectController::GameScreenLink> ReconnectController::gameScreen{"ReconnectController::gameScreen"};
Hook<ReconnectController::Credentials> ReconnectController::credentials{"ReconnectController::credentials"};
Hook<ReconnectController::DialogRetry> ReconnectController::dialogRetry{"ReconnectController::dialogRetry"};

CORVESSA_STATIC_RESET(ReconnectController);

namespace {

std::string orUnknown(const std::string& reason) { return reason.empty() ? "unknown" : reason; }

bool containsAny(const std::string& text, const auto& fragments) {
    return std::any_of(fragments.begin(), fragments.end(),
                       [&](const char* f) { return text.find(f) != std::string::npos; });
}

}  // namespace

void ReconnectController::Reset() {
    active = false;
    awaitingResult = false;
    attemptCount = 0;
    loopStartedAtMs = 0;
    nextAttemptAtMs = 0;
    awaitingSinceMs = 0;
}

// Each hook is tested before it is dereferenced; keep that order, since either may be unfilled.
bool ReconnectController::CanRun() {
    return gameScreen.get() && gameScreen->hasReconnectCommand() && credentials.get() && credentials->held();
}

// A second call during a running loop changes nothing, so repeated connection events neither reset
// the attempt count nor push back the MaxLoopMs limit.
void ReconnectController::Begin(const std::string& reason) {
    if (active || !CanRun()) return;
    const int64_t now = mSystem::currentTimeMillis();
    active = true;
    awaitingResult = false;
    attemptCount = 0;
    loopStartedAtMs = now;
    nextAttemptAtMs = now + BackoffMs[0];
    ClientDiagnostics::Log("Reconnect loop started. Reason=" + orUnknown(reason));
}

void ReconnectController::Update() {
    if (!active) return;
    const int64_t now = mSystem::currentTimeMillis();
    if (awaitingResult) {
        // An attempt that never reports back would otherwise hold the loop here; the timeout takes
        // the same path as a reported failure.
        if (now - awaitingSinceMs > AttemptWatchdogMs) OnAttemptFailed("attempt-watchdog");
        return;
    }
    if (now < nextAttemptAtMs) return;
    // Checked again because the command or the credentials may have gone during the wait since
    // Begin.
    if (!CanRun()) {
        Stop("credentials-gone");
        return;
    }
    // Set before the command runs, so a failure reported from inside it finds the attempt counted
    // and can clear the flag.
    awaitingResult = true;
    awaitingSinceMs = now;
    attemptCount++;
    ClientDiagnostics::Log("Reconnect attempt " + std::to_string(attemptCount) + " after " +
                           std::to_string(now - loopStartedAtMs) + "ms");
    // A copy: the command may replace the game screen's commands while it runs.
    if (auto* game = gameScreen.get()) game->attempt();
}

// Reports that arrive after the loop has ended are ignored.
void ReconnectController::OnAttemptFailed(const std::string& reason) {
    if (!active) return;
    awaitingResult = false;
    const int64_t now = mSystem::currentTimeMillis();
    // Begin used entry 0, so the first failure, with attemptCount 1, takes entry 1. Once the count
    // passes the end of the table, the last entry repeats.
    const auto index = static_cast<size_t>(std::clamp(attemptCount, 0, static_cast<int>(BackoffMs.size()) - 1));
    // A cool-down the server asked for during the attempt still holds.
    nextAttemptAtMs = std::max(nextAttemptAtMs, now + BackoffMs[index]);
    // Measures up to the planned attempt, not up to now, so the loop gives up at once instead of
    // waiting for an attempt that would start too late.
    if (nextAttemptAtMs - loopStartedAtMs > MaxLoopMs) {
        GiveUp(reason);
        return;
    }
    ClientDiagnostics::Log("Reconnect attempt failed (" + orUnknown(reason) + "); next in " +
                           std::to_string(nextAttemptAtMs - now) + "ms");
}

// Moves the next attempt later, never earlier. A cool-down of 30 seconds gives now + 30500 ms,
// half a second beyond the server's figure. It leaves awaitingResult alone, so a running attempt
// still needs its own result or timeout.
void ReconnectController::ExtendNextAttempt(int seconds) {
    if (!active || seconds < 1) return;
    const int64_t target = mSystem::currentTimeMillis() + static_cast<int64_t>(seconds) * 1000 + 500;
    if (target <= nextAttemptAtMs) return;
    nextAttemptAtMs = target;
    if (target - loopStartedAtMs > MaxLoopMs) {
        GiveUp("server-cooldown-too-long");
        return;
    }
    ClientDiagnostics::Log("Reconnect honours server cooldown " + std::to_string(seconds) + "s");
}

void ReconnectController::GiveUp(const std::string& reason) {
    ClientDiagnostics::Log("Reconnect loop gave up after " + std::to_string(attemptCount) +
                           " attempt(s). Reason=" + orUnknown(reason));
    // Comes after the log line, which still needs attemptCount.
    Reset();
    if (!gameScreen.get() || !gameScreen->showGiveUpDialog()) return;
    // The player decides now; the dialog must not come back by itself.
    if (auto* retry = dialogRetry.get()) retry->stop();
}

// The dialog's retry is stopped even when no loop was active; only the log line depends on that.
void ReconnectController::Stop(const std::string& reason) {
    if (active) ClientDiagnostics::Log("Reconnect loop stopped. Reason=" + orUnknown(reason));
    Reset();
    if (auto* retry = dialogRetry.get()) retry->stop();
}

// Unlike Stop, this leaves the dialog's retry untouched.
void ReconnectController::OnLoginSucceeded() {
    if (active) {
        ClientDiagnostics::Log("Reconnect loop finished: logged in after " + std::to_string(attemptCount) +
                               " attempt(s)");
    }
    Reset();
}

bool ReconnectController::IsRetryableServerMessage(const std::string& text) {
    // Fatal fragments win: a text containing both "bị khóa" and "thử lại sau" is not retried. A
    // text matching neither list is not retried either.
    if (text.empty() || containsAny(text, FatalFragments)) return false;
    return containsAny(text, RetryableFragments);
}

// Reads the first run of digits and ignores any unit: "thử lại sau 45 giây" gives 45. Without
// digits the result is 0, which ExtendNextAttempt ignores.
int ReconnectController::ParseRetrySeconds(const std::string& text) {
    int value = 0;
    bool inDigits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            inDigits = true;
            value = value * 10 + (c - '0');
            // Stopping here caps the wait and keeps a long digit run from overflowing the int:
            // "99999" returns 3600 at its fourth digit.
            if (value > 3600) return 3600;
        } else if (inDigits) {
            break;
        }
    }
    return value;
}
