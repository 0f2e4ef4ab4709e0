/*
 * Plays the fighter's second skill: a straight charge at levels 1 and 2, and from level 3 a leap
 * past the target followed by a dash back. The set-up places the attacker beside the target, then
 * the step functions move it by tick, setting vx for a dash and shifting x for the leap. VecEff
 * holds the after-images and VecSubEff the ground trail, which the painters draw. While the own
 * player leaps, position reports are held, and they resume once the dash has stopped.
 */
#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// Impact kinds.

// An after-image lives while its age is at most 5, a trail point while at most 4.
constexpr int kAfterImageLife = 6;
constexpr int kTrailLife = 5;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// The null test matters: without it a missing attacker would equal a missing player and pass as
// local.
bool isLocal(const std::shared_ptr<MainObject>& a) { return a && a == GameScreenState::player; }

// For an attacker at (100, 200) with hOne 50 and s = -1 this gives (80, 177).
Spot fistPoint(const MainObject& a, int s) { return {a.x + 20 * s, a.y - a.hOne / 2 + 2}; }
Spot blowPoint(const MainObject& a, int s) { return {a.x + 10 * s, a.y - a.hOne / 2 + 2}; }
// Somewhere over the lower three quarters of the target: with hOne 50 the height range is 12 * 3 =
// 36 px from the feet.
Spot randomOn(const MainObject& t) {
    const int px = t.x + CRes::random_Am_0(15);
    return {px, t.y - CRes::random(0, (t.hOne / 4) * 3)};
}

void atFist(const Effect_Skill& e, int kind, int sub) {
    if (const auto a = attacker(e)) impact(e, kind, sub, fistPoint(*a, facing(e)));
}
// Sets only vx, not the position, so the caller has to zero it when the dash is over. Speed 3 with
// vMax 4 facing left gives -12.
void dash(const Effect_Skill& e, int speed) {
    if (const auto a = attacker(e)) a->vx = speed * a->vMax * facing(e);
}
// Placed half a tick's movement behind the attacker, so it has to follow dash in the same step:
// with vx = 12 the image stands 6 px back.
void afterImage(Effect_Skill& e) {
    if (const auto a = attacker(e)) addParticle(e.VecEff, a->x - a->vx / 2, a->y, 0, 0, kAfterImageLife);
}
// The leap past the target: the attacker lands D px on and both turn round.
void jump(Effect_Skill& e, int distance) {
    const auto a = attacker(e);
    if (!a) return;
    a->x += distance * facing(e);
    // The effect's point moves along, because the painters draw the reappearance at e.x.
    e.x = a->x;
    e.Dir = static_cast<int8_t>(e.Dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
    a->Dir = a->Dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
}
// Hidden, and the own player silent, on the window's ticks; seen on the others.
void hideWindow(Effect_Skill& e, int first, int last) {
    // Called on every tick, since it also shows the attacker again. Leaving the window does not
    // resume the reports; that waits for reportAgain after the dash.
    if (e.f >= first && e.f <= last) {
        hide(e);
        if (isLocal(attacker(e))) e.holdMoveReports();
    } else {
        show(e);
    }
}
void reportAgain(const Effect_Skill& e) {
    // If the effect ends before this tick is reached, the bit noted by holdMoveReports still turns
    // the reports on again.
    if (isLocal(attacker(e))) Player::isSendMove = true;
}

void loadSheets(Effect_Skill& e, bool leap, bool trail) {
    e.fraImgEff = strip(SHEET_CHARGE_FIST);
    e.fraImgSubEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    if (leap) e.fraImgSub2Eff = strip(SHEET_TELEPORT_GROUND);
    if (trail) e.fraImgSub3Eff = strip(SHEET_CHARGE_TRAIL);
}
// Puts the attacker `gap` px before the target on its own side.
void besideTarget(const Effect_Skill& e, int gap) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (!valid(a) || !valid(t)) return;
    // Only the attacker moves; e.x and e.y keep the old place, where the painters draw the
    // vanishing.
    a->x = t->x - gap * facing(e);
    a->y = t->y;
}
void holdCamera(const Effect_Skill& e, bool held) {
    // The camera flag is shared by the whole screen, so only the own player's effect may set it.
    if (isLocal(attacker(e))) GameScreen::isMoveCamEff = held;
}

void drawFist(Effect_Skill& e, const MainObject& a, mGraphics& g) {
    draw(e.fraImgEff, 2, a.x + 16 * facing(e), a.y - a.hOne / 2 + 2, e.Dir, kCentre, g);
}
void drawAfterImages(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        // Half the age picks the frame, so each picture stays for two ticks: ages 0 to 5 show
        // frames 0, 0, 1, 1, 2, 2.
        if (p) draw(e.fraImgSubEff, p->f / 2, p->x, p->y, e.Dir, kBottom, g);
    }
}

// ---- levels 1 and 2: the straight charge ----

EffectThen setUpCharge(Effect_Skill& e) {
    holdCamera(e, true);
    e.fRemove = 11;
    // The gap is 7 ticks times 3 times vMax, the way level 1 runs: with vMax 4 it is 84 px,
    // covered at 12 px a tick. Changing the dash length or speed means changing this factor too.
    if (const auto a = attacker(e)) besideTarget(e, 21 * a->vMax);
    loadSheets(e, false, false);
    return EffectThen::Frame;
}

void endCharge(Effect_Skill& e) {
    // Taken before removeEff, so the test below does not depend on what the ended effect still
    // holds.
    const auto a = attacker(e);
    e.removeEff();
    if (isLocal(a)) GameScreen::isMoveCamEff = false;
}

void stepChargeL1(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= e.fRemove || !valid(a)) {
        endCharge(e);
        return;
    }
    // Seven ticks at three times its speed cover the gap the set-up left.
    if (e.f < 7) {
        dash(e, 3);
        return;
    }
    // Repeated on each tick after the dash, so the attacker stands still until the end.
    a->vx = 0;
    // The blow lands once, on the first tick after the dash; the remaining ticks only show the
    // fist.
    if (e.f != 7) return;
    const auto t = target(e);
    knock(e, 1, t);
    if (t) impact(e, END_CHEF_1, 0, randomOn(*t));
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    if (t) impact(e, END_EFFECT_SKILL_1, 0, randomOn(*t));
    atFist(e, END_FIGHTER_2, 0);
}

void stepChargeL2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= e.fRemove || !valid(a)) {
        endCharge(e);
        return;
    }
    // One dash tick fewer than level 1 with the same starting gap, so with vMax 4 the attacker
    // stops 12 px short of the target.
    if (e.f < 6) {
        dash(e, 3);
        // Leaves three images, at ticks 1, 3 and 5.
        if (e.f % 2 == 1) afterImage(e);
    } else {
        a->vx = 0;
    }
    // Runs after the dash too, so the images fade while the attacker stands and strikes.
    stepParticles(e.VecEff);
    if (e.f != 6) return;
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    const auto t = target(e);
    knock(e, 2, t);
    if (t) impact(e, END_NAVIGATOR_3, 0, {t->x, t->y - a->hOne / 2});
    atFist(e, END_FIGHTER_2, 0);
}

void paintChargeL1(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    // Tick 0 draws at the effect's point, where the attacker stood before the set-up moved it, and
    // tick 1 at its new place. The point lies at the attacker's middle, so half of hOne is added
    // to reach the feet.
    if (e.f == 0) draw(e.fraImgSubEff, 0, e.x, e.y + a->hOne / 2, e.Dir, kBottom, g);
    if (e.f == 1) draw(e.fraImgSubEff, 1, a->x, a->y, e.Dir, kBottom, g);
    if (e.f >= 7) drawFist(e, *a, g);
}

void paintChargeL2(Effect_Skill& e, mGraphics& g) {
    if (const auto a = attacker(e)) {
        if (e.f == 0) draw(e.fraImgSubEff, 0, e.x, e.y + a->hOne / 2, e.Dir, kBottom, g);
        if (e.f > 4) drawFist(e, *a, g);
    }
    // Outside the attacker test, so images already left behind are still drawn when it is gone.
    drawAfterImages(e, g);
}

// ---- the older level 3: a lift, the leap past, the dash back ----

EffectThen setUpOldLeap(Effect_Skill& e) {
    holdCamera(e, true);
    besideTarget(e, 30);
    impactTimed(e, END_LINE_IN, 0, {e.x - 15 * facing(e), e.y}, 300);
    loadSheets(e, true, false);
    e.fRemove = 34;
    return EffectThen::Frame;
}

// The timeline is: lift and vanish at 12, leap at 16, visible again from 21 and dashing until 26,
// standing from 27, last blow at 29, end at 34.
void stepOldLeap(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= e.fRemove || !valid(a)) {
        e.removeEff();
        holdCamera(e, true);
        return;
    }
    hideWindow(e, 12, 20);
    if (e.f == 12) {
        lift(e, target(e), -10);
        atFist(e, END_FIGHTER_2, 0);
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    }
    // Starting 30 px before the target, a leap of 220 lands 190 px beyond it if the target has not
    // moved. It falls inside the hidden window, so the jump in position is not seen.
    if (e.f == 16) jump(e, 220);
    if (e.f == 29) {
        hitShake(e);
        const auto t = target(e);
        knock(e, 2, t);
        if (valid(t)) impact(e, END_NAVIGATOR_3, 0, {t->x, t->y - t->hOne / 2});
        atFist(e, END_FIGHTER_2, 0);
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    }
    // Up to here the attacker is waiting or hidden and no image exists yet, so there is nothing to
    // move or age.
    if (e.f <= 20) return;
    if (e.f <= 26) {
        dash(e, 4);
        if (e.f % 2 == 0) afterImage(e);
    } else {
        a->vx = 0;
        // The leap and the dash are over, so the own player's position may be sent again.
        reportAgain(e);
    }
    stepParticles(e.VecEff);
}

void paintOldLeap(Effect_Skill& e, mGraphics& g) {
    if (const auto a = attacker(e)) {
        if (e.f == 1) draw(e.fraImgSubEff, 0, e.x, e.y + a->hOne / 2, e.Dir, kBottom, g);
        if ((e.f >= 9 && e.f <= 11) || (e.f >= 26 && e.f <= 32)) drawFist(e, *a, g);
    }
    // The leap itself stands at the effect's point, attacker or not.
    if (e.f >= 12 && e.f <= 15) draw(e.fraImgSubEff, (e.f - 12) / 2, e.x, e.y, e.Dir, kCentre, g);
    // Tick 16 moved e.x, so these frames appear at the landing place while the ones before it
    // showed at the start. Ticks 17 to 20 give frames 0, 0, 1, 1.
    if (e.f >= 17 && e.f <= 20) draw(e.fraImgSub2Eff, (e.f - 17) / 2, e.x, e.y, e.Dir, kCentre, g);
    drawAfterImages(e, g);
}

// ---- levels 3 to 7: the short leap ----

bool leavesTrail(int id) { return id == EFF_FIGHTER_S2_L5 || id == EFF_FIGHTER_S2_L6 || id == EFF_FIGHTER_S2_L7; }
// The ids that run on past fRemove until their last trail point is gone.
bool waitsForTrail(int id) { return id == EFF_FIGHTER_S2_L5 || id == EFF_FIGHTER_S2_L7; }

// Shared by levels 3 to 7; apart from the trail sheet their differences are decided in the step,
// by id.
EffectThen setUpShortLeap(Effect_Skill& e) {
    holdCamera(e, true);
    besideTarget(e, 30);
    loadSheets(e, true, leavesTrail(e.typeEffect));
    e.fRemove = 24;
    return EffectThen::Frame;
}

// A faster form of the older leap: lift at 3, hidden from 4 to 11, leap at 7, dash from 12 to 17,
// blow at 20. The branches on id change only distances, impacts and the trail, so a moved tick
// affects every level from 3 to 7 and has to be matched in paintShortLeap.
void stepShortLeap(Effect_Skill& e) {
    const auto a = attacker(e);
    const int id = e.typeEffect;
    const bool seventh = id == EFF_FIGHTER_S2_L7;
    // At the levels that wait, trail points still alive keep the effect running after tick 24; the
    // others stop there regardless.
    const bool running = e.f < e.fRemove || (waitsForTrail(id) && e.VecSubEff.size() > 0);
    if (!valid(a) || !running) {
        e.removeEff();
        holdCamera(e, true);
        return;
    }
    hideWindow(e, 4, 11);
    const int fistSub = seventh ? 1 : 0;
    if (e.f == 3) {
        lift(e, target(e), -10);
        atFist(e, END_FIGHTER_2, fistSub);
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    }
    // From 30 px before a still target, level 7 lands 90 px beyond it and the other levels 290 px.
    if (e.f == 7) jump(e, seventh ? 120 : 320);
    if (e.f == 20) {
        hitShake(e);
        const auto t = target(e);
        knock(e, 2, t);
        if (valid(t)) {
            const Spot chest{t->x, t->y - t->hOne / 2};
            impact(e, END_NAVIGATOR_3, 0, chest);
            impact(e, END_PARTICAL_VL, id == EFF_FIGHTER_S2_L6 || seventh ? 3 : 5, chest);
        }
        atFist(e, END_FIGHTER_2, fistSub);
        // Level 3 falls through to 4 here, but the next line keeps it from posting this impact.
        const int blowSub = id == EFF_FIGHTER_S2_L4 ? 0 : id == EFF_FIGHTER_S2_L5 ? 3 : 4;
        if (id != EFF_FIGHTER_S2_L3) impact(e, END_FIGHTER_S1_S4, blowSub, blowPoint(*a, facing(e)));
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    }
    // Two ticks after the blow and two before fRemove, so the follow-up still fits into the run.
    if (e.f == 22 && (id == EFF_FIGHTER_S2_L6 || seventh)) {
        impact(e, END_RONG_TAP, seventh ? 1 : 0, blowPoint(*a, facing(e)));
    }
    if (e.f < 12) return;
    if (e.f <= 17) {
        dash(e, 4);
        if (e.f % 2 == 0) afterImage(e);
        impact(e, END_PARTICAL_DUST, 0, {a->x, a->y + 5});
        if (leavesTrail(id)) {
            // Counts at least one frame even without a sheet, so frames - 1 below never drops
            // under 0.
            const int frames = e.fraImgSub3Eff ? std::max(1, e.fraImgSub3Eff->nFrame) : 1;
            // The picture is fixed when the point is made and does not change with age: ticks 12
            // to 17 give 0, 0, 1, 1, 2, 2, held at the last frame of a shorter sheet, so a
            // two-frame sheet stays at 1.
            addParticle(e.VecSubEff, a->x, a->y + 2, 0, 0, kTrailLife)->frame = std::min((e.f - 12) / 2, frames - 1);
        }
    } else {
        a->vx = 0;
        reportAgain(e);
    }
    // Both lists are aged after the new points are added, and on every tick from 12 on, so they
    // empty themselves once the dash stops.
    stepParticles(e.VecEff);
    stepParticles(e.VecSubEff);
}

void paintShortLeap(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // The fist shows around the two strikes, the lift at tick 3 and the blow at tick 20.
    if (a && (e.f == 2 || e.f == 3 || (e.f >= 17 && e.f <= 21))) {
        // The fist rises with a lifted attacker.
        draw(e.fraImgEff, 2, a->x + 16 * facing(e), a->y - a->dy - a->hOne / 2 + 2, e.Dir, kCentre, g);
    }
    if (e.f >= 3 && e.f <= 6) draw(e.fraImgSubEff, (e.f - 3) / 2, e.x, e.y, e.Dir, kCentre, g);
    // The leap at tick 7 has moved e.x, so this is the reappearance at the landing place.
    if (e.f >= 8 && e.f <= 11) draw(e.fraImgSub2Eff, (e.f - 8) / 2, e.x, e.y, e.Dir, kCentre, g);
    drawAfterImages(e, g);
    // Levels without a trail never fill this list, so their unloaded trail sheet is not used.
    for (const auto& p : e.VecSubEff) {
        if (p) draw(e.fraImgSub3Eff, p->frame, p->x, p->y, e.Dir, kBottom, g);
    }
}

// The fighter's second skill at every level: the charge at the main target, and from the
// third level the vanishing leap past it and the dash back.
void registerFighterChargeRows(EffectRegistry& registry) {
    // Levels 1 and 2 share a set-up but have their own steps and painters; levels 3 to 7 share all
    // three functions and differ by id alone.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_FIGHTER_S2_L1, "EFF_FIGHTER_S2_L1", &setUpCharge, &capped<stepChargeL1>, &paintChargeL1},
        {EFF_FIGHTER_S2_L2, "EFF_FIGHTER_S2_L2", &setUpCharge, &capped<stepChargeL2>, &paintChargeL2},
        {EFF_FIGHTER_S2_L3_OLD, "EFF_FIGHTER_S2_L3_OLD", &setUpOldLeap, &capped<stepOldLeap>, &paintOldLeap},
        {EFF_FIGHTER_S2_L3, "EFF_FIGHTER_S2_L3", &setUpShortLeap, &capped<stepShortLeap>, &paintShortLeap},
        {EFF_FIGHTER_S2_L4, "EFF_FIGHTER_S2_L4", &setUpShortLeap, &capped<stepShortLeap>, &paintShortLeap},
        {EFF_FIGHTER_S2_L5, "EFF_FIGHTER_S2_L5", &setUpShortLeap, &capped<stepShortLeap>, &paintShortLeap},
        {EFF_FIGHTER_S2_L6, "EFF_FIGHTER_S2_L6", &setUpShortLeap, &capped<stepShortLeap>, &paintShortLeap},
        {EFF_FIGHTER_S2_L7, "EFF_FIGHTER_S2_L7", &setUpShortLeap, &capped<stepShortLeap>, &paintShortLeap},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerFighterChargeRows);
