/*
 * Registers game command 35, which sends a trade request naming the object in
 * GameScreen::objGiaotiep, or does nothing when that is null.
 */
#include "workshop/WorkshopCommands.h"

#include <string>

#include "scene/GameScreen.h"
#include "workshop/WorkshopRequests.h"
#include "world/MainObject.h"

namespace {

void inviteTrade(int) {
    if (const auto& partner = GameScreen::objGiaotiep)
        WorkshopRequests::Trade(6, partner->ID, partner->typeObject, 0, std::string());
}

}  // namespace

void WorkshopCommands::registerCommands(GameCommands& c) { c.route(35, "inviteTrade", &inviteTrade); }
