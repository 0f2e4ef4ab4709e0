/*
 * Runs the swordman's cuts, launches, sword waves and dashes as rows of set-up, step and paint
 * functions, one row for each effect id. A set-up fixes fRemove, the sheets and the speeds; the
 * step compares the tick count with fixed ticks to trigger sounds, knocks and impacts, and calls
 * removeEff at the end; the paint reads what the step left behind. Tornadoes live in VecEff and
 * sword waves in VecSubEff, while giatocFly carries the lift speed from one tick to the next.
 * Steps also move the attacker and target directly, so their endings have to undo what they did to
 * the attacker.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// Goes into vMax for levels 6 and 7, so their tornado is timed with it too, not with
// kTornadoSpeed.
constexpr int kWaveSpeed = 18;

constexpr int kTornadoSpeed = 12;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;

bool pairValid(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }
// Leaves dy out, so it suits the cuts of levels 1 and 2, which don't lift the target.
Spot middleOf(const MainObject& t) { return {t.x, t.y - t.hOne / 2}; }

// A point on the blade: n px ahead, k px below the attacker's middle. The first levels
// take it from the effect's x and leave the attacker's hop out.
Spot blade(const Effect_Skill& e, const MainObject& a, int n, int k) {
    const bool early = e.typeEffect == EFF_SWORDMAN_S1_L1 || e.typeEffect == EFF_SWORDMAN_S1_L2;
    if (early) return {e.x + n * facing(e), a.y - a.hOne / 2 + k};
    return {a.x + n * facing(e), a.y - a.dy - a.hOne / 2 + k};
}
void atBlade(const Effect_Skill& e, int kind, int sub, int n, int k) {
    if (const auto a = attacker(e); valid(a)) impact(e, kind, sub, blade(e, *a, n, k));
}
void atChest(const Effect_Skill& e, int kind) {
    if (const auto t = target(e); valid(t)) impact(e, kind, 0, chestPoint(*t));
}

void slash(Effect_Skill& e, int level, int kind) {
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    const auto t = target(e);
    knock(e, level, t);
    if (valid(t)) {
        impact(e, kind, 0, middleOf(*t));
        impact(e, END_EFFECT_SKILL_1, 0, middleOf(*t));
    }
}

// ---- levels 1 and 2 ----

EffectThen setUpCuts(Effect_Skill& e) {
    // The length also decides the number of cuts: level 1 ends at 12 and so doesn't reach the
    // third cut at 15.
    e.fRemove = e.typeEffect == EFF_SWORDMAN_S1_L2 ? 15 : 12;
    return EffectThen::Frame;
}

void stepCuts(Effect_Skill& e) {
    if (e.f == 5) {
        slash(e, 0, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
    }
    if (e.f == 10) {
        slash(e, 0, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 2, 30, 5);
    }
    if (e.f == 15) {
        slash(e, 1, END_SWORDMAN_7);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
    }
    // Tested last because level 2's third cut falls on its final tick, 15; an earlier test would
    // lose that cut.
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- the launch: the target lifted, the attacker hanging beside it, a tornado ----

// Ticks a tornado stays after arriving, and whether it rises from the target's feet then.
int tornadoStay(int id) {
    switch (id) {
        case EFF_SWORDMAN_S1_L3: return 5;
        case EFF_SWORDMAN_S1_L3_OLD: return 10;
        default: return 7;
    }
}
bool waves(int id) { return id == EFF_SWORDMAN_S1_L6 || id == EFF_SWORDMAN_S1_L7; }
bool tornadoRises(int id) { return id == EFF_SWORDMAN_S1_L4 || id == EFF_SWORDMAN_S1_L5 || waves(id); }

void addTornado(Effect_Skill& e) {
    const auto t = target(e);
    if (!t) return;
    // create_Speed supplies the velocity and fRe, the arrival tick that stepTornadoes counts from.
    // vMax and the effect's y have to be set before this.
    const auto way = e.create_Speed(t->x - e.x, t->y - e.y, std::make_shared<Point_Focus>(), e.x, e.y, t->x, t->y);
    addParticle(e.VecEff, e.x, e.y, way->vx, way->vy, way->fRe);
}

void stepTornadoes(Effect_Skill& e) {
    const auto t = target(e);
    const int stay = tornadoStay(e.typeEffect);
    walk(e.VecEff, [&](Point& p) {
        p.update();
        // One tick past arrival the tornado stops travelling and snaps to the target, if there
        // still is one. With fRe 6 at level 4 that is tick 7, and the stay of 7 runs out at tick
        // 14.
        if (p.f == p.fRe + 1) {
            p.vx = 0;
            p.vy = tornadoRises(e.typeEffect) ? -4 : 0;
            // The wave levels' tornado already stands on the target's feet.
            if (t && !waves(e.typeEffect)) {
                p.x = t->x;
                p.y = t->y;
            }
        }
        return p.f > p.fRe + stay;
    });
}

void liftTick(Effect_Skill& e) {
    if (const auto t = target(e)) t->dy += e.giatocFly;
    e.giatocFly -= 2;
}

// The target held high, the attacker hanging beside it at its height.
void airHold(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    knock(e, -1, t);
    if (a) {
        // Clears the slide speed that launch gave the attacker; both callers start the hold at
        // first + 6, right after the lift.
        a->vx = 0;
        e.offsetAttacker(a->dx, 40);
        if (t) a->y = t->y;
    }
    if (t) t->dy = 45;
    e.giatocFly = 0;
}

// The launch over ticks first..first+5, the slide toward the target on the fourth.
void launch(Effect_Skill& e, int first) {
    if (e.f == first) {
        // Falls by 2 a tick, so the six lift ticks add 12 + 10 + 8 + 6 + 4 + 2 = 42 to the
        // target's dy, just short of the 45 that airHold then pins it to.
        e.giatocFly = 12;
        liftTick(e);
    } else if (e.f > first && e.f <= first + 5) {
        liftTick(e);
        knock(e, -1, target(e));
    }
    if (e.f == first + 3) {
        const auto a = attacker(e);
        const auto t = target(e);
        // A quarter of the way to a point 10 px short of the target: attacker at 100, target at
        // 150, facing right gives (150 - 10 - 100) / 4 = 10.
        if (a && t) a->vx = (t->x - 10 * facing(e) - a->x) / 4;
    }
}

// True once the time is up or either fighter is no longer valid. The attacker's speed and offset
// are reset first, or it would stay hanging in the air. Callers must return on true, as the effect
// is already removed.
bool endLaunch(Effect_Skill& e) {
    if (e.f < e.fRemove && pairValid(e)) return false;
    if (const auto a = attacker(e); valid(a)) {
        a->vx = 0;
        e.offsetAttacker(a->dx, 0);
    }
    e.removeEff();
    return true;
}

EffectThen setUpLaunch(Effect_Skill& e) {
    const int id = e.typeEffect;
    e.fRemove = id == EFF_SWORDMAN_S1_L3_OLD ? 50 : id == EFF_SWORDMAN_S1_L3 ? 16 : 18;
    e.vMax = kTornadoSpeed;
    e.fraImgEff = strip(id == EFF_SWORDMAN_S1_L5 ? SHEET_TORNADO_SKY : SHEET_TORNADO);
    // The tornado starts from the effect's point, so that point is brought down to the attacker's
    // y.
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void stepShortLaunch(Effect_Skill& e) {
    if (endLaunch(e)) return;
    // Runs ahead of the cut-off at 14, so the tornado plays on after the hold and the hits are
    // over.
    stepTornadoes(e);
    if (e.f > 14) return;
    launch(e, 1);
    if (e.f >= 7) airHold(e);
    if (e.f == 8 || e.f == 12) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        knock(e, 1, target(e));
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_PARTICAL_VL, 2, 20, -5);
        if (e.typeEffect == EFF_SWORDMAN_S1_L5) {
            atBlade(e, END_SWORDMAN_S1_L5, 0, 20, 0);
        } else {
            atBlade(e, END_SWORDMAN_5, e.typeEffect == EFF_SWORDMAN_S1_L4 ? -1 : 1, 20, -5);
        }
    }
    if (e.f == 1) addTornado(e);
}

// Two ground cuts at 5 and 10, the launch from 21 with its tornado at 22, the hold from 27, then
// three cuts in the air at 37, 42 and 47. The air cuts make no knock of their own, since airHold
// knocks on each tick.
void stepOldLaunch(Effect_Skill& e) {
    if (endLaunch(e)) return;
    stepTornadoes(e);
    launch(e, 21);
    if (e.f >= 27) airHold(e);
    const auto a = attacker(e);
    if (e.f == 5 || e.f == 37) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        if (e.f == 5) knock(e, 0, target(e));
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
    }
    if (e.f == 10 || e.f == 42) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        if (e.f == 10) knock(e, 0, target(e));
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 2, 30, 5);
    }
    if (e.f == 47) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        atChest(e, END_SWORDMAN_7);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
    }
    if (e.f == 12 && a) impactTimed(e, END_LINE_IN, 0, {a->x, a->y - a->hOne / 2}, 300);
    if (e.f == 22) {
        sound(e, Sound_Key::SOUND_EFF_SWORDMAN_GONG);
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        knock(e, 0, target(e));
        atChest(e, END_SWORDMAN_7);
        if (a) impact(e, END_SWORDMAN_5, 1, {e.x + 20 * facing(e), a->y - a->dy - a->hOne / 2 - 5});
        addTornado(e);
    }
}

// A tornado grows out of the ground over its first ticks: the bottom rows of its frame.
// Level 7 grows it by its frame count and draws it at the effect's point.
void paintTornadoes(Effect_Skill& e, mGraphics& g) {
    const auto& sheet = e.fraImgEff;
    if (!sheet || !sheet->imgFrame) return;
    const int fh = sheet->frameHeight;
    const int frames = std::max(1, sheet->nFrame);
    const bool seventh = e.typeEffect == EFF_SWORDMAN_S1_L7;
    const int growth = seventh ? frames : 3;
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        const int k = p->f % frames;
        // With growth 3 and a frame 60 high, ticks 0, 1 and 2 show 20, 40 and 60 rows. The source
        // starts h rows above the end of frame k and the drawing is anchored at its bottom, so the
        // tornado's foot stays put while it grows.
        const int h = std::min(fh, p->f * fh / growth + fh / growth);
        const int px = seventh ? e.x : p->x;
        const int py = seventh ? e.y : p->y;
        g.drawRegion(sheet->imgFrame, 0, fh * (k + 1) - h, sheet->frameWidth, h, 0, static_cast<float>(px),
                     static_cast<float>(py), kBottom);
    }
}

// ---- levels 6 and 7: the launch with two sword waves ----

EffectThen setUpWaves(Effect_Skill& e) {
    const bool seventh = e.typeEffect == EFF_SWORDMAN_S1_L7;
    e.fRemove = seventh ? 32 : 20;
    e.vMax = kWaveSpeed;
    const auto a = attacker(e);
    // Must come before the loop below, which measures the waves' height from the effect's y.
    if (a) e.y = a->y;
    if (seventh) {
        e.fraImgEff = rows(SHEET_TORNADO_VIOLET, 3);
        e.fraImgSub2Eff = rows(SHEET_SWORD_WAVE_GOLD, 7);
        e.numNextFrame = 3;
    } else {
        e.fraImgEff = strip(SHEET_TORNADO_SEA);
        e.fraImgSub2Eff = rows(SHEET_SWORD_WAVE, 3);
    }
    const int top = a ? a->hOne : 0;
    // The order matters: the first entry, 5 px higher than the second, is the wave that stepWaves
    // sends off first.
    for (const int rise : {20, 15}) {
        const int wy = e.y - top - rise;
        const auto way = e.create_Speed(30 * e.am_duong, 0, std::make_shared<Point_Focus>(), e.x, wy, e.toX, e.toY);
        addParticle(e.VecSubEff, e.x, wy, way->vx, way->vy, way->fRe);
    }
    return EffectThen::Frame;
}

void stepWaves(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= e.fRemove || !pairValid(e)) {
        if (valid(a)) {
            a->vx = 0;
            e.offsetAttacker(a->dx, 0);
            show(e);
        }
        e.removeEff();
        return;
    }
    stepTornadoes(e);
    if (e.f <= 14) {
        if (e.f == 1) {
            // The same lift as in launch, but without the slide toward the target.
            e.giatocFly = 12;
            liftTick(e);
        } else if (e.f >= 2 && e.f <= 6) {
            liftTick(e);
            knock(e, -1, target(e));
        } else if (e.f >= 7) {
            airHold(e);
        }
        if (e.f == 8 || e.f == 12) {
            sound(e, Sound_Key::SOUND_EFF_CHEM);
            hitShake(e);
            knock(e, 1, target(e));
            atChest(e, END_SWORDMAN_3);
            atBlade(e, END_PARTICAL_VL, 2, 20, -5);
        }
        const auto t = target(e);
        if (e.f == 1 && t && a) {
            // The speed and arrival time come from the height difference alone, with no sideways
            // part, and the particle starts at the target instead of the effect's point.
            const auto way = e.create_Speed(0, t->y - e.y, std::make_shared<Point_Focus>(), e.x, e.y, t->x, t->y);
            addParticle(e.VecEff, t->x, t->y, way->vx, way->vy, way->fRe);
            const int kind = e.typeEffect == EFF_SWORDMAN_S1_L7 ? END_SWORDMAN_XOAY_GIO : END_SWORDMAN_XOAY_NUOC;
            impact(e, kind, 0, {a->x - 5 * facing(e), a->y + 22});
        }
    }
    // The second wave sets off four ticks after the first.
    for (int i = 0; i < e.VecSubEff.size() && i < 2; ++i) {
        const auto& w = e.VecSubEff.elementAt(i);
        // Wave 0 moves from tick 9 and wave 1 from tick 13. At level 6, which ends at 20, that
        // gives them 11 and 7 moves. VecSubEff isn't passed to walk, so this loop is what advances
        // them.
        if (w && e.f > 8 + 4 * i) {
            w->x += w->vx;
            w->y += w->vy;
        }
    }
}

void paintWaves(Effect_Skill& e, mGraphics& g) {
    paintTornadoes(e, g);
    const auto& sheet = e.fraImgSub2Eff;
    if (!sheet) return;
    const bool seventh = e.typeEffect == EFF_SWORDMAN_S1_L7;
    const int right = e.Dir == MainObject::DIR_RIGHT;
    for (int i = 0; i < e.VecSubEff.size() && i < 2; ++i) {
        const auto& w = e.VecSubEff.elementAt(i);
        if (!w) continue;
        if (seventh) {
            // Both waves show from tick 9 here, the second standing still until 13, whereas level
            // 6 hides each one until it moves. The two sheets take opposite flip values for the
            // same direction.
            if (e.f > 8) sheet->drawFrame((e.f - 8) / 3 % 7, w->x, w->y + 5, right ? 0 : 2, kCentre, g);
        } else if (e.f > 8 + 4 * i) {
            sheet->drawFrame(e.f % 3, w->x, w->y, right ? 2 : 0, kCentre, g);
        }
    }
}

// ---- the sword dashes ----

void aimAtTarget(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = t->y - t->hOne / 2;
    }
}

EffectThen setUpDash(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DASH);
    aimAtTarget(e);
    const auto a = attacker(e);
    const auto t = target(e);
    const int d = a && t ? std::abs(a->x - t->x) : 0;
    int speed = 0;
    // Far targets get a fixed time, near ones a fixed speed. A distance of 124 gives 5 ticks of 20
    // px, and 44 gives 4 ticks of 5 px; both leave 24. From 25 to 28 the division yields 0 ticks,
    // so the dash ends on its first step.
    if (d > 50) {
        e.fRemove = 5;
        speed = (d - 24) / 5;
    } else if (d > 24) {
        speed = 5;
        e.fRemove = (d - 24) / 5;
    } else {
        e.fRemove = 1;
    }
    // It stops about 24 px before the target.
    e.xplus = -20 * facing(e);
    e.vx = speed * facing(e);
    return EffectThen::Frame;
}

void stepDash(Effect_Skill& e) {
    const auto a = attacker(e);
    if (valid(a)) {
        hide(e);
        a->Action = MainObject::AC_FIRE;
        // Set again on each tick so that the hidden attacker travels at the dash's speed and
        // reappears where it ends.
        a->vx = e.vx;
    }
    if (e.f < e.fRemove) return;
    if (valid(a)) {
        show(e);
        a->Action = MainObject::AC_STAND;
        // Its own movement would carry on at the dash speed.
        a->vx = 0;
    }
    impact(e, END_SWORDMAN_1, 0, {e.x - 20 * facing(e), e.y});
    impact(e, END_SWORDMAN_2, 0, {e.toX, e.toY + 25});
    e.removeEff();
}

void paintDash(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    e.fraImgEff->drawFrame(e.f % std::max(1, e.fraImgEff->nFrame), e.x, e.y, e.Dir, kCentre, g);
}

EffectThen setUpVanish(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DASH);
    e.fraImgSubEff = strip(SHEET_TELEPORT_GROUND);
    e.fRemove = 7;
    aimAtTarget(e);
    if (attacker(e)) {
        hide(e);
        holdPose(e);
    }
    // Needs aimAtTarget to have run, and makes the arrival point 30 px short of the target.
    e.toX -= 30 * facing(e);
    return EffectThen::Frame;
}

void stepVanish(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f < 2) e.xplus = 3 * e.f - 3;
    if (e.f == 4) {
        // Sent before the jump below overwrites x and y, which are the starting point of the move.
        // 47 / 2 is 23 in whole numbers.
        if (valid(a) && a == GameScreenState::player) e.sendMove(e.x, e.toX, e.y, e.toY + 47 / 2);
        e.xplus = 0;
        e.x = e.toX;
        e.y = e.toY;
    }
    if (e.f > 5) e.xplus = 18 - 3 * e.f;
    if (e.f < e.fRemove) return;
    if (valid(a)) show(e);
    if (const auto t = target(e); valid(t)) impact(e, END_SWORDMAN_2, 0, {t->x, t->y + 25});
    impact(e, END_SWORDMAN_1, 0, {e.x + 10 * facing(e), e.y - 25});
    // The end gives the held pose back.
    e.removeEff();
}

void paintVanish(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 2 && e.f <= 5) {
        // Frames run 0, 1, 1, 0 over ticks 2 to 5. The added 1 after tick 3 reverses the order, so
        // the strip plays forward at the old place and backward at the new one.
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrame((e.f > 3 ? e.f + 1 : e.f) % 2, e.x + e.xplus, e.y, 0, kCentre, g);
    } else if (e.fraImgEff) {
        e.fraImgEff->drawFrame(e.f % std::max(1, e.fraImgEff->nFrame), e.x + e.xplus, e.y, e.Dir, kCentre, g);
    }
}

// The swordman's first skill: the cuts, the launch into the air with its tornado, and the
// sword dashes.
void registerSwordmanCutRows(EffectRegistry& registry) {
    // The cuts have no paint function because they show themselves through impacts alone. A new id
    // also needs its case in the helpers that branch on typeEffect, such as tornadoStay and
    // tornadoRises.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_SWORDMAN_S1_L2, "EFF_SWORDMAN_S1_L2", &setUpCuts, &capped<stepCuts>, nullptr},
        {EFF_SWORDMAN_S1_L1, "EFF_SWORDMAN_S1_L1", &setUpCuts, &capped<stepCuts>, nullptr},
        {EFF_SWORDMAN_S1_L3, "EFF_SWORDMAN_S1_L3", &setUpLaunch, &capped<stepShortLaunch>, &paintTornadoes},
        {EFF_SWORDMAN_1, "EFF_SWORDMAN_1", &setUpDash, &capped<stepDash>, &paintDash},
        {EFF_SERGEANT_2, "EFF_SERGEANT_2", &setUpVanish, &capped<stepVanish>, &paintVanish},
        {EFF_SWORDMAN_S1_L3_OLD, "EFF_SWORDMAN_S1_L3_OLD", &setUpLaunch, &capped<stepOldLaunch>, &paintTornadoes},
        {EFF_SWORDMAN_S1_L4, "EFF_SWORDMAN_S1_L4", &setUpLaunch, &capped<stepShortLaunch>, &paintTornadoes},
        {EFF_SWORDMAN_S1_L5, "EFF_SWORDMAN_S1_L5", &setUpLaunch, &capped<stepShortLaunch>, &paintTornadoes},
        {EFF_SWORDMAN_S1_L6, "EFF_SWORDMAN_S1_L6", &setUpWaves, &capped<stepWaves>, &paintWaves},
        {EFF_SWORDMAN_S1_L7, "EFF_SWORDMAN_S1_L7", &setUpWaves, &capped<stepWaves>, &paintWaves},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// Has to stay in this source file, as the function it names sits in the unnamed namespace.
SKILL_EFFECT_ROWS(registerSwordmanCutRows);
