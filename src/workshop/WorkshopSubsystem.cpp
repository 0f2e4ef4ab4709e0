#include "workshop/WorkshopSubsystem.h"

#include "workshop/AuctionMessages.h"
#include "workshop/TradeMessages.h"
#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"
#include "workshop/WorkshopPictures.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .routes = {&AuctionMessages::registerRoutes, &TradeMessages::registerRoutes},
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
        .pictures = &WorkshopPictures::gI(),
    };
    return workshop;
}
