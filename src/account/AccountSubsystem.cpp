/*
 * Describes the account folder as one static table of function pointers for routes, data kinds,
 * commands, hooks and screens. The screen step builds the login screen, then the saved records,
 * then the first screen, because the later ones depend on what the earlier ones set up.
 */
#include "account/AccountSubsystem.h"

#include <memory>

#include "account/AccountCommands.h"
#include "account/AccountHooks.h"
#include "account/AccountMessages.h"
#include "account/CharListMessages.h"
#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "ui/CanvasScreens.h"
#include "world/ILoginFields.h"
#include "world/SaveRms.h"

namespace {

void makeScreens() {
    CanvasScreens::loginScr = std::make_shared<LoginScreen>();
    // The account records and the reconnect loop reach the fields through it.
    ILoginFields::set(CanvasScreens::loginScr);
    CanvasScreens::saveRms = std::make_shared<SaveRms>();
    CanvasScreens::saveRms->loadBeginGame();
    // The first screen reads the records restored just before.
    CanvasScreens::fristLoginScr = std::make_shared<FristLoginScreen>();
}

}  // namespace

const Subsystem& accountSubsystem() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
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
