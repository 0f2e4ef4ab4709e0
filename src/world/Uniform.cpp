/*
 * Stores what the player wears as item ids per slot, puts such a set back on through use requests,
 * and marks the items that belong to sets. The sets are held in Player::vecUniform, and worn items
 * come from the player's hashEquip, keyed by the slot number as text. The item marks are derived
 * from the sets, so checkIndexItem has to run again after the sets or the worn items change.
 */
#include "world/Uniform.h"

#include "ui/CanvasScreens.h"

#include <memory>
#include <string>

#include "engine/mFont.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

void markItem(MainItem& item) {
    for (const auto& set : Player::vecUniform) {
        if (!set) continue;
        for (int16_t id : set->mIdUniform) {
            if (id != item.ID) continue;
            // The first match gives the set's index and a further one gives 2: an id held by sets
            // 0 and 1 goes from -1 to 0, then to 2. remark resets the mark first, as an old value
            // would count as a match.
            item.indexUniform = item.indexUniform == -1 ? set->index : 2;
        }
    }
}

void remark(MainItem& item, bool isRemove) {
    item.indexUniform = -1;
    // Only worn items belong to sets.
    if (!isRemove && item.typeObject == MainObject::CAT_ITEM) markItem(item);
}

// What the own character wears in slot i; null for an empty slot or no character.
std::shared_ptr<MainItem> worn(int slot) {
    if (!GameScreenState::player) return nullptr;
    return GameScreenState::player->hashEquip.get(std::to_string(slot));
}

void notice(const std::string& text) { Interface_Game::addInfoPlayerNormal(text, mFont::tahoma_7_yellow); }

}  // namespace

std::string Uniform::nameOf() const {
    if (index < 0 || static_cast<size_t>(index) >= T::mColorUniform.size()) return "";
    return T::mColorUniform[static_cast<size_t>(index)];
}

void Uniform::setUniform(int8_t setIndex) {
    index = setIndex;
    mIdUniform.assign(SLOTS, -1);
    for (int i = 0; i < SLOTS; ++i) {
        if (const auto item = worn(i)) mIdUniform[static_cast<size_t>(i)] = item->ID;
    }
    // Clears the mark of the held sets before this one is marked, since this one may be among
    // them.
    for (const auto& set : Player::vecUniform) {
        if (set) set->isSet = 0;
    }
    isSet = 1;
    notice(nameOf() + T::settingEquipOk);
}

bool Uniform::getUniform() {
    bool sent = false;
    bool missing = false;
    for (int slot = 0; slot < static_cast<int>(mIdUniform.size()); ++slot) {
        const int16_t id = mIdUniform[static_cast<size_t>(slot)];
        if (id < 0) continue;
        // An id is missing only when it is neither in the bag nor worn in its own slot. One
        // request sent is enough for success, even if other pieces are missing.
        const auto item =
            Player::vecInventory ? MainItem::getItemVec(MainObject::CAT_ITEM, id, *Player::vecInventory) : nullptr;
        if (item) {
            ItemRequests::Use_Item(item->ID, MainObject::CAT_ITEM);
            sent = true;
        } else if (const auto on = worn(slot); !on || on->ID != id) {
            missing = true;
        }
    }
    // A set already worn is in place; one whose items are gone was not put on, and saying it
    // was would be false.
    if (!sent && missing) {
        notice(T::nullChangeItem);
        return false;
    }
    isSet = 1;
    notice(nameOf() + T::changeEquipOk);
    return true;
}

void Uniform::checkIndexItem(bool isRemove) {
    if (Player::vecUniform.size() == 0 && !isRemove) return;
    if (Player::vecInventory) {
        for (const auto& item : *Player::vecInventory) {
            if (item) remark(*item, isRemove);
        }
    }
    for (int i = 0; i < SLOTS; ++i) {
        if (const auto item = worn(i)) remark(*item, isRemove);
    }
}

void Uniform::changeUniform() {
    const int n = Player::vecUniform.size();
    if (n == 0) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::noneUniform);
        return;
    }
    if (n == 1) {
        if (const auto set = Player::vecUniform.elementAt(0)) set->getUniform();
        return;
    }
    for (const auto& set : Player::vecUniform) {
        if (!set) continue;
        // With set 0 marked and set 1 not, set 0 loses its mark and set 1 is put on. getUniform
        // marks only its own set, so the old mark is cleared here.
        if (set->isSet == 1) {
            set->isSet = 0;
        } else {
            set->getUniform();
        }
    }
}
