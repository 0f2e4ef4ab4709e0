#include "skills/Start_Skill.h"

#include <utility>

#include "base/CRes.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"

Start_Skill::Start_Skill(std::shared_ptr<MainObject> attacker, mVector<std::shared_ptr<Object_Effect_Skill>> targets,
                         std::shared_ptr<MainSkill> skillUsed)
    : skill(std::move(skillUsed)), vecObjBeFire(std::move(targets)), objMain(attacker) {
    if (vecObjBeFire.size() > 0) {
        if (const auto first = vecObjBeFire.elementAt(0)) objBefire = MainObject::get_Object(first->ID, first->tem);
    }
    if (!attacker || attacker->returnAction() || vecObjBeFire.size() == 0 || !objBefire) {
        isRemove = true;
        return;
    }
    attacker->timeBeginUpdateMove = -1;
}

void Start_Skill::beginSkill() {
    isRemove = true;
    const auto attacker = objMain.lock();
    if (!attacker) return;
    attacker->setDataBeginSkill(skill, vecObjBeFire);
}

void Start_Skill::setMonsterMoveFire() {
    const auto attacker = objMain.lock();
    if (!attacker || !objBefire) {
        isRemove = true;
        return;
    }
    const int d = MainObject::getDistance(attacker->x, attacker->y, objBefire->x, objBefire->y);
    if (numMove >= 1 || attacker->vecSkillFires.size() > 0 || d <= range) {
        attacker->toX = attacker->x;
        attacker->toY = attacker->y;
        beginSkill();
        return;
    }
    ++numMove;
    const int side = CRes::random(2) == 0 ? -1 : 1;
    attacker->toX = objBefire->x + side * (range - 5);
    attacker->toY = objBefire->y;
}
