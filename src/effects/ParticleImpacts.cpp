/*
 * Builds, moves and paints impacts made of small parts, such as shards, sparks, rocks, cracks,
 * sand and drain orbs. The table at the end binds an effect id to a set-up, a step and a paint
 * function, and several ids share functions that branch on typeEffect and typeSub. Set-up chooses
 * sheets and lifetime on the Effect_End and usually fills VecEff; the step moves, adds and drops
 * parts, and paint turns their age or stored frame into a picture. Steps that return Done call
 * removeEff themselves, while those that return Frame leave the ending to their caller.
 */
#include "effects/ParticleImpacts.h"

#include <algorithm>
#include <cstdlib>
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
#include "ui/CanvasDisplay.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// ---- the toolkit the particle kinds share ----

// Moves every part one step and drops those whose age reaches their fRe.
void flyAndExpire(Parts& list, int gravity) {
    // The move comes before the gravity, so a part's first step uses the speed it was given.
    // Gravity 0 gives straight flight.
    walk(list, [gravity](Point& p) {
        p.update();
        p.vy += gravity;
        return p.f >= p.fRe;
    });
}
// The frame was picked at set-up and does not follow the part's age, so a piece keeps its shape
// while it flies.
void drawFixedFrames(const Parts& list, const Sheet& s, mGraphics& g) {
    for (const auto& p : list) draw(s, p->frame, p->x, p->y, 0, CENTRE, g);
}
bool onGround(int x, int y) {
    const int tile = LoadMap::getTile(x, y);
    return tile == 0 || tile == 2;
}
// The owner is held weakly and may be gone by now; column 0 is the fallback.
int ownerColumn(const Effect_End& e) {
    const auto owner = e.objEff.lock();
    return owner ? owner->indexEff_1 : 0;
}

// ---- falling shards, kinds 6 and 87 (positions in hundredths of a pixel) ----

constexpr int kTrailRows = 3;

void setUpShards(Effect_End& e) {
    // For shards vMax serves as gravity. At 100 a shard loses one pixel per step of upward speed:
    // starting at vy -800 it rises 8, 7, 6 and so on down to 1, 36 pixels in all.
    e.vMax = 100;
    e.fRemove = e.typeEffect == 6 ? CRes::random(12, 20) : CRes::random(6, 12);
    // From here on x and y are in hundredths, so anything that paints from them must divide by 100
    // first.
    e.x *= 100;
    e.y *= 100;
    const bool strong = e.typeSub == 1;
    e.vx = strong ? CRes::random_Am(200, 500) : CRes::random_Am(150, 400);
    e.vy = strong ? -CRes::random(750, 1100) : -CRes::random(700, 1000);
    // Kind 87 needs only its streak sheet and leaves before the owner's column and the extra
    // sheets of kind 6 are set.
    if (e.typeEffect == 87) {
        e.fraImgEff = strip(SHEET_SHARD_STREAK);
        e.numNextFrame = 2;
        return;
    }
    e.indexEff_1 = ownerColumn(e);
    // The rows per column, 2 or 6, must match rowsPerColumn in paintShards, which uses it to find
    // the owner's column.
    e.fraImgEff = e.typeSub == 2 || e.typeSub == 3 ? grid(SHEET_SHARDS_BIG, 2) : grid(SHEET_SHARDS, 6);
    if (e.typeSub >= 1 && e.typeSub <= 3) e.fraImgSub2Eff = strip(cutAt(SHEET_SPLINTER, 24, 24));
    if (e.typeSub == 3) e.fraImgSubEff = grid(SHEET_SHARD_TRAIL, kTrailRows);
}
EffectThen stepShards(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.vy += e.vMax;
    const bool trails = e.typeEffect == 6 && e.typeSub == 3;
    if (trails) {
        skillscript::ageAll(e.vecSubEff, kTrailRows - 1);
        // Trail parts are left every third step and keep the shard's hundredths; paintShards
        // divides them.
        if (e.f < e.fRemove && e.f % 3 == 0 && !MotherCanvas::lowGraphic) part(e.vecSubEff, e.x, e.y);
    }
    // A trailing shard outlives fRemove until its trail is empty. No trail part is added from
    // fRemove on, so the list can drain.
    if (e.f >= e.fRemove && (!trails || e.vecSubEff.size() == 0)) e.removeEff();
    return EffectThen::Done;
}
void paintShards(Effect_End& e, mGraphics& g) {
    const int px = e.x / 100, py = e.y / 100;
    if (e.typeEffect == 87) {
        draw(e.fraImgEff, 3 * e.typeSub + 2, px, py, e.Dir, CENTRE, g);
        return;
    }
    const int column = e.indexEff_1;
    for (const auto& t : e.vecSubEff) {
        // Frames run down a column before the next one starts: age 1 in column 2 is frame 1 + 3 *
        // 2 = 7.
        drawGrid(e.fraImgSubEff, t->f % kTrailRows + kTrailRows * column, t->x / 100, t->y / 100, 0, CENTRE, g);
    }
    const int rowsPerColumn = e.typeSub == 2 || e.typeSub == 3 ? 2 : 6;
    drawGrid(e.fraImgEff, e.f % rowsPerColumn + rowsPerColumn * column, px, py, e.Dir, CENTRE, g);
    // The splinter frame is drawn anew at every paint, which makes it flicker independently of the
    // step count.
    if (e.fraImgSub2Eff) draw(e.fraImgSub2Eff, CRes::random(countOf(e.fraImgSub2Eff)), px, py, 0, CENTRE, g);
}

// ---- the two-stage slash, kind 11 ----

void setUpTwoStageSlash(Effect_End& e) {
    // typeSub is overwritten with a sheet id. The random 0 or 2 picks a pair of consecutive ids:
    // this one for the first cut and typeSub + 1 for the second.
    e.typeSub = SHEET_SWORDMAN_CUT_WHITE.id + 2 * CRes::random(2);
    auto p = part(e.VecEff, e.x, e.y);
    p->fRe = 6;
    p->fraImgEff = strip(sheetById(e.typeSub), 40, 40);
    e.numNextFrame = 2;
    e.fRemove = 6;
    post(e, 93, 0, e.x, e.y);
}
EffectThen stepTwoStageSlash(Effect_End& e) {
    skillscript::ageOut(e.VecEff);
    // The second cut starts while the first is still showing, so the two overlap.
    if (e.f == 2) {
        auto p = part(e.VecEff, e.x, e.y);
        p->fRe = 6;
        p->fraImgEff = strip(sheetById(e.typeSub + 1), 40, 40);
    }
    // Reaching step 6 is not enough, because the second cut began later and must finish first.
    if (e.f >= 6 && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintTwoStageSlash(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        // Halving the age holds a frame for two steps, and the remainder wraps it round the sheet.
        draw(p->fraImgEff, (p->f / 2) % countOf(p->fraImgEff), p->x, p->y, 0, CENTRE, g);
    }
}

// ---- armour-pierce splinters, kind 21 ----

void setUpSplinters(Effect_End& e) {
    // On reduced graphics the effect is dropped before any sheet or part is made.
    if (MotherCanvas::lowGraphic || CanvasDisplay::isLowGraOrWP_PvP()) {
        e.removeEff();
        return;
    }
    e.numNextFrame = 2;
    e.fraImgEff = strip(SHEET_SPLINTER_SMALL);
    e.fraImgSubEff = strip(SHEET_NAVIGATOR_HIT);
    e.fRemove = CRes::random(12, 16);
    const int n = CRes::random(3, 7);
    for (int i = 0; i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(5), e.y + CRes::random_Am_0(7));
        p->frame = CRes::random(countOf(e.fraImgEff));
        p->dis = CRes::random(2);
        p->vy = -CRes::random(6, 9);
        p->vx = CRes::random(1, 4);
        // vx is drawn positive, then every second part is turned left, so the splinters spread to
        // both sides even with the smallest n.
        if (i % 2 == 0) p->vx = -p->vx;
    }
}
EffectThen stepSplinters(Effect_End& e) {
    for (const auto& p : e.VecEff) {
        p->update();
        ++p->vy;
    }
    return EffectThen::Frame;
}
void paintSplinters(Effect_End& e, mGraphics& g) {
    drawFixedFrames(e.VecEff, e.fraImgEff, g);
    // The hit picture accompanies only the opening steps, 0 to 5, at two steps a frame.
    if (e.f <= 5) draw(e.fraImgSubEff, (e.f / 2) % countOf(e.fraImgSubEff), e.x, e.y, e.Dir, CENTRE, g);
}

// ---- sliding puffs, kind 47 ----

void setUpPuffs(Effect_End& e) {
    e.fraImgEff = strip(SHEET_SPARK_TRAIL);
    // One random value drives the whole pattern. With a = 2 the first pair flies at (2, -3) and
    // (-2, 3); sub-kind 1 adds (-2, -3) and (2, 3) to complete a cross, with longer lives.
    const int a = CRes::random_Am(1, 4);
    auto add = [&e](int vx, int vy, int life) {
        auto p = part(e.VecEff, e.x, e.y);
        p->vx = vx;
        p->vy = vy;
        p->fRe = life;
    };
    add(a, -3, CRes::random(7, 12));
    add(-a, 3, CRes::random(7, 12));
    if (e.typeSub == 1) {
        add(-a, -3, CRes::random(10, 14));
        add(a, 3, CRes::random(10, 14));
    }
}
// No fRemove is consulted: the effect lasts exactly as long as its longest-lived part. Parts added
// at set-up therefore need an fRe of their own.
EffectThen stepUntilPartsGone(Effect_End& e, int gravity) {
    flyAndExpire(e.VecEff, gravity);
    if (e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
EffectThen stepPuffs(Effect_End& e) { return stepUntilPartsGone(e, 0); }
void paintPuffs(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->f % countOf(e.fraImgEff), p->x, p->y, 0, CENTRE, g);
}

// ---- spark bursts, kinds 48 and 50 ----

void setUpSparkBurst(Effect_End& e) {
    // Kind 48 is the large burst, with 30 sparks over 30 steps; kind 50 has 10 sparks over 16.
    const bool big = e.typeEffect == 48;
    if (big) {
        e.fraImgEff = e.typeSub == 1 ? strip(SHEET_BLAST_RED, 38, 41) : strip(SHEET_SPARK_BURST, 32, 32);
        e.fraImgSubEff = strip(SHEET_SPARK_ORANGE);
        e.fraImgSub2Eff = strip(SHEET_SPARK_BIG_GOLD);
    } else {
        e.fraImgEff = strip(SHEET_SPARK_BURST_TEAL);
        e.fraImgSubEff = strip(SHEET_SPARK_GOLD);
    }
    e.fRemove = big ? 30 : 16;
    e.numNextFrame = 2;
    for (int i = 0, n = big ? 30 : 10; i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(3), e.y + CRes::random_Am_0(3));
        p->vx = CRes::random_Am_0(5);
        p->vy = CRes::random_Am_0(5) - 5;
        // A random starting age puts the sparks' animations out of step with one another.
        p->f = CRes::random(4);
        // Here frame is a size class, not a picture: 0 and 1 use the small sheet, 2 the big one.
        // Sub-kind 0 draws from 0 and 1 and so stays small. Kind 50 must keep 0 because it has no
        // big sheet.
        p->frame = big ? CRes::random(e.typeSub + 2) : 0;
    }
}
// The sparks fly on the speed they were given, ageing as they go.
EffectThen stepSparkBurst(Effect_End& e) {
    for (const auto& p : e.VecEff) p->update();
    return EffectThen::Frame;
}
void paintSparkBurst(Effect_End& e, mGraphics& g) {
    // Five burst frames, 0 to 4, at two steps each.
    if (e.f <= 9) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, CENTRE, g);
    const int small = countOf(e.fraImgSubEff);
    for (const auto& p : e.VecEff) {
        const Sheet& s = p->frame < 2 ? e.fraImgSubEff : e.fraImgSub2Eff;
        draw(s, (p->f / 2) % small, p->x, p->y, 0, CENTRE, g);
    }
}

// ---- ground-slam rings, kind 54 ----

struct Ring {
    // The step at which a ring appears, its number of parts, the angle between them and its two
    // radii. Count times angle goes about once round: 12 * 30 = 360, 24 * 15 = 360, 32 * 11 = 352.
    int at, count, step, rx, ry;
};
constexpr Ring kRings[] = {{3, 12, 30, 75, 45}, {6, 24, 15, 85, 55}, {10, 32, 11, 115, 80}};

void setUpSlam(Effect_End& e) {
    e.fraImgEff = strip(SHEET_SPLINTER);
    e.fRemove = 10;
    // The richer sub-kinds fall back to the plain one on reduced graphics. This must come before
    // the switch, which picks sheets by typeSub.
    if (e.typeSub > 3 && CanvasDisplay::isLowGraOrWP_PvP()) e.typeSub = 0;
    switch (e.typeSub) {
        case 2: e.fraImgEff = strip(SHEET_RUBBLE); break;
        case 3: e.fraImgEff = strip(SHEET_SMOKE_RING, 28, 28); break;
        case 4:
        case 5:
        case 6:
        // frame holds the colour column for paintSlam: sub-kind 6 gives column 2, whose frames are
        // 8 to 11.
        case 7: e.fraImgEff = grid(SHEET_STONE_SHARDS, 4), e.frame = e.typeSub - 4; break;
        case 8: e.fraImgEff = grid(SHEET_STONE_SHARDS, 4); break;
        case 9: e.fraImgEff = grid(SHEET_STONE_SHARDS, 4), e.frame = 2; break;
        case 10: e.fraImgEff = strip(SHEET_SAND_SWIRL); break;
        case 13: e.fraImgEff = rows(SHEET_SPLASH, 3); break;
        case 1:
        case 11:
        case 12:
            e.fraImgEff = strip(SHEET_SAND_SWIRL);
            e.fraImgSubEff = strip(SHEET_SLAM_BURST_STONE, 47, 48);
            // Sub-kind 11 starts its third ring at step 10, which the common fRemove of 10 would
            // cut off.
            e.fRemove = 14;
            break;
        default: break;
    }
    // Three loose parts fill the centre before the first ring appears at step 3.
    for (int i = 0; i < 3; ++i) part(e.VecEff, e.x + CRes::random_Am_0(15), e.y + CRes::random_Am_0(15));
}
// Ring r's parts; those on open ground also crack it, some posting a crack burst.
void addRing(Effect_End& e, int r) {
    const Ring& ring = kRings[r];
    const int sub = e.typeSub;
    // Which ring leaves cracks depends on the sub-kind: the first for 11 and 12, the second for 1,
    // the third for 11.
    const bool cracks = (r == 0 && (sub == 11 || sub == 12)) || (r == 1 && sub == 1) || (r == 2 && sub == 11);
    for (int i = 0; i < ring.count; ++i) {
        const int a = i * ring.step;
        // The multiplication comes before the division by 1000, since dividing first would lose
        // the fraction in whole numbers.
        auto p = part(e.VecEff, e.x + CRes::getcos(a) * ring.rx / 1000, e.y + CRes::getsin(a) * ring.ry / 1000);
        if (!cracks || !onGround(p->x, p->y)) continue;
        // Both lists hold the very same Point, so ageing it through one list is seen through the
        // other.
        e.vecSubEff.addElement(p);
        // The inner ring bursts at every crack; the two outer ones at every second part, to limit
        // how many effects are posted.
        const bool burst = r == 0 || (r == 1 && (i + 1) % 2 == 0) || (r == 2 && i % 2 == 1);
        if (burst) post(e, 110, 0, p->x, p->y);
    }
}
EffectThen stepSlam(Effect_End& e) {
    if (e.f >= e.fRemove) e.removeEff();
    if (e.f == kRings[0].at) addRing(e, 0);
    if (e.f == kRings[1].at && e.typeSub != 12) addRing(e, 1);
    if (e.f == kRings[2].at && e.typeSub == 11) addRing(e, 2);
    skillscript::ageAll(e.VecEff, 2);
    int gone = 0;
    walk(e.vecSubEff, [&](Point& p) {
        if (++p.f <= 7) return false;
        // The count starts afresh each step. If five cracks expire together, the first, third and
        // fifth post kind 63.
        if (gone++ % 2 == 0) post(e, 63, 0, p.x, p.y);
        return true;
    });
    return EffectThen::Done;
}
void paintSlam(Effect_End& e, mGraphics& g) {
    const int sub = e.typeSub;
    for (int i = 0; i < e.VecEff.size(); ++i) {
        const auto& p = e.VecEff.elementAt(i);
        const int age = p->f;
        if (sub == 1 || sub == 3 || sub == 10 || sub == 11 || sub == 12) {
            // These sub-kinds show one fixed frame instead of animating by age.
            draw(e.fraImgEff, 3, p->x, p->y, e.Dir, CENTRE, g);
        } else if (sub >= 4 && sub <= 7) {
            drawGrid(e.fraImgEff, age % 4 + 4 * e.frame, p->x, p->y, e.Dir, CENTRE, g);
        } else if (sub == 8) {
            // Neighbouring parts alternate between columns 2 and 3 by their place in the list.
            drawGrid(e.fraImgEff, age % 4 + 4 * (2 + i % 2), p->x, p->y, e.Dir, CENTRE, g);
        } else if (sub == 9) {
            drawGrid(e.fraImgEff, age % 4 + 4 * (i % 2 + e.frame), p->x, p->y, e.Dir, CENTRE, g);
        } else {
            draw(e.fraImgEff, age % countOf(e.fraImgEff), p->x, p->y, e.Dir, CENTRE, g);
        }
    }
    // Only sub-kinds 1, 11 and 12 load this sheet, the same ones that leave cracks.
    if (!e.fraImgSubEff) return;
    for (const auto& p : e.vecSubEff) {
        draw(e.fraImgSubEff, (p->f / 2) % countOf(e.fraImgSubEff), p->x, p->y, e.Dir, BOTTOM, g);
    }
}

// ---- rocks, kind 59 ----

// The rock routine of kinds 59, 107, 110 and 115: each kind's own values replace the common ones.
void setUpRocks(Effect_End& e) {
    const int kind = e.typeEffect;
    if ((kind == 110 || kind == 115) && CanvasDisplay::isLowGraOrWP_PvP()) e.removeEff();
    int n = CRes::random(4, 8);
    e.fRemove = CRes::random(34, 60);
    switch (kind) {
        case 107:
            e.fraImgEff = strip(SHEET_MARK_BLEED);
            n = CRes::random(3, 5);
            e.fRemove = CRes::random(10, 16);
            break;
        case 110:
            e.fraImgEff = grid(SHEET_ROCK_BITS, 4);
            e.fraImgSubEff = grid(SHEET_CRACK_SMALL, 3);
            e.fRemove = CRes::random(34, 60);
            break;
        case 115:
            e.fraImgEff = strip(SHEET_ROCK_DROPS);
            e.fraImgSubEff = strip(SHEET_ROCK_SPRAY);
            n = CRes::random(10, 14);
            e.fRemove = CRes::random(104, 130);
            e.levelPaint = -1;
            break;
        default: e.fraImgEff = strip(SHEET_ROCK_CHIPS); break;
    }
    for (int i = 0; i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(5), e.y + CRes::random_Am_0(7));
        p->frame = CRes::random(countOf(e.fraImgEff));
        // fSmall is the age at which the rock lands: gravity acts before it, and the rock lies
        // still from it until fRe.
        p->fSmall = CRes::random(12, 16);
        p->dis = CRes::random(2);
        p->vy = CRes::random_Am(2, 5) - 6;
        p->vx = CRes::random(5);
        p->fRe = e.fRemove;
        if (kind == 107) {
            p->vy = CRes::random_Am(2, 5);
            p->vx = CRes::random(2, 5);
        } else if (kind == 110) {
            // For kind 110 frame is a row from 0 to 3 within a column; typeSub adds the column
            // when painting.
            p->frame = CRes::random(4);
        } else if (kind == 115) {
            p->y -= 15;
            // Exactly one rock, the first, gets frame 3; the others share frames 0 to 2.
            p->frame = i == 0 ? 3 : CRes::random(3);
            p->fSmall = CRes::random(8, 12);
            // This life is counted from the landing, so these rocks lie for 70 steps or more of
            // their own age, whatever the shared fRemove.
            p->fRe = p->fSmall + CRes::random(70, 100);
            p->vx = CRes::random(5) + 1;
        }
        if (i % 2 == 0) p->vx = -p->vx;
    }
}
// Rocks that land on open ground lie there; some of kind 110 crack open before they go.
EffectThen stepRockNew(Effect_End& e) {
    // Setting a rock's age to this value makes the test at the end of the walk drop it in the same
    // step.
    constexpr int kGone = 100;
    if (e.f == 10) e.levelPaint = -1;
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        const int a = p.f;
        // A cracked rock holds row 0 until just before its end. With fRe 40 it turns to row 1 at
        // age 39.
        if (p.subType == 1 && a > p.fRe - 2) {
            p.frame = a - (p.fRe - 2);
            if (p.frame < 0 || p.frame > 2) p.frame = 2;
        }
        if (a < p.fSmall) {
            ++p.vy;
        } else if (a == p.fSmall) {
            p.vx = p.vy = 0;
            if (!onGround(p.x, p.y)) {
                // Rock that comes down off open ground must not lie there, so it vanishes on
                // landing.
                p.f = kGone;
            } else if (e.typeEffect == 110 && (p.frame == 2 || p.frame == 3) && CRes::random(2) == 0) {
                // Now frame counts crack rows instead of rock rows, and subType tells the painter
                // to switch sheets.
                p.subType = 1;
                p.frame = 0;
            }
        }
        return p.f >= kGone || p.f >= p.fRe;
    });
    // Step 80 is a hard end, even with rocks still lying. Kind 115 draws an fRemove of 104 or
    // more, so it is this first test that ends it.
    if (e.f >= 80 || (e.f >= e.fRemove && e.VecEff.size() == 0)) e.removeEff();
    return EffectThen::Done;
}
void paintRockNew(Effect_End& e, mGraphics& g) {
    if (e.typeEffect == 115) {
        draw(e.fraImgSubEff, 0, e.x, e.y, 0, BOTTOM, g);
        drawFixedFrames(e.VecEff, e.fraImgEff, g);
        return;
    }
    for (const auto& p : e.VecEff) {
        // The two sheets have different column heights, 3 and 4 rows: row 1 of sub-kind 2 is frame
        // 7 for a crack and frame 9 for a rock.
        if (p->subType == 1)
            drawGrid(e.fraImgSubEff, p->frame + 3 * e.typeSub, p->x, p->y, 0, CENTRE, g);
        else
            drawGrid(e.fraImgEff, p->frame + 4 * e.typeSub, p->x, p->y, 0, CENTRE, g);
    }
}

// ---- coloured hit sparks, kind 108: the sub-kind picks the colour column ----

void setUpColouredSparks(Effect_End& e) {
    if (CanvasDisplay::isLowGraOrWP_PvP()) {
        e.removeEff();
        return;
    }
    e.fRemove = CRes::random(12, 18);
    e.fraImgEff = grid(SHEET_SPARK_COLOURED, 4);
    e.fraImgSubEff = grid(SHEET_SPARK_LARGE, 4);
    for (int i = 0, n = CRes::random(8, 12); i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(3), e.y + CRes::random_Am_0(5));
        p->frame = CRes::random(4);
        // dis picks the sheet in the painter: 0 is the normal spark, 1 and 2 the large one, so
        // about two in three are large.
        p->dis = CRes::random(3);
        p->vy = CRes::random_Am(1, 4) - 5;
        p->vx = CRes::random(6);
        if (i % 2 == 0) p->vx = -p->vx;
    }
}
EffectThen stepColouredSparks(Effect_End& e) {
    for (const auto& p : e.VecEff) {
        // Gravity acts on even ages only, so these sparks gain speed half as fast as those of kind
        // 93.
        if (p->f % 2 == 0) ++p->vy;
        p->update();
    }
    return EffectThen::Frame;
}
void paintColouredSparks(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        drawGrid(p->dis != 0 ? e.fraImgSubEff : e.fraImgEff, p->frame + 4 * e.typeSub, p->x, p->y, 0, CENTRE, g);
    }
}

// Rocks fall until they land; one landing off the ground is gone.
EffectThen stepRocks(Effect_End& e) {
    if (e.f == 10) e.levelPaint = -1;
    walk(e.VecEff, [](Point& p) {
        p.update();
        // The pull stops at the landing age; without the zeroing that follows, the rock would
        // slide on at its last speed.
        if (p.f < p.fSmall) ++p.vy;
        if (p.f == p.fSmall) {
            p.vx = p.vy = 0;
            if (!onGround(p.x, p.y)) return true;
        }
        return p.f >= p.fRe;
    });
    return EffectThen::Frame;
}
void paintRocks(Effect_End& e, mGraphics& g) { drawFixedFrames(e.VecEff, e.fraImgEff, g); }

// ---- debris, kind 60 ----

void setUpDebris(Effect_End& e) {
    e.fRemove = CRes::random(10, 14);
    int n = CRes::random(5, 9);
    Sheet debris = strip(SHEET_DEBRIS_WOOD);
    // Sub-kinds 1 and 2 change the debris or its accompanying picture; sub-kind 1 also has fewer
    // pieces and a shorter life.
    if (e.typeSub == 1) {
        n = CRes::random(3, 7);
        e.fRemove = CRes::random(6, 10);
        e.fraImgSubEff = strip(SHEET_DROPLETS);
    } else if (e.typeSub == 2) {
        e.fraImgSubEff = strip(SHEET_SPLASH_RING, 28, 28);
        debris = strip(SHEET_DEBRIS_STONE);
    } else {
        e.fraImgSubEff = strip(SHEET_DEBRIS_BIG, 36, 39);
    }
    e.fraImgEff = debris;
    for (int i = 0; i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(20), e.y + CRes::random_Am_0(20));
        p->frame = CRes::random(countOf(debris));
        p->dis = CRes::random(2);
        p->vy = CRes::random_Am(1, 4);
        p->vx = CRes::random(1, 4);
        if (i % 2 == 0) p->vx = -p->vx;
    }
}
// No gravity: pieces fly straight out. The table also uses this step for END_AGENT_SHALE_1, whose
// parts come from setUpRocks and never land.
EffectThen stepDebris(Effect_End& e) {
    for (const auto& p : e.VecEff) p->update();
    return EffectThen::Frame;
}
void paintDebris(Effect_End& e, mGraphics& g) {
    drawFixedFrames(e.VecEff, e.fraImgEff, g);
    const int count = countOf(e.fraImgSubEff);
    // Sub-kind 2 plays its ring once through, however many frames it has; the others loop for the
    // first six steps.
    if (e.typeSub == 2 ? e.f < count : e.f <= 5) draw(e.fraImgSubEff, e.f % count, e.x, e.y, e.Dir, CENTRE, g);
}

// ---- the crack line, kind 62 ----

void setUpCrackLine(Effect_End& e) {
    e.levelPaint = -1;
    e.fraImgEff = strip(LoadMap::idTile == 2 ? SHEET_CRACK_LINE_SAND : SHEET_CRACK_LINE_STONE);
    // One step per 10 pixels of distance plus 20 steps for the finished line to stay. A distance
    // of 75 gives 27; a distance of 80 gives 28, made 29 by the next line.
    e.fRemove = 20 + std::abs(e.toX - e.x) / 10;
    // Pieces are laid on odd steps, so the last laying step must be odd too, or the line would
    // never get its end piece.
    if (e.fRemove % 2 == 0) ++e.fRemove;
    e.vx = e.toX >= e.x ? 10 : -10;
}
EffectThen stepCrackLine(Effect_End& e) {
    const int last = e.fRemove - 20;
    if (e.f % 2 == 1 && e.f <= last) {
        auto p = part(e.VecEff, e.x, e.y);
        // Frame 0 opens the line, 2 ends it and 1 fills between. When last is 1 the single piece
        // is the opening one.
        p->frame = e.f == 1 ? 0 : e.f == last ? 2 : 1;
    }
    // Moving 10 pixels a step and laying every other step puts the pieces 20 pixels apart.
    e.x += e.vx;
    return EffectThen::Frame;
}
void paintCrackLine(Effect_End& e, mGraphics& g) {
    // In its closing steps the line switches to the second set, where frames 0 to 2 become 3 to 5.
    const int closing = e.f > e.fRemove - 4 ? 3 : 0;
    for (const auto& p : e.VecEff) draw(e.fraImgEff, p->frame + closing, p->x, p->y, e.Dir, CENTRE, g);
}

// ---- the common hit spark, kind 93 ----

void setUpHitSpark(Effect_End& e) {
    if (CanvasDisplay::isLowGraOrWP_PvP()) {
        e.removeEff();
        return;
    }
    switch (e.typeSub) {
        case 1: e.fraImgEff = strip(SHEET_SPARK_GOLD); break;
        case 2: e.fraImgEff = strip(SHEET_SPARK_ORANGE); break;
        case 3: e.fraImgEff = rows(SHEET_SPARK_BIG_GOLD, 4); break;
        default: e.fraImgEff = strip(SHEET_SPARK_WHITE); break;
    }
    for (int i = 0, n = CRes::random(4, 7); i < n; ++i) {
        auto p = part(e.VecEff, e.x + CRes::random_Am_0(5), e.y + CRes::random_Am_0(5));
        p->vx = CRes::random_Am(1, 5);
        // The result is always negative, so the sparks jump up first and the gravity of 1 in
        // stepHitSpark bends them down.
        p->vy = CRes::random(1, 4) - 7;
        p->fRe = CRes::random(10, 14);
        p->frame = CRes::random(countOf(e.fraImgEff));
    }
}
EffectThen stepHitSpark(Effect_End& e) { return stepUntilPartsGone(e, 1); }
void paintFixedParts(Effect_End& e, mGraphics& g) { drawFixedFrames(e.VecEff, e.fraImgEff, g); }

// ---- sand bursts, kinds 98 and 99 ----

void setUpSand(Effect_End& e) {
    if (e.typeEffect == 98) {
        e.fraImgEff = grid(SHEET_SAND_WAVE, 1, 45, 89);
        e.fRemove = 16;
    } else {
        e.fraImgEff = strip(SHEET_SAND_BURST, 45, 35);
        e.fraImgSub2Eff = grid(SHEET_SAND_PILLAR, 1, 30, 69);
        e.fRemove = 12;
    }
    e.fraImgSubEff = strip(SHEET_SAND_SWIRL);
}
EffectThen stepSand(Effect_End& e) {
    // New swirls stop 5 steps before fRemove so that the last ones can run out: for kind 98 none
    // starts after step 11, for kind 99 none after step 7.
    if (e.f % 3 == 0 && e.f <= e.fRemove - 5) part(e.VecEff, e.x + CRes::random_Am_0(30), e.y + CRes::random_Am_0(10));
    skillscript::ageAll(e.VecEff, 4);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintSand(Effect_End& e, mGraphics& g) {
    // Both kinds play four frames, 0 to 3: the wave at three steps a frame, the pillar and burst
    // at two.
    if (e.typeEffect == 98 && e.f <= 11) drawGrid(e.fraImgEff, e.f / 3, e.x, e.y, 0, BOTTOM, g);
    if (e.typeEffect == 99 && e.f <= 7) {
        drawGrid(e.fraImgSub2Eff, e.f / 2, e.x, e.y, 0, BOTTOM, g);
        draw(e.fraImgEff, e.f / 2, e.x, e.y, 0, BOTTOM, g);
    }
    for (const auto& p : e.VecEff) draw(e.fraImgSubEff, p->f % 5, p->x, p->y, 0, CENTRE, g);
}

// ---- the drain orb, kind 22: it rises, homes on its drainer, then fades ----

void setUpDrainOrb(Effect_End& e) {
    const bool hp = e.typeSub == 1;
    e.fraImgEff = strip(hp ? SHEET_DRAIN_ORB_HP : SHEET_DRAIN_ORB_MANA);
    e.fraImgSubEff = strip(hp ? SHEET_SPARK_WHITE : SHEET_SPARK_GOLD);
    e.vx = CRes::random(2, 7);
    if (e.Dir == 0) e.vx = -e.vx;
    e.vy = -CRes::random(6, 10);
    // This is the starting value; it is raised to 60 when the homing begins.
    e.fRemove = 30;
}
EffectThen stepDrainOrb(Effect_End& e) {
    if (e.isUpdateNormal) {
        if (e.f % 2 == 0) {
            for (int i = 0; i < 3; ++i) {
                // The random starting age staggers the fading: a spark starting at 0 goes on its
                // sixth pass through the walk below, one starting at 2 on its fourth.
                part(e.VecEff, e.x + CRes::random_Am_0(4), e.y + CRes::random_Am_0(4))->f = CRes::random(3);
            }
        }
        // The orb flies out until step 5, where its speed is cleared, then hangs still until step
        // 10.
        if (e.f < 6) {
            e.x += e.vx;
            e.y += e.vy;
            if (e.f == 5) e.vx = e.vy = 0;
        }
        // Runs once, and ahead of the first homing call, which happens in this same step.
        if (e.f == 10) {
            e.fRemove = 60;
            e.vMax = 10000;
            e.numNextFrame = 2;
            e.setInfoHutMPHP();
        }
        // A target that no longer exists makes lock return null, and that null is passed on.
        if (e.f >= 10) e.updateAngleNormal(e.objTo.lock(), 0);
    } else if (e.VecEff.size() == 0) {
        // Once isUpdateNormal is off the orb itself is no longer painted; the effect waits for its
        // sparks to run out, then posts kind 91 where the orb ended.
        e.removeEff();
        post(e, 91, 0, e.x, e.y);
        return EffectThen::Done;
    }
    walk(e.VecEff, [](Point& p) {
        p.y += 2;
        return ++p.f > 5;
    });
    return EffectThen::Done;
}
void paintDrainOrb(Effect_End& e, mGraphics& g) {
    // Keeps the divisor at 1 or more when numNextFrame is 0.
    const int hold = std::max<int>(1, e.numNextFrame);
    for (const auto& p : e.VecEff) {
        draw(e.fraImgSubEff, (p->f / hold) % countOf(e.fraImgSubEff), p->x, p->y, e.Dir, CENTRE, g);
    }
    if (e.isUpdateNormal) draw(e.fraImgEff, (e.f / hold) % countOf(e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
}

}  // namespace

void registerParticleImpactRows(EffectRegistry& registry) {
    // The functions in a row must agree on how they use the fields: setUpRocks, for instance, fits
    // three different steps because it fills fSmall and fRe for all its kinds. Being static, the
    // table outlives this call.
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_NAVIGATOR_1, "END_NAVIGATOR_1", &setUpShards, &stepShards, &paintShards},
        {END_SWORDMAN_4, "END_SWORDMAN_4", &setUpTwoStageSlash, &stepTwoStageSlash, &paintTwoStageSlash},
        {END_XUYEN_GIAP, "END_XUYEN_GIAP", &setUpSplinters, &stepSplinters, &paintSplinters},
        {END_HUT_MP_HP, "END_HUT_MP_HP", &setUpDrainOrb, &stepDrainOrb, &paintDrainOrb},
        {END_CHEF_6, "END_CHEF_6", &setUpPuffs, &stepPuffs, &paintPuffs},
        {END_GUNNER_9, "END_GUNNER_9", &setUpSparkBurst, &stepSparkBurst, &paintSparkBurst},
        {END_GUNNER_11, "END_GUNNER_11", &setUpSparkBurst, &stepSparkBurst, &paintSparkBurst},
        {END_FIGHTER_S1_FINAL, "END_FIGHTER_S1_FINAL", &setUpSlam, &stepSlam, &paintSlam},
        {END_ROCK, "END_ROCK", &setUpRocks, &stepRocks, &paintRocks},
        {END_OCTO_2, "END_OCTO_2", &setUpDebris, &stepDebris, &paintDebris},
        {END_NUC_DAT, "END_NUC_DAT", &setUpCrackLine, &stepCrackLine, &paintCrackLine},
        {END_THUY_QUAI_1, "END_THUY_QUAI_1", &setUpShards, &stepShards, &paintShards},
        {END_EFFECT_SKILL_1, "END_EFFECT_SKILL_1", &setUpHitSpark, &stepHitSpark, &paintFixedParts},
        {END_SANDLORD_1, "END_SANDLORD_1", &setUpSand, &stepSand, &paintSand},
        {END_SANDLORD_2, "END_SANDLORD_2", &setUpSand, &stepSand, &paintSand},
        {END_AGENT_SHALE_1, "END_AGENT_SHALE_1", &setUpRocks, &stepDebris, &paintRocks},
        {END_PARTICAL_VL, "END_PARTICAL_VL", &setUpColouredSparks, &stepColouredSparks, &paintColouredSparks},
        {END_ROCK_NEW, "END_ROCK_NEW", &setUpRocks, &stepRockNew, &paintRockNew},
        {END_EFF_BI_BE, "END_EFF_BI_BE", &setUpRocks, &stepRockNew, &paintRockNew},
    };
    // Checked while compiling, so a table that fails the test stops the build.
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
