#include "account/LoginScreen.h"

#include "account/SaveRms.h"
#include "net/ReconnectController.h"
#include "shell/ClientDiagnostics.h"
#include "shell/GameCanvas.h"

bool LoginScreen::loginInProgress = false;
bool LoginScreen::autoLoginAttempt = false;

void LoginScreen::setCmd() {}

bool LoginScreen::IsAttemptInFlight() { return loginInProgress || autoLoginAttempt; }

void LoginScreen::MarkLoginSucceeded() {
    loginInProgress = false;
    autoLoginAttempt = false;
    ReconnectController::OnLoginSucceeded();
}

void LoginScreen::MarkLoginAborted(const std::string& reason) {
    if (!IsAttemptInFlight()) return;
    loginInProgress = false;
    autoLoginAttempt = false;
    ClientDiagnostics::Log("Login aborted by network issue; auto-login preserved. Reason=" +
                           (reason.empty() ? std::string("unknown") : reason));
    ReconnectController::OnAttemptFailed(reason);
}

void LoginScreen::MarkLoginFailed(const std::string& reason) {
    if (!IsAttemptInFlight()) return;
    if (ReconnectController::IsRetryableServerMessage(reason)) {
        MarkLoginAborted(reason);
        ReconnectController::ExtendNextAttempt(ReconnectController::ParseRetrySeconds(reason));
        return;
    }
    const std::string shown = reason.empty() ? std::string("unknown") : reason;
    loginInProgress = false;
    autoLoginAttempt = false;
    if (GameCanvas::saveRms) GameCanvas::saveRms->disableAutoLoginAndForgetCharacter();
    ReconnectController::Stop("login-rejected: " + shown);
    ClientDiagnostics::Log("Login failed; automatic retry disabled. Reason=" + shown);
}
