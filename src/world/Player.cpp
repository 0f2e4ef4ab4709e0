#include "world/Player.h"

bool Player::isAFK = false;
int8_t Player::StepAutoRe = 0;
