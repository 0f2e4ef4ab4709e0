#include "workshop/WorkshopSubsystem.h"

#include "workshop/AuctionMessages.h"
#include "workshop/TradeMessages.h"
#include "workshop/TradeScreen.h"
#include "workshop/UpgradeMessages.h"
#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"
#include "workshop/WorkshopPictures.h"

namespace {

// A trade does not outlive the map it was opened on.
void dropMapScreens() { TradeScreen::instance = nullptr; }

}  // namespace

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .routes = {&AuctionMessages::registerRoutes, &TradeMessages::registerRoutes, &UpgradeMessages::registerRoutes},
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
        .pictures = &WorkshopPictures::gI(),
        .dropMapScreens = &dropMapScreens,
    };
    return workshop;
}
