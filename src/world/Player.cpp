#include "world/Player.h"

#include "items/MainQuest.h"

bool Player::isAFK = false;
int8_t Player::StepAutoRe = 0;
std::shared_ptr<MainQuest> Player::questMainNew;
int16_t Player::idNPCQuestCur = -1;
