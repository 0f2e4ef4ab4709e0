/*
 * Stores lambdas in the shared FeatureHooks::account entries, so a caller can reach the login
 * screen and the tutorial without including their headers.
 */
#include "account/AccountUiHooks.h"

#include "account/LoginScreen.h"
#include "account/MainHelp.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/FeatureHooks.h"

namespace {

// The tutorial step that waits for the quest dialog to close.
constexpr int kHelpQuestDialog = 18;

}  // namespace

void installAccountUiHooks() {
    auto& account = FeatureHooks::account;
    account.loginAborted = [](const std::string& reason) { LoginScreen::MarkLoginAborted(reason); };
    account.isLoginShown = [] {
        const auto screen = GameCanvas::currentScreen;
        // The null tests matter: without them two null screens would compare equal and count as a
        // shown login.
        return screen && GameCanvas::loginScr && screen == GameCanvas::loginScr;
    };
    account.questDialogClosed = [] {
        if (GameScreen::indexHelp == kHelpQuestDialog) MainHelp::setNextHelp(false);
    };
}
