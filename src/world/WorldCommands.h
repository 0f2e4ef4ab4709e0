#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the own player's automation: automatic HP/MP, attack and
// pick-up, each switched on through its settings dialog.
class WorldCommands {
public:
    static void registerCommands(GameCommands& commands);
};
