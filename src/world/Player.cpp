#include "world/Player.h"

#include "base/StaticState.h"

#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/Skill_Info.h"
#include "social/MainEvent.h"
#include "world/Hotkey.h"
#include "social/InfoMemList.h"
#include "world/Uniform.h"
#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"

bool Player::isAFK = false;
bool Player::isGhost = false;
int8_t Player::StepAutoRe = 0;
std::shared_ptr<MainQuest> Player::questMainNew;
int16_t Player::idNPCQuestCur = -1;
mVector<std::shared_ptr<InfoMemList>> Player::vecParty;
int64_t Player::coinTest = 0;
int Player::pointAttribute = 0;
bool Player::isSkillready = false;
std::vector<std::vector<std::shared_ptr<Hotkey>>> Player::hotkeyPlayer;
std::shared_ptr<mVector<std::shared_ptr<MainItem>>> Player::vecInventory =
    std::make_shared<mVector<std::shared_ptr<MainItem>>>();
mVector<std::shared_ptr<MainEvent>> Player::vecEvent;
mVector<std::shared_ptr<Skill_Info>> Player::vecListSkill("Player.vecListSkill");
mVector<std::shared_ptr<Uniform>> Player::vecUniform("Player.vecUniform");
bool Player::isMPHP = true;
bool Player::isGetItem = true;
int8_t Player::isAutoMaterial = 0;
int8_t Player::typeAutoFireMain = 1;
int8_t Player::AutoFireCur = 0;
int8_t Player::typeAutoBuff = 0;
int8_t Player::AutoRevice = 0;

CORVESSA_STATIC_RESET(Player);

void Player::resetStatics() {
    // Thin fields of the game screen's commands (defined in scene/GameScreenCommands.cpp).
    tickNauBanh = 0;
    isNauBanh = false;
    isGetDataClan = 0;
    ChucInCLan = 0;
    isAFK = false;
    isGhost = false;
    StepAutoRe = 0;
    questMainNew = nullptr;
    idNPCQuestCur = -1;
    vecParty.removeAllElements();
    coinTest = 0;
    pointAttribute = 0;
    isSkillready = false;
    hotkeyPlayer.clear();
    vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    vecEvent.removeAllElements();
    vecListSkill.removeAllElements();
    vecUniform.removeAllElements();
    isMPHP = true;
    isGetItem = true;
    isAutoMaterial = 0;
    typeAutoFireMain = 1;
    AutoFireCur = 0;
    typeAutoBuff = 0;
    AutoRevice = 0;
    resetSheetStatics();
}

// The character sheet of the character-data messages (its fields live in PlayerSheet.cpp).
void Player::resetSheetStatics() {
    pointSkill = 0;
    pointMaxLevelAttri = 0;
    vecMaxLevelAttri.removeAllElements();
    mLvSkill.assign(4, 0);
    mLvSkillPlus.assign(4, 0);
    mAttribute.assign(5, nullptr);
    mComboSkill = nullptr;
    indexCombo = -1;
    numPassive = 0;
    idFashion = -1;
    hardCodeShortInfo = {SHORT_INFO_IDS, {}};
    InfoShortEquip = {};
    giamCountDownAtt = 0;
    giamCountDownParty = 0;
    GiamCountDownCur = 0;
    TangManaUseSkill = 0;
    currentTab = 0;
}
