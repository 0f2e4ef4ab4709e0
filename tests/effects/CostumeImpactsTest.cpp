/*
 * Ticks the effects that a costume or an upgrade shows around a character and checks their timing,
 * frames and drawn pixels. Most tests build one Effect_End, call update and then paint until
 * isStop, and count what the recording graphics received; the wearer tests go through
 * updateEffFashion instead, which makes and drops the hearts itself. The colour test paints with a
 * real mGraphics and reads the pixels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "StrikeRig.h"
#include "effects/Effect_End.h"

namespace {

using effecttest::StrikeRig;

// Provides a wearer of the heart costume and, through on(), an effect bound to it that takes its
// place, id and direction at that moment. A test that changes how the wearer faces must do so
// before calling on().
class CostumeImpactsTest : public StrikeRig {
protected:
    void SetUp() override {
        StrikeRig::SetUp();
        wearer = placed(4, MainObject::CAT_PLAYER, 100, 80);
        wearer->hOne = 40;
        wearer->typeEfffashion = MainObject::EFASHION_LINNET;
    }
    std::shared_ptr<Effect_End> on(int kind, int sub = 0) {
        return std::make_shared<Effect_End>(kind, sub, wearer->x, wearer->y, wearer->ID, wearer->typeObject,
                                            wearer->Dir, wearer, 0);
    }
    std::shared_ptr<MainObject> wearer;
};

TEST_F(CostumeImpactsTest, ANavigatorWearerDrawsItsHeartsFromTheSecondColumn) {
    // The picture is 16 wide with two columns of 8, so a source x of 8 means the second column.
    effectPicture(388, 16, 28);
    for (const int clazz : {1, static_cast<int>(MainObject::CLASS_NAVIGATOR)}) {
        SCOPED_TRACE(clazz);
        wearer->clazz = static_cast<int8_t>(clazz);
        wearer->vecEffFashion.removeAllElements();
        wearer->Action = MainObject::AC_MOVE;
        MotherCanvas::gameTick = 2;
        wearer->updateEffFashion();
        ASSERT_EQ(wearer->vecEffFashion.size(), 1);
        g.clear();
        wearer->paintEffFashion(g, -1);
        wearer->paintEffFashion(g, 0);
        // One effect draws four hearts. The count is taken over both paint levels, so it does not
        // depend on which level a heart is drawn at.
        ASSERT_EQ(g.calls.size(), 4u);
        for (const auto& call : g.calls) EXPECT_EQ(call.sx, clazz == MainObject::CLASS_NAVIGATOR ? 8 : 0);
    }
}

TEST_F(CostumeImpactsTest, RunningHeartsShowFourForTenTicksThenTheTwoMiddleOnes) {
    effectPicture(388, 16, 28);
    for (const int facing : {0, 2}) {
        SCOPED_TRACE(facing);
        wearer->type_left_right = facing;
        const auto hearts = on(160);
        std::vector<size_t> shown;
        while (!hearts->isStop) {
            hearts->update();
            // The update that ends the effect is not painted, so seventeen ticks leave sixteen
            // entries in the list.
            if (hearts->isStop) break;
            g.clear();
            hearts->paint(g);
            shown.push_back(g.calls.size());
            // Blown back behind the wearer, mirrored when it faces left.
            for (const auto& call : g.calls) EXPECT_EQ(call.transform, facing == 0 ? 2 : 0);
        }
        const std::vector<size_t> expected = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2};
        EXPECT_EQ(shown, expected) << "seventeen ticks in all";
        const auto first = hearts->VecEff.elementAt(1);
        // Facing 0 is left, so hearts blown back behind the wearer move towards larger x.
        EXPECT_EQ(first->vx > 0, facing == 0);
    }
}

TEST_F(CostumeImpactsTest, AStandingHeartBlinksItsSequenceThenBursts) {
    effectPicture(388, 16, 28);
    effectPicture(389, 22, 22);
    std::set<int> lengths;
    for (int seed = 0; seed < 40; ++seed) {
        CRes::r.r.seed(static_cast<unsigned>(seed));
        const auto heart = on(161);
        const int len = static_cast<int>(heart->mPlayFrame.size());
        // The wait before the blinking starts, 18 to 23 ticks, which means randomf runs from -3 to
        // 2.
        const int s = 20 - heart->randomf;
        ASSERT_GE(s, 18);
        ASSERT_LE(s, 23);
        lengths.insert(len);
        int blinkTicks = 0, burstAt = -1, ticks = 0;
        while (!heart->isStop && ticks < 200) {
            const int pieces = heart->VecEff.size();
            heart->update();
            ++ticks;
            // VecEff stays empty until the burst fills it, so its first growth marks the burst.
            if (pieces == 0 && heart->VecEff.size() > 0) burstAt = ticks;
            g.clear();
            heart->paint(g);
            for (const auto& call : g.calls) blinkTicks += call.image == "e389" ? 1 : 0;
        }
        EXPECT_EQ(blinkTicks, len) << seed;
        // With randomf 2 and a sequence of 8 the wait is 18 ticks and the burst comes at tick 26.
        EXPECT_EQ(burstAt, s + len) << seed;
        EXPECT_GE(ticks, len + 25);
    }
    // Forty seeds are enough to meet all four sequence lengths, and no other length may turn up.
    EXPECT_EQ(lengths, (std::set<int>{8, 13, 16, 25}));
}

TEST_F(CostumeImpactsTest, TheUpgradeRingTurnsAndShrinksOverItsTwentyTicks) {
    const auto ring = std::make_shared<Effect_End>(154, 0, 100, 60, 0, nullptr);
    // Measures how far the ring's first point is from the centre (100, 60). It goes from about 41
    // to about 2 in twenty ticks, roughly two pixels a tick.
    auto radius = [&] {
        const auto p = ring->VecEff.elementAt(0);
        return std::hypot(p->x - 100, p->y - 60);
    };
    EXPECT_NEAR(radius(), 41, 1.5);
    double last = 0;
    int ticks = 0;
    while (!ring->isStop) {
        ring->update();
        ++ticks;
        last = radius();
        g.clear();
        ring->paint(g);
    }
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(last, 2, 1.5);
    EXPECT_EQ(ring->levelPaint, -1);
}

TEST_F(CostumeImpactsTest, TheRingPentagonChangesItsColourEveryTick) {
    const auto ring = std::make_shared<Effect_End>(154, 0, 100, 60, 0, nullptr);
    mGraphics real;
    for (const int colour : {0xDC8E3B, 0xF8F125, 0x3AF327}) {
        SCOPED_TRACE(colour);
        ring->update();
        // Pixels of the previous colour must be gone, or the comparison of this colour's count
        // with all lit pixels would fail.
        screen.clear();
        ring->paint(real);
        screen.grab();
        const auto box = screen.litBox();
        EXPECT_GT(box.x1 - box.x0, 40) << "a pentagon about 80 pixels across";
        EXPECT_LT(box.x1 - box.x0, 90);
        // Each channel may differ a little from the wanted colour, up to the tolerance of 8.
        const int lit = screen.count([colour](uint32_t p) { return testsupport::HeadlessFrame::near(p, colour, 8); });
        EXPECT_GT(lit, 0);
        EXPECT_EQ(lit, screen.litCount()) << "one colour a tick";
    }
}

TEST_F(CostumeImpactsTest, RingMarkersRunSixteenTicks) {
    const auto marker = std::make_shared<Effect_End>(166, 0, 100, 60, 0, nullptr);
    std::set<int> frames;
    int ticks = 0;
    // The limit of 100 keeps an effect that never stops from hanging the test; the check on 16
    // then fails instead.
    while (!marker->isStop && ticks < 100) {
        marker->update();
        ++ticks;
        frames.insert(marker->CFrame);
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(CostumeImpactsTest, TheWearerKeepsOnlyItsLiveHearts) {
    wearer->Action = MainObject::AC_STAND;
    size_t most = 0;
    int made = 0;
    for (int tick = 0; tick < 300; ++tick) {
        MotherCanvas::gameTick = tick;
        const int before = wearer->vecEffFashion.size();
        wearer->updateEffFashion();
        // Counts only ticks on which the list grew. A heart that arrives on the tick another
        // leaves keeps the size unchanged and is missed, so the count is a lower bound.
        if (wearer->vecEffFashion.size() > before) ++made;
        most = std::max(most, static_cast<size_t>(wearer->vecEffFashion.size()));
        // A finished heart must be removed within the same update, not one tick later.
        for (const auto& e : wearer->vecEffFashion) EXPECT_FALSE(e->isStop);
    }
    // Integer division makes this at least 8 hearts in 300 ticks.
    EXPECT_GE(made, 300 / 35) << "a heart at least every 35 ticks";
    // A heart lives at most 50 ticks and waits for its burst; one comes every 10 to 35.
    EXPECT_LE(most, 8u);
}

}  // namespace
