#include "account/LoginScreen.h"

#include "shell/ClientDiagnostics.h"

bool LoginScreen::loginInProgress = false;
bool LoginScreen::autoLoginAttempt = false;

bool LoginScreen::IsAttemptInFlight() { return loginInProgress || autoLoginAttempt; }

void LoginScreen::MarkLoginAborted(const std::string& reason) {
    if (!IsAttemptInFlight()) return;
    loginInProgress = false;
    autoLoginAttempt = false;
    ClientDiagnostics::Log("Login aborted by network issue; auto-login preserved. Reason=" +
                           (reason.empty() ? std::string("unknown") : reason));
}
