#pragma once

#include <memory>

#include "base/mVector.h"
#include "effects/MainEffect.h"

class MainObject;
class MainSkill;
class Object_Effect_Skill;

// A skill effect in the world: the skill, who used it and the targets it hits.
class Effect_Skill : public MainEffect {
public:
    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
                 mVector<std::shared_ptr<Object_Effect_Skill>> targets);

    std::shared_ptr<MainSkill> skill;
    std::weak_ptr<MainObject> objMain;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObjBeFire;
};
