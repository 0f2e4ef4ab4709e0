/*
 * Builds, moves and draws impact effects made of many small points. For each kind, the table at
 * the end names a set-up function that loads sheets and limits and may fill e.VecEff, a step
 * function that moves, adds or drops points, and in most rows a paint function that reads them.
 * The phases share state through the effect and its points, so set-up must run first. Steps that
 * return Done call removeEff themselves once their points are finished; those that return Frame
 * contain no removal. Points hold world pixels, screen pixels, offsets or thousandths of a pixel,
 * and the paint function must convert what its set-up stored.
 */
#include "effects/ParticleImpacts2.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// Takes whole pixels, so the lava code divides its thousandths by 1000 before asking. Tiles 0 and
// 2 count as ground, and other values do not.
bool onGround(int x, int y) {
    const int tile = LoadMap::getTile(x, y);
    return tile == 0 || tile == 2;
}
// Added while painting, not when a point is made, so that points stored in screen pixels keep
// their place on the screen as the camera scrolls. With xCam 200, a stored x of 100 is drawn at
// 300. Without a camera the offset is 0.
int cameraX() { return MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0; }
void moveAll(Parts& list) {
    for (const auto& p : list) p->update();
}
// The speed grows before the update: a spark launched with vy -7 is updated with -6, then -5, and
// reaches 0 at the seventh step.
void fallAll(Parts& list) {
    for (const auto& p : list) {
        ++p->vy;
        p->update();
    }
}

// ---- rising sparks, kinds 101 and 104 ----

constexpr int kRisingLife = 12;

// The caller decides whether x and y are offsets or positions. fRe is the spark's own life, which
// stepRising compares with its age.
void risingSpark(Effect_End& e, int x, int y) {
    auto p = part(e.VecEff, x, y);
    p->fRe = CRes::random(8, 11);
    p->vy = -CRes::random(5, 7);
}
// The buff sparks keep offsets from their target, so that they rise with it.
void setUpMedicBuff(Effect_End& e) {
    e.fraImgEff = strip(SHEET_BUFF_SPARK);
    e.fRemove = kRisingLife;
    for (int i = 0; i < 4; ++i) risingSpark(e, CRes::random_Am_0(20), CRes::random_Am_0(10));
}
// A boss-side spot on the screen: the left boss 60 px left of the middle, the right 100 px right.
void placeAtBossSide(Effect_End& e) {
    // With a screen 320 wide, typeSub 0 gives 160 + 100 - 160 = 100, and other values give 260.
    e.x = MotherCanvas::w / 2 + 100 - (e.typeSub == 0 ? 160 : 0);
    e.y = 40;
}
void setUpBossHeal(Effect_End& e) {
    placeAtBossSide(e);
    e.fraImgEff = strip(SHEET_BUFF_SPARK);
    e.fRemove = kRisingLife;
    for (int i = 0; i < 6; ++i) risingSpark(e, e.x + CRes::random_Am_0(30), e.y + CRes::random_Am_0(10));
}
// Serves both spark kinds. After the first batch from set-up it adds two more, at frames 3 and 6.
EffectThen stepRising(Effect_End& e) {
    if (e.f == 3 || e.f == 6) {
        // Kind 101 stores offsets and so starts from 0, 0; paintMedicBuff adds the target's place
        // later. Adding e.x here as well would count the position twice.
        const int ox = e.typeEffect == 101 ? 0 : e.x, oy = e.typeEffect == 101 ? 0 : e.y;
        for (int i = 0, n = CRes::random(4, 7); i < n; ++i) {
            risingSpark(e, ox + CRes::random_Am_0(20), oy + CRes::random_Am_0(10));
        }
    }
    walk(e.VecEff, [](Point& p) {
        p.update();
        return p.f > p.fRe;
    });
    // Late sparks can outlive fRemove: one added at frame 6 still has its own fRe to run. Both
    // tests are needed, or those sparks would vanish in mid-flight.
    if (e.VecEff.size() == 0 && e.f >= e.fRemove) e.removeEff();
    return EffectThen::Done;
}
void paintMedicBuff(Effect_End& e, mGraphics& g) {
    const auto target = e.objTo.lock();
    // The target is held weakly and may be gone; the sparks then rise from the effect's own
    // position.
    const int bx = target ? target->x : e.x, by = target ? target->y : e.y;
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->f, bx + p->x, by + p->y, 0, CENTRE, g);
}
void paintBossHeal(Effect_End& e, mGraphics& g) {
    const int cx = cameraX();
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->f, cx + p->x, p->y, 0, CENTRE, g);
}

// ---- falling chips, kind 105 ----

void setUpBossChips(Effect_End& e) {
    placeAtBossSide(e);
    e.fRemove = CRes::random(16, 22);
    // The sheet has to be in place before the loop, as each chip picks its picture from countOf.
    e.fraImgEff = strip(SHEET_ROCK_CHIPS);
    for (int i = 0, n = CRes::random(5, 9); i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(5), e.y + CRes::random_Am_0(7));
        p->frame = CRes::random(countOf(e.fraImgEff));
        p->vy = -CRes::random(6, 9);
        p->vx = CRes::random(1, 4);
        // Chips with an even index fly left and the others right, so both sides get a share
        // whatever the random speeds are.
        if (i % 2 == 0) p->vx = -p->vx;
    }
}
EffectThen stepChips(Effect_End& e) {
    for (const auto& p : e.VecEff) {
        // The update comes before the speed grows, the reverse of fallAll, so the first update
        // sees the launch speed unchanged.
        p->update();
        ++p->vy;
    }
    return EffectThen::Frame;
}
void paintBossChips(Effect_End& e, mGraphics& g) {
    const int cx = cameraX();
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->frame, cx + p->x, p->y, 0, CENTRE, g);
}

// ---- super-boss streaks, kind 111 (streaks are offsets from the effect) ----

constexpr int kStreakTop = -210;

// Called by set-up and again by the step. It reads the picture count of fraImgSubEff, so that
// sheet must be loaded first.
void addStreaks(Effect_End& e) {
    for (int i = 0; i < 3; ++i) {
        auto p = part(e.VecEff, CRes::random_Am_0(20), CRes::random(10) - 5);
        p->vy = -CRes::random(12, 20);
        p->frame = CRes::random(countOf(e.fraImgSubEff));
    }
}
void setUpSuperBoss(Effect_End& e) {
    e.fRemove = 60;
    e.fraImgEff = strip(SHEET_BIG_BOLT);
    e.fraImgSubEff = grid(SHEET_TELEPORT_MOTES, 1);
    e.fraImgSub2Eff = strip(SHEET_SUPER_BOSS_PILLAR, 38, 22);
    addStreaks(e);
}
EffectThen stepSuperBoss(Effect_End& e) {
    // Once the target is gone, x and y keep their last values and the pillar stays where the
    // target was last seen.
    if (const auto target = e.objTo.lock()) {
        e.x = target->x;
        e.y = target->y;
    }
    walk(e.VecEff, [](Point& p) {
        p.update();
        // The test is strict and works on offsets: a streak at -210 stays, one at -211 goes.
        return p.y < kStreakTop;
    });
    // Three streaks join on odd frames, after the walk, so new ones are first moved in the next
    // step.
    if (e.f % 2 == 1) addStreaks(e);
    return EffectThen::Frame;
}
void paintSuperBoss(Effect_End& e, mGraphics& g) {
    const int h = e.fraImgEff ? e.fraImgEff->frameHeight : 0;
    for (int i = 0; i < 5; ++i) {
        // Chosen anew for each piece at each paint, which makes the bolt flicker even when no step
        // has run in between.
        const int trans = CRes::random(2) == 0 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
        // Stacks five copies of frame 0 upwards. With a frame height of 73 their y values are e.y
        // + 5, - 68, - 141, - 214 and - 287.
        draw(e.fraImgEff, 0, e.x, e.y - i * h + 5, trans, BOTTOM, g);
    }
    draw(e.fraImgSub2Eff, (e.f / 2) % countOf(e.fraImgSub2Eff), e.x, e.y + 9, 0, BOTTOM, g);
    for (const auto& p : e.VecEff) drawGrid(e.fraImgSubEff, p->frame, e.x + p->x, e.y + p->y, e.Dir, BOTTOM, g);
}

// ---- lava rings, kind 113 (blobs in thousandths of a pixel) ----

void setUpLava(Effect_End& e) {
    e.fraImgEff = strip(SHEET_LAVA_SPLASH, 40, 41);
    e.fraImgSubEff = grid(SHEET_LAVA_BLOBS, 4);
    // Sets how fast the rings widen; addLavaRing multiplies it by the frame number.
    e.vMax = e.typeSub == 2 ? 14 : 12;
    e.fRemove = 10;
}
// Adds one ring of 4, 5 or 8 blobs at the radius of the current frame. The blobs get no speed: the
// splash seems to spread because each new ring is wider than the last.
void addLavaRing(Effect_End& e) {
    const int n = e.typeSub == 1 ? 5 : e.typeSub == 2 ? 8 : 4;
    const int spread = 360 / n;
    const int o = CRes::random(spread);
    for (int i = 0; i < n; ++i) {
        // The random start o stays below one gap, and 5 degrees a frame turn the ring further. For
        // 5 blobs the gap is 72, so o = 10 at frame 2 gives 20, 92, 164, 236 and 308.
        const int a = (o + spread * i + 5 * e.f) % 360;
        // Height uses vMax - 4, which flattens the ring: at frame 5 with vMax 12 the factors are
        // 60 across and 40 down.
        auto p = part(e.VecEff, e.x * 1000 + CRes::getcos(a) * e.f * e.vMax,
                      e.y * 1000 + CRes::getsin(a) * e.f * (e.vMax - 4));
        // Frame 1 selects the second group of pictures: the first blob of 5 for typeSub 1, every
        // other blob of 8 for typeSub 2, and none otherwise.
        p->frame = (e.typeSub == 1 && i == 0) || (e.typeSub == 2 && i % 2 == 0) ? 1 : 0;
    }
}
EffectThen stepLava(Effect_End& e) {
    if (e.f == 1) post(e, 63, 3, e.x, e.y);
    // The ring is added before the walk, so its blobs reach f 1 and make their ground test in this
    // same step.
    if (e.f <= 7) addLavaRing(e);
    walk(e.VecEff, [&e](Point& p) {
        if (++p.f == 1) {
            const int px = p.x / 1000, py = p.y / 1000;
            // The posted sub-kind is the reverse of the blob's picture group: frame 1 posts 0 and
            // frame 0 posts 1.
            const int sub = p.frame == 1 ? 0 : 1;
            const bool ground = onGround(px, py);
            if (ground) post(e, 66, sub, px, py);
            // A flung rock may land anywhere, even where no crack is left.
            if (CRes::random(6) == 0) post(e, 110, sub, px, py);
            // A blob off the ground ends in the step that made it, after its chance to post a
            // rock, so it is not left in the list for painting.
            if (!ground) return true;
        }
        // Four pictures of three frames each: a blob ends when its f reaches 12.
        return p.f / 3 >= 4;
    });
    // Blobs added at frame 7 last until about frame 18, well past fRemove, so the effect also
    // waits for the list to empty.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintLava(Effect_End& e, mGraphics& g) {
    skillscript::eachFromEnd(e.VecEff, [&](const Point& p) {
        // Each group holds four pictures: f 7 with frame 1 gives 2 + 4 * 1 = 6.
        drawGrid(e.fraImgSubEff, (p.f / 3) % 4 + 4 * p.frame, p.x / 1000, p.y / 1000, 0, BOTTOM, g);
    });
    // The splash plays once; the test stops it after its last picture while the blobs go on.
    if (e.f / 3 < countOf(e.fraImgEff)) draw(e.fraImgEff, e.f / 3, e.x, e.y, e.Dir, BOTTOM, g);
}

// ---- ice flakes, kind 116 ----

void setUpIceFlakes(Effect_End& e) {
    if (e.typeSub == 1) e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_ICE_FLAKES);
    e.fRemove = 20;
}
// Spread and life come from the caller, which mixes long-lived flakes near the middle with
// short-lived ones further out.
void flake(Effect_End& e, int spread, int lifeFrom, int lifeTo) {
    auto p = part(e.VecEff, e.x + CRes::random_Am_0(spread), e.y + CRes::random(20));
    p->fRe = CRes::random(lifeFrom, lifeTo);
    p->vx = CRes::random_Am_0(3);
    p->vy = -CRes::random(3, 7);
}
EffectThen stepIceFlakes(Effect_End& e) {
    stepParticles(e.VecEff);
    // New flakes stop at fRemove so that the list can run empty and the effect can end.
    if (e.f < e.fRemove) {
        if (e.f % 5 == 1 && CRes::random(2) == 0) flake(e, 10, 12, 18);
        // A short-lived flake comes at frames 1, 5, 9, 13 and 17; the long-lived kind has an even
        // chance at 1, 6, 11 and 16.
        if (e.f % 4 == 1) flake(e, 15, 4, 7);
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintIceFlakes(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->f % countOf(e.fraImgEff), p->x, p->y, 0, CENTRE, g);
}

// ---- firework sparks, kinds 120 and 168: the variant, kept in frame, picks the pictures ----

int fireworkVariant(const Effect_End& e) {
    if (e.typeEffect == 120) {
        if (e.typeSub == 1) return 1;
        if (e.typeSub == 2) return 0;
        return CRes::random(2);
    }
    return e.typeSub == 0 ? CRes::random(3) : e.typeSub;
}
// The spark pictures of a variant; perColumn 0 marks a plain strip.
struct FireworkLook {
    Sheet main, small, big;
    // Pictures per colour column of the small and big grids. They must match the number given to
    // grid(), since paintFirework uses them to find a picture.
    int smallPerColumn, bigPerColumn;
};
// Kind 120 knows two looks. For the other kind a variant besides 1 and 2, such as 0 or 3, takes
// the last look.
FireworkLook fireworkLook(int kind, int v) {
    if (kind == 120 && v == 1) {
        return {strip(SHEET_SPARK_BURST_TEAL), grid(SHEET_SPARK_COLOURED, 4), grid(SHEET_SPARK_LARGE, 4), 4, 4};
    }
    if (kind == 120) {
        return {strip(SHEET_SPARK_BURST, 32, 32), strip(SHEET_SPARK_ORANGE), strip(SHEET_SPARK_BIG_GOLD), 0, 0};
    }
    if (v == 1) return {rows(SHEET_GUNNER_BLAST, 5), strip(SHEET_SPARK_ORANGE), strip(SHEET_SPARK_BIG_GOLD), 0, 0};
    if (v == 2) return {rows(SHEET_FIREWORK_BURST, 3), strip(SHEET_SPARK_BIG_GOLD), grid(SHEET_SPARK_LARGE, 4), 0, 4};
    return {strip(SHEET_SPARK_BURST_TEAL), grid(SHEET_SPARK_COLOURED, 4), strip(SHEET_DRAIN_ORB_MANA), 4, 0};
}
void setUpFirework(Effect_End& e) {
    const int v = fireworkVariant(e);
    e.frame = v;
    const FireworkLook look = fireworkLook(e.typeEffect, v);
    e.fraImgEff = look.main;
    e.fraImgSubEff = look.small;
    e.fraImgSub2Eff = look.big;
    e.indexSub = look.smallPerColumn;
    e.indexSub2 = look.bigPerColumn;
    e.fRemove = 30;
    e.numNextFrame = 2;
    for (int i = 0; i < 30; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(3), e.y + CRes::random_Am_0(3));
        p->vx = CRes::random_Am_0(6);
        p->vy = CRes::random_Am_0(5) - 7;
        // Different starting ages keep the sparks from changing pictures in step with each other.
        p->f = CRes::random(4);
        // Picks the size: values below 2 use the small sheet and 2 the big one, so about two
        // sparks in three are small.
        p->frame = CRes::random(3);
        // The colour column, read only when the sheet is a grid. Of the looks for variant 1, only
        // that of kind 120 has grids; grids of other variants stay on their first column.
        p->fSmall = v == 1 ? CRes::random(9) : 0;
    }
}
EffectThen stepFallingSparks(Effect_End& e) {
    fallAll(e.VecEff);
    return EffectThen::Frame;
}
void paintFirework(Effect_End& e, mGraphics& g) {
    // The burst shows pictures 0 to 4 for two frames each, then leaves the sparks alone.
    if (e.f <= 9) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, CENTRE, g);
    for (const auto& p : e.VecEff) {
        const bool small = p->frame < 2;
        const Sheet& s = small ? e.fraImgSubEff : e.fraImgSub2Eff;
        const int perColumn = small ? e.indexSub : e.indexSub2;
        if (perColumn == 0) {
            // A plain strip has one colour column only.
            draw(s, (p->f / 2) % countOf(s), p->x, p->y, 0, CENTRE, g);
        } else {
            // With four pictures to a column, f 5 and fSmall 3 give 2 + 4 * 3 = 14.
            drawGrid(s, (p->f / 2) % perColumn + perColumn * p->fSmall, p->x, p->y, 0, CENTRE, g);
        }
    }
}

// ---- scattered sparks, kind 183 ----

void setUpScattered(Effect_End& e) {
    // typeSub 0 is one animation at the effect's place and leaves the list empty: 9 pictures of 2
    // frames fill its 18 frames.
    if (e.typeSub == 0) {
        e.fraImgEff = rows(SHEET_GUNNER_BURST, 9);
        e.fRemove = 18;
        e.numNextFrame = 2;
        return;
    }
    e.fraImgEff = rows(SHEET_GUNNER_BURST_SMALL, 10);
    // Ten pictures of three frames make up the 30. The paint code writes the divisor 3 and the
    // count 10 out again, so a change here must be made there too.
    e.fRemove = 30;
    e.numNextFrame = 3;
    for (int i = 0; i < 10; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(200), e.y + CRes::random_Am_0(50));
        p->vx = CRes::random_Am_0(6);
        p->vy = CRes::random_Am_0(5) - 7;
    }
}
EffectThen stepScattered(Effect_End& e) {
    if (e.typeSub >= 1) fallAll(e.VecEff);
    return EffectThen::Frame;
}
void paintScattered(Effect_End& e, mGraphics& g) {
    if (e.typeSub == 0) {
        draw(e.fraImgEff, (e.f / 2) % 9, e.x, e.y, e.Dir, CENTRE, g);
        return;
    }
    for (const auto& p : e.VecEff) draw(e.fraImgEff, (p->f / 3) % 10, p->x, p->y, e.Dir, CENTRE, g);
}

// ---- smoke puffs, kind 146 (thousandths of a pixel) ----

void setUpVapor(Effect_End& e) {
    e.fraImgEff = strip(SHEET_SMOKE_RING, 28, 28);
    e.fRemove = 10;
    struct Ray {
        int angle, speed;
    };
    // The four diagonal rays are slower than the four straight ones, 7 against 12, so the puffs do
    // not form an even circle.
    static constexpr Ray kRays[] = {{30, 7}, {150, 7}, {210, 7}, {330, 7}, {0, 12}, {90, 12}, {180, 12}, {270, 12}};
    for (const Ray& r : kRays) {
        auto p = part(e.VecEff, e.x * 1000, e.y * 1000);
        p->vx = CRes::getcos(r.angle) * r.speed;
        p->vy = CRes::getsin(r.angle) * r.speed;
    }
}
EffectThen stepMoveParts(Effect_End& e) {
    moveAll(e.VecEff);
    return EffectThen::Frame;
}
void paintVapor(Effect_End& e, mGraphics& g) {
    // Cycles through pictures 3, 4 and 5 only; f 4 shows 1 + 3 = 4.
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->f % 3 + 3, p->x / 1000, p->y / 1000, e.Dir, CENTRE, g);
}

// ---- the expanding ring, kind 164: points only, nothing drawn ----

void setUpExpandingRing(Effect_End& e) {
    e.fRemove = 25;
    e.vMax = 5;
    e.levelPaint = -1;
    for (int k = 0; k < 16; ++k) {
        // Steps of 22.5 degrees in whole numbers: k = 1 gives 22, k = 2 gives 45, k = 3 gives 67,
        // and k = 15 gives 337. Multiplying before dividing keeps the rounding from adding up.
        const int a = 225 * k / 10;
        auto p = part(e.VecEff, e.x * 1000, e.y * 1000);
        // Twice the factor of vy, so the ring is twice as wide as it is high.
        p->vx = CRes::getcos(a) * e.vMax * 2;
        p->vy = CRes::getsin(a) * e.vMax;
    }
}
// Uses each point's f as a phase, not an age: 0 moves outwards, 1 to 10 waits in place, and -1 is
// finished. Point::update is not called, so that this function alone sets the phase.
EffectThen stepExpandingRing(Effect_End& e) {
    e.CFrame = (e.CFrame + 1) % 3;
    bool live = false;
    for (const auto& p : e.VecEff) {
        if (p->f < 0) continue;
        live = true;
        if (p->f == 0) {
            // At frame 25 the points stop and get f 1. They reach 10 at frame 34 and -1 at frame
            // 35, and the step after that finds none live and removes the effect.
            if (e.f < e.fRemove) {
                p->x += p->vx;
                p->y += p->vy;
            } else {
                p->f = 1;
            }
        } else if (p->f > 9) {
            p->f = -1;
        } else {
            ++p->f;
        }
    }
    if (!live) e.removeEff();
    return EffectThen::Done;
}

}  // namespace

// Each row ties an id and its label to set-up, step and paint; a null paint means the kind has no
// drawing function. Kinds may share functions, but stepRising tests for 101 and the firework
// functions for 120 as plain numbers, so renumbering those ids means changing the tests too.
void registerParticleImpactRows2(EffectRegistry& registry) {
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_MEDIC_BUFF, "END_MEDIC_BUFF", &setUpMedicBuff, &stepRising, &paintMedicBuff},
        {END_LITTLE_HP_BOSS, "END_LITTLE_HP_BOSS", &setUpBossHeal, &stepRising, &paintBossHeal},
        {END_LITTLE_DAM_BOSS, "END_LITTLE_DAM_BOSS", &setUpBossChips, &stepChips, &paintBossChips},
        {END_SUPER_BOSS, "END_SUPER_BOSS", &setUpSuperBoss, &stepSuperBoss, &paintSuperBoss},
        {END_LAVA_1, "END_LAVA_1", &setUpLava, &stepLava, &paintLava},
        {END_EFF_ICE_GOLEM, "END_EFF_ICE_GOLEM", &setUpIceFlakes, &stepIceFlakes, &paintIceFlakes},
        {END_GUNNER_S3_LV4, "END_GUNNER_S3_LV4", &setUpFirework, &stepFallingSparks, &paintFirework},
        {END_VAPOR_L2, "END_VAPOR_L2", &setUpVapor, &stepMoveParts, &paintVapor},
        {END_EF_TRAI_SUC_MANH_VU_TRU, "END_EF_TRAI_SUC_MANH_VU_TRU", &setUpExpandingRing, &stepExpandingRing, nullptr},
        {END_GUNNER_S3_LV6, "END_GUNNER_S3_LV6", &setUpFirework, &stepFallingSparks, &paintFirework},
        {END_GUNNER_S3_L7, "END_GUNNER_S3_L7", &setUpScattered, &stepScattered, &paintScattered},
    };
    // Checked while compiling, so the rows must stay constant expressions.
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
