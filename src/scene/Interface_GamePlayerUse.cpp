// The few HUD members the own player reaches, in their thinnest form.
#include "scene/Interface_Game.h"

#include "base/StaticState.h"

bool Interface_Game::isPaintInfoFocus = false;
int Interface_Game::tickeffShowMoney = 0;
int8_t Interface_Game::typeShowMoney = 0;

void Interface_Game::updateInGame() {}

void Interface_Game::updateViewKhanGia() {}

void Interface_Game::resetPlayerUseStatics() {
    isPaintInfoFocus = false;
    tickeffShowMoney = 0;
    typeShowMoney = 0;
}

[[maybe_unused]] static const bool registeredPlayerUse =
    StaticState::add("Interface_Game (own player's use)", &Interface_Game::resetPlayerUseStatics);
