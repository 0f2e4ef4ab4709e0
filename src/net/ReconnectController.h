#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Hook.h"

// The automatic reconnect loop after an unexpected loss of the connection: it performs the
// game screen's reconnect command on a back-off schedule (2 s, then 6, 12, 30, 30 ... s after
// each failure), counts an attempt without a result for 45 s as failed, honours the cool-down
// that the server asks for, and gives up with the reconnect dialog once the next attempt
// would lie more than 300 s after the start. Main thread only; times are wall-clock
// milliseconds (mSystem::currentTimeMillis). Every step writes an INFO line.
class ReconnectController {
public:
    static constexpr std::array<int, 4> BackoffMs = {2000, 6000, 12000, 30000};
    static constexpr int64_t MaxLoopMs = 300000;
    static constexpr int64_t AttemptWatchdogMs = 45000;
    // Refusal phrases that must not be retried, and phrases of refusals that may be.
    static const std::array<const char*, 7> FatalFragments;
    static const std::array<const char*, 4> RetryableFragments;

    // The loop is running.
    static bool active;
    // An attempt has been started and no result has come yet.
    static bool awaitingResult;
    static int attemptCount;
    static int64_t loopStartedAtMs;
    static int64_t nextAttemptAtMs;
    static int64_t awaitingSinceMs;

    // What the loop uses of the layers above it, filled at start-up; an empty slot counts as
    // "no" or does nothing.
    // The game screen's reconnect command (scene/).
    struct GameScreenLink {
        virtual ~GameScreenLink() = default;
        // The game screen's reconnect command exists.
        virtual bool hasReconnectCommand() = 0;
        // Performs it.
        virtual void attempt() = 0;
        // The reconnect dialog with {reconnect, the game screen's exit} and no close command;
        // false, and nothing shown, unless the reconnect command and the game screen exist.
        virtual bool showGiveUpDialog() = 0;
    };
    static Hook<GameScreenLink> gameScreen;
    // The login fields (account/).
    struct Credentials {
        virtual ~Credentials() = default;
        // The login fields hold a user and a password.
        virtual bool held() = 0;
    };
    static Hook<Credentials> credentials;
    // The reconnect dialog (ui/).
    struct DialogRetry {
        virtual ~DialogRetry() = default;
        // Clears the dialog's own automatic retry (MsgDialog::isAuroReconect).
        virtual void stop() = 0;
    };
    static Hook<DialogRetry> dialogRetry;

    // The reconnect command exists and the login screen holds a user and a password.
    static bool CanRun();
    // Starts the loop unless it runs already or CanRun is false.
    static void Begin(const std::string& reason);
    // One step; first in every canvas update.
    static void Update();
    // The current attempt ended without a login.
    static void OnAttemptFailed(const std::string& reason);
    // The server asked to wait this many seconds; moves the next attempt later, never earlier.
    static void ExtendNextAttempt(int seconds);
    static void OnLoginSucceeded();
    // Ends the loop without a dialog and clears the dialog's automatic-reconnect mark.
    static void Stop(const std::string& reason);

    // A refusal worth retrying: holds a retryable phrase and no fatal one (exact characters).
    static bool IsRetryableServerMessage(const std::string& text);
    // The first run of ASCII digits as a number, at most 3600; 0 without digits.
    static int ParseRetrySeconds(const std::string& text);

    // Back to idle; the hook slots are start-up wiring and stay.
    static void resetStatics() { Reset(); }

private:
    static void GiveUp(const std::string& reason);
    static void Reset();
};
