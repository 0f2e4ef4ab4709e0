/*
 * Draws a buff or special-attack icon from the small skill pictures; both paint methods and both
 * image getters lead to the same picture, so the icon is the same wherever it is drawn.
 */
#include "items/Item_Skill_Eff.h"

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "world/MainObject.h"

Item_Skill_Eff::Item_Skill_Eff(int16_t icon, int16_t id, int hardcodeIndex) {
    typeObject = MainObject::CAT_EFF_ITEM;
    idIcon = icon;
    ID = id;
    // The base keeps the two kinds apart in one index range: id 9 gives 1009 as a buff and 1509 as
    // a mark.
    indexHotKey = static_cast<int16_t>(id + hardcodeIndex);
    colorName = hardcodeIndex == INDEX_KICH_AN ? 6 : 0;
}

void Item_Skill_Eff::setColorKickAn() { colorName = ID == 9 || ID == 10 ? 1 : 6; }

std::shared_ptr<MainImage> Item_Skill_Eff::getImage() {
    return ObjectData::getImageAll(idIcon, ObjectData::hashImageSkillSmall, ObjectData::SKILL_SMALL);
}

std::shared_ptr<MainImage> Item_Skill_Eff::getImageAll() { return getImage(); }

void Item_Skill_Eff::paintHotkey(mGraphics& g, int x, int y, int /*w*/, int /*yLech*/) {
    const auto record = getImage();
    if (record && record->img) {
        g.drawImage(record->img, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
    } else {
        paintLoading(g, x, y);
    }
}

void Item_Skill_Eff::paint(mGraphics& g, int x, int y, int w) { paintHotkey(g, x, y, w, 0); }
