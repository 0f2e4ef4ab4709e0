#pragma once

#include <string>

#include "ui/MainScreen.h"

// The login screen.
class LoginScreen : public MainScreen {
public:
    // A manual login, or an automatic one, is waiting for its outcome.
    static bool loginInProgress;
    static bool autoLoginAttempt;

    static bool IsAttemptInFlight();
    // Ends an attempt in flight because of a network problem; the stored login stays as it is.
    static void MarkLoginAborted(const std::string& reason);
};
