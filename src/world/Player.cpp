#include "world/Player.h"

#include "items/MainQuest.h"
#include "social/InfoMemList.h"

bool Player::isAFK = false;
int8_t Player::StepAutoRe = 0;
std::shared_ptr<MainQuest> Player::questMainNew;
int16_t Player::idNPCQuestCur = -1;
mVector<std::shared_ptr<InfoMemList>> Player::vecParty;
int64_t Player::coinTest = 0;
int Player::pointAttribute = 0;
bool Player::isSkillready = false;
