/*
 * Runs a group of boss skills as rows of set-up, frame script and drawing. A set-up loads sheets,
 * fixes the end frame and moves the effect's point; the script then fires shots, strikes targets
 * and ages particles by comparing e.f with fixed frames, and the drawing reads what the script
 * left. They share the effect's fields, whose meaning changes with the skill: x1000 may be a start
 * position, a spiral offset or a screen position. Scripts age old particles before adding new
 * ones, so a new one starts at age 0. The rows reach the registry through the enrolment at the
 * end.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/ProwlerDash.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/MainScreen.h"
#include "ui/Point_Focus.h"
#include "world/Camera.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"

// Each row's set-up and drawing come with the boss's pictures; its frame script places the
// shots, sparks and strikes the drawing shows.
namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// The pillar thrower whose pillars are the tall ones, thrown from higher up.
constexpr int ICON_LATE_PILLARS = 58;
// At least this many shots fly in a salvo; missing targets are made up with strays.
constexpr int SALVO = 5;
// The prowler's charge stops speeding up past this many pixels a frame.
constexpr int PROWLER_TOP_SPEED = 20;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kFoot = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;

void drawGrid(const std::shared_ptr<FrameImage>& img, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (img) img->drawFrameNew(frame, x, y, trans, anchor, g);
}
int randomTrans() { return CRes::random(2) == 1 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE; }
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// The attacker's middle, or the effect's point when the attacker has gone.
Spot attackerMiddle(const Effect_Skill& e) {
    const auto a = attacker(e);
    return a ? middleOf(*a) : Spot{e.x, e.y};
}
bool bothPresent(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }
bool blocked(int x, int y) {
    // Only normal and slow tiles count as open; every other kind blocks.
    const int tile = LoadMap::getTile(x, y);
    return tile != LoadMap::T_MAP_NORMAL && tile != LoadMap::T_MAP_SLOW;
}

// The usual end: once the end frame is reached and the shots in flight have landed.
void endWhenLanded(Effect_Skill& e) {
    // Needs both conditions: with fRemove 20 and a last shot dropped at frame 26, the effect ends
    // at 26. A script therefore has to empty VecEff itself, or the effect runs on to the lifetime
    // cap.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}
void endAtRemove(Effect_Skill& e) {
    if (e.f >= e.fRemove) e.removeEff();
}
void knockEveryTarget(Effect_Skill& e, int level) {
    eachTarget(e, [&e, level](const std::shared_ptr<MainObject>& t) { knock(e, level, t); });
}

// A shot from `from` to `to` at the effect's speed, arriving when its age reaches its fRe.
std::shared_ptr<Point> shot(Effect_Skill& e, Particles& list, Spot from, Spot to) {
    const auto way =
        e.create_Speed(to.x - from.x, to.y - from.y, std::make_shared<Point_Focus>(), from.x, from.y, to.x, to.y);
    // The speed and flight time are copied into the particle, so the caller may change fRe or
    // frame on the returned point without touching another shot.
    return addParticle(list, from.x, from.y, way->vx, way->vy, way->fRe);
}

// Every record counts; an aimed shot at the middle of each target still on the map, then strays
// toward `stray()` until five fly.
template <typename Stray>
void salvo(Effect_Skill& e, Spot from, int aimedFrame, int strayFrame, bool raiseAimed, Stray stray) {
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        // Counted before the lookup, so a record whose target has gone still uses up a place.
        // Three records with one target gone give two aimed shots and, from a count of zero, two
        // strays.
        ++e.indexObjBefire;
        const auto t = targetAt(e, i);
        if (!t) continue;
        auto p = shot(e, e.VecEff, from, middleOf(*t));
        p->obj = t;
        p->frame = aimedFrame;
        if (raiseAimed) p->fRe = std::max(p->fRe, 3);
    }
    for (int n = e.indexObjBefire; n < SALVO; ++n) {
        auto p = shot(e, e.VecEff, from, stray());
        p->frame = strayFrame;
        // A stray lives at least three steps even when its aim is very close; aimed shots get the
        // same floor only when the caller asks for it.
        p->fRe = std::max(p->fRe, 3);
    }
}

// ---- 195: lightning rain ----

EffectThen setUpStormlord1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_BIG_BOLT);
    e.fraImgSubEff = strip(SHEET_FLARE_BURST);
    e.fRemove = 20;
    // The warning lines are placed from the attacker's middle but the effect's own x, and
    // attackerMiddle falls back to the effect's point, so a missing attacker needs no check here.
    const Spot a = attackerMiddle(e);
    impactTimed(e, END_LINE_IN, 0, {e.x - 20 * e.am_duong, a.y - 5}, 300);
    return EffectThen::Frame;
}

// A bolt in tenths of a pixel, drifting at random.
void bolt(Effect_Skill& e, int x10, int y10, int fRe) {
    addParticle(e.VecEff, x10, y10, CRes::random_Am_0(30), CRes::random_Am_0(30), fRe);
}

void stepStormlord1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    // Bolts fall on frames 12, 14, 16 and 18. With records present, frame 12 serves them all in
    // one pass, which lifts indexObjBefire to the record count and leaves the later frames to the
    // random bolts.
    if (e.f > 10 && e.f < e.fRemove && e.f % 2 == 0) {
        // The first pass strikes every target; once all are used, the bolts fall around the first.
        if (e.indexObjBefire < e.vecObjBeFire.size()) {
            for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
                ++e.indexObjBefire;
                const auto t = targetAt(e, i);
                if (!t) continue;
                // The position is scaled by ten and set 40 tenths, or 4 pixels, below the target's
                // feet. A life of 15 to 20 frames carries the bolt past the effect's end frame,
                // which endWhenLanded allows for.
                bolt(e, 10 * t->x, 10 * t->y + 40, 15 + CRes::random(6));
                impact(e, END_SWORDMAN_3, 0, {t->x, t->y - t->dy - t->hOne / 2});
                knock(e, 2, t);
            }
        } else if (const auto t = target(e)) {
            bolt(e, 10 * (t->x + CRes::random_Am_0(100)), 10 * (t->y + CRes::random_Am_0(80)), 10 + CRes::random(6));
        }
    }
    endWhenLanded(e);
}

void paintStormlord1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // Stacks four copies of the bolt picture at 73 pixel steps, from 292 pixels above the
        // point downward. Each copy draws its own random mirror on every paint, which makes the
        // bolt flicker.
        for (const int n : {-73, -146, -219, -292}) {
            draw(e.fraImgEff, 0, p->x / 10, p->y / 10 + n, randomTrans(), kTopLeft, g);
        }
        draw(e.fraImgSubEff, (p->f / 2) % frameCount(e.fraImgSubEff), p->x / 10 + 15, p->y / 10 + 4, randomTrans(),
             kFoot, g);
    }
}

// ---- 196: thunder rings ----

EffectThen setUpStormlord2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_RUBBLE);
    e.fraImgSubEff = strip(SHEET_STORMLORD_FLASH);
    e.fraImgSub2Eff = strip(SHEET_NAVIGATOR_BLAST);
    e.fRemove = 25;
    impactTimed(e, END_LINE_IN, 0, {e.x, attackerMiddle(e).y}, 800);
    return EffectThen::Frame;
}

// Places `count` still points on an ellipse of half-axes rx and ry, `step` degrees apart. The sine
// and cosine are divided by 1000 after multiplying by the radius, so the fraction is not lost.
// Their fRe is 0, so they must be aged by a fixed limit and not by ageOut.
void ringOf(Effect_Skill& e, int count, int step, int rx, int ry) {
    for (int i = 0; i < count; ++i) {
        const int a = i * step;
        addParticle(e.VecEff, e.x + CRes::getcos(a) * rx / 1000, e.y + CRes::getsin(a) * ry / 1000, 0, 0, 0);
    }
}

void stepStormlord2(Effect_Skill& e) {
    if (e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    // Ring points go on their third ageing, having been seen at ages 0, 1 and 2. Both lists are
    // aged before the switch, so whatever this frame adds is not aged at once.
    walk(e.VecEff, [](Point& p) { return ++p.f > 2; });
    ageOut(e.VecSubEff);
    switch (e.f) {
        // The rings grow in turn: 8 points 45 degrees apart, 12 points 30 apart, then the same
        // pair again from frame 9 before the widest ring at 15.
        case 0:
        case 9: ringOf(e, 8, 45, 30, 25); break;
        case 3:
        case 12: ringOf(e, 12, 30, 40, 30); break;
        case 15:
            // Sixteen steps of 22 degrees put the last point at 330, so the closing gap is 30
            // degrees instead of 22.
            ringOf(e, 16, 22, 55, 35);
            addParticle(e.VecSubEff, e.x, e.y, 0, 0, 4)->frame = 0;
            break;
        // This flash lives 4 steps and is dropped on frame 22, the same step that strikes the
        // targets; the one from frame 15 goes on frame 19. Its frame value is not a picture number
        // but tells the drawing which sheet to use.
        case 18: addParticle(e.VecSubEff, e.x, e.y, 0, 0, 4)->frame = 1; break;
        case 22:
            knockEveryTarget(e, 2);
            impact(e, END_STORMLORD_1, 0, {e.x, e.y});
            break;
        default: break;
    }
}

void paintStormlord2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, p->f % frameCount(e.fraImgEff), p->x, p->y, e.Dir, kCentre, g);
    }
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        if (p->frame == 1) {
            // One picture in two mirrored halves.
            const int fr = (p->f / 2) % frameCount(e.fraImgSubEff);
            // The left half ends at p->x, where the mirrored half begins, so the two meet at the
            // particle's point.
            draw(e.fraImgSubEff, fr, p->x - 50, p->y - 50, mGraphics::TRANS_NONE, kTopLeft, g);
            draw(e.fraImgSubEff, fr, p->x, p->y - 50, mGraphics::TRANS_MIRROR, kTopLeft, g);
        } else {
            draw(e.fraImgSub2Eff, p->f % frameCount(e.fraImgSub2Eff), p->x, p->y, e.Dir, kCentre, g);
        }
    }
}

// ---- 197: thunder beam ----

EffectThen setUpStormlord3(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_STORMLORD_BEAM);
    e.fRemove = 8;
    e.x += 20 * e.am_duong;
    e.y -= 10;
    return EffectThen::Frame;
}

void stepStormlord3(Effect_Skill& e) {
    // The single strike comes halfway through the effect's 8 frames. Targets that have left the
    // map are passed over by eachTarget, and with none left only the speed changes.
    if (e.f == 4) {
        e.vx = 8 * e.am_duong;
        eachTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
            knock(e, 2, t);
            // Owned by the target it strikes.
            GameScreen::addEffectEnd(END_NAVIGATOR_8, 0, t->x, t->y, e.Dir, t);
        });
    }
    endAtRemove(e);
}

void paintStormlord3(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    const auto img = e.fraImgEff->getImageFrame();
    if (!img) return;
    // The beam grows out of the hand.
    const int width = std::min(std::max(0, e.f) / 2 * 15 + 30, 76);
    // The width starts at 30 and gains 15 every second frame: 45 at frame 2, 60 at 4, 75 at 6,
    // capped at 76. Facing left, the width is taken off x, so the end at the hand stays put while
    // the other end grows.
    const int left = e.Dir != MainObject::DIR_LEFT ? e.x : e.x - width;
    g.drawRegion(img, 0, 0, width, 27, e.Dir, static_cast<float>(left), static_cast<float>(e.y - 13), kTopLeft);
}

// ---- 198: balls ----

EffectThen setUpJester1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_JESTER_BALL);
    e.fRemove = 20;
    e.vMax = 12;
    e.x += 25 * e.am_duong;
    return EffectThen::Frame;
}

void stepJester1(Effect_Skill& e) {
    // Walked here and not through stepParticles because a landing ball leaves an impact. The
    // picture alternates between 3 on odd ages and 2 on even ones, which replaces the frame the
    // salvo gave as soon as the ball has moved once.
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        p.frame = p.f % 2 + 2;
        if (p.f < p.fRe) return false;
        impact(e, END_JESTER_1, 0, {p.x, p.y});
        return true;
    });
    // The salvo comes after the walk, so new balls are first moved on frame 9. Strays aim about
    // 110 pixels ahead, on the side given by am_duong.
    if (e.f == 8) {
        const Spot from{e.x, e.y};
        salvo(e, from, 1, 1, true, [&e, from] {
            return Spot{from.x + e.am_duong * 110 + CRes::random_Am_0(50), from.y + CRes::random_Am_0(40)};
        });
    }
    endWhenLanded(e);
}

void paintJester1(Effect_Skill& e, mGraphics& g) {
    // The ball in the hand shows picture 0 on frames 0 to 3 and picture 1 on 4 to 7, and is gone
    // on frame 8, when the salvo leaves. A negative frame counts as 0.
    if (e.f <= 7) draw(e.fraImgEff, std::max(0, e.f) / 4, e.x, e.y, e.Dir, kCentre, g);
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, p->frame, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 199, 203: vanishing strike ----

EffectThen setUpJester2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_JESTER_PUFF);
    e.fRemove = 16;
    // The point drops to the attacker's feet because the puff is drawn with its bottom edge there.
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

EffectThen setUpDrowsy2(Effect_Skill& e) {
    setUpJester2(e);
    // Must follow the shared set-up, which has just loaded the other puff into the same field.
    e.fraImgEff = strip(SHEET_ARCHER_PUFF);
    return EffectThen::Frame;
}

// The attacker and the effect's point move together; the server is not told (a boss's place is
// the server's to say).
void placeAttacker(Effect_Skill& e, int x, int y) {
    const auto a = attacker(e);
    if (!a) return;
    // One assignment serves both, so the puff drawn at the effect's point and the attacker's body
    // cannot drift apart.
    a->x = e.x = x;
    a->y = e.y = y;
}

// Hidden while `hidden`, shown otherwise: the hiding goes back with the effect however it ends.
void hideWhile(Effect_Skill& e, bool hidden) {
    if (hidden) {
        hide(e);
    } else {
        show(e);
    }
}
// The blow on the main target, a little above its middle by `rise`.
void strikeTarget(Effect_Skill& e, int sub, int rise) {
    const auto t = target(e);
    if (!t) return;
    impact(e, END_SUPER_ATTACK, sub, {t->x + CRes::random_Am_0(15), t->y + CRes::random_Am_0(15) - t->hOne / 2 - rise});
    knock(e, 2, t);
}

void stepJester2(Effect_Skill& e) {
    // Both leaps fall inside a hidden stretch: out on frame 2, while hidden from 0 to 3, and back
    // on frame 11, while hidden from 9 to 12. Moving either frame outside its stretch would show
    // the body jump.
    hideWhile(e, e.f < 4 || (e.f >= 9 && e.f <= 12));
    if (e.f == 2 && bothPresent(e)) {
        const auto a = attacker(e);
        const auto t = target(e);
        // The start is saved before placeAttacker overwrites the attacker's position; here x1000
        // and y1000 hold plain pixels.
        e.x1000 = a->x;
        e.y1000 = a->y;
        // Only a leap that was made is undone: without it there is no start to go back to.
        e.tickadd = 1;
        placeAttacker(e, t->x - e.am_duong * 30, t->y);
    }
    // The blow lands on frame 7, in the visible stretch between the leaps. It looks up the target
    // again, so it does nothing if the target has left the map since the leap.
    if (e.f == 7) strikeTarget(e, 1, 10);
    if (e.f == 11 && e.tickadd == 1 && bothPresent(e)) placeAttacker(e, e.x1000, e.y1000);
    endAtRemove(e);
}

void stepDrowsy2(Effect_Skill& e) {
    // Here the attacker is hidden once only and is not taken back: it stays 30 pixels from the
    // target, strikes on frame 14 and is still there when the effect ends on frame 16.
    hideWhile(e, e.f < 4);
    if (e.f == 2 && bothPresent(e)) {
        const auto t = target(e);
        placeAttacker(e, t->x - e.am_duong * 30, t->y);
        // Placed from e.x and e.y, which placeAttacker has just moved, so the lines gather at the
        // new spot and not at the old one.
        impactTimed(e, END_LINE_IN, 0, {e.x, e.y - attacker(e)->hOne / 2 - 10}, 140);
    }
    if (e.f == 14) strikeTarget(e, 0, 15);
    endAtRemove(e);
}

void paintVanish(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // The puff shows only while the attacker's isTanHinh is set, and not for a dead attacker.
    if (!a || a->Action == MainObject::AC_DIE || !a->isTanHinh) return;
    draw(e.fraImgEff, 0, e.x, e.y, e.Dir, kFoot, g);
}

// ---- 200: balls from the hands ----

EffectThen setUpWirelord1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_WIRELORD_BALL);
    e.fraImgSubEff = strip(SHEET_WIRELORD_GLOW);
    e.fRemove = 16;
    if (const auto a = attacker(e)) {
        // Facing comes from the attacker's body, and am_duong is derived again to match. This has
        // to precede the 30 pixel shift below, which uses am_duong to put the muzzle on the proper
        // side.
        e.Dir = static_cast<int8_t>(a->type_left_right);
        e.am_duong = a->type_left_right == MainObject::DIR_RIGHT ? 1 : -1;
    }
    e.vMax = 10;
    e.showAttackerWeapon(false);
    e.x += 30 * e.am_duong;
    e.y -= 5;
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 800);
    return EffectThen::Frame;
}

void stepWirelord1(Effect_Skill& e) {
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        // Testing for equality makes the hit happen once, although the ball stays in the list for
        // three more steps. Strays carry no obj, so they fade without an impact.
        if (p.f == p.fRe && p.obj) {
            impact(e, END_SUPER_ATTACK, 3, {p.x, p.y});
            knock(e, 2, p.obj);
        }
        return p.f >= p.fRe + 3;
    });
    // Fires on frames 10, 12, 14, 16 and 18. The first pass sends a ball to every target still
    // there; once the records are counted, each later firing sends one stray about 150 pixels
    // ahead.
    if (e.f >= 10 && e.f <= 18 && e.f % 2 == 0) {
        const Spot from{e.x, e.y};
        if (e.indexObjBefire < e.vecObjBeFire.size()) {
            for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
                if (!e.vecObjBeFire.elementAt(i)) continue;
                ++e.indexObjBefire;
                const auto t = targetAt(e, i);
                if (!t) continue;
                auto p = shot(e, e.VecEff, from, middleOf(*t));
                p->obj = t;
                // The random number is a starting offset into the sheet, so balls fired together
                // do not turn in step.
                p->frame = CRes::random(4);
            }
        } else {
            auto p = shot(e, e.VecEff, from,
                          {from.x + e.am_duong * 150 + CRes::random_Am_0(50), from.y + CRes::random_Am_0(40)});
            p->frame = CRes::random(4);
            // Strays fly five steps longer than their computed flight, with the same speed, so
            // they carry on past the point they were aimed at.
            p->fRe += 5;
        }
    }
    // This frame lies beyond the fRemove of 16, so it is reached only because balls still in
    // flight hold back endWhenLanded.
    if (e.f == 20) e.showAttackerWeapon(true);
    endWhenLanded(e);
}

void paintWirelord1(Effect_Skill& e, mGraphics& g) {
    if (e.f <= 19) {
        const int f = std::max(0, e.f);
        draw(e.fraImgSubEff, (f / 2) % frameCount(e.fraImgSubEff), e.x + 4 * e.am_duong, f % 4 <= 1 ? e.y + 2 : e.y - 1,
             e.Dir, kCentre, g);
    }
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, (p->f + p->frame) % frameCount(e.fraImgEff), p->x, p->y, e.Dir, kCentre, g);
    }
}

// ---- 201: ground runners (only their impacts show) ----

EffectThen setUpWirelord2(Effect_Skill& e) {
    e.fRemove = 16;
    e.vMax = 10;
    // Made before y drops to the attacker's feet: the lines gather at the effect's first height,
    // while the runners start on the ground.
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 400);
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void stepWirelord2(Effect_Skill& e) {
    // The runners have no drawing of their own, so the walk leaves a small impact on every odd age
    // as their visible track. On arrival the two ground bursts are skipped over a blocked tile,
    // but a runner with a target still knocks it.
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        if (p.f % 2 == 1) impact(e, END_NO_DAT_NHO, 0, {p.x, p.y});
        if (p.f < p.fRe) return false;
        if (!blocked(p.x, p.y)) {
            impact(e, END_WIRELORD_1_1, 0, {p.x, p.y});
            impact(e, END_WIRELORD_1_2, 0, {p.x, p.y + 8});
        }
        if (p.obj) knock(e, 2, p.obj);
        return true;
    });
    if (e.f == 10) {
        const Spot from{e.x, e.y};
        // Strays here may run to either side, 60 to 140 pixels away, unlike the balls that go only
        // ahead.
        salvo(e, from, 1, 1, true, [from] {
            return Spot{from.x + CRes::random_Am(60, 140), from.y + CRes::random_Am_0(60)};
        });
    }
    endWhenLanded(e);
}

// ---- 202: arrows ----

EffectThen setUpDrowsy1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_ARCHER_BOW);
    e.fRemove = 16;
    e.vMax = 12;
    if (const auto a = attacker(e)) impactTimed(e, END_LINE_IN, 0, {e.x, a->y - a->hOne - 10}, 400);
    return EffectThen::Frame;
}

void stepDrowsy1(Effect_Skill& e) {
    // An arrow with a target goes through three stages. With fRe 8 it flies until age 8, then
    // snaps to the target's middle and stops; from age 9 it follows the target; at age 14, the
    // first above 8 + 5, it bursts, knocks and is dropped. A stray has nothing to stick to and
    // bursts at age 8.
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        // Stuck in its target: it rides along, then strikes.
        if (p.f > p.fRe && p.obj) {
            // Following comes before the burst test, so the impact appears where the target stands
            // now and not where the arrow first hit.
            const Spot m = middleOf(*p.obj);
            p.x = m.x;
            p.y = m.y;
        }
        if (p.f > p.fRe + 5) {
            impact(e, END_SUPER_ATTACK, 0, {p.x, p.y});
            if (p.obj) knock(e, 2, p.obj);
            return true;
        }
        if (p.f == p.fRe) {
            if (!p.obj) {
                impact(e, END_SUPER_ATTACK, 0, {p.x, p.y});
                return true;
            }
            const Spot m = middleOf(*p.obj);
            p.x = m.x;
            p.y = m.y;
            // Without this the next update would carry the arrow off its old heading before it is
            // put back on the target.
            p.vx = p.vy = 0;
        }
        return false;
    });
    const auto a = attacker(e);
    // The volley needs an attacker that is present and not busy on this one frame. Otherwise
    // nothing is fired, VecEff stays empty and the effect ends on frame 16.
    if (e.f == 11 && valid(a)) {
        const Spot from{a->x + e.am_duong * 30, a->y - a->hOne / 2 - 10};
        salvo(e, from, 1, 0, false, [from] {
            return Spot{from.x + CRes::random_Am(60, 140), from.y + CRes::random_Am_0(60)};
        });
    }
    endWhenLanded(e);
}

void paintDrowsy1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, (p->f / 2) % 2, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    const auto a = attacker(e);
    if (!a || a->Action == MainObject::AC_DIE) return;
    // The bow is drawn over the head through pictures 0 to 4, two frames each, then as picture 2
    // on frames 10 and 11, 20 pixels ahead and lower, as the volley leaves.
    if (e.f < 10) {
        draw(e.fraImgEff, std::max(0, e.f) / 2, e.x, a->y - a->hOne - 15, mGraphics::TRANS_NONE, kCentre, g);
    } else if (e.f <= 11) {
        draw(e.fraImgEff, 2, e.x + 20 * e.am_duong, a->y - a->hOne / 2 - 20, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 204: swooping rider ----

EffectThen setUpLancer1(Effect_Skill& e) {
    e.fraImgSubEff = strip(SHEET_LANCER_RIDER);
    e.fraImgSub2Eff = strip(SHEET_DIVER_SHADOW);
    e.fRemove = 26;
    return EffectThen::Frame;
}

void stepLancer1(Effect_Skill& e) {
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        // Taking from vy after every move bends the dive into a climb. The steps down are 9, 8 and
        // so on to 0 over ten frames, 45 pixels in all; then the rider rises, and faster, because
        // the loss doubles after age 10.
        p.vy -= p.f > 10 ? 2 : 1;
        if (p.f == 10) {
            const auto t = target(e);
            // The target is looked up again at the hit, ten frames after the aim was taken. If it
            // is gone or busy by then, the rider passes without a blow.
            if (valid(t)) {
                impact(e, END_SUPER_ATTACK, 0, middleOf(*t));
                knock(e, 2, t);
            }
        }
        return p.f >= p.fRe;
    });
    if (e.f == 10) {
        // From behind and above, down onto the target's middle by its tenth frame.
        const auto t = target(e);
        const Spot aim = valid(t) ? middleOf(*t) : Spot{e.toX, e.toY};
        // Ten steps of 24 cover the 240 pixels to the target's x, while the descent covers 45 of
        // the 55 pixels, leaving the rider 10 above the middle at the hit. Changing one of these
        // numbers means changing its partner and the hit age above. A life of 20 ends the flight
        // on frame 30, past the fRemove of 26.
        auto p = addParticle(e.VecEff, aim.x - e.am_duong * 240, aim.y - 55, e.am_duong * 24, 9, 20);
        // The facing is copied into the particle, so the drawing does not depend on later changes
        // of e.Dir.
        p->dis = e.Dir;
    }
    endWhenLanded(e);
}

void paintLancer1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        draw(e.fraImgSubEff, p->f % frameCount(e.fraImgSubEff), p->x, p->y, p->dis, kCentre, g);
        draw(e.fraImgSub2Eff, 0, p->x, p->y + 60, p->dis, kCentre, g);
    }
}

// ---- 205: spiral lance ----

EffectThen setUpLancer2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SPARK_TRAIL_ORANGE);
    e.fraImgSubEff = strip(SHEET_FIRE_BURST);
    e.fRemove = 60;
    return EffectThen::Frame;
}

void stepLancer2(Effect_Skill& e) {
    ageOut(e.VecEff);
    // The lance starts to travel only now: the point steps ahead and gets its speed, and the
    // spiral begins on the next frame.
    if (e.f == 10) {
        e.x += e.am_duong * 20;
        if (e.Dir == MainObject::DIR_LEFT) e.x -= 30;
        e.vMax = 5;
        e.vx = e.am_duong * 5;
    }
    if (e.f > 10) {
        // The angle falls by 30 degrees a frame and completes a turn every 12 frames. The radius
        // grows by 3 every fourth frame: 32 on frame 11, 68 on frame 59. The x radius is two
        // thirds of the y radius, which flattens the circle into an upright ellipse.
        const int a = 360 - (e.f % 12) * 30;
        const int r = (e.f / 4) * 3 + 26;
        e.x1000 = CRes::getcos(a) * ((2 * r) / 3);
        e.y1000 = CRes::getsin(a) * r;
        // The offsets are kept a thousand times too large and divided only when used, here and in
        // the drawing. The last spark is laid on frame 59 and lives 12 steps, so the effect ends
        // on frame 71.
        if (e.f < e.fRemove) addParticle(e.VecEff, e.x + e.x1000 / 1000, e.y + e.y1000 / 1000, 0, 0, 12);
    }
    if (e.f == 20) knockEveryTarget(e, 1);
    endWhenLanded(e);
}

void paintLancer2(Effect_Skill& e, mGraphics& g) {
    if (e.f > 10 && e.f <= e.fRemove) {
        draw(e.fraImgEff, 0, e.x + e.x1000 / 1000, e.y + e.y1000 / 1000, mGraphics::TRANS_NONE, kCentre, g);
    }
    for (const auto& p : e.VecEff) {
        // Ages 0 to 11 give pictures 1 to 4, three frames each; picture 0 is kept for the head of
        // the spiral.
        if (p) draw(e.fraImgEff, p->f / 3 + 1, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 206, 207: spirit bolts ----

// A bullet from the muzzle, 30 px ahead and 6 px up, to the aim.
EffectThen setUpLinhTroi(Effect_Skill& e) {
    const bool first = e.typeEffect == EFF_LINH_TROI_1;
    e.fraImgEff = first ? strip(SHEET_SPIRIT_BOLT) : strip(SHEET_GUNNER_BULLET);
    e.fraImgSubEff = strip(SHEET_SPIRIT_BOLT_TRAIL);
    e.vMax = 16;
    e.setAngle();
    // The shift to the muzzle comes before the speed, the angle picture and the muzzle flash are
    // worked out, because all three start from e.x and e.y.
    e.x += e.Dir == MainObject::DIR_RIGHT ? 30 : -30;
    e.y -= 6;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    if (first) e.frame = MainEffect::setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    // The flight length is saved before the floor of 5 is applied. With an fRemove of 3 the bullet
    // is drawn on frames 0 to 2 and hits on frame 3, while the effect itself may not end before
    // frame 5.
    e.fPlayFrameSuper = e.fRemove;
    e.fRemove = std::max(5, e.fRemove);
    return EffectThen::Frame;
}

void stepLinhTroi(Effect_Skill& e) {
    stepParticles(e.VecEff);
    // A puff is left at the bullet's place on each frame of flight, and none from the frame of the
    // hit on. endWhenLanded then waits for the puffs, which last 6 steps, to fade.
    if (e.f < e.fPlayFrameSuper) addParticle(e.VecEff, e.x, e.y, 0, 0, 6);
    if (e.f == e.fPlayFrameSuper) {
        impact(e, END_CHEF_1, 0, {e.toX + CRes::random_Am_0(12), e.toY + CRes::random_Am_0(12)});
    }
    endWhenLanded(e);
}

void paintLinhTroi(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fPlayFrameSuper) {
        if (e.typeEffect == EFF_LINH_TROI_1) {
            // This bullet is drawn with the picture chosen for its angle at set-up; the other kind
            // uses one fixed picture whatever its heading.
            if (e.fraImgEff) e.paint_Bullet(g, e.fraImgEff, e.frame, e.x, e.y);
        } else {
            draw(e.fraImgEff, 3, e.x, e.y, mGraphics::TRANS_NONE, kCentre, g);
        }
    }
    for (const auto& p : e.VecEff) {
        if (p) {
            draw(e.fraImgSubEff, (p->f / 2) % frameCount(e.fraImgSubEff), p->x, p->y, mGraphics::TRANS_NONE, kCentre,
                 g);
        }
    }
}

// ---- 208: falling pillar; 250: a pillar on every target ----

EffectThen setUpTru1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_PILLAR);
    e.vMax = 20;
    // The pillar starts 55 pixels above the attacker's feet. This must precede create_Speed, which
    // is given the distance from the new height.
    if (const auto a = attacker(e)) e.y = a->y - 55;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    return EffectThen::Frame;
}

void stepTru1(Effect_Skill& e) {
    ageOut(e.VecEff);
    if (e.f < e.fRemove) addParticle(e.VecEff, e.x, e.y, 0, 0, 5);
    // The impact uses the aim itself and not the pillar's position, so rounding in the speed does
    // not shift it.
    if (e.f == e.fRemove) impact(e, END_FIGHTER_6, 4, {e.toX, e.toY});
    endWhenLanded(e);
}

// The list is a parameter because the single pillar keeps its trail in VecEff, while the many
// pillars fill VecEff themselves and keep their trails in VecSubEff. The age is the picture
// number: a trail point with a life of 5 shows pictures 0 to 4.
void paintTrail(Effect_Skill& e, mGraphics& g, const Particles& trail) {
    for (const auto& p : trail) {
        if (p) draw(e.fraImgEff, p->f, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}
void paintTru1(Effect_Skill& e, mGraphics& g) {
    if (e.f <= e.fRemove) draw(e.fraImgEff, 0, e.x, e.y, mGraphics::TRANS_NONE, kCentre, g);
    paintTrail(e, g, e.VecEff);
}

EffectThen setUpTru2(Effect_Skill& e) {
    const auto a = attacker(e);
    const bool late = a && a->IdIcon == ICON_LATE_PILLARS;
    e.fraImgEff = strip(late ? SHEET_PILLAR_LATE : SHEET_PILLAR);
    if (a) e.y = a->y - (late ? 80 : 55);
    e.vMax = 20;
    // All pillars are launched at set-up, one for each target still on the map, so a target that
    // appears later gets none. Each keeps its own facing, taken from the side its target stands
    // on.
    eachTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
        auto p = shot(e, e.VecEff, {e.x, e.y}, middleOf(*t));
        p->dis = e.x < t->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
    });
    // It ends once the last pillar has landed and its trail has faded.
    e.fRemove = 0;
    return EffectThen::Frame;
}

void stepTru2(Effect_Skill& e) {
    // Trail points are aged first, so the ones laid by the walk below still have age 0 when they
    // are drawn.
    ageOut(e.VecSubEff);
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        if (p.f < p.fRe) {
            addParticle(e.VecSubEff, p.x, p.y, 0, 0, 5);
            return false;
        }
        impactFacing(e, END_FIGHTER_6, 4, {p.x, p.y}, p.dis);
        return true;
    });
    // Only the trail is tested. That is enough because a pillar in flight lays a new point on
    // every step, which keeps the list filled; a change that lays points less often would have to
    // test VecEff too. With no targets both lists are empty and the effect ends at its first step.
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) e.removeEff();
}

void paintTru2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, 0, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    paintTrail(e, g, e.VecSubEff);
}

// ---- 209, 242: claw rush ----

EffectThen setUpProwler(Effect_Skill& e) {
    e.fraImgEff = grid(cutAt(SHEET_FIST_COPIES, 23, 74), 3);
    e.frame = 0;
    e.vx = 12 * e.am_duong;
    // The starting x is kept before the point is moved 24 pixels back, because the script returns
    // to that spot several times before the charge.
    e.x1000 = e.x;
    const Spot m = attackerMiddle(e);
    impactTimed(e, END_LINE_IN, 0, {e.x + 20 * e.am_duong, m.y}, 400);
    e.fRemove = 20;
    e.x = e.x1000 - 24 * e.am_duong;
    if (e.isAddSound) {
        sound(e, Sound_Key::SOUND_EFF_TELE);
        e.addSoundBuffShort();
    }
    // The first marking buff in the list gives the look.
    if (const auto a = attacker(e)) {
        for (const auto& b : a->vecBuffCur) {
            if (!b) continue;
            if (b->IdBuff == MainBuff::BUFF_PROWLER || b->IdBuff == MainBuff::BUFF_STAG) {
                e.frame = 1;
                break;
            }
            if (b->IdBuff == MainBuff::BUFF_EEL) {
                e.frame = 3;
                break;
            }
        }
    }
    if (e.frame != 0) e.fraImgSubEff = grid(SHEET_STONE_SHARDS, 4);
    // The look is settled by now, and both the pose columns and the shards sheet depend on whether
    // it differs from 0, so the buff search has to come first.
    e.mframe = prowlerdash::columns(e.frame != 0);
    if (e.typeEffect == EFF_PROWLER_1_L2) impactTimed(e, END_PROWLER_L2, e.frame, {e.x + 120 * e.am_duong, m.y}, 400);
    return EffectThen::Frame;
}

int poseAt(const Effect_Skill& e, int f) {
    // Past the end of the table the last pose is held; with an empty table the pose is 0, and
    // back() is not called.
    return at(std::span<const int>(e.mframe.data(), e.mframe.size()), f, e.mframe.empty() ? 0 : e.mframe.back());
}

void stepProwler(Effect_Skill& e) {
    // Frames 2, 4 and 6 pull the point back to its start, so the attack stays in place until the
    // charge. From 12, the speed then grows by 2 on frames 7 to 11 and settles at 22: it is still
    // raised at exactly 20, because the test includes the limit.
    if (e.f == 2 || e.f == 4 || e.f == 6) e.x = e.x1000 - e.am_duong * 24;
    if (e.f == 6) {
        sound(e, Sound_Key::SOUND_EFF_PROWLER);
        if (e.frame == 1) sound(e, Sound_Key::SOUND_EFF_SET);
    }
    // Speeds up by 2 a frame until past the top speed, whichever way it runs.
    if (e.f >= 7 && std::abs(e.vx) <= PROWLER_TOP_SPEED) e.vx += 2 * e.am_duong;
    // The one blow goes to the main target only, and its impact takes the look as its sub-kind.
    if (e.f == 8) {
        knock(e, 2, target(e));
        impactTimed(e, END_PROWLER_1, e.frame, {e.x + e.am_duong * 10, attackerMiddle(e).y - 5}, 0);
    }
    const bool plain = e.frame == 0;
    // In the plain look an after-image changes from picture 1 to picture 0 at age 2; in the others
    // it keeps the picture it was made with.
    walk(e.VecEff, [plain](Point& p) {
        p.update();
        if (plain && p.f == 2) p.frame = 0;
        return p.f >= p.fRe;
    });
    if (e.f < e.fRemove) {
        const int n = poseAt(e, e.f);
        if (e.frame == 1) {
            // Lays n + 1 marks in a column 20 pixels apart, centred on e.y: pose 2 gives offsets
            // -20, 0 and 20, pose 1 gives -10 and 10. The life of each depends on the pose and on
            // its place in the column.
            for (int i = 0; i <= n; ++i)
                addParticle(e.VecEff, e.x, e.y - 10 * n + 20 * i, 0, 0, prowlerdash::strikeLife(n, i));
        } else if (n == 2) {
            // The other looks leave one after-image, and only on the frames whose pose is 2.
            addParticle(e.VecEff, e.x, e.y, 0, 0, 4)->frame = 1;
        }
    }
    endWhenLanded(e);
}

void paintProwler(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // In the second level a copy of the attacker's body is drawn 120 pixels ahead until frame 10,
    // using its current frame, so the copy moves as the attacker does.
    if (e.typeEffect == EFF_PROWLER_1_L2 && a && e.f <= 10) {
        a->paintBody(g, a->x + 120 * e.am_duong, a->y, a->frame,
                     a->type_left_right == MainObject::DIR_LEFT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE,
                     true);
    }
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        if (e.frame == 1 && e.fraImgSubEff && e.fraImgSubEff->getImageFrame()) {
            drawGrid(e.fraImgSubEff, CRes::random(std::max(1, e.fraImgSubEff->maxNumFrame)), p->x, p->y,
                     mGraphics::TRANS_NONE, kCentre, g);
        }
        drawGrid(e.fraImgEff, p->frame + 6, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    if (e.f < e.fRemove) drawGrid(e.fraImgEff, poseAt(e, std::max(0, e.f)) + 6, e.x, e.y, e.Dir, kCentre, g);
}

// ---- 210, 243: earth split ----

EffectThen setUpDongDat1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SPLITTER_CRACK);
    e.fraImgSubEff = strip(SHEET_SPLITTER_CHASM);
    const auto a = attacker(e);
    // The own player's quake stays 20 frames longer than anyone else's. A null attacker is ruled
    // out first, so it cannot match a null player and gets 50.
    e.fRemove = a && a == GameScreenState::player ? 70 : 50;
    const Spot m = attackerMiddle(e);
    impactTimed(e, END_LINE_IN, 0, {e.x + 10, m.y}, 400);
    impactTimed(e, END_LINE_IN, 0, {e.x - 10, m.y}, 400);
    if (e.isAddSound) e.addSoundBuffShort();
    return EffectThen::Frame;
}

void stepDongDat1(Effect_Skill& e) {
    const auto a = attacker(e);
    // The rest of the script reads and moves the attacker directly, so without one the effect ends
    // here, whatever its frame.
    if (!a) {
        e.removeEff();
        return;
    }
    const bool second = e.typeEffect == EFF_DONG_DAT_1_L2;
    if (e.f >= 2 && e.f <= 22) addVir(e, 2, 5, 12, true);
    if (e.f == 15) {
        sound(e, Sound_Key::SOUND_EFF_KINH_VO);
        sound(e, Sound_Key::SOUND_EFF_BOOM);
        // Screen positions: the cracks stay where the quake broke the view.
        const auto& me = GameScreenState::player ? GameScreenState::player : a;
        e.x = a->x - me->x + MotherCanvas::hw + 30 + CRes::random_Am_0(10);
        e.y = (a->y - me->y) / 2 + MotherCanvas::hh + CRes::random_Am_0(10);
        // The second crack is placed from the first, about 90 pixels to its left, with its own
        // small random shift. Both are chosen once, on frame 15, and not drawn until frame 21.
        e.x1000 = e.x - 90 + CRes::random_Am_0(10);
        e.y1000 = e.y + CRes::random_Am_0(10);
    }
    if (e.f == 22) {
        // Both impacts are made before the attacker is lowered, so they sit at the height it
        // struck from.
        impact(e, END_DONG_DAT_1, 0, {a->x, a->y});
        if (second) impact(e, END_LAVA_1, 2, {a->x, a->y});
        // The boss settles into the ground it broke; its next move from the server places it.
        a->y += 3;
    }
    // Frame 22 serves every record in one pass; the even frames 24 to 32 then add one burst each,
    // 110 to 140 pixels to either side of the attacker. With no records at all, frame 22 makes
    // such a burst too.
    if (e.f >= 22 && e.f <= 32 && e.f % 2 == 0) {
        if (e.indexObjBefire < e.vecObjBeFire.size()) {
            int sub = 0;
            for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
                ++e.indexObjBefire;
                const auto t = targetAt(e, i);
                if (!t) continue;
                // In the second level each target rolls for sub-kind 1 until one succeeds; from
                // then on the rest of the pass keeps it.
                if (second && sub == 0 && CRes::random(2) == 0) sub = 1;
                knock(e, 2, t);
                impact(e, END_DONG_DAT_2, sub, {t->x, t->y});
            }
        } else {
            const int sub = second && CRes::random(2) == 0 ? 1 : 0;
            impact(e, END_DONG_DAT_2, sub, {a->x + CRes::random_Am(110, 140), a->y + CRes::random_Am(10, 40)});
        }
    }
    endAtRemove(e);
}

// Frame 0 of the sheet cut to a centred strip that widens as the crack opens.
void drawOpening(Effect_Skill& e, const std::shared_ptr<FrameImage>& sheetOf, int sx, int sy, mGraphics& g) {
    if (!sheetOf) return;
    const auto img = sheetOf->getImageFrame();
    if (!img) return;
    const int w = sheetOf->frameWidth, h = sheetOf->frameHeight;
    int part = w;
    // The crack is a third of the sheet's width up to frame 23, half up to frame 26, then whole.
    // For a width of 90 the first strip is 30 wide and starts at 45 - 15 = 30, so it opens evenly
    // from the middle.
    if (e.f <= 23) {
        part = w / 3;
    } else if (e.f <= 26) {
        part = w / 2;
    }
    const auto cam = MainScreen::cameraMain;
    const int cx = cam ? cam->xCam : 0, cy = cam ? cam->yCam : 0;
    // The camera's position is added on every paint to the stored screen position, so the crack
    // stays fixed on the screen while the view scrolls.
    g.drawRegion(img, w / 2 - part / 2, 0, part, h, mGraphics::TRANS_NONE, static_cast<float>(sx + cx),
                 static_cast<float>(sy + cy), kCentre);
}

void paintDongDat1(Effect_Skill& e, mGraphics& g) {
    if (e.f < 21) return;
    drawOpening(e, e.fraImgEff, e.x, e.y, g);
    drawOpening(e, e.fraImgSubEff, e.x1000, e.y1000, g);
}

// ---- 211, 244: ground wave ----

EffectThen setUpDongDat2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SLAM_BURST);
    if (e.typeEffect == EFF_DONG_DAT_2_L2) e.fraImgSubEff = strip(SHEET_SLAM_BURST_STONE);
    e.fRemove = 30;
    const Spot m = attackerMiddle(e);
    impactTimed(e, END_LINE_IN, 0, {e.x + 10, m.y}, 600);
    impactTimed(e, END_LINE_IN, 0, {e.x - 10, m.y}, 600);
    // The wave spreads from the attacker's feet, so y moves there; the gathering lines above use
    // the middle of the body instead.
    if (const auto a = attacker(e)) e.y = a->y;
    if (e.isAddSound) e.addSoundBuffShort();
    return EffectThen::Frame;
}

void stepDongDat2(Effect_Skill& e) {
    // The second wave's rocks flare (frame 1) before they settle into ordinary rocks.
    walk(e.VecSubEff, [](Point& p) {
        ++p.f;
        if (p.frame == 1 && p.f > 5) {
            p.frame = 0;
            p.f = 0;
        }
        // A plain rock goes at age 12. A flaring one turns plain at age 6 and starts again from 0,
        // so it lasts 18 steps in all.
        return p.frame == 0 && p.f > 11;
    });
    if (e.f >= 12 && e.f <= 30 && e.f % 2 == 0) {
        // Two half-waves share each k: frames 12 and 14 have k 0, frames 28 and 30 have k 4. Each
        // new k adds one rock and 35 pixels of radius, so the arc stays about as densely filled as
        // it moves outward.
        const int k = (e.f - 12) / 4;
        const int n = k + 4;
        const int step = 100 / n;
        const int c = (step * n) / 2;
        const bool left = e.f % 4 == 0;
        const int radius = 35 * k + (left ? 30 : 45);
        for (int i = 0; i < n; ++i) {
            // On frame 12, n is 4, step 25 and c 50, giving angles 230, 205, 180 and 155 at radius
            // 30. Frame 14 makes the right side with 310, 335, 360 and 385 at radius 45; fixangle
            // is applied before the sine and cosine are taken.
            const int angle = CRes::fixangle(left ? c + 180 - i * step : 360 - c + i * step);
            const int px = e.x + radius * CRes::getcos(angle) / 1000;
            const int py = e.y + radius * CRes::getsin(angle) / 1000;
            // A blocked tile loses its rock and both impacts, but the wave goes on: a rock further
            // out is tested for its own place only.
            if (blocked(px, py)) continue;
            addParticle(e.VecSubEff, px, py, 0, 0, 0)->frame = e.typeEffect == EFF_DONG_DAT_2_L2 ? 1 : 0;
            if (i % 2 == 0) impact(e, END_ROCK_NEW, 0, {px, py});
            impact(e, END_NO_DAT, 0, {px, py + 5});
        }
        if (left) sound(e, Sound_Key::SOUND_EFF_BOOM);
    }
    // Tested after the rocks of this frame are added, so those of frame 30 keep the effect alive.
    // If any found open ground it ends on frame 42, or 48 in the second level.
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) e.removeEff();
}

void paintDongDat2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        // In the second level a settled rock uses the stone sheet while a flaring one uses the
        // common sheet; the first level has only the common one, since its second sheet is not
        // loaded.
        const auto& img = e.typeEffect == EFF_DONG_DAT_2_L2 && p->frame == 0 ? e.fraImgSubEff : e.fraImgEff;
        draw(img, (p->f / 3) % frameCount(img), p->x, p->y, e.Dir, kFoot, g);
    }
}

// ---- 233: its set-up only; it ends at its first step with its results shown ----

EffectThen setUpAgentBasalt(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_BLAST_RED);
    e.fRemove = 20;
    return EffectThen::Frame;
}
// Removes the effect whatever its frame, so the fRemove from the set-up is not waited for and the
// row needs no lifetime cap.
void stepAgentBasalt(Effect_Skill& e) { e.removeEff(); }

// The sky-island and agent bosses' skills: the storm lord's lightning, the jester's balls, the
// wire lord's, the drowsy archer's, the lancer's, the spirit bolts, the pillars, the prowler's
// claw rush and the earth splitter's crack and wave.
void registerSkyBossRows(EffectRegistry& registry) {
    // Each row ties an effect id to its three functions; the first- and second-level ids share
    // them and are told apart by typeEffect inside. A null drawing means the skill shows only
    // through the impacts it makes. Wrapping a step in capped puts the lifetime test before the
    // script, which a new row should do too unless it ends at once.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_STORMLORD_1, "EFF_STORMLORD_1", &setUpStormlord1, &capped<stepStormlord1>, &paintStormlord1},
        {EFF_STORMLORD_2, "EFF_STORMLORD_2", &setUpStormlord2, &capped<stepStormlord2>, &paintStormlord2},
        {EFF_STORMLORD_3, "EFF_STORMLORD_3", &setUpStormlord3, &capped<stepStormlord3>, &paintStormlord3},
        {EFF_JESTER_1, "EFF_JESTER_1", &setUpJester1, &capped<stepJester1>, &paintJester1},
        {EFF_JESTER_2, "EFF_JESTER_2", &setUpJester2, &capped<stepJester2>, &paintVanish},
        {EFF_WIRELORD_1, "EFF_WIRELORD_1", &setUpWirelord1, &capped<stepWirelord1>, &paintWirelord1},
        {EFF_WIRELORD_2, "EFF_WIRELORD_2", &setUpWirelord2, &capped<stepWirelord2>, nullptr},
        {EFF_DROWSY_1, "EFF_DROWSY_1", &setUpDrowsy1, &capped<stepDrowsy1>, &paintDrowsy1},
        {EFF_DROWSY_2, "EFF_DROWSY_2", &setUpDrowsy2, &capped<stepDrowsy2>, &paintVanish},
        {EFF_LANCER_1, "EFF_LANCER_1", &setUpLancer1, &capped<stepLancer1>, &paintLancer1},
        {EFF_LANCER_2, "EFF_LANCER_2", &setUpLancer2, &capped<stepLancer2>, &paintLancer2},
        {EFF_LINH_TROI_1, "EFF_LINH_TROI_1", &setUpLinhTroi, &capped<stepLinhTroi>, &paintLinhTroi},
        {EFF_LINH_TROI_2, "EFF_LINH_TROI_2", &setUpLinhTroi, &capped<stepLinhTroi>, &paintLinhTroi},
        {EFF_TRU_1, "EFF_TRU_1", &setUpTru1, &capped<stepTru1>, &paintTru1},
        {EFF_PROWLER_1, "EFF_PROWLER_1", &setUpProwler, &capped<stepProwler>, &paintProwler},
        {EFF_DONG_DAT_1, "EFF_DONG_DAT_1", &setUpDongDat1, &capped<stepDongDat1>, &paintDongDat1},
        {EFF_DONG_DAT_2, "EFF_DONG_DAT_2", &setUpDongDat2, &capped<stepDongDat2>, &paintDongDat2},
        {EFF_AGENT_BASALT_1, "EFF_AGENT_BASALT_1", &setUpAgentBasalt, &stepAgentBasalt, nullptr},
        {EFF_PROWLER_1_L2, "EFF_PROWLER_1_L2", &setUpProwler, &capped<stepProwler>, &paintProwler},
        {EFF_DONG_DAT_1_L2, "EFF_DONG_DAT_1_L2", &setUpDongDat1, &capped<stepDongDat1>, &paintDongDat1},
        {EFF_DONG_DAT_2_L2, "EFF_DONG_DAT_2_L2", &setUpDongDat2, &capped<stepDongDat2>, &paintDongDat2},
        {EFF_TRU_2_LAN, "EFF_TRU_2_LAN", &setUpTru2, &capped<stepTru2>, &paintTru2},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// Enrols the registrar during static initialisation. The function has no outside name, so this
// line is the only way its rows are reached.
SKILL_EFFECT_ROWS(registerSkyBossRows);
