#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the events: the card top-up and the cake of the cooking
// event.
class EventCommands {
public:
    static void registerCommands(GameCommands& commands);
};
