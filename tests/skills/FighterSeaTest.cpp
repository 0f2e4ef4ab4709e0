/*
 * Checks the fighter's sea shots, which fly to a crab moved 180 px away, together with their
 * impacts, the fighter's rise and the trail. The effect holds its shots in VecEff and its trail
 * marks in VecSubEff, and it lives on past fRemove while a shot is still in the air. Tests read
 * the trace of run for the landings and step by hand where they need the lists or the fighter's
 * height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

using skilltest::Tick;

class FighterSeaTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        // Far enough for a flight of ten steps at 18 px.
        crab->x = 240;
    }
};

TEST_F(FighterSeaTest, TheFirstSeaShotFiresTwicePairsThatLandOnTheTargetsMiddle) {
    const auto trace = run(effect(133));
    // A flight of 180 / 18 = 10 steps puts the landings at 3 + 10 = 13 and 11 + 10 = 21.
    EXPECT_EQ(ticksOf(trace, "sound 11"), (std::vector<int>{3, 11}));
    EXPECT_EQ(trace.at(13), (Tick{"93/0@240,70", "8/0@240,70", "93/0@240,70", "8/0@240,70"}));
    EXPECT_EQ(ticksOf(trace, "93/0"), (std::vector<int>{13, 21}));
    EXPECT_EQ(lastTick, 21) << "past fRemove until the last pair has landed";
}

TEST_F(FighterSeaTest, TheHigherSeaShotsRiseForTheBigShotAndLandAgain) {
    for (const int id : {134, 135}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> heights;
        int bigShots = 0, trailSeen = 0;
        while (!e->isStop && e->f < 80) {
            e->update();
            // Ticks 10 to 20 take in the whole rise and fall: 8 px a tick up to 32 at tick 13,
            // held to 16, then down to 0 at 20. The big shot at 15 so leaves from the top.
            if (e->f >= 10 && e->f <= 20) heights.push_back(fighter->dy);
            if (e->f == 15) {
                // The big shot is the newest one, so it is the last in the list.
                const auto& big = e->VecEff.elementAt(e->VecEff.size() - 1);
                EXPECT_EQ(big->subType, 1);
                EXPECT_EQ(big->y, 90 - 32 - 30) << "fired from the raised fighter";
                ++bigShots;
            }
            if (e->VecSubEff.size() > 0) ++trailSeen;
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(heights, (std::vector<int>{8, 16, 24, 32, 32, 32, 32, 24, 16, 8, 0}));
        EXPECT_EQ(bigShots, 1);
        EXPECT_EQ(trailSeen > 0, id == 135) << "only the third level leaves a trail";
        EXPECT_EQ(fighter->dy, 0);
    }
}

TEST_F(FighterSeaTest, TheHigherSeaShotsLandWithTheirOwnImpacts) {
    const auto trace = run(effect(134));
    const auto landings = ticksOf(trace, "108/4");
    ASSERT_FALSE(landings.empty());
    EXPECT_EQ(trace.at(landings.front()).front().substr(0, 4), "8/0@");
    EXPECT_TRUE(ticksOf(trace, "93/").empty());
    EXPECT_EQ(ticksOf(trace, "sound 6"), (std::vector<int>{12}));
}

TEST_F(FighterSeaTest, TheThirdLevelsTrailMarksGoOnceTheirAgePassesThree) {
    auto e = effect(135);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Starting at -1 makes the check fail if no mark ever appears.
    int oldest = -1;
    while (!e->isStop && e->f < 80) {
        e->update();
        for (const auto& p : e->VecSubEff) oldest = std::max(oldest, p->f);
    }
    EXPECT_EQ(oldest, 3);
}

TEST_F(FighterSeaTest, TheBigShotTakesAnyOfItsFourFrames) {
    std::set<int> frames;
    // If the four frames are equally likely, 40 tries miss one of them about 4 times in 100,000.
    // The counter's name hides the rig's run() inside this loop.
    for (int run = 0; run < 40; ++run) {
        auto e = effect(134);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && e->f < 15) e->update();
        ASSERT_GT(e->VecEff.size(), 0);
        frames.insert(e->VecEff.elementAt(e->VecEff.size() - 1)->frame);
        e->removeEff();
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
