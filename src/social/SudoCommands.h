#pragma once

#include "ui/GameCommands.h"

// The game screen's command that opens the master-and-disciple window.
class SudoCommands {
public:
    static void registerCommands(GameCommands& commands);
};
