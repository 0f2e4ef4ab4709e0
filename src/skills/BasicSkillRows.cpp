/*
 * Registers two short effects that have a set-up and a step but no drawing of their own. The
 * set-up acts on the attacker and stores a tick limit in fRemove; the step ends the effect once
 * e.f reaches it.
 */
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;

constexpr int kMoneyTicks = 20;
constexpr int kBuffTicks = 1;
// The buff's flash at the caster, and how long it lasts (ms).
constexpr int kBuffFlash = effectids::END_BUFF;
constexpr int kBuffFlashMs = 500;

EffectThen setUpGetMoney(Effect_Skill& e) {
    e.isEff = true;
    e.addSoundBuff();
    // The attacker is held weakly and may be gone by now; the effect then keeps its own direction
    // and height.
    if (const auto attacker = e.objMain.lock()) {
        e.Dir = static_cast<int8_t>(attacker->type_left_right);
        e.y = attacker->y;
        attacker->toX = attacker->x;
        attacker->toY = attacker->y;
    }
    e.fRemove = kMoneyTicks;
    return EffectThen::Done;
}

void stepGetMoney(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    // A dead attacker keeps its isTanHinh flag as it is, but the effect is removed in either case.
    if (const auto attacker = e.objMain.lock(); attacker && attacker->Action != MainObject::AC_DIE) {
        attacker->isTanHinh = false;
    }
    e.removeEff();
}

EffectThen setUpBuff(Effect_Skill& e) {
    e.addSoundBuff();
    if (const auto attacker = e.objMain.lock()) {
        attacker->toX = attacker->x;
        attacker->toY = attacker->y;
        // The target is set to the present position and the stored road emptied, so no earlier
        // route is left to follow.
        attacker->posTransRoad.clear();
    }
    // The flash is an effect of its own with its own 500 ms, so it does not depend on this one,
    // which ends at tick 1.
    GameScreen::addEffectEnd(kBuffFlash, 0, e.x, e.y, kBuffFlashMs, e.Dir, e.objMainEff);
    e.isEff = true;
    e.fRemove = kBuffTicks;
    return EffectThen::Done;
}

void stepBuff(Effect_Skill& e) {
    if (e.f >= e.fRemove) e.removeEff();
}

// The plain skill effects: the money pick-up and the buff.
void registerBasicSkillRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GET_MONEY, "EFF_GET_MONEY", &setUpGetMoney, &stepGetMoney, nullptr},
        {EFF_BUFF, "EFF_BUFF", &setUpBuff, &stepBuff, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerBasicSkillRows);
