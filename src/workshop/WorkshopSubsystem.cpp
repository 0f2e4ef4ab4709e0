#include "workshop/WorkshopSubsystem.h"

#include "workshop/AuctionMessages.h"
#include "workshop/UpgradeMessages.h"
#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"
#include "workshop/WorkshopPictures.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .routes = {&AuctionMessages::registerRoutes, &UpgradeMessages::registerRoutes},
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
        .pictures = &WorkshopPictures::gI(),
    };
    return workshop;
}
