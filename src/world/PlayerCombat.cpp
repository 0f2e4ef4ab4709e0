/*
 * Defines two static lists of Player, both empty at the start.
 */
#include "world/Player.h"

std::vector<int16_t> Player::msattam;
std::vector<int16_t> Player::mSatnhan;
