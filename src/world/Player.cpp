#include "world/Player.h"

#include "base/StaticState.h"
#include "ui/GameCanvas.h"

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
std::vector<int16_t> Player::mSatnhan(5, 0);
std::shared_ptr<mVector<std::shared_ptr<MainQuest>>> Player::vecQuest =
    std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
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

int8_t Player::currentTab = 0;
std::vector<std::shared_ptr<Hotkey>> Player::hotkeyBuffPlayer;
std::vector<int16_t> Player::mComboSkill;
int Player::indexCombo = -1;
int Player::IndexFire = 0;
bool Player::isBlock = false;
int Player::ticket = 0, Player::keyBoss = 0, Player::PvPticket = 0;

CORVESSA_STATIC_RESET(Player);

void Player::resetStatics() {
    isSendMove = false;
    xBeginAuto = yBeginAuto = 0;
    isAFK = false;
    isGhost = false;
    StepAutoRe = 0;
    questMainNew = nullptr;
    idNPCQuestCur = -1;
    vecParty.removeAllElements();
    mSatnhan.assign(5, 0);
    vecQuest = std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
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
    currentTab = 0;
    hotkeyBuffPlayer.clear();
    mComboSkill.clear();
    indexCombo = -1;
    IndexFire = 0;
    isBlock = false;
    ticket = keyBoss = PvPticket = 0;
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
    numPassive = 0;
    idFashion = -1;
    hardCodeShortInfo = {SHORT_INFO_IDS, {}};
    InfoShortEquip = {};
    giamCountDownAtt = 0;
    giamCountDownParty = 0;
    GiamCountDownCur = 0;
    TangManaUseSkill = 0;
}

void Player::beginPlayerFirePoint() {}

void Player::beginPlayerFire(int /*index*/) {}

// Thin forms until the own player's targeting and hotkeys are built: monsters are fair game,
// and a hotkey use takes the tap.
bool Player::setFightPk(const std::shared_ptr<MainObject>& obj) {
    return obj && obj->typeObject == CAT_MONSTER && obj->Action != AC_DIE;
}

void Player::setFocus(bool isNear) { (void)isNear; }

void Player::setActionHotKey(int i) {
    (void)i;
    GameCanvas::isPointerSelect = false;
}

void Player::setActionHotKeyBuff(int i) {
    (void)i;
    GameCanvas::isPointerSelect = false;
}

void Player::setStart_EndAutoFire(bool isStart) { AutoFireCur = isStart ? typeAutoFireMain : 0; }

bool Player::isSatnhan(int id) {
    for (const int16_t marked : mSatnhan) {
        if (marked != 0 && marked == id) return true;
    }
    return false;
}
