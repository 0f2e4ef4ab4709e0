/*
 * Moves the attacker around the main target, lets it strike on fixed ticks of e.f and then gives
 * it back, shown and at rest. Set-up stores lifetime and sheets, step runs the tick schedule, and
 * paint draws poses inside the spans where step has hidden the attacker, so those tick numbers
 * must agree. The strikes are built from flip, placeBeside, heights and the impact helpers, in
 * that order, since each relies on the side, place or height set before it. The effect's x, y and
 * toX, toY hold start and goal until returnDash exchanges them for the run back.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// An index into the sheet that the level 7 set-up cuts into 12 rows.
constexpr int kWaveFrame = 7;

// ---- level 1: two cuts and two sweeps at the target's feet ----

void cut(const Effect_Skill& e, int sub, int reach) {
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    // The sound plays in any case; the impact needs a valid attacker to be placed on.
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

// Tick and action, in rising order. The effect is removed on tick 6, so a beat set later than that
// would not run.
constexpr Beat kSweeps[] = {{1, &cutOne}, {2, &sweepLeft}, {4, &cutTwo}, {5, &sweepRight}};

EffectThen setUpSweeps(Effect_Skill& e) {
    e.fRemove = 6;
    return EffectThen::Frame;
}

void stepSweeps(Effect_Skill& e) {
    playBeats(e, kSweeps);
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- shared pieces of the rush ----

bool pairValid(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }
Spot feetOf(const MainObject& o) { return {o.x, o.y}; }
// A point on the blade: n px ahead of the attacker, k px below its middle.
Spot blade(const MainObject& a, int s, int n, int k) { return {a.x + n * s, a.y - a.dy - a.hOne / 2 + k}; }
void atBlade(const Effect_Skill& e, int kind, int sub, int n, int k) {
    // With y 200, dy 15, hOne 50 and k -5 the impact falls at y 155. The facing is the factor of
    // n, so n counts forward on either side, and a negative k means above the middle.
    if (const auto a = attacker(e); valid(a)) impact(e, kind, sub, blade(*a, facing(e), n, k));
}
void atChest(const Effect_Skill& e, int kind) {
    if (const auto t = target(e); valid(t)) impact(e, kind, 0, chestPoint(*t));
}

// The heights of the strike: the target held up, the attacker drawn a little below it.
void heights(Effect_Skill& e, int targetDy, int attackerDy) {
    // Sets the heights outright, so it can be repeated on each tick of a span and replaces what
    // liftTarget added.
    if (const auto t = target(e)) t->dy = targetDy;
    if (const auto a = attacker(e)) e.offsetAttacker(a->dx, attackerDy);
}

void flip(Effect_Skill& e) {
    e.Dir = static_cast<int8_t>(e.Dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
    // Effect and attacker turn together. placeBeside takes its side from the facing, so a strike
    // from the other side calls flip first.
    if (const auto a = attacker(e)) a->Dir = e.Dir;
}

// The attacker at the target's feet level, n px on this side of it, and the target rocked.
void placeBeside(Effect_Skill& e, int n) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (!a || !t) return;
    // With toX 100, facing right and n 20 the attacker stands at 80; after a flip, n 30 puts it at
    // 130. It faces the target both times.
    a->x = e.toX - n * facing(e);
    a->y = e.toY + t->hOne / 2;
    knock(e, 0, t);
}

void hideOn(Effect_Skill& e, std::initializer_list<std::pair<int, int>> spans) {
    bool hidden = false;
    // Both ends of a span count as hidden. As this runs on each tick, a tick outside the spans
    // shows the attacker again.
    for (const auto& [from, to] : spans) hidden = hidden || (e.f >= from && e.f <= to);
    e.hideAttacker(hidden);
}

// Runs back to where the effect started; the way there is the effect's points exchanged.
void returnDash(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    flip(e);
    // From here on x, y are the place of the strike and toX, toY the start. This must happen once
    // per effect, since a second exchange would send the attacker back to the target.
    std::swap(e.x, e.toX);
    std::swap(e.y, e.toY);
    // Done before the check on the attacker, so the target comes down even when the attacker is
    // gone.
    if (t) t->dy = 0;
    if (!a) return;
    a->x = e.x - 20 * facing(e);
    a->y = e.y;
    e.offsetAttacker(a->dx, 0);
    // Given a Point_Focus, the speed is read from the result; setUpDash passes nullptr and uses
    // the effect's own vx and vy instead.
    const auto way = e.create_Speed(e.toX - a->x, e.toY - e.y, std::make_shared<Point_Focus>());
    a->vx = way->vx;
    // The run's vertical speed is the displacement's negated, as the attacker's move reads it.
    a->vy = -way->vy;
    // arrivalCheck measures the remaining distance to this goal, so it must not run before
    // returnDash.
    a->toX = e.toX;
    a->toY = e.toY;
}

void arrivalCheck(Effect_Skill& e) {
    const auto a = attacker(e);
    // Closer than vMax counts as arrived, since a run in steps seldom lands exactly: with vMax 12,
    // 11 px stops the attacker and 12 px does not. Moving the goal to the present place keeps
    // later checks true, so it stays stopped.
    if (!a || MainObject::getDistance(a->x, a->y, a->toX, a->toY) >= e.vMax) return;
    a->vx = 0;
    a->vy = 0;
    a->toX = a->x;
    a->toY = a->y;
}

void release(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!a) return;
    // Goal and speed are both cleared, so the attacker has no run left over once the effect is
    // gone.
    a->toX = a->x;
    a->toY = a->y;
    a->vx = 0;
    a->vy = 0;
    e.hideAttacker(false);
}

// The strike's end: the last blow on the target, the feet mark, the attacker given back.
void finish(Effect_Skill& e, int feetSub) {
    sound(e, Sound_Key::SOUND_EFF_CHEM_MANH);
    const auto t = target(e);
    // This point is also reached when either side drops out early, so each object is checked on
    // its own; the removal below happens in every case.
    if (valid(t)) {
        knock(e, 2, t);
        impact(e, END_SWORDMAN_7, 0, chestPoint(*t));
    }
    if (valid(attacker(e))) {
        if (t) impact(e, END_SWORDMAN_8, feetSub, feetOf(*t));
        release(e);
    }
    e.removeEff();
}

// Two slash particles (age limit 4, transform 0 or 2 at random): a row ahead rising (type 0)
// or a column drifting back (type 1).
void createSkillSwordman2(Effect_Skill& e, int type, int px, int py, int count) {
    // Other types add nothing.
    if (type != 0 && type != 1) return;
    for (int i = 0; i < count; ++i) {
        const bool row = type == 0;
        // Type 0 from px 100, facing right, puts particles at x 100 and 115; type 1 keeps x and
        // places them 15 px apart downward.
        auto p = addParticle(e.VecEff, row ? px + i * 15 * facing(e) : px, row ? py : py + i * 15, row ? 0 : -5,
                             row ? -7 : 0, 4);
        // Tells the two kinds apart for paintSixth; paintSeventh goes by age instead.
        p->frame = row ? 2 : 3;
        p->dis = CRes::random(2) * 2;
    }
}
// The random x shift is drawn once per call, so both particles share it and stay aligned.
void slashes(Effect_Skill& e, int type) { createSkillSwordman2(e, type, e.toX + CRes::random_Am_0(5), e.toY - 20, 2); }

// The pose pair of a hidden span: frame 0 on its first tick, 1 on its second.
void paintPosePairs(Effect_Skill& e, mGraphics& g, std::initializer_list<int> firsts) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    for (const int first : firsts) {
        // The firsts must be the starts of the spans given to hideOn. For 13, tick 13 shows frame
        // 0, tick 14 frame 1, and the rest of the span shows no pose.
        if (e.f == first || e.f == first + 1) {
            e.fraImgEff->drawFrame(e.f - first, a->x, a->y - 10, e.Dir, kBottom, g);
        }
    }
}

// ---- level 2: a short invisible dash through the target ----

EffectThen setUpDash(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    if (!a || !t) return EffectThen::Frame;
    e.hideAttacker(true);
    e.holdPose();
    e.x = a->x;
    e.y = a->y;
    e.vMax = 20;
    // The goal is 90 px toward the target, whatever its distance (the tables are in 1/1024).
    const int angle = CRes::angle(t->x - a->x, t->y - a->y);
    // Multiplied before dividing: a cosine of 512 gives 512 * 90 / 1024 = 45, while dividing first
    // would give 0.
    e.toX = e.x + CRes::getcos(angle) * 90 / 1024;
    e.toY = e.y + CRes::getsin(angle) * 90 / 1024;
    // With nullptr the result goes into the effect itself: vx and vy, which stepDash copies to the
    // attacker, and the lifetime fRemove used just below.
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    // Half the dash as a signed byte: never -1, so the own player's results are not handed
    // to this effect.
    if (e.fRemove > 0) e.timeAddNum = static_cast<int8_t>(e.fRemove / 2);
    return EffectThen::Frame;
}

void stepDash(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f < e.fRemove && valid(a)) {
        // Set anew on each tick, because a blocked tick clears it.
        a->vx = e.vx;
        a->vy = e.vy;
        // Tests the place the next step would reach, not the present one, so the attacker stops
        // short of it. The dash keeps its length in ticks even when blocked.
        if (LoadMap::Tile_Stand(LoadMap::getTile(a->x + a->vx, a->y + a->vy))) {
            a->vx = 0;
            a->vy = 0;
        }
        return;
    }
    // An attacker that is no longer valid skips the blow and the marks, and the effect is simply
    // removed.
    if (valid(a)) {
        a->vx = 0;
        a->vy = 0;
        e.hideAttacker(false);
        // The end gives the held pose back.
        sound(e, Sound_Key::SOUND_EFF_CHEM_MANH);
        const auto t = target(e);
        knock(e, 2, t);
        if (t) impact(e, END_SWORDMAN_8, 0, feetOf(*t));
        impact(e, END_EFFECT_SKILL_1, 0, {a->x + 30 * facing(e), a->y - a->hOne / 2});
    }
    e.removeEff();
}

void paintDash(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    e.fraImgEff->drawFrame(e.f % std::max(1, e.fraImgEff->nFrame), a->x, a->y + 5, e.Dir, kBottom, g);
}

// ---- levels 3 to 5: three strikes from alternating sides, the target lifted ----

int feetSubOf(int id) {
    // Sub 1 is not given out here; the sweeps of level 1 use it with the same impact.
    switch (id) {
        case EFF_SWORDMAN_S2_L4: return 2;
        case EFF_SWORDMAN_S2_L5: return 3;
        case EFF_SWORDMAN_S2_L6: return 4;
        case EFF_SWORDMAN_S2_L7: return 5;
        default: return 0;
    }
}

EffectThen setUpRush(Effect_Skill& e) {
    // The run back starts on tick 38, which leaves it six ticks before the finish.
    e.fRemove = 44;
    e.vMax = 12;
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    sound(e, Sound_Key::SOUND_EFF_SWORDMAN_GONG);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

// The target thrown up over three ticks: +8, +4, +2.
void liftTarget(Effect_Skill& e, int first) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f == first) {
        // Brings the attacker level with the target before the target rises.
        if (a && t) a->y = t->y;
        // With first 17, dy gains 8, 4 and 2 on ticks 17, 18 and 19, 14 in all; on tick 20
        // stepRush replaces the sum with a fixed 20.
        e.giatocFly = 8;
        if (t) t->dy += e.giatocFly;
        e.giatocFly = 4;
    } else if (e.f == first + 1 || e.f == first + 2) {
        if (t) t->dy += e.giatocFly;
        e.giatocFly /= 2;
    }
}

void stepRush(Effect_Skill& e) {
    // Time is up or one of the pair is gone; nothing of the schedule below runs on that tick.
    if (e.f >= e.fRemove || !pairValid(e)) {
        finish(e, feetSubOf(e.typeEffect));
        return;
    }
    // At level 3 the arc's reach equals the distance given to placeBeside (2, 30, 20), so the arc
    // falls on toX. The other levels use reaches of 10, 15 and 10 and negative subs.
    const bool old = e.typeEffect == EFF_SWORDMAN_S2_L3;
    // The gaps, ticks 20 to 22, 26 to 28 and 32 to 34, show the attacker as it strikes. paintRush
    // repeats the first tick of each span.
    hideOn(e, {{13, 19}, {23, 25}, {29, 31}, {35, 37}});
    liftTarget(e, 17);
    if (e.f >= 20 && e.f <= 25) {
        e.giatocFly = 0;
        // Comes before the strike of tick 20, because atBlade reads the attacker's dy.
        heights(e, 20, 15);
    }
    if (e.f == 20) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        placeBeside(e, 2);
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, old ? 1 : -1, old ? 2 : 10, -5);
        if (e.typeEffect == EFF_SWORDMAN_S2_L5) atBlade(e, END_SWORDMAN_S2_L5, 0, 10, -5);
    }
    if (e.f >= 26 && e.f <= 31) heights(e, 30, 25);
    if (e.f == 26) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        flip(e);
        placeBeside(e, 30);
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, old ? 2 : -2, old ? 30 : 15, 5);
    }
    if (e.f == 32) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        flip(e);
        placeBeside(e, 20);
        // Set on this tick alone; the schedule does not touch the heights again until returnDash
        // brings both down on tick 38.
        heights(e, 40, 35);
        atChest(e, END_SWORDMAN_7);
        atBlade(e, END_SWORDMAN_5, old ? 1 : -1, old ? 20 : 10, -5);
    }
    if (e.f == 38) returnDash(e);
    if (e.f >= 39) arrivalCheck(e);
}

void paintRush(Effect_Skill& e, mGraphics& g) { paintPosePairs(e, g, {13, 23, 29, 35}); }

// ---- the older short level 3 ----

EffectThen setUpShortRush(Effect_Skill& e) {
    // Two ticks past the last strike: the strikes fall on ticks 10, 16 and 22, ten earlier than in
    // stepRush, and there is no run back.
    e.fRemove = 24;
    e.vMax = 12;
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    return EffectThen::Frame;
}

void stepShortRush(Effect_Skill& e) {
    if (e.f >= e.fRemove || !pairValid(e)) {
        const auto a = attacker(e);
        if (valid(a)) {
            const int s = facing(e);
            impact(e, END_SWORDMAN_8, 0, {a->x + 30 * s, a->y - 5});
            if (const auto t = target(e)) impact(e, END_SWORDMAN_8, 0, feetOf(*t));
            impact(e, END_PARTICAL_VL, 3, {a->x + 30 * s, a->y - 35});
            release(e);
        }
        e.removeEff();
        return;
    }
    hideOn(e, {{3, 9}, {13, 15}, {19, 21}});
    // Ticks 7 to 9 lift the target; from tick 10 the fixed heights take over.
    liftTarget(e, 7);
    if (e.f >= 10 && e.f <= 15) {
        e.giatocFly = 0;
        heights(e, 20, 15);
    }
    if (e.f == 10) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        placeBeside(e, 20);
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
    }
    if (e.f >= 16 && e.f <= 21) heights(e, 30, 25);
    if (e.f == 16) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        hitShake(e);
        flip(e);
        placeBeside(e, 30);
        atChest(e, END_SWORDMAN_3);
        atBlade(e, END_SWORDMAN_5, 2, 30, 5);
    }
    if (e.f == 22) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        flip(e);
        placeBeside(e, 20);
        heights(e, 40, 35);
        atChest(e, END_SWORDMAN_7);
        atBlade(e, END_SWORDMAN_5, 1, 20, -5);
        sound(e, Sound_Key::SOUND_EFF_CHEM_MANH);
        const auto t = target(e);
        // This variant does not end through finish, so the strong knock and the last blow are
        // given here, with the third strike.
        if (valid(t)) {
            knock(e, 2, t);
            impact(e, END_SWORDMAN_7, 0, chestPoint(*t));
        }
    }
}

void paintSwordmanS2_L3_SHORT(Effect_Skill& e, mGraphics& g) { paintPosePairs(e, g, {3, 13, 19}); }

// ---- levels 6 and 7: the strikes with slash particles, level 7 with two sword waves ----

// By tick: -2 shows the attacker, the runs 0, 1, 2, -1 hide it behind the strike pose.
const std::vector<int>& strikeFrames() {
    static const std::vector<int> table = [] {
        // 42 slots, one for each tick before level 7's fRemove. The run from 6 fills slots 6 to 10
        // with 0, 1, 2, -1, -1; the last run ends at 37, inside the table.
        std::vector<int> t(42, -2);
        for (const int first : {6, 15, 24, 33}) {
            const int run[] = {0, 1, 2, -1, -1};
            for (int i = 0; i < 5; ++i) t[static_cast<size_t>(first + i)] = run[i];
        }
        return t;
    }();
    return table;
}

EffectThen setUpSlashes(Effect_Skill& e) {
    const bool seventh = e.typeEffect == EFF_SWORDMAN_S2_L7;
    e.fRemove = seventh ? 42 : 34;
    e.vMax = 12;
    e.fraImgEff = strip(SHEET_RUSH_POSE);
    if (seventh) {
        e.mframe = strikeFrames();
        e.fraImgSubEff = rows(SHEET_RUSH_SLASH_TOP, 12);
        // Indexed by a slash's age: ages 0 and 1 show frame 0, ages 2 and 3 frame 1, which fills
        // the age limit of 4.
        e.mframeSub = {0, 0, 1, 1};
        const auto a = attacker(e);
        const int wy = e.y - (a ? a->hOne / 3 : 0);
        // The order counts, as paintSeventh mirrors by index: element 0 flies ahead, element 1
        // behind. Both wait at the start, unmoved and unpainted, until tick 31.
        for (const int ahead : {30, -30}) {
            const auto way =
                e.create_Speed(ahead * e.am_duong, 0, std::make_shared<Point_Focus>(), e.x, wy, e.toX, e.toY);
            addParticle(e.VecSubEff, e.x, wy, way->vx, way->vy, way->fRe);
        }
    }
    sound(e, Sound_Key::SOUND_EFF_SWORDMAN_GONG);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    if (!seventh) e.fraImgSubEff = rows(SHEET_RUSH_SLASH, 3);
    return EffectThen::Frame;
}

void strikeNear(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    hitShake(e);
    placeBeside(e, 20);
    atChest(e, END_SWORDMAN_3);
    slashes(e, 1);
}
void strikeFar(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    hitShake(e);
    // Turned before placeBeside, so the 30 px are measured on the other side of the target.
    flip(e);
    placeBeside(e, 30);
    atChest(e, END_SWORDMAN_3);
    slashes(e, 0);
}
void strikeLast(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    flip(e);
    placeBeside(e, 20);
    atChest(e, END_SWORDMAN_7);
    slashes(e, 1);
}

void stepSlashes(Effect_Skill& e) {
    const bool seventh = e.typeEffect == EFF_SWORDMAN_S2_L7;
    if (e.f >= e.fRemove || !pairValid(e)) {
        finish(e, feetSubOf(e.typeEffect));
        return;
    }
    if (seventh) {
        // -1 and above hide the attacker, -2 shows it; a tick past the table's end takes the
        // default -2 and shows it too.
        e.hideAttacker(at(e.mframe, e.f, -2) >= -1);
    } else {
        hideOn(e, {{13, 19}, {23, 25}, {29, 31}, {35, 37}});
    }
    const auto a = attacker(e);
    const auto t = target(e);
    const int settle = seventh ? 14 : 17;
    if (e.f == 10) strikeNear(e);
    if (e.f == 16) strikeFar(e);
    if (e.f == settle && a && t) a->y = t->y;
    if (e.f == 22) strikeLast(e);
    // The heights are those left at the end of the tick, after the strikes' knocks.
    if (e.f >= (seventh ? 14 : 16) && e.f <= 21) heights(e, 30, 25);
    // Overrides strikeLast of the same tick; from the next tick on the pair sinks to 20 and 15
    // until the run back.
    if (e.f == 22) heights(e, 40, 35);
    if (e.f >= 23 && e.f <= 25) heights(e, 20, 15);
    if (e.f == 28) returnDash(e);
    if (e.f >= 29) arrivalCheck(e);
    stepParticles(e.VecEff);
    // Tick 42 finishes first, so the waves move on ticks 31 to 41, eleven steps. They leave from
    // the effect's starting x, where the run back leads as well.
    if (seventh && e.f >= 31) {
        for (const auto& w : e.VecSubEff) {
            if (w) {
                w->x += w->vx;
                w->y += w->vy;
            }
        }
    }
}

void paintSixth(Effect_Skill& e, mGraphics& g) {
    paintPosePairs(e, g, {13, 23, 29, 35});
    if (!e.fraImgSubEff) return;
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // The sheet has three rows, so 3 is no row of its own: it marks the column kind, and both
        // kinds draw row 2.
        const int frame = p->frame == 2 || p->frame == 3 ? 2 : p->frame;
        // The row kind is always turned by 90 degrees; the column kind uses the random transform
        // stored in dis.
        const int trans = p->frame == 2 ? mGraphics::TRANS_ROT90 : p->dis;
        e.fraImgSubEff->drawFrame(frame, p->x, p->y, trans, kCentre, g);
    }
}

void paintSeventh(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    const int pose = at(e.mframe, e.f, -2);
    if (a && pose >= 0 && e.fraImgEff) e.fraImgEff->drawFrame(pose, a->x, a->y - 10, e.Dir, kBottom, g);
    if (!e.fraImgSubEff) return;
    const bool right = e.Dir == MainObject::DIR_RIGHT;
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // Past the table's end the default -1 means the slash is not drawn.
        const int frame = at(e.mframeSub, p->f, -1);
        if (frame >= 0) e.fraImgSubEff->drawFrame(frame, p->x, p->y, right ? 0 : 2, kCentre, g);
    }
    if (e.f < 31) return;
    for (int i = 0; i < e.VecSubEff.size() && i < 2; ++i) {
        const auto& w = e.VecSubEff.elementAt(i);
        if (!w) continue;
        // Dir has been flipped three times by tick 31. An effect begun facing right now faces
        // left, so element 0, flying right, gets transform 0 and element 1 gets 2.
        const bool mirrored = (i == 0) == right;
        e.fraImgSubEff->drawFrame(kWaveFrame, w->x, w->y, mirrored ? 2 : 0, kCentre, g);
    }
}

// The swordman's second skill, the sword rush: two sweeps at level 1, a short dash at level 2,
// from level 3 three strikes from alternating sides with the target lifted, then a run back.
void registerSwordmanSweepRows(EffectRegistry& registry) {
    // Level 1 has no painter, as its cuts and sweeps are impacts. Levels 3 to 5 share one set of
    // functions that branch on typeEffect; levels 6 and 7 share set-up and step but paint
    // separately.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_SWORDMAN_S2_L2, "EFF_SWORDMAN_S2_L2", &setUpDash, &capped<stepDash>, &paintDash},
        {EFF_SWORDMAN_S2_L1, "EFF_SWORDMAN_S2_L1", &setUpSweeps, &capped<stepSweeps>, nullptr},
        {EFF_SWORDMAN_S2_L3, "EFF_SWORDMAN_S2_L3", &setUpRush, &capped<stepRush>, &paintRush},
        {EFF_SWORDMAN_S2_L3_SHORT_OLD, "EFF_SWORDMAN_S2_L3_SHORT_OLD", &setUpShortRush, &capped<stepShortRush>,
         &paintSwordmanS2_L3_SHORT},
        {EFF_SWORDMAN_S2_L4, "EFF_SWORDMAN_S2_L4", &setUpRush, &capped<stepRush>, &paintRush},
        {EFF_SWORDMAN_S2_L5, "EFF_SWORDMAN_S2_L5", &setUpRush, &capped<stepRush>, &paintRush},
        {EFF_SWORDMAN_S2_L6, "EFF_SWORDMAN_S2_L6", &setUpSlashes, &capped<stepSlashes>, &paintSixth},
        {EFF_SWORDMAN_S2_L7, "EFF_SWORDMAN_S2_L7", &setUpSlashes, &capped<stepSlashes>, &paintSeventh},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerSwordmanSweepRows);
