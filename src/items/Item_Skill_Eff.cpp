#include "items/Item_Skill_Eff.h"

Item_Skill_Eff::Item_Skill_Eff(int16_t iconId, int16_t id, int indexBase) : MainItem(CAT_EFF_ITEM, iconId, id) {
    indexHotKey = static_cast<int16_t>(id + indexBase);
    if (indexBase == INDEX_KICH_AN) colorName = 6;
}

void Item_Skill_Eff::setColorKickAn() { colorName = ID == 9 || ID == 10 ? 1 : 6; }
