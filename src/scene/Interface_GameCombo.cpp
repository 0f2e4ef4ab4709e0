#include "scene/Interface_Game.h"

#include "base/StaticState.h"

bool Interface_Game::isCombo = false;
int Interface_Game::timeCombo = 0;
int Interface_Game::indexEffCombo = -1;

// Registered beside the display's own reset: these fields live in this file.
[[maybe_unused]] static const bool comboReset =
    StaticState::add("Interface_Game.combo", &Interface_Game::resetComboStatics);

void Interface_Game::resetComboStatics() {
    isCombo = false;
    timeCombo = 0;
    indexEffCombo = -1;
}
