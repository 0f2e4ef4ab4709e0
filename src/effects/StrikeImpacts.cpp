/*
 * Drives the impact kinds that fly to a target, strike it from above, move it or hold it, and adds
 * them to the registry as a table of functions. A set-up picks the sheets and the speed or life,
 * the step moves the effect and posts its follow-ups, and the painting only draws. They share no
 * state but the Effect_End itself: its age f against fRemove, its position and speed, and the
 * marks in VecEff. The set-up has to run first, since the step and the painting read what it
 * stored. Targets are looked up again when needed, because one can vanish between ticks. A step
 * that ends its effect itself returns Done, while Frame leaves the end by life to the shared step.
 */
#include "effects/StrikeImpacts.h"

#include <memory>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillStrikeImpacts.h"
#include "effects/StrikeParts.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// Without a live target x and y stay as they are, so the effect hangs where the target was last
// seen. A target at y 200 with hOne 40 puts it at y 140.
void standOverHead(Effect_End& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = overHead(*t);
    }
}

// ---- the thunder chain: a flash (41) calls a gathering cloud (39), which strikes (40) ----

void setUpThunderFlash(Effect_End& e) {
    e.fraImgEff = strip(SHEET_THUNDER_FLASH, 41, 31);
    e.fRemove = 4;
}
EffectThen stepThunderFlash(Effect_End& e) {
    // Only sub-kind 1 calls the cloud, and only at age 1, so a flash never posts two.
    if (e.f != 1 || e.typeSub != 1) return EffectThen::Frame;
    if (const auto t = target(e)) {
        standOverHead(e);
        postAimed(e, 39, 0, e.x, e.y, *t);
    }
    // Nothing here calls removeEff, so Frame is what lets the flash end by its fRemove of 4.
    return EffectThen::Frame;
}
void paintThunderFlash(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, e.f % std::max(1, e.fraImgEff->nFrame), e.x, e.y, e.Dir, CENTRE, g);
}

void setUpCloud(Effect_End& e) {
    e.fRemove = 8;
    standOverHead(e);
    switch (e.typeSub) {
        case 3: e.fraImgEff = strip(SHEET_THUNDER_CLOUD); break;
        case 2: e.fraImgEff = strip(SHEET_THUNDER_LIGHT); break;
        default: e.fraImgEff = strip(SHEET_THUNDER_LIGHT_GREY); break;
    }
}
EffectThen stepCloud(Effect_End& e) {
    standOverHead(e);
    // The cloud only follows its target up to age 8; at age 9 it ends and the strike falls.
    if (e.f <= e.fRemove) return EffectThen::Done;
    e.removeEff();
    // Sub-kind 3 calls a kind of its own with sub-kind 0; the others hand their sub-kind on, which
    // picks the colours and the number of bolts in the strike.
    const int strike = e.typeSub == 3 ? 175 : 40;
    const int strikeSub = e.typeSub == 3 ? 0 : e.typeSub;
    if (const auto t = target(e)) {
        postAimed(e, strike, strikeSub, t->x, overHead(*t), *t);
        post(e, 108, 8, t->x, middle(*t));
    } else {
        // With the target gone the strike still falls, unaimed, at the last place over its head.
        post(e, strike, strikeSub, e.x, e.y);
    }
    return EffectThen::Done;
}
// It gathers over three ticks, then rumbles between its last two frames.
void paintCloud(Effect_End& e, mGraphics& g) {
    const int frame = e.f <= 2 ? e.f : 2 + CRes::random(2);
    draw(e.fraImgEff, frame, e.x, e.y, e.Dir, CENTRE, g);
}

void setUpStrike(Effect_End& e) {
    e.fRemove = 6;
    standOverHead(e);
    const bool bright = e.typeSub == 2 || e.typeSub == 4;
    if (e.typeSub == 2)
        e.fraImgEff = strip(SHEET_THUNDER_LIGHT);
    else if (e.typeSub == 4)
        e.fraImgEff = rows(SHEET_THUNDER_LIGHT_VIOLET, 4);
    else
        e.fraImgEff = strip(SHEET_THUNDER_LIGHT_GREY);
    e.fraImgSubEff = strip(bright ? SHEET_THUNDER_BOLT : SHEET_THUNDER_BOLT_GOLD);
    // With one frame to a column, the frame number paintStrike passes is the column number.
    e.fraImgSub2Eff = grid(SHEET_THUNDER_BOLTS, 1);
}
EffectThen stepStrike(Effect_End& e) {
    standOverHead(e);
    if (e.f == 4) {
        if (const auto t = target(e)) post(e, 38, 0, t->x, middle(*t));
        // The probe starts from the spot over the head, not from the feet: with hOne 50 that spot
        // is 70 above the target's y, so the probe lies 15 below it.
        const int tile = LoadMap::getTile(e.x, e.y + 85);
        if (!MotherCanvas::lowGraphic && (tile == 0 || tile == 2)) {
            post(e, 63, 0, e.x - 10, e.y + 75);
            post(e, 110, 0, e.x, e.y + 75);
            post(e, 63, 0, e.x + 10, e.y + 75);
        }
    }
    if (e.f > e.fRemove) e.removeEff();
    return EffectThen::Done;
}
void paintStrike(Effect_End& e, mGraphics& g) {
    const bool lit = e.f % 2 == 0;
    if (lit) draw(e.fraImgSubEff, 0, e.x, e.y + 12, e.Dir, CENTRE, g);
    // Frame 3 is fixed, so a main sheet needs at least four frames; sub-kind 4 has its picture cut
    // into four rows for this.
    draw(e.fraImgEff, 3, e.x, e.y, e.Dir, CENTRE, g);
    // The bolts are drawn through the pointer itself, not through the null-checking helper, so a
    // sheet that is null has to be caught here.
    if (!lit || !e.fraImgSub2Eff) return;
    // The bolts reach 14 pixels lower each tick. As they show on even ages only, the foot is seen
    // at y + 12, + 40, + 68 and + 96 for ages 0, 2, 4 and 6.
    const int foot = e.y + 14 * e.f + 12;
    auto bolt = [&](int column, int x) { e.fraImgSub2Eff->drawFrameNew(column, x, foot, e.Dir, BOTTOM, g); };
    if (e.typeSub == 1 || e.typeSub == 2) {
        bolt(0, e.x - 12);
        bolt(e.typeSub == 2 ? 1 : 0, e.x + 12);
    } else {
        bolt(0, e.x);
    }
}

// ---- fists, slashes and kicks that fly to a target and land ----

// Flies straight from (x, y) to (toX, toY) at vMax pixels a step.
void flyToDestination(Effect_End& e, int speed) {
    // The position, toX and toY must be final before this call, since the course is worked out
    // once from their difference. The flying steps then rely on vx, vy and fRemove, which their
    // set-ups do not assign themselves.
    e.vMax = speed;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
}

void setUpFist(Effect_End& e) {
    // Without a live target the fist flies to the toX and toY it was posted with.
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = middle(*t);
    }
    flyToDestination(e, 12);
    switch (e.typeSub) {
        case 1:
        case 2: e.fraImgEff = strip(SHEET_FIST_FLIGHT), e.fraImgSubEff = strip(SHEET_FIST_ARM); break;
        case 3: e.fraImgEff = strip(SHEET_FIST_FLIGHT_RED), e.fraImgSubEff = strip(SHEET_FIST_ARM); break;
        case 4:
        case 5:
            e.fraImgEff = strip(SHEET_FIST_FLIGHT_GOLD);
            e.fraImgSubEff = e.typeSub == 5 ? rows(SHEET_FIST_ARM_GOLD, 3) : strip(SHEET_FIST_ARM);
            break;
        default: e.fraImgEff = strip(SHEET_FIST_FLIGHT); break;
    }
    if (e.typeSub >= 2 && e.typeSub <= 5) e.fraImgSub2Eff = strip(SHEET_SPLINTER);
    // The random start frame needs the flight sheet chosen first; countOf gives at least 1, so the
    // range is never empty.
    e.randomf = CRes::random(countOf(e.fraImgEff));
}
EffectThen stepFist(Effect_End& e) {
    const auto t = target(e);
    if (e.f == e.fRemove && t) {
        e.setAva(1, t);
        // It lands where it was sent, wherever the target has gone since.
        post(e, 25, e.typeSub == 5 ? 4 : 0, e.toX, e.toY);
    }
    // On reaching fRemove the fist stops but the effect lives on until its trail has faded. The
    // list is tested before the marks age, so removal comes one tick after the last mark goes.
    if (e.f < e.fRemove) {
        if (e.typeSub > 0) mark(e, e.x, e.y);
        e.x += e.vx;
        e.y += e.vy;
    } else {
        if (e.f == e.fRemove && t) post(e, 93, e.typeSub == 5 ? 3 : 0, e.x, e.y);
        if (e.VecEff.size() == 0) e.removeEff();
    }
    ageMarks(e, 2);
    return EffectThen::Done;
}
void paintFist(Effect_End& e, mGraphics& g) {
    if (e.fraImgSubEff) {
        for (const auto& m : e.VecEff) draw(e.fraImgSubEff, cycle(m->f, e.fraImgSubEff), m->x, m->y, e.Dir, CENTRE, g);
    }
    if (e.f <= e.fRemove) draw(e.fraImgEff, cycle(e.randomf + e.f, e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
    // No age test here: the splinter stays on the stopped fist while the trail fades.
    if (e.fraImgSub2Eff) draw(e.fraImgSub2Eff, cycle(e.f, e.fraImgSub2Eff), e.x, e.y, e.Dir, CENTRE, g);
}

// The landed fist: 4 a big one; 1 to 3 add the arm, 2 and 3 sparks (3 keeps them unseen).
int fistImpactLife(const Effect_End& e) { return e.typeSub == 3 ? 4 : 6; }
void setUpFistImpact(Effect_End& e) {
    if (e.typeSub == 4) {
        e.fraImgEff = strip(SHEET_FIST_LANDING_GOLD);
    } else {
        e.fraImgEff = strip(SHEET_FIST_LANDING);
        if (e.typeSub >= 1 && e.typeSub <= 3) e.fraImgSubEff = strip(SHEET_FIST_ARM);
        if (e.typeSub == 2 || e.typeSub == 3) e.fraImgSub2Eff = strip(SHEET_SPLINTER);
    }
    // Dir 0 faces left, so the arm sits 5 pixels behind the fist on either side.
    e.x1000 = e.Dir == 0 ? e.x + 5 : e.x - 5;
    e.numNextFrame = 2;
    e.fRemove = fistImpactLife(e);
}
EffectThen stepFistImpact(Effect_End& e) {
    // Ageing comes before adding, so a new mark keeps age 0 for the tick it is made in.
    ageMarks(e, 2);
    if (e.f < e.fRemove) {
        // A spark is added on even ages below the life: 0, 2 and 4 for sub-kind 2, but only 0 and
        // 2 for sub-kind 3. The unseen sparks of sub-kind 3 still delay the removal until they age
        // out.
        if (e.f % 2 == 0 && (e.typeSub == 2 || e.typeSub == 3))
            mark(e, e.x + CRes::random_Am_0(15), e.y + CRes::random_Am_0(20));
    } else if (e.VecEff.size() == 0) {
        e.removeEff();
    }
    return EffectThen::Done;
}
void paintFistImpact(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, cycle(e.f / 2, e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
    if (e.fraImgSubEff && e.f <= 3) draw(e.fraImgSubEff, cycle(e.f, e.fraImgSubEff), e.x1000, e.y, e.Dir, CENTRE, g);
    if (e.typeSub == 2) {
        for (const auto& m : e.VecEff)
            draw(e.fraImgSub2Eff, cycle(m->f, e.fraImgSub2Eff), m->x, m->y, e.Dir, CENTRE, g);
    }
}

// The slash flies at the target's y, its feet, whereas its landing effects are posted at the
// middle.
void setUpSlash(Effect_End& e) {
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = t->y;
    }
    flyToDestination(e, 12);
    e.fraImgEff = strip(SHEET_SEA_SLASH);
    e.fraImgSubEff = strip(SHEET_SPLINTER);
    e.numNextFrame = 2;
}
EffectThen stepSlash(Effect_End& e) {
    if (e.f == e.fRemove) {
        if (const auto t = target(e)) {
            e.setAva(1, t);
            // A long flight lands with the heavier cut.
            post(e, 19, e.fRemove > 2 ? 1 : 0, t->x, middle(*t));
            post(e, 93, 0, t->x, middle(*t));
            if (e.typeSub == 2) post(e, 108, 6, t->x, middle(*t));
        }
    }
    if (e.f < e.fRemove) {
        if (e.typeSub == 2) {
            mark(e, e.x, e.y - 16);
            mark(e, e.x, e.y + 16);
        }
        e.x += e.vx;
        e.y += e.vy;
    } else if (e.VecEff.size() == 0) {
        e.removeEff();
    }
    ageMarks(e, 2);
    return EffectThen::Done;
}
// The frame climbs by one every two ticks and stops at the sub-kind: sub-kind 2 shows 0, 0, 1, 1,
// then 2, sub-kind 1 stops at frame 1 and sub-kind 0 stays on frame 0.
void paintSlash(Effect_End& e, mGraphics& g) {
    // An unknown sub-kind cuts like sub-kind 0.
    if (e.f <= e.fRemove) draw(e.fraImgEff, std::max(0, std::min(e.typeSub, e.f / 2)), e.x, e.y, e.Dir, CENTRE, g);
    if (e.typeSub == 2) {
        for (const auto& m : e.VecEff) draw(e.fraImgSubEff, cycle(m->f, e.fraImgSubEff), m->x, m->y, e.Dir, CENTRE, g);
    }
}

// The kick waits one tick at its start, then flies at the target's middle as it is then.
void setUpKick(Effect_End& e) {
    // The start point is kept because x and y move on, while the arm is drawn where the kick
    // began.
    e.x1000 = e.x;
    e.y1000 = e.y;
    // The landing and the removal compare f with fRemove, so it needs a value above 1 until the
    // flight is worked out at age 1.
    e.fRemove = 20;
    e.fraImgSubEff = strip(SHEET_FIST_ARM);
    if (e.typeSub == 1) {
        e.fraImgEff = strip(SHEET_KICK_FLIGHT_SKY, 35, 19);
        e.fraImgSub2Eff = strip(SHEET_GUNNER_SPARK);
    } else {
        e.fraImgEff = strip(SHEET_KICK_FLIGHT);
    }
}
EffectThen stepKick(Effect_End& e) {
    const auto t = target(e);
    if (e.f == e.fRemove) {
        if (t) e.setAva(1, t);
        // The landing is posted whether or not a target is left; only setAva needs one.
        post(e, e.typeSub == 1 ? 25 : 8, 0, e.toX, e.toY);
        post(e, 93, 2, e.toX, e.toY);
    }
    if (e.f < e.fRemove && e.f > 0) {
        if (e.typeSub == 1) mark(e, e.x, e.y);
        e.x += e.vx;
        e.y += e.vy;
    } else if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        e.removeEff();
    }
    // This comes after the move, so the new speed is first used at age 2. The 2 added to fRemove
    // makes up for ages 0 and 1: a flight of 5 steps ends at 7 and moves at ages 2 to 6.
    if (e.f == 1) {
        if (t) e.toY = middle(*t);
        flyToDestination(e, 14);
        e.fRemove += 2;
    }
    ageMarks(e, 3);
    return EffectThen::Done;
}
void paintKick(Effect_End& e, mGraphics& g) {
    for (const auto& m : e.VecEff) draw(e.fraImgSub2Eff, cycle(m->f, e.fraImgSub2Eff), m->x, m->y, e.Dir, CENTRE, g);
    if (e.f <= 5) draw(e.fraImgSubEff, e.f / 2, e.x1000, e.y1000, e.Dir, CENTRE, g);
    // Frame 0 is never shown in flight, as drawing starts at age 2: ages 2 and 3 give frame 1,
    // later ones frame 2.
    if (e.f > 1 && e.f < e.fRemove) draw(e.fraImgEff, std::min(e.f / 2, 2), e.x, e.y, e.Dir, CENTRE, g);
}

// ---- the gunner bolt, the boss teleport, the holding rings ----

void setUpBolt(Effect_End& e) {
    e.fraImgEff = strip(SHEET_GUNNER_BOLT);
    flyToDestination(e, 12);
    // The course is straight, so the angle is turned into a frame once and kept for the whole
    // flight.
    e.frame = MainEffect::setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
}
EffectThen stepBolt(Effect_End& e) {
    // The bolt moves before its age is tested, so it also moves on the tick it lands. It leaves no
    // trail and can be removed at once.
    e.x += e.vx;
    e.y += e.vy;
    if (e.f < e.fRemove) return EffectThen::Done;
    if (const auto t = target(e)) {
        post(e, 50, 0, t->x, middle(*t));
        e.setAva(2, t);
    } else {
        post(e, 50, 0, e.x, e.y);
    }
    e.removeEff();
    return EffectThen::Done;
}
void paintBolt(Effect_End& e, mGraphics& g) { e.paint_Bullet(g, e.fraImgEff, e.frame, e.x, e.y); }

// The boss vanishes at (toX, toY), its old place, and appears at (x, y).
std::shared_ptr<MainObject> standingBoss(const Effect_End& e) {
    // target() does not test for AC_DIE, so a dead boss is sorted out here and is neither hidden
    // nor moved.
    const auto t = target(e);
    return t && t->Action != MainObject::AC_DIE ? t : nullptr;
}
void setUpTeleport(Effect_End& e) {
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    e.fRemove = 4;
    if (const auto t = standingBoss(e)) t->isTanHinh = true;
}
EffectThen stepTeleport(Effect_End& e) {
    // The boss is moved on the tick the drawing switches to the new place. toX and toY are set
    // along with x and y so that no old destination is left.
    if (e.f == 3) {
        if (const auto t = standingBoss(e)) {
            t->x = t->toX = e.x;
            t->y = t->toY = e.y;
        }
    }
    if (e.f >= e.fRemove) {
        // The plain lock is used, not standingBoss: a boss that died during the teleport would
        // otherwise keep isTanHinh set.
        if (const auto t = e.objTo.lock()) t->isTanHinh = false;
        e.removeEff();
    }
    return EffectThen::Done;
}
void paintTeleport(Effect_End& e, mGraphics& g) {
    if (e.f < 3)
        draw(e.fraImgEff, e.f, e.toX, e.toY, e.Dir, BOTTOM, g);
    else
        draw(e.fraImgEff, 5 - e.f, e.x, e.y, e.Dir, BOTTOM, g);
}

constexpr int kRingsHoldMs = 3000;
void setUpRings(Effect_End& e) {
    e.fraImgEff = strip(SHEET_HOLDING_RINGS);
    addBouncingRings(e, e.typeEffect == 69 ? 2 : 5);
    // The posted position must be saved before x and y are put on the target, because stepRings
    // later moves the target to it.
    e.toX = e.x;
    e.toY = e.y;
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    if (e.typeEffect == 69) {
        e.timeBegin = MotherCanvas::timeNow;
        // timeEnd holds a length in milliseconds here, not a moment; stepRings compares it with
        // the time passed since timeBegin.
        e.timeEnd = kRingsHoldMs;
    } else {
        e.fRemove = 40;
    }
}
EffectThen stepRings(Effect_End& e) {
    bounceRings(e);
    // Rings hold a target: with none left there is nothing to hold.
    if (!target(e)) {
        e.removeEff();
        return EffectThen::Done;
    }
    if (e.typeEffect == 69) {
        // A clock set back ends the hold too, rather than keeping it for good.
        const int64_t held = MotherCanvas::timeNow - e.timeBegin;
        if (held >= e.timeEnd || held < 0) e.removeEff();
        return EffectThen::Done;
    }
    // The hold lasts 40 ticks, so the target is put at the saved position 10 ticks before the
    // rings go.
    if (e.f == 30) {
        if (const auto t = target(e)) {
            t->x = e.toX;
            t->y = e.toY;
        }
    }
    return EffectThen::Frame;
}
void paintRings(Effect_End& e, mGraphics& g) {
    const auto t = target(e);
    const int x = t ? t->x : e.x;
    const int y = t ? t->y : e.y;
    // The marks hold only a height relative to the feet, so the rings follow a moving target
    // without being updated.
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->frame, x, y + p->y, e.Dir, BOTTOM, g);
}

// ---- the class strikes the object-effect message posts ----

bool bombTargetGone(const std::shared_ptr<MainObject>& t) {
    return !t || t->Action == MainObject::AC_DIE || t->returnAction();
}
void setUpBomb(Effect_End& e) {
    const auto t = e.objTo.lock();
    if (!t) {
        e.isRemove = true;
        e.removeEff();
        return;
    }
    // The start is raised before the course is worked out, so the flight begins from the raised
    // point.
    e.y -= 25;
    e.vMax = 16;
    e.fraImgEff = strip(SHEET_STICKY_BOMB);
    const int mx = t->x;
    const int my = middle(*t) + t->dy;
    // The course goes into a point of its own, and its vx, vy and step count fRe are copied to the
    // bomb's mark. The effect's own x and y stay put.
    const auto flight = e.create_Speed(mx - e.x, my - e.y, std::make_shared<Point_Focus>(), e.x, e.y, mx, my);
    auto p = mark(e, e.x, e.y, flight->vx, flight->fRe);
    p->vy = flight->vy;
    e.timeBegin = MotherCanvas::timeNow;
}
EffectThen stepBomb(Effect_End& e) {
    const auto t = e.objTo.lock();
    // A target that dies, leaves or is in returnAction takes the bomb with it, and no blast is
    // posted.
    if (bombTargetGone(t)) {
        e.VecEff.removeAllElements();
        e.removeEff();
        return EffectThen::Done;
    }
    for (const auto& p : e.VecEff) {
        ++p->f;
        // The bomb flies until its age reaches fRe, then takes the target's position anew each
        // tick and so sticks to it.
        if (p->f < p->fRe) {
            p->x += p->vx;
            p->y += p->vy;
        } else {
            p->vx = p->vy = 0;
            p->x = t->x;
            p->y = middle(*t);
        }
    }
    // The wait counts from the set-up, flight included. The length in time is not set in setUpBomb
    // and must come with the effect.
    if (MotherCanvas::timeNow - e.timeBegin >= e.time) {
        for (const auto& p : e.VecEff) {
            // Three blasts form a V: a bomb at (100, 200) posts them at (80, 180), (100, 200) and
            // (120, 180).
            post(e, 4, 0, p->x - 20, p->y - 20);
            post(e, 4, 0, p->x, p->y);
            post(e, 4, 0, p->x + 20, p->y - 20);
        }
        e.VecEff.removeAllElements();
        e.removeEff();
    }
    return EffectThen::Done;
}
void paintBomb(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) draw(e.fraImgEff, (e.f / 3) % 3, p->x, p->y, 0, CENTRE, g);
}

// Further steps after the hit; at 18 pixels a step the dash covers up to 90 more.
constexpr int kDashRunOn = 5;
void setUpDash(Effect_End& e) {
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = t->y;
    }
    flyToDestination(e, 18);
    e.fraImgEff = strip(SHEET_DASH);
    e.fraImgSubEff = strip(SHEET_AFTER_IMAGE);
}
EffectThen stepDash(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    if (e.f == e.fRemove) {
        if (const auto t = target(e)) post(e, 35, 0, t->x, middle(*t));
    }
    // It runs on past the target before it ends.
    if (e.f >= e.fRemove + kDashRunOn) e.removeEff();
    return EffectThen::Done;
}
void paintDash(Effect_End& e, mGraphics& g) {
    draw(e.f % 2 != 0 ? e.fraImgSubEff : e.fraImgEff, 0, e.x, e.y, e.Dir, BOTTOM, g);
}

}  // namespace

void addBouncingRings(Effect_End& e, int count) {
    for (int i = 0; i < count; ++i) {
        // The x of 0 is unused by paintRings, and y is an offset from the feet, negative upwards.
        auto p = mark(e, 0, -CRes::random(30));
        p->vy = CRes::random_Am(3, 8);
        p->frame = 3 + CRes::random(3);
    }
}

void bounceRings(Effect_End& e) {
    for (const auto& p : e.VecEff) {
        // The turn also tests the direction, so a ring beyond a limit turns once and does not flip
        // back and forth. It may pass a limit by less than one step: from -28 at speed -5 it goes
        // to -33, then turns back to -28.
        if ((p->vy > 0 && p->y >= 0) || (p->vy < 0 && p->y < -29)) p->vy = -p->vy;
        p->y += p->vy;
    }
}

void registerStrikeImpactRows(EffectRegistry& registry) {
    // Both END_DREADNOUGHT rows share the ring functions, which tell the kinds apart by
    // typeEffect.
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_FIGHTER_1, "END_FIGHTER_1", &setUpFist, &stepFist, &paintFist},
        {END_FIGHTER_6, "END_FIGHTER_6", &setUpFistImpact, &stepFistImpact, &paintFistImpact},
        {END_SWORDMAN_9, "END_SWORDMAN_9", &setUpSlash, &stepSlash, &paintSlash},
        {END_CHEF_5, "END_CHEF_5", &setUpKick, &stepKick, &paintKick},
        {END_NAVIGATOR_5, "END_NAVIGATOR_5", &setUpCloud, &stepCloud, &paintCloud},
        {END_NAVIGATOR_6, "END_NAVIGATOR_6", &setUpStrike, &stepStrike, &paintStrike},
        {END_NAVIGATOR_7, "END_NAVIGATOR_7", &setUpThunderFlash, &stepThunderFlash, &paintThunderFlash},
        {END_GUNNER_10, "END_GUNNER_10", &setUpBolt, &stepBolt, &paintBolt},
        {END_TELEPORT_BOSS, "END_TELEPORT_BOSS", &setUpTeleport, &stepTeleport, &paintTeleport},
        {END_DREADNOUGHT_2, "END_DREADNOUGHT_2", &setUpRings, &stepRings, &paintRings},
        {END_DREADNOUGHT_4, "END_DREADNOUGHT_4", &setUpRings, &stepRings, &paintRings},
        {END_SKILL_CLASS_GUNNER, "END_SKILL_CLASS_GUNNER", &setUpBomb, &stepBomb, &paintBomb},
        {END_SKILL_CLASS_SWORDMAN, "END_SKILL_CLASS_SWORDMAN", &setUpDash, &stepDash, &paintDash},
    };
    static_assert(labelled(rows));
    registry.impacts.add(rows);
    // The skill strikes are registered from here, so one call to this function adds both groups.
    registerSkillStrikeImpactRows(registry);
}
