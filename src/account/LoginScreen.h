#pragma once

#include <cstdint>
#include <string>

#include "ui/MainScreen.h"

// The login screen.
class LoginScreen : public MainScreen {
public:
    // Which centre command the panel shows.
    static constexpr int8_t LOGIN = 0;
    static constexpr int8_t REGISTER = 1;
    int8_t type = LOGIN;
    // The centre command for the current type.
    void setCmd();

    // A manual login, or an automatic one, is waiting for its outcome.
    static bool loginInProgress;
    static bool autoLoginAttempt;

    static bool IsAttemptInFlight();

    // Height the title logo's centre settles at: 50 until the language logo is loaded, then
    // half the logo's height.
    static inline int hLogo = 50;
    // The server took the login: the attempt and the reconnect loop are over.
    static void MarkLoginSucceeded();
    // Ends an attempt in flight because of a network problem; the stored login stays as it is.
    static void MarkLoginAborted(const std::string& reason);
    // The server refused the attempt in flight: a refusal worth retrying counts as aborted and
    // waits the seconds the text names; any other ends the automatic login and the reconnect loop.
    static void MarkLoginFailed(const std::string& reason);
};
