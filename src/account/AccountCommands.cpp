#include "account/AccountCommands.h"

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/iCommand.h"

namespace {

// Back on the login screen; without a stored user the first screen's begin command logs in.
void reconnect(int) {
    auto login = CanvasScreens::loginScr;
    if (!login) return;
    login->Show();
    if (login->tfUser.text.empty()) {
        if (auto first = CanvasScreens::fristLoginScr) first->cmdBegin->perform();
        return;
    }
    login->doLogin(true, LoginScreen::TYPE_ACCOUNT, login->tfUser.text, login->tfPass.text);
}

// Back to the login screen with no character chosen.
void logOut(int) {
    ListChar_Screen::IndexCharSelected = -1;
    if (CanvasScreens::loginScr) CanvasScreens::loginScr->Show();
}

}  // namespace

void AccountCommands::registerCommands(GameCommands& c) {
    c.route(12, "reconnect", &reconnect);
    c.route(13, "logOut", &logOut);
}
