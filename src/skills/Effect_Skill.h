#pragma once

#include <memory>

#include "base/mVector.h"
#include "effects/MainEffect.h"

class MainObject;
class MainSkill;
class Object_Effect_Skill;

// A skill effect in the world: the skill, who used it and the targets it hits. What it does is
// chosen by its effect id (typeEffect, the skill's typeEffSkill).
class Effect_Skill : public MainEffect {
public:
    // Big damage numbers: a miss, a critical hit, and the attacker kinds.
    static constexpr int COLOR_BIG_NUMBER_SMALL_Y = 13;
    static constexpr int COLOR_BIG_NUMBER_SMALL_R = 14;
    static constexpr int COLOR_BIG_NUMBER_SMALL_W = 15;
    static constexpr int COLOR_BIG_CRI = 16;
    static constexpr int COLOR_BIG_MISS = 17;
    // The extra hit code of a critical hit.
    static constexpr int EFF_SPEC_CRI = 1010;

    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
                 mVector<std::shared_ptr<Object_Effect_Skill>> targets);

    std::shared_ptr<MainSkill> skill;
    std::weak_ptr<MainObject> objMain;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObjBeFire;

    // The frame around the effect id's row in the registry's skill family
    // (effects/EffectRegistry.h): the row's set-up when the game screen takes the effect
    // from its queue, its step each tick (f counts from -1, so the first step sees 0), its
    // drawing each frame. An id without a row draws nothing and ends at its first step.
    bool CreateEffectSkill() override;
    void update() override;
    using MainEffect::paint;
    // A failing drawing is skipped for that frame.
    void paint(mGraphics& g) override;
    void removeEff() override;

    // Each target record takes the shown figures and extra hit codes of the result with the
    // same object id; the HP itself is applied by the caller.
    void replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& results) override;

    // Lowers each target's HP to its result; with numbers also posts the damage number and
    // starts the death of a target left at 0. Records of objects no longer on the map are
    // dropped from the list; dying targets are left alone.
    static void setHP_New(mVector<std::shared_ptr<Object_Effect_Skill>>& records,
                          const std::shared_ptr<MainObject>& attacker, bool isShowNum);
};
