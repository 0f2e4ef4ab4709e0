#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the items: the auction list and the pet.
class ItemCommands {
public:
    static void registerCommands(GameCommands& commands);
};
