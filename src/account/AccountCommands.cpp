#include "account/AccountCommands.h"

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

namespace {

// Back on the login screen; without a stored user the first screen's begin command logs in.
void reconnect(int) {
    auto login = GameCanvas::loginScr;
    if (!login) return;
    login->Show();
    if (login->tfUser.text.empty()) {
        if (auto first = GameCanvas::fristLoginScr) first->cmdBegin->perform();
        return;
    }
    login->doLogin(true, LoginScreen::TYPE_ACCOUNT, login->tfUser.text, login->tfPass.text);
}

// Back to the login screen with no character chosen.
void logOut(int) {
    ListChar_Screen::IndexCharSelected = -1;
    if (GameCanvas::loginScr) GameCanvas::loginScr->Show();
}

}  // namespace

void AccountCommands::registerCommands(GameCommands& c) {
    c.route(12, "reconnect", &reconnect);
    c.route(13, "logOut", &logOut);
}
