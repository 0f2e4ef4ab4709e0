#include "skills/SwordmanSweepRows.h"

#include "effects/EffectRegistry.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_SWORDMAN_S2_L1 = 41;
constexpr int END_SWORDMAN_5 = 16;
constexpr int END_SWORDMAN_8 = 26;
constexpr int kSoundCut = 7;

void cut(const Effect_Skill& e, int sub, int reach) {
    sound(e, kSoundCut);
    if (const auto a = attacker(e); valid(a)) {
        impact(e, END_SWORDMAN_5, sub, {a->x + reach * facing(e), a->y - a->dy - a->hOne / 2});
    }
}
void sweep(const Effect_Skill& e, int dir) {
    if (const auto t = target(e)) impactFacing(e, END_SWORDMAN_8, 1, {t->x, t->y}, dir);
}

void cutOne(Effect_Skill& e) { cut(e, 0, 0); }
void sweepLeft(Effect_Skill& e) { sweep(e, MainObject::DIR_LEFT); }
void cutTwo(Effect_Skill& e) { cut(e, 1, 10); }
void sweepRight(Effect_Skill& e) { sweep(e, MainObject::DIR_RIGHT); }

constexpr Beat kSweeps[] = {{1, &cutOne}, {2, &sweepLeft}, {4, &cutTwo}, {5, &sweepRight}};

EffectThen setUpSweeps(Effect_Skill& e) {
    e.fRemove = 6;
    return EffectThen::Frame;
}

void stepSweeps(Effect_Skill& e) {
    playBeats(e, kSweeps);
    if (e.f >= e.fRemove) e.removeEff();
}

}  // namespace

void registerSwordmanSweepRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_SWORDMAN_S2_L1, "EFF_SWORDMAN_S2_L1", &setUpSweeps, &capped<stepSweeps>, nullptr},
    };
    registry.skills.add(rows);
}
