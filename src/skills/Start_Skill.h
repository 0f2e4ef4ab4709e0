#pragma once

#include <memory>

#include "base/mVector.h"

class MainObject;
class MainSkill;
class Object_Effect_Skill;

// One skill use of an attacker, from its start to the cast: the attacker walks within reach of
// its first target, then the cast begins.
class Start_Skill {
public:
    // Reach of a use whose skill data gives none.
    static constexpr int DEFAULT_RANGE = 60;

    Start_Skill(std::shared_ptr<MainObject> attacker, mVector<std::shared_ptr<Object_Effect_Skill>> targets,
                std::shared_ptr<MainSkill> skill);

    std::shared_ptr<MainSkill> skill;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObjBeFire;
    // The object of the first target record; null when it is not on the map.
    std::shared_ptr<MainObject> objBefire;
    std::weak_ptr<MainObject> objMain;
    int range = DEFAULT_RANGE;
    // Approaches made so far.
    int numMove = 0;
    bool isRemove = false;

    // Launches the use at once: the attacker's cast through setDataBeginSkill, and the use is done.
    void beginSkill();
    // An attacker driven by the server: cast when within reach (or after one approach, or when
    // more uses wait), else step beside the target.
    void setMonsterMoveFire();
};
