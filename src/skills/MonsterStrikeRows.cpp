/*
 * Lands timed blows for two monster ids: set-up picks the lifetime, then each step plays the
 * beats, which knock the target and raise impacts on it and beside the attacker.
 */
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace skillscript;

void strike(Effect_Skill& e) {
    const auto t = target(e);
    knock(e, 0, t);
    if (valid(t)) impact(e, END_CHEF_3, 0, {t->x, t->y - t->hOne / 2});
    if (const auto a = attacker(e); valid(a)) {
        impact(e, END_MON_CHEM, e.f == 5 ? 2 : 1, {e.x + e.am_duong * 20, a->y - a->hOne / 2});
    }
}

constexpr Beat kStrikes[] = {{1, &strike}, {5, &strike}, {10, &strike}};

EffectThen setUpStrikes(Effect_Skill& e) {
    // Both ids share kStrikes, so the lifetime decides how many blows land: an end at tick 6
    // leaves only the beats at 1 and 5.
    e.fRemove = e.typeEffect == EFF_MON_16 ? 6 : 10;
    return EffectThen::Frame;
}

void stepStrikes(Effect_Skill& e) {
    // Beats go before the end test, so the blow at tick 10 lands on the very tick a lifetime of 10
    // runs out.
    playBeats(e, kStrikes);
    if (e.f >= e.fRemove) e.removeEff();
}

// Two monsters' three-hit strikes: blows at fixed ticks, no pictures of their own.
void registerMonsterStrikeRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_16, "EFF_MON_16", &setUpStrikes, &capped<stepStrikes>, nullptr},
        {EFF_MON_17, "EFF_MON_17", &setUpStrikes, &capped<stepStrikes>, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerMonsterStrikeRows);
