/*
 * Drives a set of skill-hit effects, each built from a set-up, a step and a paint function that
 * share state through one Effect_End. Set-up picks the sheets, lifetime and speed; the step moves
 * things and adds or drops marks in VecEff; paint reads that state and chooses frames. Effects
 * whose copies outlive the source return Done and call removeEff themselves once the list is
 * empty. Several steps also post follow-up impacts, so one effect can hand over to another. The
 * functions reach the game through the rows registered at the end.
 */
#include "effects/SkillStrikeImpacts.h"

#include <array>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/ProwlerDash.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "engine/MotherCanvas.h"
#include "scene/LoadMap.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// ---- the shadow that keeps to its target ----

void placeShadow(Effect_End& e) {
    // When the target is gone the shadow keeps its last position. Sub-kind 0 sits 6 to the right
    // of the target and the others 6 to the left.
    if (const auto t = target(e)) {
        e.x = t->x + (e.typeSub == 0 ? 6 : -6);
        e.y = t->y - t->hOne / 2 + 14;
    }
}
void setUpShadow(Effect_End& e) {
    e.fraImgEff = strip(SHEET_FOLLOW_SHADOW);
    e.fraImgSubEff = strip(SHEET_SPARK_TRAIL);
    e.fRemove = 30;
    // Placing it here as well as in the step puts the shadow on its target before the first step
    // runs.
    placeShadow(e);
}
EffectThen stepShadow(Effect_End& e) {
    placeShadow(e);
    return EffectThen::Frame;
}
void paintShadow(Effect_End& e, mGraphics& g) {
    // Three phases by tick: up to 9 the shadow sheet, 10 to 25 the trail's frames 0 to 2, then its
    // frames 3 and 4 in turn. Halving f holds a frame for two ticks, so ticks 26 and 27 show frame
    // 4, and 28 and 29 frame 3.
    if (e.f <= 9)
        draw(e.fraImgEff, cycle(e.f / 2, e.fraImgEff), e.x, e.y, 0, CENTRE, g);
    else if (e.f <= 25)
        draw(e.fraImgSubEff, (e.f / 2) % 3, e.x, e.y, 0, CENTRE, g);
    else
        draw(e.fraImgSubEff, 3 + (e.f / 2) % 2, e.x, e.y, 0, CENTRE, g);
}

// ---- flying fist copies, one every third tick ----

const std::vector<int>& fistCopyFrames(int typeSub) {
    static const std::array<std::vector<int>, 5> lists = {{
        {0, 1, 2, 2, 2, 1, 0},
        {3, 4, 4, 4, 3},
        {3, 4, 4, 3},
        {0, 4, 2, 6, 2, 4, 0},
        {3, 10, 5, 11, 5, 10, 3},
    }};
    // Sub-kinds outside 1 to 4 fall back to the first list, which keeps the index in range.
    return lists[typeSub >= 1 && typeSub <= 4 ? static_cast<size_t>(typeSub) : 0];
}
void setUpFistCopies(Effect_End& e) {
    e.fraImgEff = grid(SHEET_FIST_COPIES, 3);
    e.numNextFrame = 1;
    e.mPlayFrame = fistCopyFrames(e.typeSub);
    const int len = static_cast<int>(e.mPlayFrame.size());
    // The list length is both the time during which copies are released and the life given to a
    // copy, so editing a list changes both.
    e.fRemove = len;
    // Only the first copy of sub-kinds 3 and 4 has a speed of its own.
    const int speed = e.typeSub == 3 ? 8 : e.typeSub == 4 ? 4 : 6;
    mark(e, e.x, e.y, speed * facingSign(e), len);
}
EffectThen stepFistCopies(Effect_End& e) {
    moveCopies(e);
    const int len = static_cast<int>(e.mPlayFrame.size());
    // With the seven-entry list, ticks 3 and 6 release a copy and tick 9 is too late. These later
    // copies run at 6 whatever the sub-kind.
    if (e.f % 3 == 0 && e.f < e.fRemove) mark(e, e.x, e.y, 6 * facingSign(e), len);
    // The effect outlives fRemove until its copies are gone; removing it sooner would cut them off
    // in flight.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintFistCopies(Effect_End& e, mGraphics& g) {
    for (const auto& c : e.VecEff) {
        // A copy's own age picks its frame, so copies released at different ticks show different
        // poses.
        const int frame = Effect_End::frameAt(e.mPlayFrame, c->f);
        if (frame != Effect_End::NO_FRAME) drawGrid(e.fraImgEff, frame, c->x, c->y, 0, CENTRE, g);
    }
}

// ---- Prowler's dash: sub-kind 1 runs long, and faster when it faces left ----

void setUpProwlerDash(Effect_End& e) {
    e.fraImgEff = grid(SHEET_DASH_COPIES, 4);
    e.numNextFrame = 1;
    const int speed = e.typeSub == 0 ? 6 : 16;
    e.fRemove = e.typeSub == 0 ? 4 : 16;
    e.vx = e.Dir == 2 ? speed : -speed;
}
EffectThen stepProwlerDash(Effect_End& e) {
    e.x += e.vx;
    // The step above uses the old speed, so a long dash to the left moves 16, then 18, then 20. To
    // the right it holds 16.
    if (e.vx <= 20 && e.typeSub == 1 && e.Dir != 2) e.vx -= 2;
    return EffectThen::Frame;
}
void paintProwlerDash(Effect_End& e, mGraphics& g) {
    // Sub-kind 0 plays backwards: ticks 0 to 3 give frames 3 to 0, which fits its life of 4.
    // Sub-kind 1 flickers among frames from 4 on, the start of the grid's second column.
    const int frame = e.typeSub == 1 ? 4 + CRes::random(3) : 4 * e.typeSub - e.f + 3;
    drawGrid(e.fraImgEff, frame, e.x, e.y, 0, CENTRE, g);
}

// ---- Swordman's blade copies, each with a cut that travels on ----

void setUpBladeCopies(Effect_End& e) {
    e.vx = e.Dir == 2 ? 10 : -10;
    switch (e.typeSub) {
        case 1: e.fraImgEff = strip(SHEET_BLADE_COPIES); break;
        case 2: e.fraImgEff = rows(SHEET_BLADE_COPIES_VIOLET, 9); break;
        default: e.fraImgEff = strip(SHEET_BLADE_COPIES_GREY); break;
    }
    e.numNextFrame = 1;
    e.fRemove = 12;
    // Spacing down and the rise of the first copy, and how many: the higher levels stack more.
    const int down = e.typeSub == 1 || e.typeSub == 2 ? 14 : 15;
    const int rise = e.typeSub == 1 || e.typeSub == 2 ? 21 : 15;
    // Sub-kind 1 stacks four copies at -21, -7, 7 and 21 from the centre, sub-kind 2 adds a fifth
    // at 35, and the rest have three at -15, 0 and 15.
    const int count = e.typeSub == 1 ? 4 : e.typeSub == 2 ? 5 : 3;
    for (int i = 0; i < count; ++i) {
        // Lower copies start 6 further back than the one above, which slants the stack away from
        // the facing side.
        const int cx = e.Dir == 2 ? e.x - 6 * i : e.x + 6 * i;
        // The mark gets no speed of its own because stepBladeCopies moves it by e.vx.
        const auto c = mark(e, cx, e.y + down * i - rise, 0, 12);
        const int from = e.Dir == 2 ? c->x + 10 : c->x - 10;
        // The cut aims 12 * 10 = 120 ahead, the distance its blade copy covers in a life of 12
        // ticks.
        GameScreen::addEffectEnd_ToX_ToY(END_NUC_DAT, 0, from, c->y - 17, from + 12 * e.vx, c->y - 17, e.Dir,
                                         e.objEff.lock());
    }
}
EffectThen stepBladeCopies(Effect_End& e) {
    // Returning true drops a copy, here once its age reaches fRe.
    walk(e.VecEff, [&e](Point& c) {
        c.x += e.vx;
        return ++c.f >= c.fRe;
    });
    return EffectThen::Frame;
}
void paintBladeCopies(Effect_End& e, mGraphics& g) {
    // An age of 0 to 11 divided by 4 gives steps 0, 1 and 2, each held for four ticks.
    for (const auto& c : e.VecEff) draw(e.fraImgEff, cycle(c->f / 4, e.fraImgEff), c->x, c->y, e.Dir, BOTTOM, g);
}

// ---- Navigator's flashes around a point ----

void setUpFlashes(Effect_End& e) {
    e.fraImgEff = grid(SHEET_FLASH_RING, 4);
    e.fRemove = 5;
}
EffectThen stepFlashes(Effect_End& e) {
    if (e.f < e.fRemove && e.f % 2 == 0) {
        // The mark's frame field holds the colour, 0 or 1, and not a picture index; paintFlashes
        // turns it into a column.
        mark(e, e.x + CRes::random_Am_0(20), e.y + CRes::random_Am_0(20))->frame = CRes::random(2);
    }
    // Emptiness is tested before the marks age, so the effect goes on the tick after its last
    // flash, not on the same one.
    if (e.f > e.fRemove && e.VecEff.size() == 0) e.removeEff();
    ageMarks(e, 5);
    return EffectThen::Done;
}
// The grid has four frames to a column, so a flash of colour 1 at age 2 shows frame 2 + 4 = 6.
void paintFlashes(Effect_End& e, mGraphics& g) {
    // A flash of the second colour plays from the next column.
    for (const auto& p : e.VecEff) drawGrid(e.fraImgEff, p->f + 4 * p->frame, p->x, p->y, e.Dir, CENTRE, g);
}

// ---- Gunner's flickering smoke: 140 two puffs, 167 one puff set below ----

void setUpSmoke(Effect_End& e) {
    e.fraImgEff = strip(SHEET_SPARK_TRAIL_PINK);
    // The two smoke kinds share these functions, and typeEffect tells them apart here and in
    // paintSmoke.
    e.fraImgSubEff = e.typeEffect == END_GUNNER_S2_L6 ? grid(SHEET_SPARK_TRAIL, 5) : strip(SHEET_SPARK_TRAIL);
    e.x += CRes::random_Am_0(5);
    e.y += CRes::random_Am_0(5);
    for (int kind = 0; kind < 2; ++kind) {
        mark(e, e.x + CRes::random_Am_0(3), e.y + CRes::random_Am_0(3))->frame = kind;
    }
    e.fRemove = CRes::random(8, 20);
}
EffectThen stepSmoke(Effect_End& e) {
    for (const auto& p : e.VecEff) {
        // About one tick in three a puff jumps to a new spot around the effect's centre. Offsets
        // start from e.x and e.y, not from the puff, so it can't drift away.
        if (CRes::random(3) == 0) {
            p->x = e.x + CRes::random_Am_0(3);
            p->y = e.y + CRes::random_Am_0(3);
        }
    }
    return EffectThen::Frame;
}
void paintSmoke(Effect_End& e, mGraphics& g) {
    const bool wide = e.typeEffect == END_GUNNER_S2_L6;
    const int n = e.VecEff.size();
    const int first = CRes::random(2);
    for (int k = 0; k < n; ++k) {
        // The start is 0 or 1, so two puffs are drawn in the order 0, 1 or 1, 0, and which one
        // lies on top changes at random. Wrapping to 0 covers a list of two; a longer one would
        // need a modulo.
        const int index = first + k < n ? first + k : 0;
        const auto p = e.VecEff.elementAt(index);
        if (!p) continue;
        // Frames flicker at random until the last ticks, when frame 3 is held.
        const int r = e.f <= e.fRemove - 2 ? CRes::random(3) : 3;
        e.frame = r;
        if (p->frame == 1) {
            // The wide kind skips the puff tagged 1, which is how two marks come out as one puff.
            if (!wide) draw(e.fraImgEff, r, p->x, p->y, 0, BOTTOM, g);
        } else if (!wide) {
            draw(e.fraImgSubEff, r, p->x, p->y, 0, BOTTOM, g);
        } else {
            // The single puff is moved 10 sideways, to the right for Dir 0 and to the left for Dir
            // 2, and 10 down.
            const int dx = e.Dir == 0 ? 10 : e.Dir == 2 ? -10 : 0;
            drawGrid(e.fraImgSubEff, r, p->x + dx, p->y + 10, 0, BOTTOM, g);
        }
    }
}

// ---- Prowler's second dash: it shakes in place, then runs on and leaves copies ----

void setUpProwlerSecond(Effect_End& e) {
    e.am_duong = e.Dir == 2 ? -1 : 1;
    e.fraImgEff = grid(cutAt(SHEET_FIST_COPIES, 23, 74), 3);
    // x1000 keeps the plain starting x, unscaled, as the anchor that the shaking returns to.
    e.x1000 = e.x;
    e.frame = 0;
    e.fRemove = 20;
    e.x -= 24 * e.am_duong;
    e.vx = 12 * e.am_duong;
    if (e.typeSub == 1) {
        e.fraImgSubEff = grid(SHEET_STONE_SHARDS, 4);
        e.frame = 1;
    }
    // This must follow the sub-kind test, since e.frame selects the column list. The flag stays
    // fixed afterwards and also steers the step and the paint.
    e.mframe = prowlerdash::columns(e.frame == 1);
}
EffectThen stepProwlerSecond(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    // From x 100 with am_duong 1, ticks 2, 4 and 6 put it back at 76 and ticks 3 and 5 carry it to
    // 88, so it shakes. After tick 6 it runs on, and its step grows by 2 a tick.
    if (e.f == 2 || e.f == 4 || e.f == 6)
        e.x = e.x1000 - 24 * e.am_duong;
    else if (e.vx <= 20 && e.f > 6)
        e.vx += 2 * e.am_duong;
    walk(e.VecEff, [&e](Point& c) {
        c.update();
        // A plain copy is born with frame 1 and falls back to 0 at age 2, so it is painted as
        // frame 7 and then 6.
        if (e.frame == 0 && c.f == 2) c.frame = 0;
        return c.f >= c.fRe;
    });
    if (e.f < e.fRemove) {
        const int level = Effect_End::frameAt(e.mframe, e.f);
        if (e.frame == 1 && level >= 0) {
            // A level gives level + 1 strikes, 20 apart and centred on y: level 2 puts them at
            // -20, 0 and 20. A negative level gives none.
            for (int j = 0; j <= level; ++j)
                mark(e, e.x, e.y - 10 * level + 20 * j, 0, prowlerdash::strikeLife(level, j));
        } else if (e.frame == 0 && level == 2) {
            mark(e, e.x, e.y, 0, 4)->frame = 1;
        }
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintProwlerSecond(Effect_End& e, mGraphics& g) {
    for (const auto& c : e.VecEff) {
        // The shards are drawn first so that the dash copy lies over them.
        if (e.frame == 1) drawGrid(e.fraImgSubEff, CRes::random(4), c->x, c->y, 0, CENTRE, g);
        drawGrid(e.fraImgEff, c->frame + 6, c->x, c->y, 0, CENTRE, g);
    }
    const int level = Effect_End::frameAt(e.mframe, e.f);
    // After fRemove the runner itself is no longer drawn, though its copies still are until they
    // run out.
    if (e.f < e.fRemove && level != Effect_End::NO_FRAME) drawGrid(e.fraImgEff, level + 6, e.x, e.y, e.Dir, CENTRE, g);
}

// ---- Navigator's third skill: a cloud gathers (185), then the bolt falls (175 or 40) ----

void setUpGatheringCloud(Effect_End& e) {
    e.fRemove = 8;
    switch (e.typeSub) {
        case 3: e.fraImgEff = strip(SHEET_THUNDER_CLOUD); break;
        case 2: e.fraImgEff = rows(SHEET_THUNDER_LIGHT_VIOLET, 4); break;
        default: e.fraImgEff = strip(SHEET_THUNDER_LIGHT_GREY); break;
    }
}
EffectThen stepGatheringCloud(Effect_End& e) {
    // The cloud lasts through tick 8. On tick 9 it is removed and posts its successor at the same
    // spot.
    if (e.f <= e.fRemove) return EffectThen::Done;
    e.removeEff();
    // Over open ground (sub-kind 3) the big bolt; over a target the chain's strike.
    if (e.typeSub == 3)
        post(e, 175, 0, e.x, e.y);
    else
        post(e, 40, 4, e.x, e.y);
    return EffectThen::Done;
}
void paintGatheringCloud(Effect_End& e, mGraphics& g) {
    // Ticks 0 to 2 play the gathering frames in order, then frames 2 and 3 flicker until the bolt
    // falls.
    const int frame = e.f <= 2 ? e.f : 2 + CRes::random(2);
    draw(e.fraImgEff, frame, e.x, e.y, e.Dir, CENTRE, g);
}

void setUpBigBolt(Effect_End& e) {
    e.fRemove = 15;
    e.fraImgEff = strip(SHEET_THUNDER_CLOUD);
    e.fraImgSubEff = strip(SHEET_THUNDER_BOLT);
    e.fraImgSub2Eff = strip(SHEET_BIG_BOLT);
    e.fraImgSub3Eff = rows(SHEET_FLARE_BURST, 2);
}
EffectThen stepBigBolt(Effect_End& e) {
    // The ground impacts are posted on tick 4 alone and are left out in low graphics.
    if (e.f == 4 && !MotherCanvas::lowGraphic) {
        // The tile is read 10 lower than the point where the impacts are placed, and tiles other
        // than 0 and 2 get none.
        const int tile = LoadMap::getTile(e.x, e.y + 85);
        if (tile == 0 || tile == 2) {
            post(e, 63, 0, e.x, e.y + 75);
            post(e, 110, 0, e.x, e.y + 75);
        }
    }
    if (e.f > e.fRemove) e.removeEff();
    return EffectThen::Done;
}
void paintBigBolt(Effect_End& e, mGraphics& g) {
    // One draw mirrors both the flare and the bolt, so the two flip together.
    const int flicker = CRes::random(2) == 0 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
    draw(e.fraImgSub3Eff, (e.f / 2) % 2, e.x, e.y + 83, flicker, BOTTOM, g);
    draw(e.fraImgSub2Eff, 0, e.x, e.y, flicker, TOP, g);
    if (e.f % 2 == 0) draw(e.fraImgSubEff, 0, e.x, e.y + 12, e.Dir, CENTRE, g);
    // The cloud is painted last to cover the top end of the bolt, which hangs from the same point.
    draw(e.fraImgEff, 3, e.x, e.y, e.Dir, CENTRE, g);
}

// ---- a wave copy and a fist copy that travel on from the hit ----

void setUpWave(Effect_End& e) {
    e.fraImgEff = rows(SHEET_WAVE, 10);
    e.fraImgSubEff = rows(SHEET_CAGE, 3);
    e.numNextFrame = 2;
    e.fRemove = 20;
    mark(e, e.x, e.y - 20, 6 * facingSign(e), 20);
}
EffectThen stepWave(Effect_End& e) {
    // This check runs before the copy moves, so the wave is removed on a later tick than the one
    // that empties the list.
    if (e.f > e.fRemove && e.VecEff.size() == 0) {
        e.removeEff();
        return EffectThen::Done;
    }
    moveCopies(e);
    return EffectThen::Done;
}
void paintWave(Effect_End& e, mGraphics& g) {
    for (const auto& c : e.VecEff) {
        // From tick 16 the cage is drawn beneath the wave. The frames follow the effect's clock,
        // and ten frames at two ticks each fill its life of 20.
        if (e.f > 15) draw(e.fraImgSubEff, e.f % 3, c->x, c->y, e.Dir, CENTRE, g);
        draw(e.fraImgEff, (e.f / 2) % 10, c->x, c->y, 0, CENTRE, g);
    }
}

// Six frames held two ticks each make 12 entries, matching both fRemove and the copy's life in
// setUpFistCopy; change the three together.
const std::vector<int> kFistCopyFrames = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
void setUpFistCopy(Effect_End& e) {
    e.fraImgEff = rows(SHEET_FIST_COPY, 6);
    e.numNextFrame = 2;
    e.fRemove = 12;
    e.mPlayFrame = kFistCopyFrames;
    mark(e, e.x, e.y, 6 * facingSign(e), 12);
}
EffectThen stepFistCopy(Effect_End& e) {
    moveCopies(e);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintFistCopy(Effect_End& e, mGraphics& g) {
    for (const auto& c : e.VecEff) {
        // A copy whose age has no entry in the list is skipped, not drawn with a wrong frame.
        const int frame = Effect_End::frameAt(e.mPlayFrame, c->f);
        if (frame != Effect_End::NO_FRAME) draw(e.fraImgEff, frame, c->x, c->y, e.Dir, CENTRE, g);
    }
}

}  // namespace

void registerSkillStrikeImpactRows(EffectRegistry& registry) {
    // Both gunner kinds point at the same smoke functions, so a change to one of those affects
    // both.
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_BUSHHEAD, "END_BUSHHEAD", &setUpShadow, &stepShadow, &paintShadow},
        {END_FIGHTER_S1_S4, "END_FIGHTER_S1_S4", &setUpFistCopies, &stepFistCopies, &paintFistCopies},
        {END_PROWLER_1, "END_PROWLER_1", &setUpProwlerDash, &stepProwlerDash, &paintProwlerDash},
        {END_SWORDMAN_S3_L5, "END_SWORDMAN_S3_L5", &setUpBladeCopies, &stepBladeCopies, &paintBladeCopies},
        {END_NAVIGATOR_S1_L5, "END_NAVIGATOR_S1_L5", &setUpFlashes, &stepFlashes, &paintFlashes},
        {END_GUNNER_S2_L5, "END_GUNNER_S2_L5", &setUpSmoke, &stepSmoke, &paintSmoke},
        {END_PROWLER_L2, "END_PROWLER_L2", &setUpProwlerSecond, &stepProwlerSecond, &paintProwlerSecond},
        {END_GUNNER_S2_L6, "END_GUNNER_S2_L6", &setUpSmoke, &stepSmoke, &paintSmoke},
        {END_NAVIGATOR_S3_L6, "END_NAVIGATOR_S3_L6", &setUpBigBolt, &stepBigBolt, &paintBigBolt},
        {END_NAVIGATOR_S1_L7, "END_NAVIGATOR_S1_L7", &setUpWave, &stepWave, &paintWave},
        {END_FIGHTER_S1_L7, "END_FIGHTER_S1_L7", &setUpFistCopy, &stepFistCopy, &paintFistCopy},
        {END_NAVIGATOR_S3_L7, "END_NAVIGATOR_S3_L7", &setUpGatheringCloud, &stepGatheringCloud, &paintGatheringCloud},
    };
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
