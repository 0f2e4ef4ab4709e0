/*
 * Plays the gunner's shots, with impacts timed by the flights and not by contact. For a single
 * bullet the effect itself flies; the other levels put undrawn shots into VecEff through shoot,
 * and fly reports each landing to the step function, which plays the impacts. A set-up places the
 * effect and may fire the first shot, the step then works by the tick counter e.f, and the effect
 * ends once fRemove is past and no shot is left. The dodge moves the gunner himself and must put
 * him back, while the decoys leave his position alone.
 */
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kShotSpeed = 24;
constexpr int kMuzzleReach = 30;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The kind of a shot, which shoot stores in the particle's `frame`. It is no picture number here:
// the landing code reads it to choose its impacts.
constexpr int SHOT = 1;
constexpr int HEAVY = 2;
// Where the decoys stand around his feet, by turn.
constexpr Spot kDecoys[] = {{-5, -15}, {5, 15}, {15, -5}, {-15, 5}, {-10, -10}, {10, 10}};

// The bullet's planned flight, kept in one of the base's free counters; the spot he stood
// on when he started dodging is kept in the free position pair.
int& flightOf(Effect_Skill& e) { return e.fImg; }

bool is(const Effect_Skill& e, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), e.typeEffect) != ids.end();
}
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
Spot nearBy(int x, int y, int n) { return {x + CRes::random_Am_0(n), y + CRes::random_Am_0(n)}; }
Spot aimOf(const Effect_Skill& e) { return {e.toX, e.toY}; }
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
bool pairPresent(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }

// The muzzle: 30 px in front of the middle, 6 px up.
void toMuzzle(Effect_Skill& e) {
    // Shifts the present position, so it is called once, in set-up, before any flight is measured.
    e.x += kMuzzleReach * facing(e);
    e.y -= 6;
}

// A shot from `from` to `aim`: never drawn, it times the impacts that land at its aim.
void shoot(Effect_Skill& e, Spot from, Spot aim, int kind) {
    // The fresh Point_Focus receives this shot's speed and step count, as opposed to the null
    // focus in setUpBullet, which sets the effect itself in flight.
    const auto way =
        e.create_Speed(aim.x - from.x, aim.y - from.y, std::make_shared<Point_Focus>(), from.x, from.y, aim.x, aim.y);
    auto s = addParticle(e.VecEff, from.x, from.y, way->vx, way->vy, way->fRe);
    // The aim is fixed at the time of firing, so the impacts land there even if the target has
    // moved on.
    s->x2 = aim.x;
    s->y2 = aim.y;
    s->frame = kind;
}

// ---- the bullet (first level of both skills) ----

EffectThen setUpBullet(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    e.vMax = kShotSpeed;
    toMuzzle(e);
    // The effect itself flies as the bullet.
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    // Keeps the step count that create_Speed left in fRemove, before the next line raises it. With
    // a flight of 3 the bullet is drawn on ticks 0 to 2, while the effect lasts until tick 5.
    flightOf(e) = e.fRemove;
    // A short flight still lasts 5 ticks.
    e.fRemove = std::max(e.fRemove, 5);
    return EffectThen::Frame;
}

void bulletLands(Effect_Skill& e) {
    const Spot aim = aimOf(e);
    impact(e, END_CHEF_1, 0, nearBy(aim.x, aim.y, 12));
    impact(e, END_EFFECT_SKILL_1, 1, nearBy(aim.x, aim.y, 12));
}

void stepBullet(Effect_Skill& e) {
    if (e.f == 3) impact(e, END_GUNNER_1, 0, {e.x, e.y});
    if (e.f == 0 || e.f == 3) sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
    // Two landings for one drawn bullet, to go with the two sounds. As fRemove is at least 5, the
    // first comes on tick 3 or later and is not lost.
    if (e.f == e.fRemove - 2) bulletLands(e);
    if (e.f >= e.fRemove) {
        bulletLands(e);
        e.removeEff();
    }
}

void stepHeavyBullet(Effect_Skill& e) {
    if (e.f == 3) sound(e, Sound_Key::SOUND_EFF_DAN_MANH);
    if (e.f == 1) impact(e, END_GUNNER_3, 0, {e.x, e.y});
    if (e.f < e.fRemove) return;
    const Spot aim = aimOf(e);
    impact(e, END_CHEF_1, 0, nearBy(aim.x, aim.y, 12));
    // Only level two of the second skill knocks the target; the other level to use this step plays
    // a different sound and impact.
    if (e.typeEffect == EFF_GUNNER_S2_L2) {
        sound(e, Sound_Key::SOUND_EFF_DA);
        knock(e, 1, target(e));
        impact(e, END_GUNNER_2, 2, nearBy(aim.x, aim.y, 12));
    } else {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        impact(e, END_GUNNER_4, 1, nearBy(aim.x, aim.y, 12));
    }
    impact(e, END_EFFECT_SKILL_1, 2, nearBy(aim.x, aim.y, 12));
    e.removeEff();
}

void paintBullet(Effect_Skill& e, mGraphics& g) {
    // Tests the real flight and not fRemove, so a bullet that has arrived is not drawn while the
    // effect waits.
    if (e.f < flightOf(e) && e.fraImgEff) e.fraImgEff->drawFrame(0, e.x, e.y, 0, kCentre, g);
}

// ---- two shots (level 2) ----

EffectThen setUpPair(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DRAIN_ORB_HP);
    e.vMax = kShotSpeed;
    e.fRemove = 5;
    toMuzzle(e);
    // The first of the two shots leaves in set-up, the second on tick 3 of the step.
    shoot(e, {e.x, e.y}, aimOf(e), SHOT);
    impact(e, END_CHEF_1, 0, {e.x, e.y});
    return EffectThen::Frame;
}

void stepPair(Effect_Skill& e) {
    // Waits for the shots as well as the tick: a shot fired on tick 3 may still be in the air on
    // tick 5.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        e.removeEff();
        return;
    }
    if (e.f == 0 || e.f == 3) sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
    fly(e.VecEff, [&e](const Point& s) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        impact(e, END_CHEF_1, 0, nearBy(s.x2, s.y2, 20));
        impact(e, END_CHEF_3, 0, {s.x2, s.y2});
    });
    if (e.f == 3) {
        shoot(e, {e.x, e.y}, aimOf(e), SHOT);
        impact(e, END_CHEF_1, 0, {e.x, e.y});
    }
}

void paintPair(Effect_Skill& e, mGraphics& g) {
    // Drawn at the muzzle for the whole life of the effect; the shots themselves stay unseen.
    if (e.fraImgEff) e.fraImgEff->drawFrame(2, e.x, e.y, 0, kCentre, g);
}

// ---- the dodge (levels 3 and 4, and the old level 3) ----

struct DodgeTicks {
    // The tables below fill these lists by position, so their order is part of the format. A list
    // does not own its numbers; they last here because the tables live as long as the program.
    std::initializer_list<int> sound, hide, stepAside, shoot, show, back;
};
// He vanishes on tick 5, moves on 7, reappears on 9, fires on 10 and 13, vanishes on 14 and is
// back in place on 15. That last tick must stay below fRemove, 16 here, or the effect can end
// before he is put back.
const DodgeTicks kShortDodge = {{0, 3, 10, 13}, {5, 14}, {7}, {3, 10, 13}, {9}, {15}};
// The return on tick 17 happens while he is hidden; he appears on 19 and fires once more on 20. It
// too must come before fRemove, which is 25.
const DodgeTicks kLongDodge = {{0, 3, 10, 13, 20, 23}, {5, 15}, {7}, {3, 10, 13, 20}, {9, 19}, {17}};
bool on(std::initializer_list<int> ticks, int f) { return std::find(ticks.begin(), ticks.end(), f) != ticks.end(); }

EffectThen setUpDodge(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DRAIN_ORB_HP);
    e.fraImgSubEff = strip(SHEET_AFTER_IMAGE);
    e.vMax = kShotSpeed;
    e.fRemove = e.typeEffect == EFF_GUNNER_S1_L3_OLD ? 25 : 16;
    toMuzzle(e);
    shoot(e, {e.x, e.y}, aimOf(e), SHOT);
    impact(e, END_CHEF_1, 0, {e.x, e.y});
    if (const auto a = attacker(e)) {
        // Saved before anything moves him, for the `back` tick to restore.
        e.x1000 = a->x;
        e.y1000 = a->y;
    }
    return EffectThen::Frame;
}

void stepDodge(Effect_Skill& e) {
    const auto a = attacker(e);
    // Everything below uses the gunner unchecked, so the effect ends as soon as he is no longer
    // valid, even with shots in the air.
    if ((e.f >= e.fRemove && e.VecEff.size() == 0) || !valid(a)) {
        e.removeEff();
        return;
    }
    const bool old = e.typeEffect == EFF_GUNNER_S1_L3_OLD;
    const DodgeTicks& at = old ? kLongDodge : kShortDodge;
    const int s = facing(e);
    if (on(at.sound, e.f)) sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
    fly(e.VecEff, [&e](const Point& shot) {
        hitShake(e);
        if (e.typeEffect == EFF_GUNNER_S1_L4) {
            impact(e, END_FIGHTER_6, 4, nearBy(shot.x2, shot.y2, 20));
            impact(e, END_PARTICAL_VL, 7, {shot.x2, shot.y2});
        } else {
            impact(e, END_CHEF_1, 0, nearBy(shot.x2, shot.y2, 20));
            // Only level three gives a heavy shot an extra impact. Level four fires one too, but
            // treats all its landings alike.
            if (e.typeEffect == EFF_GUNNER_S1_L3 && shot.frame == HEAVY) {
                impact(e, END_PARTICAL_VL, 5, {shot.x2, shot.y2});
            }
        }
        impact(e, END_CHEF_3, 0, {shot.x2, shot.y2});
    });
    if (on(at.hide, e.f)) hide(e);
    if (on(at.stepAside, e.f)) {
        // Changes the gunner's real position: 10 px back from his facing and a random step up or
        // down. The effect's position follows, since the muzzle impacts and the orb are placed by
        // it.
        a->x -= 10 * e.am_duong;
        a->y += 20 * CRes::random_Am(1, 2);
        e.x = a->x + kMuzzleReach * s;
        e.y = a->y - a->hOne / 2 - 6;
    }
    if (on(at.shoot, e.f) && pairPresent(e)) {
        const auto t = target(e);
        // In the short script the shot on tick 10 is the heavy one, the first after he reappears;
        // the long script has none.
        const bool heavy = e.f == 10 && !old;
        shoot(e, {a->x + kMuzzleReach * s, a->y - a->hOne / 2}, middleOf(*t), heavy ? HEAVY : SHOT);
        impact(e, END_CHEF_1, 0, {e.x, e.y});
    }
    if (on(at.show, e.f)) show(e);
    if (on(at.back, e.f)) {
        a->x = e.x1000;
        a->y = e.y1000;
        e.x = e.x1000 + kMuzzleReach * s;
        e.y = e.y1000 - a->hOne / 2 - 6;
        // The long script leaves this to its own `show` tick, 19.
        if (!old) show(e);
    }
}

void paintDodge(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgEff) {
        for (const auto& shot : e.VecEff) {
            // Drawn at the muzzle and not at the shot: the loop only makes the orb visible while a
            // shot is in the air.
            if (shot) e.fraImgEff->drawFrame(2, e.x, e.y, 0, kCentre, g);
        }
    }
    const auto a = attacker(e);
    // The after-image stands in for the gunner while isTanHinh is set, and moves with him when he
    // steps aside.
    if (a && a->isTanHinh && e.fraImgSubEff) e.fraImgSubEff->drawFrame(0, a->x, a->y - a->dy, e.Dir, kBottom, g);
}

// ---- the decoys (levels 5 to 7) ----

EffectThen setUpDecoys(Effect_Skill& e) {
    const auto a = attacker(e);
    e.fraImgEff = strip(SHEET_AFTER_IMAGE);
    e.fraImgSubEff = strip(SHEET_DECOY);
    // The decoys are drawn with their bottom edge at the effect's position, so it is set to the
    // height of his feet.
    if (a) e.y = a->y;
    e.fRemove = 18;
    e.vMax = kShotSpeed;
    if (a && is(e, {EFF_GUNNER_S1_L6, EFF_GUNNER_S1_L7})) {
        e.fraImgSub2Eff = rows(e.typeEffect == EFF_GUNNER_S1_L6 ? SHEET_DECOY_LIGHT : SHEET_DECOY_LIGHT_RED, 4);
        // The lights start at three quarters and at half of his height. The division comes first
        // and is cut to a whole number: hOne 50 gives 12 * 3 = 36 px, and 25 px for the other.
        for (const int from : {a->y - a->hOne / 4 * 3, a->y - a->hOne / 2}) {
            // A zero rise counts as one: the lights sink a pixel a step.
            const auto way = e.create_Speed(30 * e.am_duong, 0, std::make_shared<Point_Focus>(), e.x, from,
                                            e.x + 30 * e.am_duong, from);
            addParticle(e.VecSubEff, e.x, from, way->vx, way->vy, way->fRe);
        }
    }
    return EffectThen::Frame;
}

void stepDecoys(Effect_Skill& e) {
    const auto a = attacker(e);
    if ((e.f >= e.fRemove && e.VecEff.size() == 0) || !valid(a)) {
        // He is hidden from tick 2 to tick 15, so an early end in between still has to call show.
        show(e);
        e.removeEff();
        return;
    }
    if (e.f == 2 || e.f == 6 || e.f == 10 || e.f == 14) sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
    fly(e.VecEff, [&e](const Point& shot) {
        hitShake(e);
        impact(e, END_FIGHTER_6, shot.frame == HEAVY ? 3 : 4, nearBy(shot.x2, shot.y2, 20));
        impact(e, END_PARTICAL_VL, 7, {shot.x2, shot.y2});
        impact(e, END_CHEF_3, 0, {shot.x2, shot.y2});
    });
    if (e.f == 15) {
        show(e);
    } else if (e.f == 2) {
        hide(e);
    } else if (e.f > 3 && e.f % 2 == 0 && pairPresent(e)) {
        // Ticks 4, 6, 8, 10 and 12 give turns 1 to 5, so five decoys fire; the first entry is only
        // drawn. From tick 14 on the turn is 6 or more, past the table, and the return also skips
        // the lights' update on those ticks.
        const int i = (e.f - 2) / 2;
        // The row of decoys has fired: nothing more this tick.
        if (i >= 6) return;
        const Spot d = kDecoys[i];
        const Spot from = {a->x + 25 * facing(e) + d.x, a->y - a->hOne / 2 + d.y};
        // Tick 8 is turn 3, so the heavy shot comes from the decoy at (-15, 5).
        shoot(e, from, middleOf(*target(e)), e.f == 8 ? HEAVY : SHOT);
        impact(e, END_CHEF_1, 0, {from.x, from.y - 10});
    }
    for (int k = 0; k < e.VecSubEff.size() && k < 2; ++k) {
        const auto& light = e.VecSubEff.elementAt(k);
        // The second light starts four ticks after the first. paintDecoys has the same test, so a
        // light is not seen before it moves.
        if (light && e.f > 4 * k) light->update();
    }
}

void paintDecoys(Effect_Skill& e, mGraphics& g) {
    // The after-image marks the tick before he vanishes and the tick he returns.
    if ((e.f == 1 || e.f == 15) && e.fraImgEff) e.fraImgEff->drawFrame(0, e.x, e.y, 0, kBottom, g);
    const auto a = attacker(e);
    if (a && a->isTanHinh && e.f >= 2 && e.f <= 13 && e.fraImgSubEff) {
        // The same turn as in stepDecoys, so each decoy is drawn on the tick it fires and on the
        // next. The limit of tick 13 keeps the index at 5, the last entry.
        const Spot d = kDecoys[(e.f - 2) / 2];
        e.fraImgSubEff->drawFrame((e.f / 2) % frames(e.fraImgSubEff), e.x + d.x, e.y + d.y, e.Dir, kBottom, g);
    }
    if (!e.fraImgSub2Eff) return;
    // Level six turns its picture the other way round: Dir 0 is drawn with 2, any other with 0.
    // Level seven passes Dir as it is.
    const int trans = e.typeEffect == EFF_GUNNER_S1_L6 ? (e.Dir == 0 ? 2 : 0) : e.Dir;
    for (int k = 0; k < e.VecSubEff.size() && k < 2; ++k) {
        const auto& light = e.VecSubEff.elementAt(k);
        if (light && e.f > 4 * k) e.fraImgSub2Eff->drawFrame(e.f % 4, light->x, light->y, trans, kCentre, g);
    }
}

// The gunner's first skill (a gunshot; from the third level a dodge between shots, from the
// fifth a row of decoys that fire in turn) and the bullet of his second skill's first levels.
void registerGunnerShotRows(EffectRegistry& registry) {
    // Levels that share functions are told apart by typeEffect inside them, so a changed tick or
    // impact there reaches each row that names the function.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GUNNER_S1_L1, "EFF_GUNNER_S1_L1", &setUpBullet, &capped<stepBullet>, &paintBullet},
        {EFF_GUNNER_S1_L2, "EFF_GUNNER_S1_L2", &setUpPair, &capped<stepPair>, &paintPair},
        {EFF_GUNNER_S1_L3, "EFF_GUNNER_S1_L3", &setUpDodge, &capped<stepDodge>, &paintDodge},
        {EFF_GUNNER_S1_L4, "EFF_GUNNER_S1_L4", &setUpDodge, &capped<stepDodge>, &paintDodge},
        {EFF_GUNNER_S1_L3_OLD, "EFF_GUNNER_S1_L3_OLD", &setUpDodge, &capped<stepDodge>, &paintDodge},
        {EFF_GUNNER_S1_L5, "EFF_GUNNER_S1_L5", &setUpDecoys, &capped<stepDecoys>, &paintDecoys},
        {EFF_GUNNER_S1_L6, "EFF_GUNNER_S1_L6", &setUpDecoys, &capped<stepDecoys>, &paintDecoys},
        {EFF_GUNNER_S1_L7, "EFF_GUNNER_S1_L7", &setUpDecoys, &capped<stepDecoys>, &paintDecoys},
        {EFF_GUNNER_S2_L1, "EFF_GUNNER_S2_L1", &setUpBullet, &capped<stepHeavyBullet>, &paintBullet},
        {EFF_GUNNER_S2_L2, "EFF_GUNNER_S2_L2", &setUpBullet, &capped<stepHeavyBullet>, &paintBullet},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerGunnerShotRows);
