#include "world/Player.h"

bool Player::isAFK = false;
int8_t Player::StepAutoRe = 0;
int64_t Player::coinTest = 0;
int Player::pointAttribute = 0;
bool Player::isSkillready = false;
