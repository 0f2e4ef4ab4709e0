#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the login flow: logging in again after a lost connection
// and logging out.
class AccountCommands {
public:
    static void registerCommands(GameCommands& commands);
};
