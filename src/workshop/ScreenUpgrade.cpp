#include "workshop/ScreenUpgrade.h"

#include <string>

#include "base/StaticState.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "world/Player.h"

namespace {

constexpr int8_t kMaterial = 7;
constexpr int kFirstMaterialSlot = 3;
constexpr int8_t kColorEnough = 5;
constexpr int8_t kColorShort = 6;

bool bagHolds(int16_t id, int16_t need) {
    if (!Player::vecInventory) return false;
    const auto held = MainItem::getItemVec(kMaterial, id, *Player::vecInventory);
    return held && held->numPotion >= need;
}

}  // namespace

std::vector<std::shared_ptr<MainItem>> ScreenUpgrade::mItemUpgrade;

int8_t ScreenUpgrade::goldOrRuby = 0;
bool ScreenUpgrade::isClickUpgradeItemToSucess = false;
bool ScreenUpgrade::isClickUpgradeSuperItemToSucess = false;
int8_t ScreenUpgrade::curTypeShop = 0;

void ScreenUpgrade::paymentChosen(bool superItem, int8_t payment) {
    if (superItem ? isClickUpgradeSuperItemToSucess : isClickUpgradeItemToSucess) goldOrRuby = payment;
}

void ScreenUpgrade::setDataUpgrade() {
    if (mItemUpgrade.empty() || !mItemUpgrade[0]) return;
    const auto& main = mItemUpgrade[0];
    const int level = main->LvUpgrade;
    for (size_t i = kFirstMaterialSlot; i < mItemUpgrade.size(); ++i) mItemUpgrade[i] = nullptr;
    if (level < 0 || level >= static_cast<int>(mTemMaterialUpgrade.size())) return;
    const auto& cost = mTemMaterialUpgrade[static_cast<size_t>(level)];
    if (!cost) return;
    size_t slot = kFirstMaterialSlot;
    for (const auto& row : cost->mMaterial) {
        if (slot >= mItemUpgrade.size()) break;
        const auto tem = MainItem::hashMaterialTem.get(std::to_string(row[0]));
        if (!tem) continue;
        if (row[2] != -1 && row[2] != main->colorName) continue;
        const int8_t color = bagHolds(tem->ID, row[1]) ? kColorEnough : kColorShort;
        mItemUpgrade[slot++] = std::make_shared<MainItem>(kMaterial, tem->ID, tem->idIcon, row[1], color, 0);
    }
}

std::vector<int16_t> ScreenUpgrade::mTileUpdate;
std::vector<int16_t> ScreenUpgrade::mTileGhepDa;

void ScreenUpgrade::resetStatics() {
    mItemUpgrade = {};
    // The reader's table, seen through this name.
    mTemMaterialUpgrade = {};
    mTileUpdate = {};
    mTileGhepDa = {};
    goldOrRuby = 0;
    isClickUpgradeItemToSucess = false;
    isClickUpgradeSuperItemToSucess = false;
    curTypeShop = 0;
}

CORVESSA_STATIC_RESET(ScreenUpgrade);
