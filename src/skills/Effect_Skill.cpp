#include "skills/Effect_Skill.h"

#include <utility>

#include "world/MainObject.h"

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& attacker,
                           mVector<std::shared_ptr<Object_Effect_Skill>> targets)
    : skill(std::move(skillUsed)), objMain(attacker), vecObjBeFire(std::move(targets)) {
    if (attacker) {
        x = attacker->x;
        y = attacker->y;
    }
}
