/*
 * Gives the combo state its start values: off, time 0, index -1.
 */
#include "scene/Interface_Game.h"

bool Interface_Game::isCombo = false;
int Interface_Game::timeCombo = 0;
int Interface_Game::indexEffCombo = -1;
