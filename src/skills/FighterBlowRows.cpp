/*
 * Plays the fighter's first skill as short scripts over the tick counter f, which is 0 at the
 * first step. For each effect id a row names a set-up that fixes fRemove and loads pictures, a
 * step that posts sounds, impacts and knocks at fixed ticks, and for some a painter. Levels that
 * share a step tell themselves apart by typeEffect. The highest levels also raise dust in
 * VecSubEff and stay alive past fRemove until it is gone.
 */
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// Impact kinds.

// The gong ring behind the attacker (x - 15 s, y).
Spot behind(const Effect_Skill& e) { return {e.x - 15 * facing(e), e.y}; }

// Needs both sides, since the hit point is worked out from target and attacker together; with
// either missing nothing is posted.
void onTargetHit(const Effect_Skill& e, int kind, int sub) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (a && valid(t)) impact(e, kind, sub, hitPoint(*t, *a));
}
void atHand(const Effect_Skill& e, int kind, int sub) {
    if (const auto a = attacker(e); valid(a)) impact(e, kind, sub, handPoint(*a, facing(e)));
}

// A blow that lifts the target and holds a monster in its hit pose.
void liftingBlow(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
    if (const auto t = target(e); valid(t)) {
        lift(e, t);
        if (t->typeObject == MainObject::CAT_MONSTER && t->Action != MainObject::AC_DIE) t->Action = MainObject::AC_AVA;
        onTargetHit(e, END_NAVIGATOR_3, 0);
    }
    // The hand impact is posted even when there is no target to lift.
    atHand(e, END_FIGHTER_6, 2);
}

// Shared by levels 3 to 5; the callers add the hand impacts, which differ by level.
void finalBlow(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
    hitShake(e);
    knock(e, 2, target(e));
    onTargetHit(e, END_NAVIGATOR_3, 0);
    onTargetHit(e, END_PARTICAL_VL, 0);
}

// Dust rising under the attacker's middle, aged out; none in low graphics.
void dustStep(Effect_Skill& e) {
    // Ageing comes before the early return, so old grains still die after fRemove and in low
    // graphics. The steps that wait for an empty VecSubEff depend on this.
    stepParticles(e.VecSubEff);
    // One grain every third tick: an fRemove of 20 gives seven, at ticks 0, 3, 6 and so on up to
    // 18.
    if (e.f >= e.fRemove || e.f % 3 != 0 || MotherCanvas::lowGraphic) return;
    const int px = e.x + CRes::random_Am_0(15);
    const int py = e.y + CRes::random_Am_0(5) + 15;
    const int vx = CRes::random_Am_0(2);
    const int vy = -CRes::random(1, 4);
    const int life = CRes::random(10, 14);
    addParticle(e.VecSubEff, px, py, vx, vy, life);
}

void paintDust(Effect_Skill& e, mGraphics& g) {
    const auto& sheet = e.fraImgEff;
    if (!sheet) return;
    // A sheet that reports no frames counts as one, which keeps the modulo below from dividing by
    // zero.
    const int frames = sheet->nFrame > 0 ? sheet->nFrame : 1;
    for (const auto& p : e.VecSubEff) {
        if (p) sheet->drawFrame(p->f % frames, p->x, p->y, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

void loadDust(Effect_Skill& e) { e.fraImgEff = strip(SHEET_FIGHTER_DUST); }

// ---- levels 1 and 2, and the agent's copy ----

EffectThen setUpJab(Effect_Skill& e) {
    // Leaves room for two punches, at ticks 0 and 5, before the end at tick 8.
    e.fRemove = 8;
    return EffectThen::Frame;
}

void stepJab(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    const bool agent = e.typeEffect == EFF_AGENT_SLATE_1;
    if (t && t->hOne > 0 && e.f % 5 == 0) {
        // Serves both as the knock strength and as the sub-kind of the fist impact: 2 for the
        // second level, 0 otherwise.
        int level = 0;
        if (e.typeEffect == EFF_FIGHTER_S1_L2) {
            level = 2;
            if (valid(t)) impact(e, END_NAVIGATOR_3, 0, {t->x, t->y - t->hOne / 2});
        }
        knock(e, level, t);
        if (valid(a)) {
            sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
            // The fist goes the way the attacker's body faces.
            const int reach = a->Dir != 0 ? 28 : -28;
            // Two thirds of hOne above the feet, raised by the attacker's lift. With y = 200, dy =
            // 0 and hOne = 50 the integer division gives 16 * 2 = 32, so 168, and the fist lands
            // at 178.
            const int shoulder = a->y - a->dy - (a->hOne / 3) * 2;
            if (agent) {
                impactFacing(e, END_AGENT_SLATE_1, 0, {a->x + reach - 8 * e.am_duong, shoulder + 5}, a->Dir);
                impact(e, END_SWORDMAN_3, 0, chestPoint(*t));
            } else {
                const Spot fist{a->x + reach, shoulder + 10};
                impact(e, END_FIGHTER_6, level, fist);
                impact(e, END_EFFECT_SKILL_1, 0, fist);
            }
        }
    }
    if (e.f >= e.fRemove) {
        // The agent's copy strikes the chest once more as it ends, after the hits of ticks 0 and
        // 5.
        if (agent && valid(a) && t) impact(e, END_SWORDMAN_3, 0, chestPoint(*t));
        e.removeEff();
    }
}

// ---- the older, slower level 3 ----

EffectThen setUpOldCombo(Effect_Skill& e) {
    // One tick more than the last beat in kOldCombo, so the finish at 32 is played before the
    // effect is removed.
    e.fRemove = 33;
    return EffectThen::Frame;
}

void oldGong(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_FIGHTER_GONG);
    impactTimed(e, END_GONG_DAM, 0, behind(e), 450);
}
// Like finalBlow, but without the particles and with its own closing impact at the hand.
void oldFinish(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
    hitShake(e);
    knock(e, 2, target(e));
    onTargetHit(e, END_NAVIGATOR_3, 0);
    atHand(e, END_FIGHTER_S1_FINAL, 2);
}

// Each entry pairs a tick with the action played on it: four lifting blows five ticks apart, the
// gong, then a pause before the finish. A beat placed at fRemove or later would come too late.
constexpr Beat kOldCombo[] = {
    {0, &liftingBlow}, {5, &liftingBlow}, {10, &liftingBlow}, {15, &liftingBlow}, {20, &oldGong}, {32, &oldFinish},
};

void stepOldCombo(Effect_Skill& e) {
    playBeats(e, kOldCombo);
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- levels 3 to 5 ----

EffectThen setUpShortCombo(Effect_Skill& e) {
    // Level 3 has a single final blow at tick 15; levels 4 and 5 have two, at 13 and 17, and need
    // the longer run.
    e.fRemove = e.typeEffect == EFF_FIGHTER_S1_L3 ? 16 : 20;
    faceAsAttacker(e);
    // Only level 5 of this group has dust, so the others need no sheet and have no painter.
    if (e.typeEffect == EFF_FIGHTER_S1_L5) loadDust(e);
    return EffectThen::Frame;
}

void stepShortCombo(Effect_Skill& e) {
    if (e.f == 4) liftingBlow(e);
    if (e.f == 5) {
        sound(e, Sound_Key::SOUND_EFF_FIGHTER_GONG);
        impactTimed(e, END_LINE_IN, 0, behind(e), 150);
    }
    const bool dusty = e.typeEffect == EFF_FIGHTER_S1_L5;
    if (dusty) dustStep(e);
    if (e.typeEffect == EFF_FIGHTER_S1_L3) {
        if (e.f == 15) {
            finalBlow(e);
            atHand(e, END_FIGHTER_6, 2);
            atHand(e, END_FIGHTER_S1_FINAL, 0);
        }
    } else if (e.f == 13 || e.f == 17) {
        finalBlow(e);
        atHand(e, END_FIGHTER_6, 2);
        // The first blow uses the same sub-kind at both levels; only the second one differs, 9
        // with dust and 6 without.
        const int sub = e.f == 13 ? 7 : (dusty ? 9 : 6);
        atHand(e, END_FIGHTER_S1_FINAL, sub);
    }
    // Level 5 outlives tick 20 while grains from its last ticks are still in the air; level 4 ends
    // at once.
    if (e.f >= e.fRemove && (!dusty || e.VecSubEff.size() == 0)) e.removeEff();
}

// ---- levels 6 and 7 ----

EffectThen setUpGongCombo(Effect_Skill& e) {
    // Level 6 must reach tick 14, where its last hand impact is posted, so 15 is the shortest run
    // that plays the whole script.
    e.fRemove = e.typeEffect == EFF_FIGHTER_S1_L6 ? 15 : 21;
    faceAsAttacker(e);
    loadDust(e);
    return EffectThen::Frame;
}

void stepGongCombo(Effect_Skill& e) {
    // Checked first, so nothing is posted on the closing tick. In low graphics no dust exists and
    // the effect ends exactly at fRemove.
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) {
        e.removeEff();
        return;
    }
    const bool seventh = e.typeEffect == EFF_FIGHTER_S1_L7;
    // Level 7 sounds its gong on the very first step, level 6 one tick later.
    if (e.f == (seventh ? 0 : 1)) {
        sound(e, Sound_Key::SOUND_EFF_FIGHTER_GONG);
        impactTimed(e, END_GONG_DAM, seventh ? 1 : 0, behind(e), 450);
    }
    if (e.f == 10) {
        sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
        hitShake(e);
        knock(e, 2, target(e));
        onTargetHit(e, END_NAVIGATOR_3, 0);
        onTargetHit(e, END_PARTICAL_VL, 5);
        atHand(e, END_FIGHTER_S1_FINAL, 5);
        if (const auto a = attacker(e)) {
            impact(e, seventh ? END_FIGHTER_S1_L7 : END_FIGHTER_S1_S4, 3,
                   {a->x + 20 * e.am_duong, a->y - a->hOne / 2 + 2});
        }
    }
    if (e.f == 14) atHand(e, END_FIGHTER_S1_FINAL, 6);
    // Runs on every tick that gets here, also past fRemove, because the end waits for the grains
    // this call ages out.
    dustStep(e);
}

// The fighter's first skill at every level: the blow on the main target, and the agent's
// copy of it.
void registerFighterBlowRows(EffectRegistry& registry) {
    // Id, label, set-up, step and painter; a null painter means the row draws nothing itself. A
    // new level that reuses a step must also be handled in that step's typeEffect tests.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_FIGHTER_S1_L1, "EFF_FIGHTER_S1_L1", &setUpJab, &capped<stepJab>, nullptr},
        {EFF_FIGHTER_S1_L2, "EFF_FIGHTER_S1_L2", &setUpJab, &capped<stepJab>, nullptr},
        {EFF_AGENT_SLATE_1, "EFF_AGENT_SLATE_1", &setUpJab, &capped<stepJab>, nullptr},
        {EFF_FIGHTER_S1_L3_OLD, "EFF_FIGHTER_S1_L3_OLD", &setUpOldCombo, &capped<stepOldCombo>, nullptr},
        {EFF_FIGHTER_S1_L3, "EFF_FIGHTER_S1_L3", &setUpShortCombo, &capped<stepShortCombo>, nullptr},
        {EFF_FIGHTER_S1_L4, "EFF_FIGHTER_S1_L4", &setUpShortCombo, &capped<stepShortCombo>, nullptr},
        {EFF_FIGHTER_S1_L5, "EFF_FIGHTER_S1_L5", &setUpShortCombo, &capped<stepShortCombo>, &paintDust},
        {EFF_FIGHTER_S1_L6, "EFF_FIGHTER_S1_L6", &setUpGongCombo, &capped<stepGongCombo>, &paintDust},
        {EFF_FIGHTER_S1_L7, "EFF_FIGHTER_S1_L7", &setUpGongCombo, &capped<stepGongCombo>, &paintDust},
    };
    // Stops the build when the check on the rows fails, before a wrong table can be registered.
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerFighterBlowRows);
