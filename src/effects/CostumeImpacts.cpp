/*
 * Sets up, moves and paints five impact kinds that play outside battle. registerCostumeImpactRows
 * hands each kind to the registry as a row of set-up, step and paint functions. The functions keep
 * no state of their own: what the set-up leaves in the Effect_End (its sheets, points in VecEff,
 * speeds and fRemove) is what the step changes and the paint reads. The running hearts and the
 * ring return EffectThen::Frame and do not remove themselves here, while the standing heart and
 * the ring marker call removeEff and return Done.
 */
#include "effects/CostumeImpacts.h"

#include <array>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "engine/MotherCanvas.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// ---- running hearts: four hearts blown back from a walking wearer ----

void setUpRunningHearts(Effect_End& e) {
    e.fraImgEff = grid(SHEET_COSTUME_HEARTS, 4);
    e.fRemove = 17;
    e.levelPaint = CRes::random(5) < 4 ? -1 : 0;
    const auto t = target(e);
    // Without a target VecEff stays empty, so the step and the paint loop over nothing while
    // fRemove is already set.
    if (!t) return;
    for (const int a : {3, 13, 23, 33}) {
        // The four start 10 pixels apart, from 3 below the top of the wearer. The tick adds 0, 3,
        // 6, 9 or 12 pixels, so trails started on different ticks do not lie on the same lines.
        auto p = std::make_shared<Point>(t->x + CRes::random_Am_0(5),
                                         t->y - t->hOne + a + CRes::random_Am_0(3) + (MotherCanvas::gameTick % 5) * 3);
        // They trail behind the wearer: away from the way it faces.
        if (t->type_left_right == 0) {
            p->vx = 2 + CRes::random(2);
            p->dis = 2;
        } else {
            p->vx = -(2 + CRes::random(2));
            p->dis = 0;
        }
        // A head start of four steps, 8 or 12 pixels, puts the heart clear of the wearer's middle.
        p->x += 4 * p->vx;
        // Frames 2 and 3 are favoured: three picks in four take one of them outright and the
        // fourth takes any of the four, which makes 7 in 8 altogether.
        p->frame = CRes::random(4) < 3 ? 2 + CRes::random(2) : CRes::random(4);
        p->vy = -1;
        e.VecEff.addElement(p);
    }
}
EffectThen stepRunningHearts(Effect_End& e) {
    const int n = e.VecEff.size();
    for (int i = 0; i < n; ++i) {
        const auto p = e.VecEff.elementAt(i);
        p->update();
        // Set after update(), so it counts from the next tick: up until tick 5, down from 6 to 12,
        // then up again.
        p->vy = e.f <= 5 ? -1 : e.f <= 12 ? 1 : -1;
        if (e.f >= 11) {
            // The outer two hearts vanish first. They are only marked and stay in the list, so n
            // and the index of the last heart hold on later ticks; the paint skips them.
            if (i == 0 || i == n - 1)
                p->isRemove = true;
            else
                p->frame = 2 + CRes::random(2);
        }
    }
    return EffectThen::Frame;
}
void paintRunningHearts(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        // Each typeSub owns a block of four frames: frame 3 of typeSub 1 is frame 7 of the sheet.
        if (!p->isRemove) drawGrid(e.fraImgEff, p->frame + 4 * e.typeSub, p->x, p->y, p->dis, CENTRE, g);
    }
}

// ---- the standing heart: it flutters up, blinks and bursts ----

// The blink sequences (1 lit, 0 dark), one picked per heart.
const std::vector<int>& blinkSequence(int index) {
    static const std::array<std::vector<int>, 4> sequences = {{
        {1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1},
        {1, 1, 1, 1, 0, 1, 0, 1},
        {1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1},
        {1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1},
    }};
    // An index outside 0 to 3 falls back to the first sequence.
    return sequences[static_cast<size_t>(index >= 0 && index < 4 ? index : 0)];
}
// The blink's length, and the tick it starts at: 18 to 23.
int lengthM(const Effect_End& e) { return static_cast<int>(e.mPlayFrame.size()); }
int blinkStart(const Effect_End& e) { return 20 - e.randomf; }

void setUpStandingHeart(Effect_End& e) {
    e.fraImgEff = grid(SHEET_COSTUME_HEARTS, 4);
    e.fraImgSubEff = grid(SHEET_COSTUME_HEART_BLINK, 2);
    e.frame = CRes::random(2);
    if (const auto t = target(e)) {
        e.x = t->x + CRes::random_Am_0(10);
        e.y = t->y - t->hOne / 2 - CRes::random(10);
    }
    e.vy = -2;
    e.vx = CRes::random_Am_0(3);
    e.randomf = CRes::random(6) - 3;
    // randomf2 of the sequences: the one this heart blinks.
    e.indexSub = CRes::random(4);
    // Has to be copied before fRemove is worked out, because lengthM reads the size of this list.
    e.mPlayFrame = blinkSequence(e.indexSub);
    // The burst comes at most 23 ticks plus the blink's length after the start, so 25 keeps the
    // removal behind it. With the 8-tick sequence the burst falls on ticks 26 to 31 and fRemove is
    // 33.
    e.fRemove = lengthM(e) + 25;
    e.levelPaint = CRes::random(5) == 0 ? -1 : 0;
}
EffectThen stepStandingHeart(Effect_End& e) {
    stepParticles(e.VecEff);
    const int s = blinkStart(e);
    // Until the blink the heart sways, turning round on one tick in four. From then on both speeds
    // lose 1 a tick until they are 0, so it blinks almost in place.
    if (e.f < s) {
        if (CRes::random(4) == 0) e.vx = -e.vx;
    } else {
        if (e.vx > 0)
            --e.vx;
        else if (e.vx < 0)
            ++e.vx;
        if (e.vy < 0) ++e.vy;
    }
    // An exact match, so that the pieces are thrown on one tick only.
    if (e.f == s + lengthM(e)) {
        const int pieces = 7 + CRes::random(3);
        for (int i = 0; i < pieces; ++i) {
            // In 1/100 pixel.
            auto p = std::make_shared<Point>(e.x * 100 + CRes::random_Am_0(200), e.y * 100 + CRes::random_Am_0(200));
            p->vx = CRes::random_Am_0(200);
            p->vy = CRes::random_Am_0(200);
            p->frame = 2 + CRes::random(2);
            p->fRe = 6 + CRes::random(3);
            e.VecEff.addElement(p);
        }
    }
    e.x += e.vx;
    e.y += e.vy;
    // Both conditions are needed: the list is also empty before the burst, and after it the last
    // pieces may outlive fRemove.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintStandingHeart(Effect_End& e, mGraphics& g) {
    const int s = blinkStart(e);
    if (e.f < s) {
        drawGrid(e.fraImgEff, e.frame + 4 * e.typeSub, e.x, e.y, 0, CENTRE, g);
    } else if (e.f < s + lengthM(e)) {
        const int lit = Effect_End::frameAt(e.mPlayFrame, e.f - s);
        drawGrid(e.fraImgSubEff, lit + 2 * e.typeSub, e.x, e.y, 0, CENTRE, g);
    }
    for (const auto& p : e.VecEff) {
        drawGrid(e.fraImgEff, p->frame + 4 * e.typeSub, p->x / 100, p->y / 100, 0, CENTRE, g);
    }
}

// ---- the upgrade ring: a pentagon that turns 30 degrees a tick and shrinks ----

constexpr std::array<int, 7> kRingColours = {0xEA1350, 0xDC8E3B, 0xF8F125, 0x3AF327, 0x27ADF3, 0x147051, 0xC921BF};

// Puts the point on a circle of radius vMax, reading sine and cosine as thousandths. The angle
// grows without limit, so it is reduced first: 558 becomes 198.
void placeRingPoint(const Effect_End& e, Point& p) {
    const int angle = p.dis % 360;
    p.x = e.x + CRes::getcos(angle) * e.vMax / 1000;
    p.y = e.y + CRes::getsin(angle) * e.vMax / 1000;
}
void setUpRing(Effect_End& e) {
    // The radius loses 2 a tick, so 40 reaches 0 in the 20 ticks of fRemove.
    e.vMax = 40;
    e.fRemove = 20;
    e.levelPaint = -1;
    // Five corners 72 degrees apart. With y growing downwards, 270 is the one at the top.
    for (const int angle : {270, 342, 414, 486, 558}) {
        auto p = std::make_shared<Point>();
        p->dis = angle;
        placeRingPoint(e, *p);
        e.VecEff.addElement(p);
    }
    if (e.typeEffect == END_UPGRADE_7) e.fraImgEff = grid(SHEET_SPARK_LARGE, 4);
}
EffectThen stepRing(Effect_End& e) {
    // Places first and turns afterwards, so the first step repeats the set-up's position; the
    // second draws it 30 degrees on at radius 38.
    for (const auto& p : e.VecEff) {
        placeRingPoint(e, *p);
        p->dis += 30;
    }
    e.vMax -= 2;
    return EffectThen::Frame;
}
void paintRing(Effect_End& e, mGraphics& g) {
    // The double remainder keeps the index within 0 to 6 even for a negative f: -1 gives 6.
    g.setColor(kRingColours[static_cast<size_t>(((e.f % 7) + 7) % 7)]);
    const int n = e.VecEff.size();
    for (int i = 0; i < n; ++i) {
        const auto a = e.VecEff.elementAt(i);
        if (e.typeEffect == END_UPGRADE_7) {
            drawGrid(e.fraImgEff, cycle(e.f, e.fraImgEff), a->x, a->y, 0, CENTRE, g);
            continue;
        }
        // The remainder joins the last corner to the first and closes the pentagon.
        const auto b = e.VecEff.elementAt((i + 1) % n);
        g.drawLine(a->x, a->y, b->x, b->y);
    }
}

// ---- the maelstrom ring markers: a frame counter over 16 ticks ----

const std::vector<int>& markerFrames() {
    static const std::vector<int> list = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    return list;
}
// Counting from 0, ticks 1 to 13 copy their entry into CFrame, 14 and 15 hold the last frame, and
// 16 resets the counter and removes the effect. Nothing is painted here; the row has neither
// set-up nor paint.
EffectThen stepRingMarker(Effect_End& e) {
    // tframe counts the ticks.
    const auto& frames = markerFrames();
    const int len = static_cast<int>(frames.size());
    ++e.indexSub3;
    if (e.indexSub3 < len - 1) e.CFrame = frames[static_cast<size_t>(e.indexSub3)];
    if (e.indexSub3 > len) {
        e.indexSub3 = 0;
        e.removeEff();
    }
    return EffectThen::Done;
}

}  // namespace

void registerCostumeImpactRows(EffectRegistry& registry) {
    // Both upgrade kinds share the ring functions, which look at typeEffect to choose between
    // sparks at the corners and lines joining them.
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_UPGRADE_6, "END_UPGRADE_6", &setUpRing, &stepRing, &paintRing},
        {END_UPGRADE_7, "END_UPGRADE_7", &setUpRing, &stepRing, &paintRing},
        {END_EF_LINNET_RUN, "END_EF_LINNET_RUN", &setUpRunningHearts, &stepRunningHearts, &paintRunningHearts},
        {END_EF_LINNET_STAND, "END_EF_LINNET_STAND", &setUpStandingHeart, &stepStandingHeart, &paintStandingHeart},
        {END_EF_FASHION_HAC_AM_2, "END_EF_FASHION_HAC_AM_2", nullptr, &stepRingMarker, nullptr},
    };
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
