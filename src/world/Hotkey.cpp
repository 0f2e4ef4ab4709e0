/*
 * Fills a hotkey slot with an item or a skill and clears the other pointer each time, so the
 * slot's kind, delay index and drawing follow from whichever pointer is set.
 */
#include "world/Hotkey.h"

#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "world/Player.h"

void Hotkey::setPotion(const std::shared_ptr<MainItem>& item) {
    itemcur = item;
    skill.reset();
}

void Hotkey::setSkill(const std::shared_ptr<MainSkill>& s, int16_t IdIcon) {
    skill = s;
    itemcur.reset();
    if (!skill) return;
    // This and the later writes go to the shared MainSkill object, so its other holders see the
    // new icon, buff mark and fruit level too.
    skill->idIcon = IdIcon;
    const auto learned = Skill_Info::getSkillFromID(skill->ID);
    // A skill that is not found stays in the slot with its new icon; its buff state and lvFruit
    // are left as they were.
    if (!learned) return;
    if (learned->typeSkill == Skill_Info::SKILL_BUFF) {
        skill->isBuff = true;
        skill->setTypeBuff(MainSkill::BUFF_NOR, 46, 0);
    }
    // The slot shows the power-fruit level the skill has reached, whatever its kind.
    skill->lvFruit = static_cast<int8_t>(learned->LvFruitSkill);
}

int8_t Hotkey::getTypeHotKey() const {
    if (itemcur) return TYPE_ITEM;
    if (skill) return TYPE_SKILL;
    return TYPE_EMPTY;
}

int Hotkey::getIndexDelay() const {
    if (skill) return skill->indexHotKey;
    if (itemcur) return itemcur->indexHotKey;
    return -1;
}

void Hotkey::paint(mGraphics& g, int x, int y, int w) {
    if (skill) {
        skill->paint(g, x, y, skill->lvFruit);
    } else if (itemcur) {
        itemcur->paintHotkey(g, x, y, w, 0);
    }
}

void Hotkey::checkUpdatePotion(const std::shared_ptr<MainItem>& itemcheck) {
    if (!itemcheck) return;
    for (auto& bar : Player::hotkeyPlayer) {
        for (auto& hot : bar) {
            if (hot && hot->itemcur && hot->itemcur->typeObject == itemcheck->typeObject &&
                hot->itemcur->ID == itemcheck->ID) {
                // Items match by kind and id, not by pointer.
                hot->itemcur = itemcheck;
            }
        }
    }
}
