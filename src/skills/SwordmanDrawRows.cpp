/*
 * Plays two families of effects through tables of set-up, step and paint functions: a drawn-blade
 * strike on the recorded targets, and blade waves aimed at the main target. Set-up loads the
 * sheets, sets the lifetime fRemove and saves positions; step acts on exact values of the tick
 * e.f; paint repeats the same tick windows, so the two have to be changed together. Cuts and hit
 * marks live in e.VecEff and find their target through subType, an index into vecObjBeFire. A
 * lunge moves the attacker itself, so its start is kept in xArchor and yArchor and restored at the
 * end.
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
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kHitBurst = effectids::END_SWORDMAN_4;
constexpr int kTargetMark = effectids::END_FOCUS_TOUCH;
constexpr int kFinalBlow = effectids::END_SWORDMAN_14;
constexpr int kGroundSlash = effectids::END_SWORDMAN_S3_L5;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// Pixels a frame the attacker dashes.
constexpr int kDashSpeed = 8;

bool pairValid(const Effect_Skill& e) { return valid(attacker(e)) && valid(target(e)); }
// y grows downward and o.y is at the feet, so half the height is taken away: y 200 with hOne 50
// gives 175.
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// At least 1 even for an absent or empty sheet, so callers can use the result after % without a
// check.
int frames(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->nFrame) : 1; }
// The blade's animation frame: two ticks a frame (the seventh level's hold is its own).
int bladeFrame(const Effect_Skill& e) {
    // The max keeps the division valid while numNextFrame is 0. The seventh level's set-up puts 2
    // there, so tick 7 gives frame 3 at either rate.
    return e.f / (e.typeEffect == EFF_SWORDMAN_S3_L7 ? std::max<int>(1, e.numNextFrame) : 2);
}
int mirrorOf(const Effect_Skill& e) { return e.Dir == MainObject::DIR_LEFT ? 2 : 0; }

// An impact aimed at an object, following it.
void aimedAt(const Effect_Skill& e, int kind, int sub, Spot from, const MainObject& o, int dir) {
    GameScreen::addEffectEnd_ObjTo(kind, sub, from.x, from.y, o.ID, o.typeObject, dir, e.objMainEff);
}

// The mark follows its object unturned and unowned, so the effect budget applies to it.
void markTarget(Effect_Skill&, const std::shared_ptr<MainObject>& t) {
    const Spot at = middleOf(*t);
    GameScreen::addEffectEnd_ObjTo(kTargetMark, 0, at.x, at.y, t->ID, t->typeObject, MainObject::DIR_LEFT, nullptr);
}

// The blade stands 15 px ahead of the attacker's middle, 5 px up.
void bladeAhead(Effect_Skill& e) {
    // This moves the effect's own point. Whatever is placed from the unshifted x and y must be
    // done before the call, and a second call would shift the point again.
    e.x += 15 * facing(e);
    e.y -= 5;
}

// ---- cuts and hit marks: points that ride on their target (subType = target record) ----

std::shared_ptr<Point> addOn(Effect_Skill& e, int record, Spot at) {
    // Speed and age limit start at zero. throwCut fills in the speed and fRe afterwards; a hit
    // mark keeps the zeros and is moved by stepMarks.
    auto p = addParticle(e.VecEff, at.x, at.y, 0, 0, 0);
    p->subType = record;
    return p;
}

// Takes the next target record while records remain: its index, or -1 when all are used. A
// record whose object has left still uses up its turn.
int takeRecord(Effect_Skill& e) {
    // The cursor is shared by cuts and marks and moves forward: three records, starting from 0,
    // give 0, 1, 2 and then -1.
    if (e.indexObjBefire < 0 || e.indexObjBefire >= e.vecObjBeFire.size()) return -1;
    return e.indexObjBefire++;
}

// A cut flies from (x, the attacker's feet) to the next record's object at vMax.
void throwCut(Effect_Skill& e) {
    const auto a = attacker(e);
    const int i = takeRecord(e);
    const auto t = targetAt(e, i);
    // Either the records are used up or this record's object is gone; no cut is thrown on this
    // turn.
    if (!t) return;
    const int fromY = valid(a) ? a->y : e.y;
    const auto way = e.create_Speed(t->x - e.x, t->y - fromY, std::make_shared<Point_Focus>(), e.x, fromY, t->x, t->y);
    auto p = addOn(e, i, {e.x, fromY});
    p->vx = way->vx;
    p->vy = way->vy;
    // The flight time in ticks, which stepCuts compares with the cut's age to see its arrival.
    p->fRe = way->fRe;
    p->h = t->hOne;
}

// Cuts fly, knock their target on arrival and stay where it stood, keep it bouncing, and go 8
// frames later unless they wait for the final blow.
void stepCuts(Effect_Skill& e, bool keep) {
    walk(e.VecEff, [&](Point& p) {
        // Looked up again on each tick, so an object that leaves during the flight yields null and
        // the cut is no longer moved onto it.
        const auto t = targetAt(e, p.subType);
        p.update();
        // Equality makes the arrival happen once. With fRe 5 the first knock comes at age 5, ages
        // 6 to 8 knock again, and at age 13 the cut goes unless keep is set.
        if (p.f == p.fRe) {
            knock(e, 1, t);
            p.vx = p.vy = 0;
            if (t) {
                p.x = t->x;
                p.y = t->y;
                p.h = t->hOne;
            }
        }
        if (p.f > p.fRe && t) {
            // A fresh random height on each tick replaces the last one, which makes the target
            // jitter instead of climb.
            t->dy = CRes::random(20, 30);
            if (p.f < p.fRe + 4) knock(e, -1, t);
        }
        // True drops the point. The lunges pass keep because endLunge strikes once for each point
        // still in the list.
        return !keep && p.f >= p.fRe + 8;
    });
}

// Hit marks age on their target's middle.
void stepMarks(Effect_Skill& e) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        ++p->f;
        // When the object has left, the mark stays at its last place and goes on ageing.
        if (const auto t = targetAt(e, p->subType)) {
            const Spot m = middleOf(*t);
            p->x = m.x;
            p->y = m.y;
        }
    }
}
void putMark(Effect_Skill& e) {
    const int i = takeRecord(e);
    if (const auto t = targetAt(e, i)) addOn(e, i, middleOf(*t));
}

// ---- level 1 ----

EffectThen setUpBlade(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DRAWN_BLADE);
    e.fRemove = 30;
    sound(e, Sound_Key::SOUND_EFF_SWORDMAN_GONG);
    // Placed on the unshifted point, hence before bladeAhead.
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 400);
    bladeAhead(e);
    return EffectThen::Frame;
}

void bladeSoundsAndMarks(Effect_Skill& e) {
    if (e.f == 13 || e.f == 20) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    if (e.f == 15) eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) { markTarget(e, t); });
}

void stepBlade(Effect_Skill& e) {
    bladeSoundsAndMarks(e);
    // The blow lands on all valid targets at once, eight ticks after their marks, and leaves seven
    // ticks until fRemove.
    if (e.f == 23) {
        eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
            impact(e, kHitBurst, 0, middleOf(*t));
            knock(e, 0, t);
        });
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintBlade(Effect_Skill& e, mGraphics& g) {
    // Ticks 0 to 12 draw nothing. Tick 13 opens on frame 6 modulo the strip's length, not on frame
    // 0.
    if (e.f < 13 || !e.fraImgEff) return;
    e.fraImgEff->drawFrame(bladeFrame(e) % frames(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

// ---- level 2: cuts thrown at the targets one by one ----

EffectThen setUpBladeCuts(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_DRAWN_BLADE);
    e.fraImgSubEff = strip(SHEET_BLADE_CUT);
    e.fraImgSub2Eff = strip(SHEET_BLADE_CUT_HIGH);
    e.fRemove = 36;
    e.vMax = 12;
    sound(e, Sound_Key::SOUND_EFF_SWORDMAN_GONG);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 500);
    // The band is drawn with anchor 0, not centred, so its x depends on the side: e.x 100 gives 37
    // facing right and 115 facing left. It is worked out before bladeAhead moves e.x.
    e.x1000 = e.Dir == MainObject::DIR_RIGHT ? e.x - 63 : e.x + 15;
    if (const auto a = attacker(e)) e.y1000 = a->y - 22;
    bladeAhead(e);
    return EffectThen::Frame;
}

void stepBladeCuts(Effect_Skill& e) {
    bladeSoundsAndMarks(e);
    // Ticks 21, 24, 27, 30 and 33 use one record each, and so does the closing tick 36. Throwing
    // before stepCuts lets a new cut move on the tick it is thrown.
    if (e.f > 20 && e.f % 3 == 0) throwCut(e);
    stepCuts(e, false);
    if (e.f >= e.fRemove) e.removeEff();
}

void paintBand(Effect_Skill& e, mGraphics& g) {
    // Alternates frames 0 and 1, two ticks each.
    if (e.fraImgSubEff) e.fraImgSubEff->drawFrame(e.f / 2 % 2, e.x1000, e.y1000, e.Dir, 0, g);
}

void paintBladeCuts(Effect_Skill& e, mGraphics& g) {
    if (e.f > 15) {
        if (e.fraImgEff) e.fraImgEff->drawFrame(bladeFrame(e) % frames(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
        paintBand(e, g);
    }
    if (!e.fraImgSub2Eff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgSub2Eff->drawFrame(p->f % frames(e.fraImgSub2Eff), p->x, p->y, e.Dir, kBottom, g);
    }
}

// ---- levels 3 to 7: the lunge through the targets and the return ----

bool throwsCuts(int id) { return id == EFF_SWORDMAN_S3_L6 || id == EFF_SWORDMAN_S3_L7; }

void lungeSetUp(Effect_Skill& e) {
    // The band's place and bladeAhead below depend on the facing, so it is settled first.
    faceAsAttacker(e);
    e.fRemove = 30;
    e.vMax = 12;
    e.fraImgSub4Eff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    const auto a = attacker(e);
    if (a) {
        // Saved before the dash begins; comeBack and endLunge both put the attacker here.
        e.xArchor = a->x;
        e.yArchor = a->y;
        e.y1000 = a->y - 22;
        e.offsetAttacker(a->dx, 0);
    }
    // Taken before bladeAhead as well: e.x 100 gives 27 facing right and 95 facing left.
    e.x1000 = e.Dir == MainObject::DIR_RIGHT ? e.x - 73 : e.x - 5;
    bladeAhead(e);
}

EffectThen setUpLunge(Effect_Skill& e) {
    const int id = e.typeEffect;
    const bool sixth = id == EFF_SWORDMAN_S3_L6;
    if (sixth) {
        e.fraImgEff = grid(SHEET_BLADE_BAND_VIOLET, 2);
    } else if (id == EFF_SWORDMAN_S3_L3) {
        e.fraImgEff = strip(SHEET_DRAWN_BLADE);
    } else {
        e.fraImgEff = grid(SHEET_BLADE_BAND, 2);
    }
    e.fraImgSubEff = strip(SHEET_BLADE_CUT);
    // For level 6 this slot holds the flying cut; for levels 3 to 5 it holds the later half of the
    // hit mark. paintLunge reads it by the same split.
    e.fraImgSub2Eff = sixth ? rows(SHEET_BLADE_CUT_TEAL, 4) : strip(SHEET_SWORDMAN_CUT_GOLD);
    e.fraImgSub3Eff = strip(SHEET_SWORDMAN_CUT_RED);
    lungeSetUp(e);
    return EffectThen::Frame;
}

EffectThen setUpSeventhLunge(Effect_Skill& e) {
    e.fraImgEff = rows(SHEET_RUSH_SLASH_TOP, 12);
    e.fraImgSubEff = rows(SHEET_BLADE_CUT_GOLD, 14);
    e.fraImgSub2Eff = rows(SHEET_BLADE_CUT_ORANGE, 9);
    e.fraImgSub3Eff = strip(SHEET_SWORDMAN_CUT_RED);
    e.numNextFrame = 2;
    lungeSetUp(e);
    return EffectThen::Frame;
}

// Chooses the variant of the final blow; levels 3 and 5 share 0.
int finalSub(int id) {
    switch (id) {
        case EFF_SWORDMAN_S3_L4: return 1;
        case EFF_SWORDMAN_S3_L6: return 2;
        case EFF_SWORDMAN_S3_L7: return 3;
        default: return 0;
    }
}

// The last blow on every marked or cut target; the attacker back where it stood.
void endLunge(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_CHEM_MANH);
    addVir(e, 10, 5, 10, true);
    // A cut lies where its target stood; its blow falls at that target's middle.
    const bool cuts = throwsCuts(e.typeEffect);
    // The list holds a point for each record whose turn came while its object was there, so a
    // target beyond the last turn gets no final blow.
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        impact(e, kFinalBlow, finalSub(e.typeEffect), {p->x, cuts ? p->y - p->h / 2 : p->y});
        knock(e, 1, targetAt(e, p->subType));
    }
    // The end is also reached when the attacker is no longer valid, and then there is nobody to
    // put back.
    if (const auto a = attacker(e); valid(a)) {
        a->x = e.xArchor;
        a->y = e.yArchor;
        a->vx = 0;
    }
    e.removeEff();
}

// Back at the start facing the other way; the blade and its band turn with it.
void comeBack(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!a) return;
    e.Dir = static_cast<int8_t>(e.Dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
    a->Dir = e.Dir;
    a->x = e.xArchor;
    a->y = e.yArchor;
    const bool right = e.Dir == MainObject::DIR_RIGHT;
    // With xArchor 100 the band goes to 37 facing right and 85 facing left. These places count
    // from the saved start, since e.x still belongs to the outward lunge.
    e.x1000 = e.xArchor - (right ? 63 : 15);
    e.y1000 = e.yArchor - 22;
    e.x = e.xArchor + (right ? 15 : -15);
    e.y = e.yArchor - a->hOne / 2 - 5;
}

void stepLunge(Effect_Skill& e) {
    const int id = e.typeEffect;
    const auto a = attacker(e);
    // Ends on time or as soon as the attacker is no longer valid, so the code below can use a
    // without further checks.
    if (e.f >= e.fRemove || !valid(a)) {
        endLunge(e);
        return;
    }
    // The swing travels with the dash. The attacker is carried by the script itself, so no
    // speed is left on it however the effect ends.
    e.x1000 += e.vx;
    // Tick 6 sets the speed after both moves, so attacker and band start together on tick 7. Tick
    // 14 still moves them before the speed is cleared: eight steps of 8 px, 64 px for both.
    // Setting the speed above the moves would carry the band one step too far.
    if (e.f >= 7 && e.f <= 14) a->x += e.vx;
    if (e.f == 6) e.vx = kDashSpeed * e.am_duong;
    if (e.f == 10 && !MotherCanvas::lowGraphic) {
        // Levels 3 and 4 have no ground slash, which -1 stands for.
        const int sub = id == EFF_SWORDMAN_S3_L5 ? 0 : id == EFF_SWORDMAN_S3_L6 ? 1 : id == EFF_SWORDMAN_S3_L7 ? 2 : -1;
        if (sub >= 0) impact(e, kGroundSlash, sub, {a->x, a->y + 10});
    }
    // The attacker stays hidden until tick 26, in step with bladeAway, which covers ticks 12 to
    // 25.
    if (e.f == 12) e.hideAttacker(true);
    if (e.f == 14) {
        e.vx = 0;
        e.hideAttacker(true);
    }
    if (e.f == 20) {
        eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
            impact(e, END_PARTICAL_VL, 1, middleOf(*t));
            if (!throwsCuts(e.typeEffect)) markTarget(e, t);
        });
    }
    if (throwsCuts(id)) {
        // Throws on ticks 12, 15, 18, 21, 24 and 27, so at most six records are used; tick 30 has
        // already ended the effect.
        if (e.f > 9 && e.f % 3 == 0) throwCut(e);
        stepCuts(e, true);
    } else {
        stepMarks(e);
        // Marks come on ticks 18, 21, 24 and 27, four records at most. Adding them after stepMarks
        // leaves a new mark at age 0 for its first painting.
        if (e.f > 15 && e.f % 3 == 0) putMark(e);
    }
    // Comes after the throw, so the cut of tick 24 still leaves from the outward blade and that of
    // tick 27 from the turned one.
    if (e.f == 24) comeBack(e);
    if (e.f == 26) e.hideAttacker(false);
}

void paintLungePose(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgSub4Eff || e.f <= 8) return;
    // The pose covers ticks 9 to 11 of the dash and 24 to 26 of the return; on 24 and 25 it stands
    // in for the attacker, who is still hidden.
    if (e.f <= 11 || (e.f >= 24 && e.f <= 26)) e.fraImgSub4Eff->drawFrame(0, a->x, a->y, e.Dir, kBottom, g);
}
bool bladeAway(const Effect_Skill& e) { return e.f >= 12 && e.f <= 25; }

void paintLunge(Effect_Skill& e, mGraphics& g) {
    paintLungePose(e, g);
    const int id = e.typeEffect;
    if (!bladeAway(e) && e.fraImgEff) {
        const int j = bladeFrame(e) % frames(e.fraImgEff);
        if (id == EFF_SWORDMAN_S3_L3) {
            e.fraImgEff->drawFrame(j, e.x, e.y, e.Dir, kCentre, g);
        } else {
            // The fifth and sixth levels play the grid two frames on.
            const int plus = id == EFF_SWORDMAN_S3_L5 || id == EFF_SWORDMAN_S3_L6 ? 2 : 0;
            e.fraImgEff->drawFrameNew(j + plus, e.x + 5 * e.am_duong, e.y, e.Dir, kCentre, g);
        }
        paintBand(e, g);
    }
    if (id == EFF_SWORDMAN_S3_L6) {
        for (const auto& p : e.VecEff) {
            if (p && e.fraImgSub2Eff)
                e.fraImgSub2Eff->drawFrame(p->f % frames(e.fraImgSub2Eff), p->x, p->y, e.Dir, kBottom, g);
        }
        return;
    }
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        const int age = p->f;
        // The two sheets overlap: red plays at ages 0 to 5, gold at 3 to 8, two ticks a frame. Age
        // 4 shows gold frame 0 under red frame 2.
        if (age >= 3 && age <= 8 && e.fraImgSub2Eff)
            e.fraImgSub2Eff->drawFrame((age - 3) / 2, p->x, p->y, e.Dir, kCentre, g);
        if (age <= 5 && e.fraImgSub3Eff) e.fraImgSub3Eff->drawFrame(age / 2, p->x, p->y, e.Dir, kCentre, g);
    }
}

void paintSeventhLunge(Effect_Skill& e, mGraphics& g) {
    paintLungePose(e, g);
    if (!bladeAway(e) && e.fraImgEff) {
        e.fraImgEff->drawFrameNew(bladeFrame(e) % frames(e.fraImgEff), e.x + 5 * e.am_duong, e.y, mirrorOf(e), kCentre,
                                  g);
    }
    // Not bound to bladeAway: this sheet keeps playing below the attacker's place while the
    // attacker is hidden.
    if (const auto a = attacker(e); a && e.fraImgSubEff) {
        e.fraImgSubEff->drawFrame(e.f % frames(e.fraImgSubEff), a->x, a->y + 20, mirrorOf(e), kBottom, g);
    }
    if (!e.fraImgSub2Eff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgSub2Eff->drawFrame(p->f / 2 % frames(e.fraImgSub2Eff), p->x, p->y, e.Dir, kBottom, g);
    }
}

// ---- the sea skills: blade waves at the main target ----

void arc(Effect_Skill& e, bool withHeight) {
    const auto a = attacker(e);
    if (!valid(a)) return;
    // The height matters in the leap, where the attacker hangs in the air: y 200, hOne 50 and dy
    // 56 give 109, against 165 without the height.
    const int top = a->y - a->hOne / 2 - (withHeight ? a->dy : 0) - 10;
    impact(e, END_SWORDMAN_5, 0, {e.x, top});
    impact(e, END_SWORDMAN_5, 1, {e.x + 20 * facing(e), top});
}

void wave(Effect_Skill& e, int sub) {
    if (!pairValid(e)) return;
    const auto a = attacker(e);
    const auto t = target(e);
    // Taken from the two positions and not from e.Dir; an equal x counts as left.
    const int dir = a->x < t->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
    aimedAt(e, END_SWORDMAN_9, sub, {a->x + 18 * facing(e), a->y - a->dy - a->hOne / 2}, *t, dir);
}

void opening(Effect_Skill& e, int up, int ms) {
    if (const auto a = attacker(e); valid(a)) impactTimed(e, END_LINE_IN, 0, {a->x, a->y - up}, ms);
}

bool seaEnd(Effect_Skill& e) {
    // The step functions call this last, so beats that fall on the closing tick still run before
    // the removal.
    if (e.f < e.fRemove) return false;
    impact(e, END_CHEF_1, 0, {e.toX, e.toY});
    e.removeEff();
    return true;
}

EffectThen setUpSea(Effect_Skill& e) {
    // The last wave leaves on tick 12 or 17, which gives it three ticks at either level before the
    // closing impact.
    e.fRemove = e.typeEffect == EFF_SWORDMAN_SEA_L1 ? 15 : 20;
    e.vMax = 12;
    if (const auto a = attacker(e)) e.y = a->y + 5;
    return EffectThen::Frame;
}

void stepSeaOne(Effect_Skill& e) {
    if (e.f == 1) {
        if (const auto a = attacker(e)) opening(e, a->hOne / 2, 300);
    }
    if (e.f == 11) {
        sound(e, Sound_Key::SOUND_EFF_SWORDMAN_HET);
        arc(e, false);
    }
    if (e.f == 12) wave(e, 0);
    seaEnd(e);
}

void stepSeaTwo(Effect_Skill& e) {
    if (e.f == 7) {
        if (const auto a = attacker(e)) opening(e, a->hOne, 250);
    }
    // Two strikes twelve ticks apart, each followed one tick later by its wave.
    if (e.f == 4 || e.f == 16) {
        sound(e, Sound_Key::SOUND_EFF_SWORDMAN_HET);
        arc(e, false);
    }
    if (e.f == 5 || e.f == 17) wave(e, 1);
    seaEnd(e);
}

EffectThen setUpLeap(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_TORNADO);
    e.fRemove = 20;
    e.vMax = 12;
    return EffectThen::Frame;
}

// The leap's height by tick: up 14 a tick, held at 56, down again to the ground at 17.
int leapHeight(int f) {
    // Tick 3 gives 42, ticks 5 to 13 give 56, tick 14 gives 238 - 196 = 42 and tick 17 gives 0.
    // 238 is 14 * 17, so changing the landing tick means changing both numbers.
    if (f >= 1 && f <= 4) return 14 * f;
    if (f >= 5 && f <= 13) return 56;
    if (f >= 14 && f <= 17) return 238 - 14 * f;
    return 0;
}

void stepSeaLeap(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f == 4 || e.f == 10) {
        if (a) opening(e, a->hOne / 2, 200);
    }
    // Set before the arc and the wave of the same tick, because both read the attacker's dy.
    if (valid(a) && e.f >= 1 && e.f <= 17) e.offsetAttacker(a->dx, leapHeight(e.f));
    if (e.f == 5 || e.f == 11) {
        sound(e, Sound_Key::SOUND_EFF_SWORDMAN_HET);
        arc(e, true);
    }
    if (e.f == 6 || e.f == 12) {
        if (pairValid(e)) hitShake(e);
        wave(e, 2);
    }
    // Grounds the attacker before seaEnd removes the effect.
    if (e.f >= e.fRemove && valid(a)) e.offsetAttacker(a->dx, 0);
    seaEnd(e);
}

void paintSeaLeap(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // The tornado turns on ticks 1 to 12 and is gone before the descent starts at 14.
    if (!valid(a) || e.f < 1 || e.f > 12 || !e.fraImgEff) return;
    e.fraImgEff->drawFrame(e.f / 2 % frames(e.fraImgEff), a->x, a->y, 0, kBottom, g);
}

// The swordman's third skill, the drawn-sword strike on every target (from level 3 with a
// lunge and a return), and its three sea skills, blade waves thrown at the main target.
void registerSwordmanDrawRows(EffectRegistry& registry) {
    // The first two sea levels have no painter, as they show themselves through impacts alone.
    // Static storage keeps the table alive after this function returns.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_SWORDMAN_SEA_L3, "EFF_SWORDMAN_SEA_L3", &setUpLeap, &capped<stepSeaLeap>, &paintSeaLeap},
        {EFF_SWORDMAN_SEA_L1, "EFF_SWORDMAN_SEA_L1", &setUpSea, &capped<stepSeaOne>, nullptr},
        {EFF_SWORDMAN_SEA_L2, "EFF_SWORDMAN_SEA_L2", &setUpSea, &capped<stepSeaTwo>, nullptr},
        {EFF_SWORDMAN_S3_L1, "EFF_SWORDMAN_S3_L1", &setUpBlade, &capped<stepBlade>, &paintBlade},
        {EFF_SWORDMAN_S3_L2, "EFF_SWORDMAN_S3_L2", &setUpBladeCuts, &capped<stepBladeCuts>, &paintBladeCuts},
        {EFF_SWORDMAN_S3_L3, "EFF_SWORDMAN_S3_L3", &setUpLunge, &capped<stepLunge>, &paintLunge},
        {EFF_SWORDMAN_S3_L4, "EFF_SWORDMAN_S3_L4", &setUpLunge, &capped<stepLunge>, &paintLunge},
        {EFF_SWORDMAN_S3_L5, "EFF_SWORDMAN_S3_L5", &setUpLunge, &capped<stepLunge>, &paintLunge},
        {EFF_SWORDMAN_S3_L6, "EFF_SWORDMAN_S3_L6", &setUpLunge, &capped<stepLunge>, &paintLunge},
        {EFF_SWORDMAN_S3_L7, "EFF_SWORDMAN_S3_L7", &setUpSeventhLunge, &capped<stepLunge>, &paintSeventhLunge},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerSwordmanDrawRows);
