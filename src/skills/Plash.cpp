#include "skills/Plash.h"

#include <utility>

Plash::Plash(std::shared_ptr<MainSkill> skillUsed, std::shared_ptr<MainObject> caster,
             mVector<std::shared_ptr<Object_Effect_Skill>> targets, bool show)
    : skill(std::move(skillUsed)), obj(std::move(caster)), vec(std::move(targets)), isShow(show) {}

int Plash::update() { return -1; }
