/*
 * Gathers the folder's route and command registrations, hooks, pictures and map cleanup into one
 * descriptor that the shell can work from without knowing the single screens. The descriptor holds
 * function pointers, so building it registers nothing by itself.
 */
#include "workshop/WorkshopSubsystem.h"

#include "workshop/AuctionMessages.h"
#include "workshop/FruitMessages.h"
#include "workshop/ScreenJoinItem.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/SkinMessages.h"
#include "workshop/SplitMessages.h"
#include "workshop/SplitScreen.h"
#include "workshop/TradeMessages.h"
#include "workshop/TradeScreen.h"
#include "workshop/UpgradeMessages.h"
#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"
#include "workshop/WorkshopPictures.h"

namespace {

// A trade and the enhancement workshop do not outlive the map they were opened on.
void dropMapScreens() {
    // Clears the shared references to these screens; a screen still held elsewhere lives on until
    // that holder lets go.
    TradeScreen::window() = nullptr;
    SplitScreen::instance = nullptr;
    ScreenUpgrade::setInstance(nullptr);
    ScreenJoinItem::instance = nullptr;
}

}  // namespace

const Subsystem& workshopSubsystem() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // returned reference.
    static const Subsystem workshop{
        .folder = "workshop",
        .routes = {&AuctionMessages::registerRoutes, &TradeMessages::registerRoutes, &UpgradeMessages::registerRoutes,
                   &SkinMessages::registerRoutes, &SplitMessages::registerRoutes, &FruitMessages::registerRoutes},
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
        .pictures = &WorkshopPictures::gI(),
        .dropMapScreens = &dropMapScreens,
    };
    return workshop;
}
