/*
 * Checks the effects that are driven by the table spriteImpacts(), by playing each one and
 * comparing the recorded draw calls with the frames, places and transforms expected. A test
 * registers its picture with sheet(), builds an Effect_End, and hands it to play(), which returns
 * the calls tick by tick; stripFrames() reduces these to row numbers. Follow-up effects are read
 * from the static list GameScreen::vecEffTam, which is cleared between effects. One broad test
 * runs a whole range of kinds to their end, and another holds the table against the pictures the
 * art generator makes. The storm flash is checked on real pixels instead of recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "Manifest.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/SpriteImpacts.h"
#include "engine/FrameImage.h"
#include "support/LogCapture.h"
#include "support/ServerSheets.h"

namespace {

using effecttest::EffectRig;
using testsupport::DrawCall;

// Entry n of what play() returns belongs to the n-th painted tick, so its size is also the number
// of ticks the effect lived. Tests index into it by tick.
class SpriteImpactsTest : public EffectRig {
protected:
    // The picture of effect id `id` with frames w x h, `count` of them down each of `columns`.
    void sheet(int id, int w, int h, int count, int columns = 1) { effectPicture(id, w * columns, h * count); }

    // Draws the effect once per tick from f = 0 until it ends (at most `limit` ticks); the
    // calls of each drawn tick, in order. Each tick moves the clock on by 50 ms, for the
    // kinds that end by time.
    std::vector<std::vector<DrawCall>> play(Effect_End& e, int limit = 400) {
        std::vector<std::vector<DrawCall>> ticks;
        // The limit ends the loop for an effect that never stops, and the caller can then assert
        // isStop instead of hanging.
        for (int t = 0; t < limit && !e.isStop; ++t) {
            // The recorder keeps adding calls, so it is emptied for each tick; otherwise a tick
            // would hold the calls of those before it.
            g.clear();
            e.paint(g);
            ticks.push_back(g.calls);
            e.update();
            MotherCanvas::timeNow += 50;
        }
        return ticks;
    }
    // The source row (strip frame) of each drawn tick's first call; -1 for a tick that drew nothing.
    static std::vector<int> stripFrames(const std::vector<std::vector<DrawCall>>& ticks, int frameHeight) {
        std::vector<int> out;
        // A source y of 76 in a strip of 38 pixel frames gives row 2. Just the first call counts,
        // so effects with several calls a tick need a closer look.
        for (const auto& t : ticks) out.push_back(t.empty() ? -1 : t.front().sy / frameHeight);
        return out;
    }
    static std::vector<int> queuedKinds() {
        std::vector<int> out;
        for (const auto& e : posted()) out.push_back(e->typeEffect);
        return out;
    }
};

TEST_F(SpriteImpactsTest, EveryKindSetsUpRunsToItsEndAndPaintsWithoutFault) {
    // Created before any effect is painted, so that the count at the end covers the whole run.
    testsupport::LogCapture log;
    std::set<int> ids;
    for (const SpriteImpact& k : spriteImpacts()) {
        for (const ImpactSheets& s : k.sheets) {
            for (const ImpactSheet& sh : {s.main, s.second}) {
                // An id below 0 means that there is no sheet, and the set keeps a picture shared
                // by several kinds from being registered twice. Six columns of the cut width leave
                // room for the owner's column 2 set below; sheets without a width get 60 pixels.
                if (sh.id >= 0 && ids.insert(sh.id).second) effectPicture(sh.id, sh.w > 0 ? sh.w * 6 : 60, 300);
            }
        }
    }
    auto owner = placed(3, MainObject::CAT_PLAYER, 80, 90);
    owner->indexEff_1 = 2;
    // The range goes past both ends of what is expected to have a row, so unknown kinds must also
    // end on their own. The sub-kinds include -1 and 25 to reach unusual choices as well.
    for (int kind = -2; kind <= 188; ++kind) {
        for (int subKind : {-1, 0, 1, 2, 3, 5, 25}) {
            GameScreen::vecEffTam.removeAllElements();
            Effect_End e(kind, subKind, 100, 100, 2, owner);
            const auto ticks = play(e);
            // A fatal assert, as the checks below make sense only for an effect that has ended.
            ASSERT_TRUE(e.isStop) << "kind " << kind << " sub-kind " << subKind << " never ends";
            EXPECT_EQ(e.f, -1);
            // A kind without a row is still painted once, with no calls, and stops at its first
            // update. That gives one empty tick.
            if (!EffectRegistry::gI().impacts.rowOf(kind)) {
                EXPECT_EQ(ticks.size(), 1u) << "kind " << kind << " without a row ends at its first tick";
                EXPECT_TRUE(ticks.front().empty()) << kind;
            }
            // Whatever a kind posts runs to its end as well.
            for (const auto& next : posted()) {
                play(*next);
                EXPECT_TRUE(next->isStop) << "follow-up " << next->typeEffect << " of " << kind;
            }
        }
    }
    EXPECT_EQ(log.count("loi End typeeff="), 0) << "no drawing failed";
}

// No update is run here: the follow-ups are posted while the effect is being constructed. An empty
// list means that the kind posts nothing for that sub-kind.
TEST_F(SpriteImpactsTest, KindsPostTheirFollowUps) {
    auto owner = placed(3, MainObject::CAT_PLAYER);
    struct Case {
        int kind, subKind;
        std::vector<int> posts;
    };
    const Case cases[] = {
        {4, 0, {}},    {4, 2, {47}},  {12, 0, {}},   {12, 1, {36}}, {46, 0, {59}},
        {52, 0, {63}}, {58, 0, {63}}, {68, 0, {59}}, {88, 0, {17}}, {8, 0, {}},
    };
    for (const Case& c : cases) {
        // Without this the posts of the previous case would be counted with those of the next.
        GameScreen::vecEffTam.removeAllElements();
        Effect_End e(c.kind, c.subKind, 50, 70, 2, owner);
        EXPECT_EQ(queuedKinds(), c.posts) << c.kind << " sub-kind " << c.subKind;
    }
    GameScreen::vecEffTam.removeAllElements();
    Effect_End gunner(4, 3, 50, 70, 2, owner);
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_EQ(posted()[0]->typeSub, 2) << "one below its own";
    GameScreen::vecEffTam.removeAllElements();
    Effect_End column(68, 0, 50, 70, 2, owner);
    // The burst posted by kind 68 lies 10 pixels above the effect's y of 70.
    EXPECT_EQ(posted()[0]->y, 60);
    GameScreen::vecEffTam.removeAllElements();
    Effect_End block(88, 0, 50, 70, 2, owner);
    // The ice patch gets a random life of 20 to 29 ticks, so the test checks its bounds and not
    // one value.
    const int patch = posted()[0]->fRemove;
    EXPECT_GE(patch, 20);
    EXPECT_LT(patch, 30);
}

TEST_F(SpriteImpactsTest, AnAnimationHoldsEachFrameAndEndsWithItsLife) {
    sheet(30, 38, 38, 3);
    Effect_End e(8, 0, 40, 50, 0, nullptr);
    const auto ticks = play(e);
    // Three frames held for two ticks each make a life of six ticks.
    EXPECT_EQ(stripFrames(ticks, 38), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    // The fields are picture, source x and y, width and height, target x and y, transform and
    // anchor.
    EXPECT_EQ(ticks[0][0], (DrawCall{"e30", 0, 0, 38, 38, 40, 50, 0, 3}));
}

TEST_F(SpriteImpactsTest, AnIcePatchGrowsHoldsAndShrinks) {
    sheet(39, 53, 28, 3);
    Effect_End e(17, 25, 40, 50, 2, nullptr);
    EXPECT_EQ(e.levelPaint, -1);
    // Rows 0 and 1 open the patch, and resize fills up to 25 entries with row 2. Six closing ticks
    // follow, so sub-kind 25 is drawn for 31 ticks in all.
    std::vector<int> want = {0, 1};
    want.resize(25, 2);
    for (int f : {2, 2, 2, 1, 1, 1}) want.push_back(f);
    const auto ticks = play(e);
    EXPECT_EQ(stripFrames(ticks, 28), want);
    EXPECT_EQ(ticks[3][0].transform, 0) << "never mirrored";
}

TEST_F(SpriteImpactsTest, TheBlazeDrawsItsSecondSheetOnlyWhileItHasFrames) {
    sheet(195, 40, 27, 2);
    sheet(32, 45, 45, 3);
    Effect_End e(2, 0, 40, 50, 2, nullptr);
    const auto ticks = play(e);
    ASSERT_EQ(ticks.size(), 5u);
    // Both sheets are drawn in one tick, the flame 5 pixels higher than the burst.
    EXPECT_EQ(ticks[0],
              (std::vector<DrawCall>{{"e195", 0, 0, 40, 27, 40, 45, 0, 3}, {"e32", 0, 0, 45, 45, 40, 50, 0, 33}}));
    EXPECT_EQ(ticks[2].size(), 2u);
    // The burst moves on one row each tick, so tick 2 shows its last row at 2 * 45 = 90.
    EXPECT_EQ(ticks[2][1].sy, 90);
    EXPECT_EQ(ticks[3].size(), 1u) << "the burst has no fourth frame";
    EXPECT_TRUE(ticks[4].empty()) << "and the flame is past";
}

TEST_F(SpriteImpactsTest, AWeaponCutTakesTheColumnOfItsOwnersWeapon) {
    sheet(300, 80, 25, 3, 4);
    auto owner = object(4, MainObject::CAT_PLAYER);
    owner->indexEff_1 = 3;
    Effect_End e(16, 2, 40, 50, 2, owner);
    const auto ticks = play(e);
    ASSERT_EQ(ticks.size(), 3u);
    // The owner's indexEff_1 picks the column, 3 * 80 = 240, and the sub-kind picks the row, 2 *
    // 25 = 50. The row stays the same on all three ticks.
    for (const auto& t : ticks) EXPECT_EQ(t, (std::vector<DrawCall>{{"e300", 240, 50, 80, 25, 40, 50, 2, 3}}));
    Effect_End none(16, 1, 40, 50, 0, nullptr);
    g.clear();
    none.paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].sx, 0) << "column 0 without an owner";
}

TEST_F(SpriteImpactsTest, ACriticalMarkKeepsOneRandomTransform) {
    sheet(49, 70, 70, 3);
    std::set<int> seen;
    for (int n = 0; n < 12; ++n) {
        Effect_End e(20, 0, 40, 50, 2, nullptr);
        std::set<int> transforms;
        // Taking front() relies on the mark drawing something on every tick of its life.
        for (const auto& t : play(e)) transforms.insert(t.front().transform);
        ASSERT_EQ(transforms.size(), 1u);
        seen.insert(*transforms.begin());
    }
    // The choice is random, so the test asks just for more than one value among twelve marks.
    EXPECT_GT(seen.size(), 1u) << "the transform is chosen anew for each mark";
    for (int t : seen) EXPECT_LT(t, 8);
}

TEST_F(SpriteImpactsTest, TheBoxAndTheFailedRingLastTwelveTicksScaledByTheGameSpeed) {
    struct Case {
        int percent;
        int life;
    };
    for (int kind : {53, 77}) {
        // At 0 percent the life is the full 12 ticks, at 50 it is 2, and at 1000 it is still 1, so
        // the mark shows for at least one tick.
        for (const Case c : {Case{0, 12}, Case{50, 2}, Case{1000, 1}}) {
            CanvasDisplay::percent = c.percent;
            Effect_End e(kind, 0, 0, 0, 0, nullptr);
            EXPECT_EQ(e.fRemove, c.life) << kind << " at " << c.percent;
        }
    }
    // The percentage is static and would otherwise carry over into effects built later.
    CanvasDisplay::percent = 0;
}

TEST_F(SpriteImpactsTest, AGroundCrackOpensStaysAndClosesInItsColumn) {
    sheet(245, 25, 21, 3, 6);
    Effect_End e(63, 5, 40, 50, 0, nullptr);
    // The life is drawn at random from 30 to 49, so later checks count from this value and not
    // from a fixed one.
    const int life = e.fRemove;
    EXPECT_GE(life, 30);
    EXPECT_LT(life, 50);
    const auto ticks = play(e);
    ASSERT_EQ(static_cast<int>(ticks.size()), life);
    for (const auto& t : ticks) EXPECT_EQ(t.front().sx, 5 * 25) << "column 5";
    EXPECT_EQ(ticks[0].front().sy, 21) << "opening";
    EXPECT_EQ(ticks[2].front().sy, 0);
    // The rows are not in playing order: row 1 opens the crack, row 0 is the open state and row 2
    // closes it.
    EXPECT_EQ(ticks[life - 1].front().sy, 42) << "closing";
    // Sub-kinds 0 to 2 take a column among the first three, whereas sub-kind 5 above names its
    // column directly.
    for (int subKind : {0, 1, 2}) {
        Effect_End r(63, subKind, 40, 50, 0, nullptr);
        EXPECT_GE(r.frame, 0);
        EXPECT_LT(r.frame, 3);
    }
}

TEST_F(SpriteImpactsTest, AnIceBlockFallsAndStopsDrawingWhenItsFramesRunOut) {
    sheet(46, 70, 100, 1, 5);
    Effect_End e(88, 0, 40, 50, 0, nullptr);
    std::vector<int> ys;
    std::vector<int> columns;
    for (const auto& t : play(e)) {
        ASSERT_EQ(t.size(), 1u);
        columns.push_back(t[0].sx / 70);
        ys.push_back(t[0].y);
    }
    // The columns are held for 3, 3, 7, 3 and 5 ticks, 21 in all. Tick 16 is the first in the last
    // column, and the block drops from the tick after it: 50 + 3 * 4 = 62 at tick 20.
    EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}));
    EXPECT_EQ(ys[16], 50);
    EXPECT_EQ(ys[17], 53) << "the block falls 3 px a tick once it breaks";
    EXPECT_EQ(ys[20], 62);
    // The play list has entries 0 to 20, and an index on either side of that yields NO_FRAME
    // instead of reading outside it.
    EXPECT_EQ(Effect_End::frameAt(e.mPlayFrame, 21), Effect_End::NO_FRAME);
    EXPECT_EQ(Effect_End::frameAt(e.mPlayFrame, -1), Effect_End::NO_FRAME);
}

TEST_F(SpriteImpactsTest, MirroredCutsFollowEachFrameWithItsMirror) {
    sheet(70, 52, 60, 4);
    Effect_End e(26, 0, 40, 50, 0, nullptr);
    const auto ticks = play(e);
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks[0].size(), 1u);
    // The mirror trails by one tick: tick 1 draws row 1 plain and row 0 mirrored. This is why the
    // first tick has one call and the last has just a mirror.
    EXPECT_EQ(ticks[1],
              (std::vector<DrawCall>{{"e70", 0, 60, 52, 60, 40, 50, 0, 33}, {"e70", 0, 0, 52, 60, 40, 50, 2, 33}}));
    EXPECT_EQ(ticks[5], (std::vector<DrawCall>{{"e70", 0, 180, 52, 60, 40, 50, 2, 33}})) << "the last mirror alone";
}

TEST_F(SpriteImpactsTest, AnAimedEffectNeedsItsTargetAndFacesIt) {
    sheet(100, 15, 20, 2);
    auto target = placed(9, MainObject::CAT_PLAYER, 200, 80);
    // No object has the id 77, so the effect stops in its constructor, before a picture is loaded.
    Effect_End missing(55, 0, 10, 10, 77, MainObject::CAT_PLAYER, 2, nullptr, 0);
    EXPECT_TRUE(missing.isStop);
    EXPECT_EQ(missing.f, -1);
    EXPECT_FALSE(missing.fraImgEff) << "never set up";
    Effect_End left(55, 0, 10, 10, 9, MainObject::CAT_PLAYER, 0, nullptr, 0);
    // The facing comes from where the target lies and overrides the one passed in: 200 is right of
    // 10, so 0 becomes 2. Below, 200 is left of 300 and 2 becomes 0.
    EXPECT_EQ(left.Dir, 2);
    Effect_End right(55, 0, 300, 10, 9, MainObject::CAT_PLAYER, 2, nullptr, 0);
    EXPECT_EQ(right.Dir, 0);
    EXPECT_EQ(right.x, 200) << "it stands at its target";
    target->x = 230;
    right.update();
    EXPECT_EQ(right.x, 230) << "and follows it";
}

TEST_F(SpriteImpactsTest, StrikeKindsDrawTheirFramesWhereTheyShould) {
    // Frame index (source row, or grid cell) of the first call per drawn tick, with the anchor.
    sheet(246, 49, 21, 4, 4);
    Effect_End crack(112, 2, 40, 50, 0, nullptr);
    const auto cracked = play(crack);
    ASSERT_EQ(cracked.size(), 40u);
    EXPECT_EQ(cracked[0][0], (DrawCall{"e246", 49, 0, 49, 21, 40, 50, 0, 36})) << "bottom-left, column 1";
    std::vector<int> closing;
    for (size_t f = 34; f < 40; ++f) closing.push_back(cracked[f][0].sy / 21);
    EXPECT_EQ(closing, (std::vector<int>{0, 1, 1, 2, 2, 3}));

    sheet(269, 24, 10, 2);
    Effect_End snow(117, 0, 40, 50, 2, nullptr);
    const auto flakes = play(snow);
    // One entry per tick lived, so the expectation follows the snow's life whatever its length.
    std::vector<int> want(flakes.size(), 0);
    want.back() = 1;
    EXPECT_EQ(stripFrames(flakes, 10), want) << "frame 1 only on its last tick";

    sheet(290, 60, 60, 4, 4);
    Effect_End attack(123, 7, 40, 50, 2, nullptr);
    EXPECT_EQ(play(attack)[0][0].sx, 180) << "sub-kind 7 draws the column of 3";

    sheet(320, 62, 44, 2);
    Effect_End dash(135, 0, 100, 50, 2, nullptr);
    std::vector<int> xs;
    for (const auto& t : play(dash)) xs.push_back(t[0].x);
    // Each step is half the one before: 20, 10, then 5 pixels.
    EXPECT_EQ(xs, (std::vector<int>{100, 120, 130, 135}));

    sheet(321, 52, 70, 3, 2);
    Effect_End spin(136, 0, 40, 50, 0, nullptr);
    const auto spun = play(spin);
    EXPECT_TRUE(spun[2].empty());
    ASSERT_EQ(spun[13].size(), 3u);
    // Cells run down the columns, three to each, so index 3 is row 0 of column 1 at x = 52.
    EXPECT_EQ(spun[13][0].sx, 52) << "frame 3 is the second column";

    sheet(327, 38, 198, 1, 4);
    Effect_End beam(139, 0, 40, 50, 2, nullptr);
    std::vector<int> beams;
    for (const auto& t : play(beam)) beams.push_back(t.empty() ? -1 : t[0].sx / 38);
    // An entry of -1 is a tick without any call, so the beam flickers at ticks 2, 4 and 7.
    EXPECT_EQ(beams, (std::vector<int>{0, 0, -1, 1, -1, 2, 2, -1, 3}));

    sheet(382, 58, 80, 3, 2);
    // The tick counter is static, so it is set to give the trail a known start.
    MotherCanvas::gameTick = 0;
    Effect_End trail(157, 0, 40, 50, 2, nullptr);
    trail.f = 0;
    std::vector<int> cells;
    // Column times 3 plus row turns the source point back into a cell index. The trail repeats
    // part of its first column before it goes through the second.
    for (const auto& t : play(trail)) cells.push_back(t.empty() ? -1 : t[0].sx / 58 * 3 + t[0].sy / 80);
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 3, 3, 4, 4, 5}));
}

TEST_F(SpriteImpactsTest, AFlameColumnStartsInTheColumnOfItsSubKind) {
    sheet(335, 80, 80, 2, 4);
    struct Case {
        int subKind;
        std::vector<int> columns;
    };
    // All three sub-kinds are in column 1 after four ticks; sub-kind 1 starts there and so never
    // changes.
    for (const Case& c :
         {Case{0, {0, 0, 0, 0, 1, 1, 1, 1}}, Case{1, {1, 1, 1, 1, 1, 1, 1, 1}}, Case{2, {2, 2, 2, 2, 1, 1, 1, 1}}}) {
        Effect_End e(141, c.subKind, 40, 50, 2, nullptr);
        std::vector<int> columns;
        for (const auto& t : play(e)) columns.push_back(t.empty() ? -1 : t[0].sx / 80);
        EXPECT_EQ(columns, c.columns) << "sub-kind " << c.subKind;
    }
}

TEST_F(SpriteImpactsTest, TheStompDrawsItsSecondStripBelowTheOwnersMiddle) {
    sheet(402, 60, 40, 4);
    sheet(468, 60, 30, 6);
    auto owner = object(5, MainObject::CAT_PLAYER);
    owner->hOne = 40;
    Effect_End e(172, 1, 40, 50, 2, owner);
    const auto ticks = play(e);
    ASSERT_EQ(ticks.size(), 18u);
    EXPECT_EQ(ticks[5].size(), 1u);
    ASSERT_EQ(ticks[6].size(), 2u);
    // The second strip starts at tick 6, at y = 50 plus half the owner's height of 40.
    EXPECT_EQ(ticks[6][1], (DrawCall{"e468", 0, 0, 60, 30, 40, 70, 0, 33}));
    // Each row is held for two ticks, so tick 12 shows row (12 - 6) / 2 = 3 at source y 90. The
    // first strip is finished by then.
    EXPECT_EQ(ticks[12], (std::vector<DrawCall>{{"e468", 0, 90, 60, 30, 40, 70, 0, 33}}));
}

TEST_F(SpriteImpactsTest, TheDiceMarkBlinksAndATriggerWithoutAPictureNeverShows) {
    Effect_End dice(177, 0, 40, 50, 0, nullptr);
    // The packed mark as the dice screen has it.
    dice.fraImgEff = std::make_shared<FrameImage>(effectPicture(9999, 56, 20), 1);
    std::vector<int> drawn;
    std::vector<int> ys;
    for (const auto& t : play(dice)) {
        drawn.push_back(t.empty() ? 0 : 1);
        // Positions are kept for drawn ticks alone, so the first two entries come from ticks 0 and
        // 2, and a rise of 3 pixels a tick shows as 6.
        if (!t.empty()) ys.push_back(t[0].y);
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ys[1] - ys[0], -6) << "3 px a tick, two ticks apart";
    Effect_End lost(177, 1, 40, 50, 0, nullptr);
    lost.update();
    // Sub-kind 1 rises more slowly, by 2 pixels a tick.
    EXPECT_EQ(lost.y, 48);
    // These codes have no picture to show, so the trigger stops while it is being built.
    for (int code : {12, 40, -1}) {
        Effect_End trigger(143, code, 40, 50, 0, nullptr);
        EXPECT_TRUE(trigger.isStop) << code;
        EXPECT_EQ(trigger.f, -1) << code;
    }
    sheet(340, 60, 16, 1);
    Effect_End trigger(143, 2, 40, 50, 0, nullptr);
    EXPECT_FALSE(trigger.isStop);
    EXPECT_EQ(trigger.fRemove, 30);
    EXPECT_LT(trigger.vy, -6);
}

TEST_F(SpriteImpactsTest, TheStormFlashFillsTheViewAndFlickersAtTheEnd) {
    // A real canvas is used because the flash has to be judged by the pixels it fills, which the
    // call recorder cannot show.
    mGraphics real;
    Effect_End flash(121, 0, 0, 0, 0, nullptr);
    std::vector<bool> lit;
    std::vector<int> colours;
    while (!flash.isStop) {
        screen.clear();
        flash.paint(real);
        screen.grab();
        // Dark ticks are 11, 13 and 15; every tick before 10 is lit.
        lit.push_back(!screen.litBox().empty());
        // Read after paint and before update, so that entry n is the colour shown at tick n.
        colours.push_back(flash.frame);
        flash.update();
    }
    ASSERT_EQ(lit.size(), 16u);
    for (int f = 0; f < 16; ++f) EXPECT_EQ(lit[static_cast<size_t>(f)], f < 10 || f % 2 == 0) << f;
    EXPECT_EQ(colours[8], 4) << "white from tick 8";
    screen.clear();
    Effect_End white(121, 0, 0, 0, 0, nullptr);
    // Setting f directly skips to the white phase without playing the ticks before it.
    white.f = 8;
    white.paint(real);
    screen.grab();
    EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(100, 60), 0xFFFFFF, 2));
    EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(0, 0), 0xFFFFFF, 2)) << "the whole view";
    EXPECT_EQ(colours[15], 4);
}

TEST_F(SpriteImpactsTest, TheGiantsHitsAreDrawnOnlyAtTheirOwnersPoint) {
    sheet(144, 37, 55, 2);
    Effect_End hit(100, 0, 10, 20, 0, nullptr);
    g.clear();
    // Without an owner's point nothing is drawn. With the point 100, 5 the effect's own 10, 20
    // acts as an offset, which gives 110, 25.
    hit.paint(g);
    EXPECT_TRUE(g.calls.empty());
    hit.paint(g, 100, 5);
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{{"e144", 0, 0, 37, 55, 110, 25, 0, 3}}));
}

// Every sheet the sprite kinds load is drawn by the art generator with the frames they cut.
TEST_F(SpriteImpactsTest, EverySheetTheKindsLoadIsGenerated) {
    const std::vector<artgen::Picture> all = artgen::serverPictures();
    std::set<std::string> paths;
    for (const auto& p : all) EXPECT_TRUE(paths.insert(p.path).second) << p.path << " is generated twice";
    auto check = [&](const ImpactSheet& s, int kind) {
        if (s.id < 0) return;
        const artgen::Picture* p = testsupport::serverSheet(s.id);
        // A fatal assert leaves just this lambda, so the remaining sheets are still checked after
        // one is found to be absent.
        ASSERT_TRUE(p) << "kind " << kind << ": effect picture " << s.id << " is not generated";
        // A sheet cut by rows is held to its total number of frames, and its frame size is not
        // compared. The other cuts compare width and height, and a grid also its frames per
        // column.
        if (s.cut == ImpactSheet::Cut::Rows) {
            EXPECT_EQ(p->frames * p->columns, s.rows) << s.id;
            return;
        }
        EXPECT_EQ(p->fw, s.w) << s.id;
        EXPECT_EQ(p->fh, s.h) << s.id;
        if (s.cut == ImpactSheet::Cut::Grid) {
            EXPECT_EQ(p->frames, s.perColumn) << s.id;
        }
    };
    for (const SpriteImpact& k : spriteImpacts()) {
        for (const ImpactSheets& s : k.sheets) {
            check(s.main, k.kind);
            check(s.second, k.kind);
        }
    }
    // These four pictures are checked for being present, without any frame size.
    for (int id : {15, 16, 17, 387}) EXPECT_TRUE(testsupport::serverSheet(id)) << id;
}

}  // namespace
