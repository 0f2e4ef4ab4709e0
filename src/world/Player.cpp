#include "world/Player.h"

#include "social/InfoMemList.h"

bool Player::isAFK = false;
int8_t Player::StepAutoRe = 0;
mVector<std::shared_ptr<InfoMemList>> Player::vecParty;
