#include "social/SudoCommands.h"

#include "social/Sudo_Screen.h"

namespace {

// The window shows only when the server's information says the player has a group.
void masterScreen(int) { Sudo_Screen::open(); }

}  // namespace

void SudoCommands::registerCommands(GameCommands& c) { c.route(63, "masterScreen", &masterScreen); }
