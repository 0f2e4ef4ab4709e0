#include "skills/Start_Skill.h"

#include "base/CRes.h"
#include "scene/GameScreen.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"

Start_Skill::Start_Skill(std::shared_ptr<MainObject> attacker, mVector<std::shared_ptr<Object_Effect_Skill>> targets,
                         std::shared_ptr<MainSkill> skillUsed)
    : skill(std::move(skillUsed)), vecObjBeFire(std::move(targets)), objMain(attacker) {
    if (!attacker || attacker->returnAction() || vecObjBeFire.size() == 0 || !vecObjBeFire.elementAt(0)) {
        isRemove = true;
        return;
    }
    const auto& first = vecObjBeFire.elementAt(0);
    objBefire = MainObject::get_Object(first->ID, first->tem);
    if (!objBefire) {
        isRemove = true;
        return;
    }
    if (attacker != GameScreen::player) attacker->timeBeginUpdateMove = -1;
}

void Start_Skill::beginSkill() {
    if (auto attacker = objMain.lock()) attacker->setDataBeginSkill(skill, vecObjBeFire);
    isRemove = true;
}

void Start_Skill::setMonsterMoveFire() {
    auto attacker = objMain.lock();
    if (!attacker || !objBefire || objBefire->returnAction()) {
        isRemove = true;
        return;
    }
    if (numMove > 0 || attacker->vecSkillFires.size() > 0) {
        attacker->toX = attacker->x;
        attacker->toY = attacker->y;
        beginSkill();
        return;
    }
    if (attacker->getDistance(objBefire->x, objBefire->y) <= range) {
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
