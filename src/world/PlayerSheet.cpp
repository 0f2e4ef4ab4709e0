/*
 * Holds the starting values of the player's shared sheet data, adds up the cool-down cut and fills
 * hotkey slots.
 */
#include "world/Player.h"

#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "scene/LoadMap.h"
#include "world/Hotkey.h"
#include "world/SaveRms.h"

namespace {

// Sea maps keep no hotkey changes.
constexpr int8_t kMapSea = 4;

}  // namespace

int Player::pointSkill = 0;
int Player::pointMaxLevelAttri = 0;
mVector<std::shared_ptr<MaxLevelAttribute>> Player::vecMaxLevelAttri("Player.vecMaxLevelAttri");
std::vector<int8_t> Player::mLvSkill(4, 0);
std::vector<int8_t> Player::mLvSkillPlus(4, 0);
std::vector<std::shared_ptr<Main_Attribute>> Player::mAttribute(5);
int8_t Player::numPassive = 0;
int16_t Player::idFashion = -1;
std::array<std::array<int, Player::SHORT_INFO>, 2> Player::hardCodeShortInfo{Player::SHORT_INFO_IDS, {}};
std::array<std::string, 6> Player::InfoShortEquip;
int16_t Player::giamCountDownAtt = 0;
int16_t Player::giamCountDownParty = 0;
int16_t Player::GiamCountDownCur = 0;
int16_t Player::TangManaUseSkill = 0;

// Must run after either share or the party changes, since setDelaySkill reads only the sum. The
// unit is a thousandth: 50 and 30 take 8 percent off a cool-down.
void Player::SetGiamCountDown() {
    if (vecParty.size() == 0) giamCountDownParty = 0;
    GiamCountDownCur = static_cast<int16_t>(giamCountDownParty + giamCountDownAtt);
}

// Changes only slots that already exist in the current bar. A skill wins over an item; with
// neither, the slot stays as it is.
void Player::setHotKey(int index, const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainItem>& item) {
    if (currentTab < 0 || static_cast<size_t>(currentTab) >= hotkeyPlayer.size()) return;
    auto& bar = hotkeyPlayer[static_cast<size_t>(currentTab)];
    if (index < 0 || static_cast<size_t>(index) >= bar.size() || !bar[static_cast<size_t>(index)]) return;
    Hotkey& slot = *bar[static_cast<size_t>(index)];
    if (skill) {
        slot.setSkill(skill, skill->idIcon);
    } else if (item) {
        slot.setPotion(item);
    }
    // On a sea map the slot has changed all the same; only the saving is left out.
    if (LoadMap::specMap != kMapSea) SaveRms::current().saveHotKey();
}
