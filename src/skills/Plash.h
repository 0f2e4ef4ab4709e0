#pragma once

#include <memory>

#include "base/mVector.h"

class MainObject;
class MainSkill;
class Object_Effect_Skill;

// A cast pose: the body frames a skill use shows before its effect starts.
class Plash {
public:
    Plash(std::shared_ptr<MainSkill> skill, std::shared_ptr<MainObject> obj,
          mVector<std::shared_ptr<Object_Effect_Skill>> vec, bool isShow);
    virtual ~Plash() = default;

    // The body frame of this frame, or -1 when the pose has ended.
    virtual int update();

    std::shared_ptr<MainSkill> skill;
    std::weak_ptr<MainObject> obj;
    mVector<std::shared_ptr<Object_Effect_Skill>> vec;
    bool isShow = false;
};
