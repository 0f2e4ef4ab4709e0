#include "base/StaticState.h"
#include "world/Player.h"

std::vector<int16_t> Player::msattam;
std::vector<int16_t> Player::mSatnhan;

void Player::resetCombatStatics() {
    msattam.clear();
    mSatnhan.clear();
}

[[maybe_unused]] static const bool playerCombatStaticsRegistered =
    StaticState::add("Player", &Player::resetCombatStatics);
