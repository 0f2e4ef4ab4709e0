/*
 * Checks when and where a thrown ball bursts, which rows of a shared sheet three stone throwers
 * draw, and how one bite is drawn at two targets. The first test reads the trace of the rig's run;
 * the others step the effect and look at the recorded draw calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "world/MainObject.h"

namespace {

class BossTideTest : public skilltest::ClassSkillRig {};

TEST_F(BossTideTest, TheThrownBallLandsFourTicksAfterItsFlight) {
    struct Case {
        int crabX;  // the fighter stands at 60
        int endTick;
    };
    // The ball leaves 48 px ahead and 10 px up at tick 4 and flies at 16 px a tick.
    const Case cases[] = {{110, 5}, {108 + 16 * 3, 4 + 3}};
    // The ball starts at 60 + 48 = 108. An aim at 110 is 2 px off and still takes a whole tick, so
    // the end is 4 + 1 = 5; an aim at 156 is 48 px off, three ticks of 16, so the end is 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crabX);
        crab->x = c.crabX;
        crab->y = 78;  // its middle level with the ball
        const auto trace = run(effect(70));
        EXPECT_EQ(lastTick, c.endTick);
        ASSERT_EQ(trace.count(c.endTick), 1u);
        EXPECT_EQ(ticksOf(trace, "4/0"), std::vector<int>{c.endTick});
        // One burst, scattered within 15 px of the aim (the crab's middle).
        int bursts = 0;
        for (const auto& ev : trace.at(c.endTick)) {
            if (ev.rfind("4/0@", 0) != 0) continue;
            ++bursts;
            const auto comma = ev.find(',');
            // The text 4/0@ is four characters long, so x begins at index 4 and runs up to the
            // comma.
            const int bx = std::stoi(ev.substr(4, comma - 4));
            const int by = std::stoi(ev.substr(comma + 1));
            EXPECT_LE(std::abs(bx - c.crabX), 15) << ev;
            EXPECT_LE(std::abs(by - (78 - 15)), 15) << ev;
        }
        EXPECT_EQ(bursts, 1);
    }
}

TEST_F(BossTideTest, TheThreeStoneThrowersShareASheetAndDrawTheirOwnRowBlock) {
    effectPicture(80, 30, 15 * 8);
    for (const int id : {151, 152, 153}) {
        SCOPED_TRACE(id);
        const int block = id - 151;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_TRUE(e->fraImgEff);
        EXPECT_EQ(e->fraImgEff->Id, 80);
        int painted = 0;
        for (int n = 0; n < 40 && !e->isStop; ++n) {
            e->update();
            if (e->isStop || e->VecEff.size() == 0) continue;
            g.clear();
            g.name(e->fraImgEff->imgFrame, "stones");
            e->paint(g);
            ASSERT_EQ(g.calls.size(), 1u);
            EXPECT_EQ(g.calls[0].image, "stones");
            // Each id owns three rows of 15 px and flips between its first two every second tick.
            // For 152 at f = 6 that is row 3 + 1, so sy is 60.
            EXPECT_EQ(g.calls[0].sy, (3 * block + (e->f / 2) % 2) * 15) << "tick " << e->f;
            ++painted;
        }
        EXPECT_GT(painted, 0);
    }
}

TEST_F(BossTideTest, ABiteOfSeveralTargetsStrikesEachFromItsSideAndNotTheEffectsPoint) {
    effectPicture(145, 80, 80 * 6);
    auto left = placed(41, MainObject::CAT_MONSTER, 20, 90);
    left->hOne = 20;
    left->Hp = 100;
    auto e = effectOn(118, {crab, left});
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    g.clear();
    e->paint(g);
    ASSERT_EQ(g.calls.size(), 2u);
    struct Want {
        int x, y, transform;
    };
    // The fighter at 60 stands between the two. Each bite sits at its target's middle: 90 - 15 =
    // 75 for the crab and 90 - 20 / 2 = 80 for the other.
    const Want want[] = {{100, 75, MainObject::DIR_RIGHT}, {20, 80, MainObject::DIR_LEFT}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(g.calls[i].x, want[i].x) << i;
        EXPECT_EQ(g.calls[i].y, want[i].y) << i;
        EXPECT_EQ(g.calls[i].transform, want[i].transform) << i;
    }
}

}  // namespace
