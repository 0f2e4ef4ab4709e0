#include "world/Uniform.h"

#include "items/MainItem.h"
#include "world/Player.h"

namespace {

// Only worn items belong to sets.
constexpr int8_t CAT_ITEM = 3;

void markItem(MainItem& item) {
    for (const auto& set : Player::vecUniform) {
        if (!set) continue;
        for (int16_t id : set->mIdUniform) {
            if (id != item.ID) continue;
            item.indexUniform = item.indexUniform == -1 ? set->index : 2;
        }
    }
}

}  // namespace

void Uniform::checkIndexItem(bool isRemove) {
    if (Player::vecUniform.size() == 0 && !isRemove) return;
    if (!Player::vecInventory) return;
    for (const auto& item : *Player::vecInventory) {
        if (!item) continue;
        item->indexUniform = -1;
        if (!isRemove && item->typeObject == CAT_ITEM) markItem(*item);
    }
}
