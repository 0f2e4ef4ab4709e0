// The super and compass upgrades' level-drop rate, the normal workshop's cost table, and the
// automatic attempts of the normal and super workshops.
#include <algorithm>
#include <array>
#include <string>

#include "items/MainItem.h"
#include "net/ReadMessenge.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeParts.h"
#include "world/Player.h"
#include "world/MainObject.h"

using namespace upgradeparts;

namespace {

// setDataUpgrade clears and fills the slots from this index up and leaves the ones below it alone.
constexpr int kFirstMaterialSlot = 3;
constexpr int8_t kColorEnough = 5;
constexpr int8_t kColorShort = 6;
// Base wait between automatic attempts, in milliseconds.
constexpr double kAutoDelay = 800.0;

// A higher percent shortens the wait: 0 gives 800 ms and 100 gives 800 / 2 = 400 ms. The fraction
// is cut off.
int resendDelay() { return static_cast<int>(kAutoDelay / (static_cast<double>(CanvasDisplay::percent) / 100.0 + 1.0)); }

}  // namespace

// Remembers the payment only while the automatic mode of the matching workshop is on; otherwise
// goldOrRuby keeps its value.
void ScreenUpgrade::paymentChosen(bool superItem, int8_t payment) {
    if (superItem ? isClickUpgradeSuperItemToSucess : isClickUpgradeItemToSucess) goldOrRuby = payment;
}

void ScreenUpgrade::setRotCap() {
    const auto main = slot(0);
    // Level 10, and for a compass also level 0, has no drop rate whatever the slots hold.
    if (main && (main->LvUpgrade == 10 || (typeRebuild == KIND_COMPASS && main->LvUpgrade == 0))) {
        valueRotCap = 0;
        return;
    }
    if (typeRebuild == KIND_COMPASS) {
        // With a base of 60, an insurance value of 10 and slot 3 filled, the rate is 60 - 10 - 20
        // = 30.
        valueRotCap = valueTileRotCap - valueBaoHiem - (slot(3) ? 20 : 0);
    } else if (typeRebuild == KIND_SUPER) {
        // A count below 0 from the server counts as none.
        int k = 15 * (slot(2) ? std::max<int>(slot(2)->numPotion, 0) : 0);
        if (slot(3)) k += 20;
        // Each item counted in slot 2 takes off 15 and a filled slot 3 takes off 20. Two items and
        // slot 3 give 80 - 50 = 30; the cap at 80 keeps larger counts from going below 0.
        valueRotCap = 80 - std::min(k, 80);
    }
}

// ---- cost table ----

void ScreenUpgrade::setDataUpgrade() {
    const auto main = slot(0);
    if (!main) return;
    const int level = main->LvUpgrade;
    // Cleared before the level and cost checks, so a level without a cost row shows no materials
    // from the item before it.
    for (size_t i = kFirstMaterialSlot; i < mItemUpgrade.size(); ++i) mItemUpgrade[i] = nullptr;
    if (level < 0 || level >= static_cast<int>(mTemMaterialUpgrade.size())) return;
    const auto& cost = mTemMaterialUpgrade[static_cast<size_t>(level)];
    if (!cost) return;
    // Moves on only when a material is placed, so skipped rows leave no gaps. Rows beyond the last
    // slot are left out.
    size_t next = kFirstMaterialSlot;
    for (const auto& row : cost->mMaterial) {
        if (next >= mItemUpgrade.size()) break;
        const auto tem = MainItem::hashMaterialTem.get(std::to_string(row[0]));
        if (!tem) continue;
        // A row holds a material ID, a needed count and a colour; colour -1 fits an item of any
        // colour.
        if (row[2] != -1 && row[2] != main->colorName) continue;
        const int8_t color = bagHolds(MainObject::CAT_POTION_MATERIAL, tem->ID, row[1]) ? kColorEnough : kColorShort;
        // The slot shows the needed count, not the held one; the colour tells whether the bag
        // covers it.
        mItemUpgrade[next++] =
            std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, tem->ID, tem->idIcon, row[1], color, 0);
    }
}

// ---- automatic enhancement ----

void ScreenUpgrade::startUpgradeItemAuto() {
    // Returning early leaves isContinueUpgradeItem set, so a later call can try again once the
    // wait is over.
    if (clock() - timeStartUpgradeItemAuto < resendDelay()) return;
    // Only 1 and 2 are accepted as payment. The stop methods set -1, so a stopped run cannot send
    // another request from here.
    if (goldOrRuby != 1 && goldOrRuby != 2) {
        stopUpgradeItemAuto();
        return;
    }
    WR::Upgrade_Item(2, ReadMessenge::idItemUpgrade, goldOrRuby);
    isContinueUpgradeItem = false;
}

bool ScreenUpgrade::checkExistMaterialByIdAndNum(int id, int num) {
    return bagHolds(MainObject::CAT_POTION_MATERIAL, static_cast<int16_t>(id), num);
}

// Checks saved slots 1 to 3 and writes the answer for slot i at i - 1: -1 for an empty slot, 0 for
// enough in the bag, 1 for too few. Slot 2 needs its saved count, the other two need one piece.
std::array<int, 3> ScreenUpgrade::checkExistArrMaterialByIdAndNum() {
    std::array<int, 3> out{-1, -1, -1};
    for (int i = 1; i <= 3; ++i) {
        const auto& it = mItemUpgradeSaveTemp.size() > static_cast<size_t>(i)
                             ? mItemUpgradeSaveTemp[static_cast<size_t>(i)]
                             : nullptr;
        if (!it) continue;
        const int need = i == 2 ? it->numPotion : 1;
        out[static_cast<size_t>(i - 1)] = checkExistMaterialByIdAndNum(it->ID, need) ? 0 : 1;
    }
    return out;
}

// The names stand in the same order as the check's entries, so the two must change together. {1,
// 0, 1} joins the first and third names with T::andText.
std::string ScreenUpgrade::getNameMaterialLost(const std::array<int, 3>& arrCheck) {
    const std::string* names[3] = {&T::luckyStar, &T::tortoiseshell, &T::superShield};
    std::string out;
    for (size_t i = 0; i < 3; ++i) {
        if (arrCheck[i] != 1) continue;
        if (!out.empty()) out += T::andText;
        out += *names[i];
    }
    return out;
}

void ScreenUpgrade::startUpgradeSuperItemAuto() {
    if (clock() - timeStartUpgradeSuperItemAuto < resendDelay()) return;
    const auto check = checkExistArrMaterialByIdAndNum();
    // Any shortage ends the run before a request is sent. An empty slot's -1 is not a shortage.
    if (std::find(check.begin(), check.end(), 1) != check.end()) {
        stopUpgradeSuperItemAuto();
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(getNameMaterialLost(check) + T::notEnoughItemUpgrade);
        isContinueUpgradeSuperItem = false;
        return;
    }
    const auto saved = [](size_t i) { return i < mItemUpgradeSaveTemp.size() ? mItemUpgradeSaveTemp[i] : nullptr; };
    // The saved materials are sent again first and the main item last, as its request carries the
    // payment and starts the attempt.
    if (const auto s = saved(1)) WR::Upgrade_Super_Item(5, s->ID, 1, 1);
    if (const auto s = saved(2)) WR::Upgrade_Super_Item(6, s->ID, 1, static_cast<int8_t>(s->numPotion));
    if (const auto s = saved(3)) WR::Upgrade_Super_Item(14, s->ID, 1, 1);
    const auto main = saved(0);
    if (main && (goldOrRuby == 1 || goldOrRuby == 2)) {
        WR::Upgrade_Super_Item(2, main->ID, goldOrRuby, 0);
    } else {
        stopUpgradeSuperItemAuto();
    }
    isContinueUpgradeSuperItem = false;
}

void ScreenUpgrade::stopUpgradeItemAuto() {
    isClickUpgradeItemToSucess = false;
    isContinueUpgradeItem = false;
    goldOrRuby = -1;
}

// Also forgets the saved items, keeping six empty places. goldOrRuby is shared with the normal
// workshop's run, so the payment choice is cleared for both.
void ScreenUpgrade::stopUpgradeSuperItemAuto() {
    isContinueUpgradeSuperItem = false;
    isClickUpgradeSuperItemToSucess = false;
    goldOrRuby = -1;
    mItemUpgradeSaveTemp.assign(6, nullptr);
}
