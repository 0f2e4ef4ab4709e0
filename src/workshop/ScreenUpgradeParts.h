/*
 * Small inline tests that sort an item by category, material type or ID, and one lookup that
 * checks the player's bag for a needed amount. They keep no state of their own.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "workshop/WorkshopRequests.h"
#include "world/Player.h"
#include "world/MainObject.h"

// The item kinds and the material tests the workshop screen's files share.
namespace upgradeparts {

using WR = WorkshopRequests;

inline bool isLuckStar(const MainItem& item) {
    return item.typeObject == MainObject::CAT_POTION_MATERIAL &&
           (item.typeMaterial == MainMaterial::MATERIAL_LUCKY || item.typeMaterial == MainMaterial::MATERIAL_LUCKY_VIP);
}
inline bool isInsurance(const MainItem& item) {
    return item.typeObject == MainObject::CAT_POTION_MATERIAL && item.typeMaterial == MainMaterial::MATERIAL_PROTECT;
}
inline bool isSecondInsurance(const MainItem& item) {
    return item.typeObject == MainObject::CAT_POTION_MATERIAL &&
           item.typeMaterial == MainMaterial::MATERIAL_PROTECT_VER_2;
}
inline bool isSplitPotion(const MainItem& item) {
    return item.typeObject == MainObject::CAT_POTION && (item.ID == 323 || item.ID == 339 || item.ID == 457);
}

// Looks the item up by category and ID and compares its count with the need, so a count equal to
// the need passes. A missing bag or an item that is not in it gives false, even when the need is
// 0.
inline bool bagHolds(int8_t category, int16_t id, int need) {
    if (!Player::vecInventory) return false;
    const auto held = MainItem::getItemVec(category, id, *Player::vecInventory);
    return held && held->numPotion >= need;
}

}  // namespace upgradeparts
