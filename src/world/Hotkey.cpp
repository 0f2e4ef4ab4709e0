#include "world/Hotkey.h"

#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"

void Hotkey::setPotion(const std::shared_ptr<MainItem>& item) {
    itemcur = item;
    skill.reset();
}

void Hotkey::setSkill(const std::shared_ptr<MainSkill>& s, int16_t IdIcon) {
    skill = s;
    itemcur.reset();
    if (!skill) return;
    skill->idIcon = IdIcon;
    const auto learned = Skill_Info::getSkillFromID(skill->ID);
    if (learned && learned->typeSkill == Skill_Info::SKILL_BUFF) {
        skill->isBuff = true;
        skill->setTypeBuff(MainSkill::BUFF_NOR, 46, 0);
    }
}

int8_t Hotkey::getTypeHotKey() const {
    if (itemcur) return TYPE_ITEM;
    if (skill) return TYPE_SKILL;
    return TYPE_EMPTY;
}

void Hotkey::paint(mGraphics& g, int x, int y, int w) {
    if (itemcur) itemcur->paint(g, x, y, w);
}

int16_t Hotkey::getIndexDelay() const {
    if (skill) return skill->indexHotKey;
    return -1;
}
