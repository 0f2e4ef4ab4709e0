/*
 * Plays two skills from the tick counter e.f: a missile that flies and bursts, with a chain of
 * explosions after it at some levels, and a sea skill that fires bullets or pellets. In the first,
 * the effect's own position is the projectile: setUpMissile puts it at the muzzle, launchMissile
 * gives it speed and moves fRemove to the landing tick, and the step functions time the burst and
 * the end by that. In the sea skill the effect marks the muzzle, and the shots live in VecEff
 * until endWhenEmpty lets the effect go.
 */
#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kLaunchTick = 10;
constexpr int kBursts = 4;
// Pellets fly in tenths of a pixel for this many steps.
constexpr int kPelletSteps = 16;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// At least 1 even for a missing or empty strip, as paintPellets uses it as a divisor.
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
int r10() { return CRes::random_Am_0(10); }
// The offsets are drawn anew on each call, so two impacts asked for in a row land on different
// spots.
Spot headPoint(const MainObject& o) { return {o.x + r10(), o.y - o.hOne + r10()}; }
Spot middlePoint(const MainObject& o) { return {o.x + r10(), o.y - o.hOne / 2 + r10()}; }
// Functions that read both the gunner and the target test this first and then use the pointers
// unchecked.
bool pairPresent(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }
bool topLevel(const Effect_Skill& e) { return e.typeEffect == EFF_GUNNER_S3_L6 || e.typeEffect == EFF_GUNNER_S3_L7; }
int angleIndex(int dx, int dy) { return MainEffect::setFrameAngle(CRes::angle(dx, dy)); }

// ---- skill 3 ----
// The missile is the effect itself. The top levels keep their rockets in VecSubEff (with
// their angle index in `frame`) and the burst sub-kinds in mframeSub.

EffectThen setUpMissile(Effect_Skill& e) {
    const auto a = attacker(e);
    e.vMax = 10;
    e.y -= 6;
    // This end holds only if the launch fails: the missile then bursts at the muzzle on tick 20. A
    // launch replaces it with the landing tick.
    e.fRemove = 20;
    e.x += 30 * e.am_duong;
    // Taken after the shift of e.x, so the opening impacts appear at the muzzle and not at the
    // gunner's middle.
    const Spot side = {e.x, a ? a->y - a->hOne / 2 - 3 : e.y};
    if (topLevel(e)) {
        e.fraImgEff = rows(SHEET_MISSILE_RED, 6);
        impactTimed(e, END_OPEN_BOX, 0, side, 300);
    } else {
        e.fraImgEff = strip(SHEET_MISSILE, 40, 30);
    }
    impactTimed(e, END_LINE_IN, 0, side, 300);
    sound(e, Sound_Key::SOUND_EFF_PHAO_BAY);
    return EffectThen::Frame;
}

// Sends the missile over the main target, `rise` px above its head; false when either is
// missing (it then stays at the muzzle). `way` gets the flight's displacement.
bool launchMissile(Effect_Skill& e, int rise, Spot& way) {
    if (!pairPresent(e)) return false;
    const auto t = target(e);
    // The aim is toX and toY as stored in the effect; the target itself gives only its height.
    // From (100, 200) to an aim of (220, 205), with hOne 40 and rise 30, the displacement is 120
    // across and 205 - 40 - 30 - 200 = -65, that is, upward.
    way = {e.toX - e.x, e.toY - t->hOne - rise - e.y};
    e.create_Speed(way.x, way.y, nullptr);
    e.frame = angleIndex(way.x, way.y);
    // create_Speed with a null focus writes the flight into the effect, fRemove included, counted
    // from the launch. Adding the launch tick turns it into a value of e.f: a flight of 12 ticks
    // ends on tick 22.
    e.fRemove += kLaunchTick;
    return true;
}

void stepMissile(Effect_Skill& e) {
    Spot way;
    // The tick is tested first, so launchMissile runs once; a second call would push fRemove
    // further on.
    if (e.f == kLaunchTick && launchMissile(e, 30, way)) {
        if (e.typeEffect == EFF_GUNNER_S3_L1 || e.typeEffect == EFF_GUNNER_S3_L2) {
            impact(e, END_GUNNER_3, 0, {e.x, e.y});
        }
    }
    if (e.f < e.fRemove) return;
    const int x = e.x, y = e.y;
    const bool third = e.typeEffect == EFF_GUNNER_S3_L3;
    const bool fourth = e.typeEffect == EFF_GUNNER_S3_L4;
    // Levels three and four add a pair of explosions 30 px to each side of the burst, and level
    // four a wider pair at 60 px.
    if (third || fourth) {
        hitShake(e);
        const int kind = third ? 48 : 120;
        impact(e, kind, 0, {x - 30 + r10(), y - 30 + r10()});
        impact(e, kind, 0, {x + 30 + r10(), y - 30 + r10()});
        if (fourth) {
            impact(e, END_GUNNER_S3_LV4, 0, {x - 60 + r10(), y + r10()});
            impact(e, END_GUNNER_S3_LV4, 0, {x + 60 + r10(), y + r10()});
        }
    }
    const int sub = e.typeEffect == EFF_GUNNER_S3_L1 ? 0 : e.typeEffect == EFF_GUNNER_S3_L2 ? 1 : 2;
    impact(e, END_GUNNER_9, sub, {x, y});
    // Level four takes none of the branches below, so its targets get only the last impact and are
    // not knocked here.
    eachTarget(e, [&](const std::shared_ptr<MainObject>& o, int i) {
        if (third) {
            sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
            // The first target takes the blow, the others a piece thrown at them.
            if (i == 0) {
                knock(e, 2, o);
            } else {
                GameScreen::addEffectEnd_ObjTo(END_GUNNER_10, 0, x, y, o->ID, o->typeObject, e.Dir, e.objMainEff);
            }
        } else if (e.typeEffect == EFF_GUNNER_S3_L2) {
            sound(e, Sound_Key::SOUND_EFF_DA);
            knock(e, 1, o);
            impact(e, END_CHEF_1, 0, middlePoint(*o));
            impact(e, END_CHEF_1, 0, middlePoint(*o));
        } else if (e.typeEffect == EFF_GUNNER_S3_L1) {
            sound(e, Sound_Key::SOUND_EFF_DA);
            knock(e, 0, o);
            impact(e, END_CHEF_1, 0, {o->x, o->y - o->hOne / 2});
        }
        impact(e, END_EFFECT_SKILL_1, 2, middlePoint(*o));
    });
    e.removeEff();
}

// The offset of an explosion from the burst point. dx is used with both signs, so one entry places
// a pair; a negative dy is above the point.
struct Burst {
    int dx, dy;
};
// Runs index by index with kSubsL5, which gives the sub-kind of each pair. Both need kBursts
// entries.
constexpr Burst kBurstsL5[kBursts] = {{34, -30}, {67, -44}, {100, -42}, {126, -17}};
constexpr int kSubsL5[kBursts] = {1, 1, 2, 1};
constexpr Burst kBurstsTop[kBursts] = {{40, -60}, {80, -25}, {120, -60}, {160, -25}};

Burst burstAt(const Effect_Skill& e, int j) {
    const auto& table = topLevel(e) ? kBurstsTop : kBurstsL5;
    // An index outside the table gives no offset, so that pair would fall on the burst point
    // itself.
    return j >= 0 && j < kBursts ? table[j] : Burst{0, 0};
}

void stepMissileWalk(Effect_Skill& e) {
    const bool top = topLevel(e);
    const bool seventh = e.typeEffect == EFF_GUNNER_S3_L7;
    if (e.f == 1) {
        if (top) {
            // Drawn once and kept, one value for each pair of the walk, which reads them by index
            // after the landing.
            e.mframeSub = {CRes::random(2, 4), CRes::random(1, 3), CRes::random(2, 4), CRes::random(2, 4)};
        } else {
            e.mframeSub.assign(std::begin(kSubsL5), std::end(kSubsL5));
        }
    }
    Spot way;
    if (e.f == kLaunchTick && launchMissile(e, 50, way) && top) {
        // Copied because the `way` declared inside the loop hides this one. The missile has its
        // speed already, so the higher vMax below acts on the two side rockets alone.
        const int dx = way.x, dy = way.y;
        e.vMax = 14;
        // The rockets leave from the missile's position toward points 80 px to each side of its
        // goal: with dx 120 they cover 200 and 40 px across.
        for (const int side : {80, -80}) {
            const auto way =
                e.create_Speed(dx + side, dy, std::make_shared<Point_Focus>(), e.x, e.y, e.x + dx + side, e.y + dy);
            addParticle(e.VecSubEff, e.x, e.y, way->vx, way->vy, way->fRe)->frame = angleIndex(dx + side, dy);
        }
    }
    if (top && e.f > kLaunchTick && e.f < e.fRemove) {
        // The rockets are particles and have to be moved by hand. They stop with the flight and
        // stay in VecSubEff, where paintMissile skips them once e.f has passed fRemove.
        for (const auto& rocket : e.VecSubEff) {
            if (rocket) rocket->update();
        }
    }
    const auto a = attacker(e);
    // Level seven bursts on the fixed tick 15, whatever the length of its flight; levels five and
    // six burst on landing.
    if (e.f == (seventh ? 15 : e.fRemove)) {
        hitShake(e);
        if (top) {
            impact(e, END_GUNNER_S3_LV6, 1, {e.x, e.y});
        } else {
            impact(e, END_GUNNER_S3_LV4, 0, {e.x, e.y});
        }
        eachTarget(e, [&](const std::shared_ptr<MainObject>& o, int) {
            if (seventh) impact(e, END_GUNNER_S3_L7, 0, {o->x, o->y - o->hOne / 3});
            impact(e, END_EFFECT_SKILL_1, 2, headPoint(*o));
        });
        e.indexObjBefire = 0;
        // The missile must stand still from here on, because the explosions of the walk are placed
        // around e.x and e.y.
        e.vx = 0;
        e.vy = 0;
    }
    // Level seven also plays an effect on the gunner himself, on the landing tick and not with the
    // burst on tick 15.
    if (seventh && e.f == e.fRemove && a) {
        GameScreen::addEffectEnd(END_GUNNER_S3_L7, 1, a->x, a->y - a->hOne / 3, e.Dir, a);
    }
    // One pair on each odd tick after the landing, nearest first. With fRemove 20 the pairs come
    // on ticks 21, 23, 25 and 27; with 21 they start on tick 23.
    if (e.f > e.fRemove && e.f % 2 == 1) {
        const int j = e.indexObjBefire;
        if (!MotherCanvas::lowGraphic) {
            const Burst b = burstAt(e, j);
            const int kind = top ? 168 : 120;
            const int sub = at(e.mframeSub, j);
            impact(e, kind, sub, {e.x + b.dx, e.y + b.dy});
            impact(e, kind, sub, {e.x - b.dx, e.y + b.dy});
        }
        // The count goes on in low graphics too, although no pair is shown, because it is what
        // ends the effect.
        if (++e.indexObjBefire >= kBursts) e.removeEff();
    }
}

void paintMissile(Effect_Skill& e, mGraphics& g) {
    // Nothing is drawn before the launch or during the walk, when only the explosions are to be
    // seen.
    if (e.f < kLaunchTick || e.f > e.fRemove) return;
    e.paint_Bullet(g, e.fraImgEff, e.frame, e.x, e.y);
    if (!topLevel(e)) return;
    for (const auto& rocket : e.VecSubEff) {
        if (rocket) e.paint_Bullet(g, e.fraImgEff, rocket->frame, rocket->x, rocket->y);
    }
}

// ---- sea skill ----

EffectThen setUpSea(Effect_Skill& e) {
    const auto a = attacker(e);
    const Spot side = {0, a ? a->y - a->hOne / 2 : e.y};
    if (e.typeEffect == EFF_GUNNER_SEA_L3) {
        e.fraImgEff = strip(SHEET_SEA_PELLET);
        faceAsAttacker(e);
        // Across speed of the pellets in whole pixels; stepSeaL3 multiplies it by ten.
        e.vMax = 12;
        e.fRemove = 20;
        e.x += 20 * facing(e);
        e.y -= 6;
        impactTimed(e, END_LINE_IN, 0, {e.x, side.y}, 600);
        return EffectThen::Frame;
    }
    const bool first = e.typeEffect == EFF_GUNNER_SEA_L1;
    e.fraImgEff = strip(first ? SHEET_SHOW_BULLET : SHEET_SEA_BULLET);
    e.vMax = 24;
    e.y -= 6;
    e.fRemove = first ? 15 : 20;
    e.x += 20 * facing(e);
    if (first) impactTimed(e, END_LINE_IN, 0, {e.x, side.y}, 300);
    return EffectThen::Frame;
}

// Renews the aim at the main target's middle, a little up or down.
void renewAim(Effect_Skill& e, const MainObject& t) {
    e.toX = t.x;
    e.toY = t.y - t.hOne / 2 + CRes::random_Am_0(8);
}
// The effect and the gunner face the aim.
void faceAim(Effect_Skill& e) {
    // The order matters: setAngle renews the effect's Dir from the aim, and the gunner then copies
    // it.
    e.setAngle();
    if (const auto a = attacker(e); valid(a)) a->Dir = e.Dir;
}
// Fires from the effect's position to its aim, so both must be set before the call. The aim is
// copied into x2 and y2, because the effect may aim anew while the bullet flies and the landing
// impacts have to use the bullet's own goal.
void bullet(Effect_Skill& e) {
    const int dx = e.toX - e.x, dy = e.toY - e.y;
    const auto way = e.create_Speed(dx, dy, std::make_shared<Point_Focus>(), e.x, e.y, e.toX, e.toY);
    auto b = addParticle(e.VecEff, e.x, e.y, way->vx, way->vy, way->fRe);
    b->x2 = e.toX;
    b->y2 = e.toY;
    b->frame = angleIndex(dx, dy);
}

void endWhenEmpty(Effect_Skill& e) {
    // Both conditions are needed: VecEff is also empty before the first shot, and late shots are
    // still in the air when fRemove is reached.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void stepSeaL1(Effect_Skill& e) {
    if (e.f == 8 || e.f == 12) sound(e, Sound_Key::SOUND_EFF_BAN_LIEN_TIEP);
    // The bullets already in the air move before new ones are added, so a fresh bullet is not
    // stepped on the tick it is fired.
    fly(e.VecEff, [&e](const Point& b) { impact(e, END_CHEF_1, 0, {b.x2, b.y2}); });
    if (e.f == 10 || e.f == 13 || e.f == 15) {
        if (const auto t = target(e); valid(t)) {
            renewAim(e, *t);
            faceAim(e);
            bullet(e);
            impact(e, END_GUNNER_1, 0, {e.x, e.y});
            impact(e, END_EFFECT_SKILL_1, 2, {e.x, e.y});
        }
    }
    // Has to stay after the firing. The last bullet leaves on tick 15, which is also fRemove, and
    // with the earlier ones landed the effect would otherwise go before firing it.
    endWhenEmpty(e);
}

void stepSeaL2(Effect_Skill& e) {
    if (e.f == 8 || e.f == 12) sound(e, Sound_Key::SOUND_EFF_BAN_LIEN_TIEP);
    fly(e.VecEff, [&e](const Point& b) {
        impact(e, END_GUNNER_SEA_2, 0, {b.x2, b.y2});
        impact(e, END_CHEF_1, 0, {b.x2, b.y2});
    });
    if ((e.f == 4 || e.f == 9 || e.f == 14 || e.f == 19) && pairPresent(e)) {
        const auto a = attacker(e);
        renewAim(e, *target(e));
        // The muzzle is worked out from the gunner for each volley, so the 10 px rise for the
        // second bullet below does not add up from one volley to the next.
        e.x = a->x + (e.Dir != 0 ? 22 : -22);
        e.y = a->y - a->hOne / 2 - 6;
        impact(e, END_GUNNER_1, 0, {e.x, e.y});
        faceAim(e);
        bullet(e);
        // Ticks 9 and 19 fire a second bullet from 10 px higher at the same aim, which makes six
        // bullets in all.
        if (e.f == 9 || e.f == 19) {
            e.y -= 10;
            bullet(e);
        }
    }
    endWhenEmpty(e);
}

void stepSeaL3(Effect_Skill& e) {
    if (e.f == 4 || e.f == 8 || e.f == 12 || e.f == 16) sound(e, Sound_Key::SOUND_EFF_BAN_LIEN_TIEP);
    if (e.f == 8 || e.f == 16) sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
    // The impact on the target is timed: pellets are not tested against it and do not look for it.
    if (const auto t = target(e); e.f == 10 && valid(t)) impact(e, END_PARTICAL_VL, 1, {t->x, t->y - t->hOne / 2});
    // A pellet is dropped by its step count alone. Those fired on tick 18 keep the effect going
    // past fRemove.
    walk(e.VecEff, [&](Point& p) {
        p.update();
        return p.f >= kPelletSteps;
    });
    if (e.f == 6 || e.f == 9 || e.f == 12 || e.f == 15 || e.f == 18) {
        impact(e, END_GUNNER_1, 0, {e.x, e.y});
        const int n = CRes::random(6, 9);
        // Vertical speeds are 13 tenths apart and start half a fan up. With n = 6 they run -39,
        // -26, -13, 0, 13, 26, so the fan leans slightly upward. For an odd n the half is cut
        // toward zero: 7 starts at -45.
        int c = (n * -13) / 2;
        for (int k = 0; k < n; ++k, c += 13) {
            // Position and speed are both in tenths: vMax 12 gives 120, or 12 px a step, with a
            // small random change for each pellet. One unscaled value here would put the pellet in
            // the wrong place.
            auto p = addParticle(e.VecEff, 10 * e.x, 10 * e.y, 10 * e.vMax * e.am_duong + CRes::random_Am_0(7), c,
                                 kPelletSteps);
            // dis holds the facing at the time of firing, and paintPellets passes it on as the
            // drawing direction.
            p->dis = e.Dir;
            p->frame = 0;
        }
        hitShake(e);
    }
    endWhenEmpty(e);
}

void paintSeaBullets(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) e.paint_Bullet(g, e.fraImgEff, b->frame, b->x, b->y);
    }
}

void paintPellets(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        // Dividing by 10 brings the position back to pixels. All pellets share the effect's tick,
        // so they change frame together.
        if (p) e.fraImgEff->drawFrame((e.f + p->frame) % frames(e.fraImgEff), p->x / 10, p->y / 10, p->dis, kCentre, g);
    }
}

// The gunner's third skill (a missile lobbed over the main target that bursts in the air,
// at the top levels with a walk of paired explosions and two side rockets) and his sea skill
// (bullets from his side, or fans of pellets).
void registerGunnerMissileRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GUNNER_S3_L1, "EFF_GUNNER_S3_L1", &setUpMissile, &capped<stepMissile>, &paintMissile},
        {EFF_GUNNER_S3_L2, "EFF_GUNNER_S3_L2", &setUpMissile, &capped<stepMissile>, &paintMissile},
        {EFF_GUNNER_S3_L3, "EFF_GUNNER_S3_L3", &setUpMissile, &capped<stepMissile>, &paintMissile},
        {EFF_GUNNER_S3_L4, "EFF_GUNNER_S3_L4", &setUpMissile, &capped<stepMissile>, &paintMissile},
        {EFF_GUNNER_S3_L5, "EFF_GUNNER_S3_L5", &setUpMissile, &capped<stepMissileWalk>, &paintMissile},
        {EFF_GUNNER_S3_L6, "EFF_GUNNER_S3_L6", &setUpMissile, &capped<stepMissileWalk>, &paintMissile},
        {EFF_GUNNER_S3_L7, "EFF_GUNNER_S3_L7", &setUpMissile, &capped<stepMissileWalk>, &paintMissile},
        {EFF_GUNNER_SEA_L1, "EFF_GUNNER_SEA_L1", &setUpSea, &capped<stepSeaL1>, &paintSeaBullets},
        {EFF_GUNNER_SEA_L2, "EFF_GUNNER_SEA_L2", &setUpSea, &capped<stepSeaL2>, &paintSeaBullets},
        {EFF_GUNNER_SEA_L3, "EFF_GUNNER_SEA_L3", &setUpSea, &capped<stepSeaL3>, &paintPellets},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerGunnerMissileRows);
