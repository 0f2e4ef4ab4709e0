/*
 * Runs short visual effects of the interface: target marks, level-up and revive shows, teleports,
 * streak bursts and workshop effects. Each kind is a row of set-up, step and paint functions that
 * registerInterfaceImpactRows hands to the registry, and they share their state through the fields
 * of the Effect_End passed to them. Set-up has to come first, since it chooses the sheets and
 * start values that step and paint read. A step that returns Done calls removeEff itself when its
 * kind is over; one that returns Frame holds no removal of its own, and its set-up gives the
 * effect an fRemove.
 */
#include "effects/InterfaceImpacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Line.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeImpacts.h"
#include "effects/StrikeParts.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// Frame (f / hold) mod count at the effect, facing Dir, centred.
void paintDefault(Effect_End& e, mGraphics& g) {
    // A numNextFrame of 0 would divide by zero, so a frame is held for at least one tick. With a
    // hold of 2 and 3 frames, tick 5 shows frame 2 and tick 6 wraps to frame 0.
    const int hold = std::max<int>(1, e.numNextFrame);
    draw(e.fraImgEff, (e.f / hold) % countOf(e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
}
// Takes y as the feet, so half of hOne above it is the middle of the body.
int middleY(const MainObject& o) { return o.y - o.hOne / 2; }
// Sparkles that fall 2 px a tick and go once older than lastAge.
void fallAndFade(Parts& list, int lastAge) {
    // Raises f by hand, as it does not call the part's update. With lastAge 3 a part that starts
    // at f 0 survives three calls and goes on the fourth.
    walk(list, [lastAge](Point& p) {
        p.y += 2;
        return ++p.f > lastAge;
    });
}
void sparkleAround(Effect_End& e) {
    // The start ages differ, 0 to 2, so sparkles born on the same tick need not vanish together.
    for (int i = 0; i < 3; ++i)
        part(e.VecEff, e.x + CRes::random_Am_0(4), e.y + CRes::random_Am_0(4))->f = CRes::random(3);
}

// ---- the reflected-damage orb, kind 23 ----

void setUpReflect(Effect_End& e) {
    e.vMax = 14;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    // For this kind x1000 and y1000 hold the start point in plain pixels, not thousandths;
    // paintReflect draws the opening burst there after the orb has moved on.
    e.x1000 = e.x;
    e.y1000 = e.y;
    e.fraImgSub2Eff = strip(SHEET_FIREWORK_BURST, 32, 32);
    e.fraImgEff = strip(SHEET_REFLECT_ORB);
    e.fraImgSubEff = strip(SHEET_SPARK_GOLD);
    e.numNextFrame = 2;
}
EffectThen stepReflect(Effect_End& e) {
    if (e.f <= e.fRemove) {
        sparkleAround(e);
        e.x += e.vx;
        e.y += e.vy;
    }
    // Equality rather than >=, because the effect lives on while its sparkles fade and would
    // otherwise post the hit again on those ticks.
    if (e.f == e.fRemove) post(e, 1, 0, e.toX, e.toY);
    fallAndFade(e.VecEff, 3);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintReflect(Effect_End& e, mGraphics& g) {
    const int shown = e.randomf + e.f / 2;
    if (e.f <= 5) draw(e.fraImgSub2Eff, shown % countOf(e.fraImgSub2Eff), e.x1000, e.y1000, e.Dir, CENTRE, g);
    if (e.f <= e.fRemove) draw(e.fraImgEff, shown % countOf(e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
    for (const auto& p : e.VecEff) {
        draw(e.fraImgSubEff, (p->f / 2) % countOf(e.fraImgSubEff), p->x, p->y, e.Dir, CENTRE, g);
    }
}

// ---- the target mark, kind 24: sub-kind 1 over the head, others at the middle ----

void followMark(Effect_End& e) {
    const auto target = e.objTo.lock();
    // With the target gone the mark keeps its last position.
    if (!target) return;
    e.x = target->x;
    e.y = e.typeSub == 1 ? target->y - target->hOne - 8 : middleY(*target);
}
void setUpFocusTouch(Effect_End& e) {
    if (e.typeSub == 1) {
        e.fraImgEff = strip(SHEET_TARGET_ARROW);
        e.fRemove = 8;
        e.numNextFrame = 2;
    } else {
        e.fraImgEff = strip(SHEET_TARGET_RING);
        e.fRemove = 6;
        e.numNextFrame = 1;
    }
    // Places the mark at once, so that it is right even before the first step.
    followMark(e);
}
EffectThen stepFocusTouch(Effect_End& e) {
    followMark(e);
    return EffectThen::Frame;
}

// ---- level-up, kind 28 ----

void setUpLevelUp(Effect_End& e) {
    e.fraImgEff = strip(SHEET_LEVEL_UP_BANNER);
    e.numNextFrame = 1;
    e.fRemove = 24;
    e.vy = -3;
    post(e, 50, 0, e.x, e.y);
}
// The drift is overwritten at the end of the tick while the target exists and is not dead, which
// holds the banner at its middle. Without such a target the 3 px a tick add up and the banner
// rises.
EffectThen stepLevelUp(Effect_End& e) {
    e.y += e.vy;
    if (e.f >= e.fRemove) e.removeEff();
    // With the one from set-up this makes four bursts.
    if (e.f == 3 || e.f == 9 || e.f == 15) post(e, 50, 0, e.x + CRes::random_Am_0(20), e.y);
    const auto target = e.objTo.lock();
    if (target && target->Action != MainObject::AC_DIE) {
        e.x = target->x;
        e.y = middleY(*target);
    }
    return EffectThen::Done;
}

// ---- streak bursts, kinds 30 and 85 ----

// An unknown set falls back to the first.
const std::array<int, 3>& colourSet(int index) {
    const auto& sets = Effect_End::colorStar;
    if (index < 0 || static_cast<size_t>(index) >= sets.size()) return sets[0];
    return sets[static_cast<size_t>(index)];
}
// Burst values of the bursts the kinds build: speed, shortest and longest streak, sparkle size.
constexpr int kLineSpeed = 5, kLineShort = 10, kLineLong = 20, kLineSize = 4;

// Serves the plain burst and kind 85, the timed aura. Only the aura passes a numpoint, which turns
// some lines into sprites, and only it records a start time. kLineSize arrives as numLine, so a
// burst has 4 pairs, or 8 lines.
void setUpLineIn(Effect_End& e) {
    e.indexColorStar = e.typeSub;
    // Line coordinates are in thousandths of a pixel, so slanted moves keep their fraction: x 120
    // is stored as 120000.
    e.x1000 = e.x * 1000;
    e.y1000 = e.y * 1000;
    e.fRemove = CRes::random(4, 6);
    e.vMax = kLineSpeed;
    const int numpoint = e.typeEffect == 85 ? 10 : 0;
    if (e.typeEffect == 85) {
        e.fraImgEff = strip(SHEET_DRAIN_ORB_MANA);
        e.fraImgSubEff = strip(SHEET_SPARK_GOLD);
        e.timeBegin = MotherCanvas::timeNow;
    }
    create_Star_Line_In(e, kLineSpeed, kLineShort, kLineLong, numpoint, kLineSize);
}
EffectThen stepLineIn(Effect_End& e) {
    if (e.f > e.fRemove) e.removeEff();
    return EffectThen::Done;
}
// The buff aura renews its burst every few ticks until its time is up.
EffectThen stepLineBuff(Effect_End& e) {
    for (const auto& l : e.vecLine) l->update();
    if (e.f < e.fRemove) return EffectThen::Done;
    // create_Star_Line_In clears old lines only at f -1, and f goes back to 0 here, so the spent
    // burst has to be emptied first.
    e.vecLine.removeAllElements();
    // The time is checked only between bursts, so a burst under way plays out even if the time
    // ends in its middle.
    if (MotherCanvas::timeNow - e.timeBegin < e.time) {
        e.fRemove = CRes::random(4, 6);
        e.f = 0;
        create_Star_Line_In(e, e.vMax, kLineShort, kLineLong, 10, kLineSize);
    } else {
        e.removeEff();
    }
    return EffectThen::Done;
}
// The gift dialog's bursts: speed, shortest and longest streak, and streak pairs of each kind.
struct BurstShape {
    int vline, minline, maxline, numLine;
};
BurstShape burstShape(const Effect_End& e) {
    // Kind 144 gets 8 pairs, or 16 lines. The count of 8 also makes create_Star_Line_In start them
    // farther out, so changing it moves the burst as well.
    return e.typeEffect == 144 ? BurstShape{7, 15, 20, 8} : BurstShape{5, 10, 15, 4};
}
void setUpLineInBig(Effect_End& e) {
    e.levelPaint = -1;
    e.indexColorStar = e.typeSub;
    e.x1000 = e.x * 1000;
    e.y1000 = e.y * 1000;
    e.fRemove = CRes::random(4, 6);
    const BurstShape b = burstShape(e);
    // Kept for stepLineInRepeat, which takes the speed of later bursts from vMax but asks
    // burstShape again for lengths and pair count.
    e.vMax = b.vline;
    e.timeBegin = MotherCanvas::timeNow;
    create_Star_Line_In(e, b.vline, b.minline, b.maxline, 0, b.numLine);
}
// Kind 145 repeats short bursts until its time is up; with no time it ends after the first.
EffectThen stepLineInRepeat(Effect_End& e) {
    for (const auto& l : e.vecLine) l->update();
    if (e.f < e.fRemove) return EffectThen::Done;
    e.vecLine.removeAllElements();
    if (MotherCanvas::timeNow - e.timeBegin < e.time) {
        const BurstShape b = burstShape(e);
        e.fRemove = CRes::random(4, 6);
        e.f = 0;
        create_Star_Line_In(e, e.vMax, b.minline, b.maxline, 0, b.numLine);
    } else {
        e.removeEff();
    }
    return EffectThen::Done;
}
// Streak i of a burst in the colour of its pair (black past the colours), from the origin
// (px, py); a doubled streak again one pixel to the right.
void paintStreak(const Effect_End& e, int i, const Line& l, mGraphics& g, int px = 0, int py = 0) {
    const size_t pair = static_cast<size_t>(i / 2);
    g.setColor(pair < e.colorpaint.size() ? e.colorpaint[pair] : 0);
    const int x0 = px + l.x0 / 1000, y0 = py + l.y0 / 1000, x1 = px + l.x1 / 1000, y1 = py + l.y1 / 1000;
    g.drawLine(x0, y0, x1, y1);
    if (l.is2Line) g.drawLine(x0 + 1, y0, x1 + 1, y1);
}
void paintLineIn(Effect_End& e, mGraphics& g) {
    for (int i = 0; i < e.vecLine.size(); ++i) paintStreak(e, i, *e.vecLine.elementAt(i), g);
}
// The gift dialog's bursts show only where the dialog draws them, at its origin.
void paintLineInAt(Effect_End& e, mGraphics& g, int px, int py) {
    for (int i = 0; i < e.vecLine.size(); ++i) paintStreak(e, i, *e.vecLine.elementAt(i), g, px, py);
}
void paintLineBuff(Effect_End& e, mGraphics& g) {
    for (int i = 0; i < e.vecLine.size(); ++i) {
        const Line& l = *e.vecLine.elementAt(i);
        // With a numpoint of 10, types 0 to 3 show the orb, 4 to 7 the spark, and 8 and 9 stay
        // streaks. A sprite sits at the line's outer end.
        if (l.type < 8) {
            const Sheet& s = l.type < 4 ? e.fraImgEff : e.fraImgSubEff;
            draw(s, l.f % countOf(s), l.x0 / 1000, l.y0 / 1000, 0, CENTRE, g);
        } else {
            paintStreak(e, i, l, g);
        }
    }
}

// ---- teleport fade-out and beam-in, kinds 31 and 32 (dis 0 a mote, 1 the beam) ----

void teleportSheets(Effect_End& e) {
    e.fraImgEff = grid(SHEET_TELEPORT_BEAM, 1);
    e.fraImgSubEff = grid(SHEET_TELEPORT_MOTES, 1);
    e.fRemove = 15;
}
void mote(Effect_End& e, int x, int y, int vy) {
    auto p = part(e.VecEff, x, y);
    p->vy = vy;
    p->frame = CRes::random(countOf(e.fraImgSubEff));
    p->fRe = CRes::random(12, 20);
}
void beam(Effect_End& e, int vy) {
    auto p = part(e.VecEff, e.x, e.y);
    // Sets the beam apart from the motes: stepTeleportParts steers it by this value and
    // paintTeleport picks the sheet.
    p->dis = 1;
    p->vy = vy;
    p->fRe = 10;
}
void risingMotes(Effect_End& e, int n) {
    for (int i = 0; i < n; ++i)
        mote(e, e.x + CRes::random_Am_0(20), e.y - CRes::random(30) + 10, -(CRes::random(4) + 2));
}
// Moves every part; the beam takes the effect's speed; a part that reaches its age goes.
void stepTeleportParts(Effect_End& e) {
    walk(e.VecEff, [&e](Point& p) {
        // The part moves at its old speed before it takes the new one, so a change of e.vy reaches
        // the beam on the next tick.
        p.update();
        if (p.dis == 1) p.vy = e.vy;
        return p.f >= p.fRe;
    });
}
void setUpTeleportOut(Effect_End& e) {
    teleportSheets(e);
    risingMotes(e, 10);
}
// The beam appears at tick 6 and leaves upwards from tick 9. The speed set at tick 8 comes after
// that tick's move, so the motes added at tick 8 still start from the unmoved position.
EffectThen stepTeleportOut(Effect_End& e) {
    e.y += e.vy;
    if (e.f == 6) beam(e, 0);
    if (e.f == 8) e.vy = -25;
    stepTeleportParts(e);
    if (e.f == 2 || e.f == 5 || e.f == 8) risingMotes(e, 4);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void setUpTeleportIn(Effect_End& e) {
    teleportSheets(e);
    // Starting 150 px up and falling 30 px a tick, the moves of ticks 0 to 4 add up to the landing
    // point, and stepTeleportIn stops the fall at tick 5. Change these numbers together.
    e.vy = 30;
    e.y -= 150;
    beam(e, 30);
}
EffectThen stepTeleportIn(Effect_End& e) {
    // Following the target any earlier would overwrite the fall.
    if (e.f >= 6) {
        if (const auto target = e.objTo.lock()) {
            e.x = target->x;
            e.y = target->y;
        }
    }
    // New motes come at ticks 0, 1, 2, 5, 8, 11 and 14. They start 43 to 72 px above the effect
    // and sink.
    if (e.f < e.fRemove && (e.f < 3 || e.f % 3 == 2)) {
        for (int i = 0; i < 4; ++i) {
            mote(e, e.x + CRes::random_Am_0(20), e.y + CRes::random(30) - 72, CRes::random(4) + 2);
        }
    }
    if (e.f == 5) e.vy = 0;
    e.y += e.vy;
    stepTeleportParts(e);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintTeleport(Effect_End& e, mGraphics& g) {
    const int beams = countOf(e.fraImgEff), motes = countOf(e.fraImgSubEff);
    for (const auto& p : e.VecEff) {
        if (p->dis == 0) {
            // The random start frame keeps motes of the same age from animating in step.
            drawGrid(e.fraImgSubEff, (p->frame + p->f / 2) % motes, p->x, p->y, 0, CENTRE, g);
            continue;
        }
        // The beam-in plays backwards; its first index is one past the end and shows nothing.
        const int shown = e.typeEffect == 32 ? beams - (p->f / 2) % beams : (p->f / 2) % beams;
        drawGrid(e.fraImgEff, shown, p->x, p->y, 0, BOTTOM, g);
    }
}

// ---- workshop lines, kinds 73 (black) and 74 (white, under the slots) ----

void setUpUpgradeLine(Effect_End& e) {
    e.vMax = 2;
    // Matches the 2 px steps of stepUpgradeLine and counts only the horizontal distance: ends 40
    // px apart give 21 ticks.
    e.fRemove = std::abs(e.toX - e.x) / 2 + 1;
    if (e.typeEffect == 74) e.levelPaint = -1;
}
EffectThen stepUpgradeLine(Effect_End& e) {
    // The sub-kind chooses how the two ends move, one vertically and the other horizontally, or
    // for 1 and 3 the first horizontally and the second vertically. Other sub-kinds stand still.
    switch (e.typeSub) {
        case 0: e.y += 2, e.toX -= 2; break;
        case 1: e.x -= 2, e.toY -= 2; break;
        case 2: e.y -= 2, e.toX += 2; break;
        case 3: e.x += 2, e.toY += 2; break;
        case 4: e.y += 2, e.toX += 2; break;
        default: break;
    }
    return EffectThen::Frame;
}
void paintUpgradeLine(Effect_End& e, mGraphics& g) {
    g.setColor(e.typeEffect == 73 ? 0 : 0xFFFFFF);
    g.drawLine(e.x, e.y, e.toX, e.toY);
}

// ---- workshop orbs, kinds 75 and 78: they wait 10 ticks, then fly to the centre ----

constexpr int kOrbWait = 10;

void setUpUpgradeOrb(Effect_End& e) {
    e.fraImgEff = strip(SHEET_CATCH_LIGHT);
    e.fraImgSubEff = strip(SHEET_DRAIN_ORB_MANA);
    e.fraImgSub2Eff = strip(SHEET_SPARK_GOLD);
    e.vMax = e.typeEffect == 75 ? 5 : 8;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
}
EffectThen stepUpgradeOrb(Effect_End& e) {
    // Here fRemove is the length of the flight alone, so the wait is added. With fRemove 12 the
    // orb moves on ticks 11 to 22, which is exactly 12 moves.
    const int flightEnd = e.fRemove + kOrbWait;
    if (e.f > kOrbWait && e.f <= flightEnd) {
        e.x += e.vx;
        e.y += e.vy;
    }
    // Sub-kind 1 leaves no trail, 0 drops one spark a tick and the others a random number. Sparks
    // also come during the wait.
    if (e.typeSub != 1 && e.f < flightEnd) {
        for (int i = 0, n = e.typeSub == 0 ? 1 : CRes::random(1, 4); i < n; ++i) {
            auto p = part(e.VecEff, e.x + CRes::random_Am_0(4), e.y + CRes::random_Am_0(4));
            p->frame = CRes::random(3);
            p->vy = CRes::random(3) - 1;
            p->vx = CRes::random_Am_0(2);
            p->fRe = CRes::random(4) + 8;
        }
    }
    walk(e.VecEff, [](Point& p) {
        p.update();
        // Adds a pull downwards, so sparks that start upwards curve back.
        ++p.vy;
        return p.f >= p.fRe;
    });
    // The orb may be done before its trail; the effect stays until the last spark is gone.
    if (e.f >= flightEnd && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
// How long the orb still shows after its flight: shorter when the game runs sped up.
int orbLinger() {
    const double speed = 1.0 + (CanvasDisplay::percent + CanvasDisplay::hardcodeSpeedUp) / 100.0;
    // Keeps a sum of -100 or less from dividing by zero or giving a negative time.
    if (speed <= 0) return kOrbWait;
    // A sum of 0 gives 10 ticks and a sum of 100 gives 5. At very high speeds the division
    // truncates to 0, so 1 is the least.
    return std::max(1, static_cast<int>(std::trunc(kOrbWait / speed)));
}
void paintSparks(Effect_End& e, mGraphics& g, const Sheet& frame0, const Sheet& other) {
    for (const auto& p : e.VecEff) {
        // Frames run 0 to 2, so about one spark in three uses frame0 and the rest use the other
        // sheet. The two callers pass their sheets in opposite order, which swaps the dominant
        // look.
        const Sheet& s = p->frame == 0 ? frame0 : other;
        draw(s, p->f % countOf(s), p->x, p->y, 0, CENTRE, g);
    }
}
void paintUpgradeOrb(Effect_End& e, mGraphics& g) {
    paintSparks(e, g, e.fraImgSub2Eff, e.fraImgSubEff);
    // At normal speed this limit equals the flightEnd of stepUpgradeOrb; a shorter linger hides
    // the orb earlier while its sparks go on.
    if (e.f < e.fRemove + orbLinger()) draw(e.fraImgEff, (e.f / 2) % 2, e.x, e.y, 0, CENTRE, g);
}

// ---- the success burst, kind 76 ----

void setUpUpgradeSuccess(Effect_End& e) {
    e.fraImgEff = strip(SHEET_DRAIN_ORB_MANA);
    e.fraImgSubEff = strip(SHEET_SPARK_GOLD);
    for (int i = 0, n = CRes::random(25, 40); i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(6), e.y + CRes::random_Am_0(6));
        p->fRe = CRes::random(20, 30);
        p->vx = CRes::random_Am(1, 6);
        p->vy = CRes::random_Am(1, 6);
        p->frame = CRes::random(3);
    }
}
EffectThen stepUpgradeSuccess(Effect_End& e) {
    stepParticles(e.VecEff);
    // No fRemove takes part here: the burst ends with its last particle.
    if (e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintUpgradeSuccess(Effect_End& e, mGraphics& g) { paintSparks(e, g, e.fraImgEff, e.fraImgSubEff); }

// ---- the result text, kind 79: one shared picture of four rows ----

void setUpUpgradeText(Effect_End& e) {
    // Loaded on first use and then shared through AvMain, so later texts do not read the picture
    // again.
    if (!AvMain::fraLevelUp) {
        AvMain::fraLevelUp = std::make_shared<FrameImage>(mImage::createImage("/interface/levelup.png"), 115, 35);
    }
    e.fraImgEff = AvMain::fraLevelUp;
    // The sub-kind is used directly as the row, so it has to be 0 to 3.
    e.frame = e.typeSub;
    e.fRemove = 18;
    // Over 18 ticks the odd rows climb about 36 px and the even ones about 54.
    e.vy = e.typeSub % 2 != 0 ? -2 : -3;
}
EffectThen stepDriftY(Effect_End& e) {
    e.y += e.vy;
    return EffectThen::Frame;
}
void paintUpgradeText(Effect_End& e, mGraphics& g) {
    // It blinks while it rises in.
    if (e.f > 6 || e.f % 2 == 0) draw(e.fraImgEff, e.frame, e.x, e.y, 0, CENTRE, g);
}

// ---- revive, kind 83: rings bouncing over the target for a second ----

void setUpRevive(Effect_End& e) {
    e.fraImgEff = strip(SHEET_HOLDING_RINGS);
    e.fraImgSubEff = strip(SHEET_OPEN_BOX_GLOW);
    e.timeBegin = MotherCanvas::timeNow;
    // A duration in milliseconds, not a moment: stepRevive compares it with the time passed since
    // timeBegin.
    e.timeEnd = 1000;
    for (int i = 0; i < 3; ++i) {
        // The part's y is an offset from the target's feet, which lets the rings follow a moving
        // target without being touched.
        auto p = part(e.VecEff, 0, -CRes::random(30));
        p->vy = CRes::random_Am(3, 8);
        p->frame = 3 + CRes::random(3);
    }
}
EffectThen stepRevive(Effect_End& e) {
    bounceRings(e);
    if (MotherCanvas::timeNow - e.timeBegin >= e.timeEnd) e.removeEff();
    return EffectThen::Done;
}
void paintRevive(Effect_End& e, mGraphics& g) {
    // A target gone keeps the rings where it was last seen.
    const auto target = e.objTo.lock();
    const int tx = target ? target->x : e.toX, ty = target ? target->y : e.toY;
    const int my = target ? middleY(*target) : e.toY;
    // The glow plays its frames 0 to 5 once, one a tick.
    if (e.f <= 5) draw(e.fraImgSubEff, e.f, tx, my, e.Dir, CENTRE, g);
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->frame, tx, ty + p->y, e.Dir, BOTTOM, g);
}

// ---- get-up, kind 84: four puffs, two drifting each way ----

void setUpGetUp(Effect_End& e) {
    e.fraImgEff = strip(SHEET_GET_UP_PUFF);
    e.fRemove = 10;
    // k takes 0, 4, 8 and 12; the puffs of 0 and 8 lean left, those of 4 and 12 right.
    for (int k = 0; k < 16; k += 4) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(10), e.y + CRes::random_Am_0(5));
        p->vx = CRes::random_Am_0(2) + (k == 0 || k == 8 ? -2 : 2);
        p->vy = CRes::random_Am_0(3) - 1;
        p->frame = CRes::random(2);
        p->fRe = CRes::random(6, 10);
    }
}
EffectThen stepGetUp(Effect_End& e) {
    walk(e.VecEff, [](Point& p) {
        p.update();
        // A puff keeps its first frame until two ticks past fRe and then thins out. With fRe 8 it
        // shows frame 2 from age 10, frame 3 from age 12, and goes at 14.
        const int over = p.f - p.fRe;
        if (over >= 6) return true;
        if (over >= 4) {
            p.frame = 3;
        } else if (over >= 2) {
            p.frame = 2;
        }
        return false;
    });
    // fRemove is only a minimum here; puffs that last longer keep the effect alive.
    if (e.VecEff.size() == 0 && e.f >= e.fRemove) e.removeEff();
    return EffectThen::Done;
}
void paintGetUp(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->frame, p->x, p->y, p->dis, CENTRE, g);
}

}  // namespace

// Adds numLine pairs of streaks around (x1000, y1000), the two of a pair nearly opposite, all
// heading inwards. The caller sets the origin and indexColorStar first. Unless f is -1, new lines
// join those already in the list.
void create_Star_Line_In(Effect_End& e, int vline, int minline, int maxline, int numpoint, int numLine) {
    if (e.f == -1) e.vecLine.removeAllElements();
    if (numLine <= 0) return;
    const auto& colours = colourSet(e.indexColorStar);
    e.colorpaint.assign(static_cast<size_t>(numLine), 0);
    // Half the draws take the third colour outright and the rest choose among all three, so it
    // comes up about two times in three.
    for (int& c : e.colorpaint) c = CRes::random(2) == 0 ? colours[2] : colours[static_cast<size_t>(CRes::random(3))];
    // Each pair gets its own slice of the half circle, and its partner covers the other half. With
    // 4 pairs a slice is 45 degrees.
    const int s = 180 / numLine;
    for (int j = 0; j < numLine; ++j) {
        const int a = CRes::random(minline, std::max(maxline, minline + 1));
        const int b = CRes::random(vline, vline + 3);
        // Leaves 5 degrees free at both sides of the slice, so neighbours do not touch: slice 1 of
        // 4 draws from 50 up to 85. The max keeps the range from being empty when many pairs make
        // the slices narrow.
        const int h = CRes::random(s * j + 5, std::max(s * j + s - 5, s * j + 6));
        const int d = numLine == 8 ? CRes::random(50, 70) : CRes::random(13, 23);
        const bool doubled = CRes::random(4) == 0;
        auto streak = [&](int angle) {
            const int sn = CRes::getsin(angle), cs = CRes::getcos(angle);
            auto l = std::make_shared<Line>();
            // The outer end lies a + d from the origin and the inner end d, both on the negative
            // side of the angle, so the positive speed b pulls the streak towards the origin.
            l->setLine(e.x1000 - sn * (a + d), e.y1000 - cs * (a + d), e.x1000 - sn * d, e.y1000 - cs * d, b * sn,
                       b * cs, doubled);
            // Without a numpoint the type is left alone, and paintLineIn and paintLineInAt do not
            // read it.
            if (numpoint > 1) l->type = CRes::random(numpoint);
            e.vecLine.addElement(l);
        };
        streak(h);
        // A jitter of a few degrees keeps the pair from forming one straight line; the double
        // modulo brings the angle back into 0 to 359.
        streak(((h + 180 + CRes::random_Am(2, 5)) % 360 + 360) % 360);
    }
}

// Kinds may share functions, so a shared one tells them apart by typeEffect, as setUpLineIn and
// paintTeleport do. The two gift dialog rows have a null ordinary paint and fill the slot that
// takes an origin instead.
void registerInterfaceImpactRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_PHAN_DAMAGE, "END_PHAN_DAMAGE", &setUpReflect, &stepReflect, &paintReflect},
        {END_FOCUS_TOUCH, "END_FOCUS_TOUCH", &setUpFocusTouch, &stepFocusTouch, &paintDefault},
        {END_UP_LV, "END_UP_LV", &setUpLevelUp, &stepLevelUp, &paintDefault},
        {END_LINE_IN, "END_LINE_IN", &setUpLineIn, &stepLineIn, &paintLineIn},
        {END_CHAR_TELEPORT_REMOVE, "END_CHAR_TELEPORT_REMOVE", &setUpTeleportOut, &stepTeleportOut, &paintTeleport},
        {END_CHAR_TELEPORT_NEW, "END_CHAR_TELEPORT_NEW", &setUpTeleportIn, &stepTeleportIn, &paintTeleport},
        {END_UPGRADE_1, "END_UPGRADE_1", &setUpUpgradeLine, &stepUpgradeLine, &paintUpgradeLine},
        {END_UPGRADE_2, "END_UPGRADE_2", &setUpUpgradeLine, &stepUpgradeLine, &paintUpgradeLine},
        {END_UPGRADE_3, "END_UPGRADE_3", &setUpUpgradeOrb, &stepUpgradeOrb, &paintUpgradeOrb},
        {END_UPGRADE_THANH_CONG, "END_UPGRADE_THANH_CONG", &setUpUpgradeSuccess, &stepUpgradeSuccess,
         &paintUpgradeSuccess},
        {END_UPGRADE_4, "END_UPGRADE_4", &setUpUpgradeOrb, &stepUpgradeOrb, &paintUpgradeOrb},
        {END_UPGRADE_5, "END_UPGRADE_5", &setUpUpgradeText, &stepDriftY, &paintUpgradeText},
        {END_REVICE, "END_REVICE", &setUpRevive, &stepRevive, &paintRevive},
        {END_GET_UP, "END_GET_UP", &setUpGetUp, &stepGetUp, &paintGetUp},
        {END_BUFF, "END_BUFF", &setUpLineIn, &stepLineBuff, &paintLineBuff},
        {END_LINE_IN_BIG, "END_LINE_IN_BIG", &setUpLineInBig, &stepLineIn, nullptr, &paintLineInAt},
        {END_LINE_IN_OPEN_CHEST, "END_LINE_IN_OPEN_CHEST", &setUpLineInBig, &stepLineInRepeat, nullptr, &paintLineInAt},
    };
    // Checked while compiling, so a table that labelled rejects does not build.
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
