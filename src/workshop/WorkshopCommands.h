#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the workshop: the trade invitation.
class WorkshopCommands {
public:
    static void registerCommands(GameCommands& commands);
};
