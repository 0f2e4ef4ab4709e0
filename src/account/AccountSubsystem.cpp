#include "account/AccountSubsystem.h"

#include <memory>

#include "account/AccountCommands.h"
#include "account/AccountHooks.h"
#include "account/AccountMessages.h"
#include "account/CharListMessages.h"
#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "ui/GameCanvas.h"
#include "world/ILoginFields.h"
#include "world/SaveRms.h"

namespace {

void makeScreens() {
    GameCanvas::loginScr = std::make_shared<LoginScreen>();
    // The account records and the reconnect loop reach the fields through it.
    ILoginFields::set(GameCanvas::loginScr);
    GameCanvas::saveRms = std::make_shared<SaveRms>();
    GameCanvas::saveRms->loadBeginGame();
    // The first screen reads the records restored just before.
    GameCanvas::fristLoginScr = std::make_shared<FristLoginScreen>();
}

}  // namespace

const Subsystem& accountSubsystem() {
    static const Subsystem account{
        .folder = "account",
        .routes = {&AccountMessages::registerRoutes, &CharListMessages::registerRoutes},
        .dataKinds = {&AccountMessages::registerDataKinds},
        .commands = {&AccountCommands::registerCommands},
        .fillHooks = &fillAccountHooks,
        .makeScreens = &makeScreens,
    };
    return account;
}
