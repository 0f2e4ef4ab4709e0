/*
 * Checks the impacts made of many small parts, such as shards, sparks, rocks, cracks and dust: how
 * their parts move and draw, when they end and what they post next. Most tests build an effect,
 * step it through play() or by hand, and then look at its parts, its draw calls or the queue of
 * follow-ups. What rocks and slams do depends on the tile under them, so those tests lay a map
 * before building the effect. The last test goes through the registry's impact rows and compares
 * the pictures they cut with the generated ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "Manifest.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "scene/LoadMap.h"
#include "support/LogCapture.h"
#include "support/ServerSheets.h"

namespace {

using effecttest::EffectRig;
using testsupport::DrawCall;

// Adds a uniform map and a recording player to the rig. The map is static, so TearDown empties it
// before the rig's own clean-up and no later test inherits its tiles.
class ParticleImpactsTest : public EffectRig {
protected:
    void TearDown() override {
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        LoadMap::idTile = 0;
        EffectRig::TearDown();
    }
    // A 20 x 20 map of 24-pixel cells, all of one tile type.
    static void ground(int8_t tile) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 20;
        // The size must match mapW x mapH: 20 x 20 = 400 cells. The point (240, 240) used below is
        // then at cell 10, 10, well inside the map. Tile 1 is the blocked one in these tests,
        // while 0 and 2 let rocks lie.
        LoadMap::mapType.assign(400, tile);
    }
    static std::map<int, int> postedCount() {
        std::map<int, int> out;
        // Kinds that were not posted have no entry. Callers who look one up with [] get 0, and
        // callers who compare whole maps also prove that nothing else was posted.
        for (const auto& e : posted()) ++out[e->typeEffect];
        return out;
    }
    // Steps to the end, drawing before each step; the calls of every drawn tick.
    std::vector<std::vector<DrawCall>> play(Effect_End& e, int limit = 400) {
        std::vector<std::vector<DrawCall>> ticks;
        for (int t = 0; t < limit && !e.isStop; ++t) {
            g.clear();
            // Painting comes before the step, so entry f holds the picture after f updates, and
            // the number of entries is the number of updates until the end. An effect that is
            // already stopped gives an empty list, and the limit bounds one that never ends.
            e.paint(g);
            ticks.push_back(g.calls);
            e.update();
        }
        return ticks;
    }
};

TEST_F(ParticleImpactsTest, FallingShardsKeepHundredthsAndTheTrailOutlivesTheLife) {
    auto owner = placed(2, MainObject::CAT_PLAYER);
    owner->indexEff_1 = 1;
    effectPicture(298, 96, 144);
    Effect_End shard(6, 0, 200, 300, 2, owner);
    // Positions are held in hundredths of a pixel: 200 becomes 20000 and is drawn at 200 again.
    // One tick of gravity, 100, is therefore one pixel per tick.
    EXPECT_EQ(shard.x, 20000);
    EXPECT_EQ(shard.y, 30000);
    g.clear();
    shard.paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    // The owner's index 1 selects the second 24-pixel column, hence the source x of 24.
    EXPECT_EQ(g.calls[0], (DrawCall{"e298", 24, 0, 24, 24, 200, 300, 2, 3})) << "column of the owner's weapon";
    const int vy = shard.vy;
    shard.update();
    EXPECT_EQ(shard.vy, vy + 100) << "gravity in hundredths";

    Effect_End trailing(6, 3, 200, 300, 2, owner);
    // The life is read before stepping. The effect itself may last up to three ticks longer, since
    // it waits for its trail marks.
    const int life = trailing.fRemove;
    int ticks = 0;
    while (!trailing.isStop && ticks < 100) {
        trailing.update();
        ++ticks;
    }
    EXPECT_GT(ticks, life - 1);
    EXPECT_LE(ticks, life + 3) << "the last trail mark is at most three ticks older";
}

TEST_F(ParticleImpactsTest, SplintersAndSparksAreSkippedInLowGraphics) {
    MotherCanvas::lowGraphic = true;
    for (int kind : {21, 93}) {
        // No update is made: the set-up alone has to stop the effect and leave it without parts.
        Effect_End e(kind, 0, 50, 50, 0, nullptr);
        EXPECT_TRUE(e.isStop) << kind << " ends before it is ever drawn";
        EXPECT_EQ(e.VecEff.size(), 0) << kind;
    }
    MotherCanvas::lowGraphic = false;
    Effect_End sparks(93, 3, 50, 50, 0, nullptr);
    ASSERT_TRUE(sparks.fraImgEff);
    EXPECT_EQ(sparks.fraImgEff->Id, 109);
    EXPECT_TRUE(sparks.fraImgEff->isFormFrame);
    EXPECT_EQ(sparks.fraImgEff->nFrame, 4) << "the four-row strip";
    EXPECT_GE(sparks.VecEff.size(), 4);
    EXPECT_LT(sparks.VecEff.size(), 7);
    play(sparks);
    EXPECT_TRUE(sparks.isStop) << "ends once the last spark has gone";
}

TEST_F(ParticleImpactsTest, AGroundSlamCracksOnlyOpenGroundAndClosesEverySecondCrack) {
    struct Case {
        int subKind;
        int8_t tile;
        int bursts, closings;
    };
    // Sub-kind 11: rings of 12, 24 and 32; cracks in the first and third; bursts at all 12 of
    // the first and the 16 odd parts of the third; only the first ring's cracks close before
    // the slam ends, every second posting a small crack.
    for (const Case& c :
         {Case{11, 0, 28, 6}, Case{11, 2, 28, 6}, Case{11, 1, 0, 0}, Case{1, 0, 12, 12}, Case{0, 0, 0, 0}}) {
        ground(c.tile);
        GameScreen::vecEffTam.removeAllElements();
        Effect_End slam(54, c.subKind, 240, 240, 2, nullptr);
        play(slam);
        auto counts = postedCount();
        EXPECT_EQ(counts[110], c.bursts) << "sub-kind " << c.subKind << " tile " << int(c.tile);
        EXPECT_EQ(counts[63], c.closings) << "sub-kind " << c.subKind << " tile " << int(c.tile);
    }
    ground(0);
    Effect_End quiet(54, 12, 240, 240, 2, nullptr);
    std::vector<int> sizes;
    for (int f = 1; f <= 10; ++f) {
        quiet.update();
        sizes.push_back(quiet.VecEff.size());
    }
    // sizes[i] is the count after update i + 1, so these three look at updates 3, 6 and 10.
    EXPECT_EQ(sizes[2], 12) << "the first ring, the puffs gone";
    EXPECT_EQ(sizes[5], 0) << "no second ring";
    EXPECT_EQ(sizes[9], 0) << "and no third";
}

TEST_F(ParticleImpactsTest, RocksVanishWhereTheyLandOffTheGroundAndLieStillOnIt) {
    for (int8_t tile : {int8_t{0}, int8_t{1}}) {
        ground(tile);
        Effect_End rocks(59, 0, 240, 240, 0, nullptr);
        const int n = rocks.VecEff.size();
        EXPECT_GE(n, 4);
        // Sixteen updates are enough for all the rocks to come down. On tile 1 the list is then
        // empty, so the check that they lie still is skipped for it.
        for (int f = 0; f < 16; ++f) rocks.update();
        EXPECT_EQ(rocks.levelPaint, -1) << "under the objects once down";
        if (tile == 1) {
            EXPECT_EQ(rocks.VecEff.size(), 0);
            continue;
        }
        ASSERT_EQ(rocks.VecEff.size(), n);
        std::vector<int> xs;
        for (const auto& p : rocks.VecEff) xs.push_back(p->x);
        rocks.update();
        for (int i = 0; i < n; ++i) EXPECT_EQ(rocks.VecEff.elementAt(i)->x, xs[static_cast<size_t>(i)]);
    }
}

TEST_F(ParticleImpactsTest, ACrackLineGrowsTowardItsEndAndCloses) {
    effectPicture(151, 20, 90);
    // The destination is known to the set-up, whichever way the crack is made.
    const auto built = GameScreen::createEffEnd(62, 0, 100, 60, 195, 60);
    GameScreen::addEffectEnd_ToX_ToY(62, 0, 100, 60, 195, 60, 0, nullptr);
    ASSERT_EQ(posted().size(), 1u);
    // One crack comes straight from the factory and the other through the queue. Both must have
    // the life and speed that follow from the destination, which therefore has to be set before
    // the set-up runs.
    for (const auto& e : {built, posted()[0]}) {
        EXPECT_EQ(e->fRemove, 29);
        EXPECT_EQ(e->vx, 10);
        EXPECT_EQ(e->levelPaint, -1);
    }
    Effect_End& e = *built;
    const auto ticks = play(e);
    ASSERT_EQ(ticks.size(), 29u);
    std::vector<int> frames, xs;
    for (const auto& p : e.VecEff) {
        frames.push_back(p->frame);
        xs.push_back(p->x);
    }
    // The crack has a first piece, middle pieces and a last one, frames 0, 1 and 2. From 100,
    // steps of 20 reach 180, the last position short of 195.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 1, 2}));
    EXPECT_EQ(xs, (std::vector<int>{100, 120, 140, 160, 180})) << "20 px every two ticks";
    EXPECT_EQ(ticks[25][0].sy, 0) << "still open";
    // The 90-pixel sheet holds rows of 15, so closing starts at row 3. With 29 drawn ticks,
    // entries 26 to 28 are the last three.
    EXPECT_EQ(ticks[26][0].sy, 3 * 15) << "closing frames for the last three ticks";
    Effect_End back(62, 0, 100, 60, 40, 60, 0, nullptr);
    EXPECT_EQ(back.vx, -10);
    EXPECT_EQ(back.fRemove, 27);
}

TEST_F(ParticleImpactsTest, SandBurstsLiveOnWhileTheirDustRemains) {
    effectPicture(201, 64, 200);
    effectPicture(202, 160, 92);
    effectPicture(99, 32, 160);
    Effect_End sand(99, 0, 100, 100, 0, nullptr);
    const auto ticks = play(sand);
    // The burst pictures are drawn in entries 0 to 7 at most, and the effect lives to 12 only
    // because the dust has its own, longer life.
    ASSERT_EQ(ticks.size(), 12u);
    auto shows = [&ticks](size_t f, const std::string& image) {
        for (const auto& c : ticks[f]) {
            if (c.image == image) return true;
        }
        return false;
    };
    EXPECT_TRUE(shows(7, "e201"));
    EXPECT_TRUE(shows(7, "e202"));
    for (size_t f = 8; f < ticks.size(); ++f) {
        EXPECT_FALSE(shows(f, "e201")) << f;
        EXPECT_FALSE(shows(f, "e202")) << f;
    }
    EXPECT_TRUE(shows(9, "e99")) << "the dust lingers";
}

TEST_F(ParticleImpactsTest, FollowUpsAreTraced) {
    ground(0);
    struct Case {
        int kind, subKind;
        std::map<int, int> posts;
    };
    for (const Case& c : {Case{11, 0, {{93, 1}}}, Case{54, 1, {{110, 12}, {63, 12}}}}) {
        GameScreen::vecEffTam.removeAllElements();
        Effect_End e(c.kind, c.subKind, 240, 240, 2, nullptr);
        play(e);
        // Counted before the follow-ups are played, so whatever they post themselves stays out of
        // the comparison. Open ground is needed, as a slam on tile 1 posts none of these.
        EXPECT_EQ(postedCount(), c.posts) << c.kind;
        // Each follow-up plays to its own end.
        for (const auto& next : posted()) {
            play(*next);
            EXPECT_TRUE(next->isStop) << next->typeEffect;
        }
    }
}

TEST_F(ParticleImpactsTest, NewRocksVanishOnBlockedCellsStayOnWaterAndEndByTickEighty) {
    struct Case {
        int kind;
        int8_t tile;
        bool stay;
    };
    for (const Case c :
         {Case{110, 1, false}, Case{110, 2, true}, Case{110, 0, true}, Case{115, 1, false}, Case{115, 2, true}}) {
        ground(c.tile);
        Effect_End rocks(c.kind, 0, 240, 240, 0, nullptr);
        int landed = 0;
        // fSmall is used as the tick at which a part lands, so stepping up to the largest one
        // brings every part down, however the random values fell.
        for (const auto& p : rocks.VecEff) landed = std::max(landed, p->fSmall);
        for (int f = 0; f < landed && !rocks.isStop; ++f) rocks.update();
        EXPECT_EQ(rocks.VecEff.size() > 0, c.stay) << c.kind << " on tile " << int(c.tile);
    }
    ground(2);
    Effect_End splash(115, 0, 240, 240, 0, nullptr);
    EXPECT_GE(splash.fRemove, 104);
    int ticks = 0;
    while (!splash.isStop && ticks < 200) {
        splash.update();
        ++ticks;
    }
    // Its life is at least 104, yet it has to end at 80, so the earlier limit decides and not
    // fRemove.
    EXPECT_EQ(ticks, 80) << "a splash never outlasts tick 80";
}

TEST_F(ParticleImpactsTest, ColouredSparksTakeTheColumnOfTheirSubKind) {
    effectPicture(221, 45, 20);
    effectPicture(220, 81, 36);
    Effect_End sparks(108, 3, 100, 100, 0, nullptr);
    g.clear();
    sparks.paint(g);
    // Without a draw call the loop below would pass without checking anything. The column is
    // tested against the width of each call: one 9 pixels wide must start at 27.
    ASSERT_FALSE(g.calls.empty());
    for (const auto& c : g.calls) EXPECT_EQ(c.sx, 3 * c.w) << c;
}

TEST_F(ParticleImpactsTest, ADrainOrbHomesOnItsDrainerFadesAndLeavesItsMark) {
    auto drainer = placed(4, MainObject::CAT_PLAYER, 300, 200);
    drainer->hOne = 40;
    struct Case {
        const char* what;
        bool drainerLeaves;
    };
    for (const Case c : {Case{"reaching the drainer", false}, Case{"its drainer gone", true}}) {
        GameScreen::vecEffTam.removeAllElements();
        // The orb gets only the drainer's id and category, with a null pointer for the object, so
        // it has to find the drainer among the players.
        Effect_End orb(22, 1, 100, 200, 4, MainObject::CAT_PLAYER, 0, nullptr, 0);
        ASSERT_FALSE(orb.isStop) << c.what;
        EXPECT_EQ(orb.Dir, 2) << "it faces its drainer";
        int flying = 0, ticks = 0;
        while (!orb.isStop && ticks < 300) {
            // The list and the local pointer are both let go, so the orb can no longer find its
            // drainer. This happens before the update, and that update must already be the first
            // one not counted as flying.
            if (c.drainerLeaves && orb.f == 12) GameScreenState::vecPlayers.removeAllElements(), drainer.reset();
            orb.update();
            ++ticks;
            flying += orb.isUpdateNormal ? 1 : 0;
        }
        ASSERT_TRUE(orb.isStop) << c.what;
        EXPECT_LE(flying, 10 + 61) << c.what;
        if (c.drainerLeaves) {
            EXPECT_EQ(flying, 12) << "it stops at its next homing step";
        } else {
            EXPECT_LT(flying, 71) << "it arrived before its flight ran out";
        }
        ASSERT_EQ(posted().size(), 1u) << c.what;
        EXPECT_EQ(posted()[0]->typeEffect, 91);
        // The mark is left where the orb stopped, whether or not it reached its drainer.
        EXPECT_EQ(posted()[0]->x, orb.x);
        if (!drainer) drainer = placed(4, MainObject::CAT_PLAYER, 300, 200), drainer->hOne = 40;
    }
}

// Every picture an impact kind cuts, from its sheets and from its parts, is generated, and
// its size is a whole number of the frames the kind cuts.
TEST_F(ParticleImpactsTest, EveryPictureTheImpactKindsCutIsGenerated) {
    ground(0);
    auto owner = placed(2, MainObject::CAT_PLAYER);
    std::set<std::string> checked;
    auto check = [&](const std::shared_ptr<FrameImage>& s, int kind) {
        // Effects may have no sheet in a slot, and a negative id names no picture, so both are
        // passed over.
        if (!s || s->Id < 0) return;
        SCOPED_TRACE("kind " + std::to_string(kind));
        const artgen::Picture* p = testsupport::expectGeneratedSheet(*s, testsupport::SheetFit::WholeFrames);
        if (p && !s->isFormFrame && s->maxNumFrame > 1) {
            // The two sides may divide the sheet differently, but rows times height must agree: 6
            // rows of 15 and 3 rows of 30 both make 90.
            EXPECT_EQ(p->fh * p->frames, s->frameHeight * s->maxNumFrame) << s->Id;
        }
    };
    for (const auto& row : EffectRegistry::gI().impacts.rows()) {
        for (int subKind : {-1, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
            GameScreen::vecEffTam.removeAllElements();
            Effect_End e(row.id, subKind, 240, 240, 2, owner);
            // The sheets are looked at before each step, so those chosen in the set-up are
            // covered, as are parts added by the first three updates.
            for (int t = 0; t < 4 && !e.isStop; ++t) {
                for (const auto& s : {e.fraImgEff, e.fraImgSubEff, e.fraImgSub2Eff}) check(s, row.id);
                for (const auto& p : e.VecEff) check(p->fraImgEff, row.id);
                e.update();
            }
        }
    }
}

}  // namespace
