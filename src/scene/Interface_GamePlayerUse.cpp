// The few HUD members the own player reaches, in their thinnest form.
#include "scene/Interface_Game.h"

bool Interface_Game::isPaintInfoFocus = false;
int Interface_Game::tickeffShowMoney = 0;
int8_t Interface_Game::typeShowMoney = 0;

void Interface_Game::updateInGame() {}

void Interface_Game::updateViewKhanGia() {}

