/*
 * Runs the strike skills 131 and 132 through the rig and compares each blow's impacts and knock,
 * its tick and the tick on which the effect ends. `run` returns the trace by tick and leaves the
 * end in `lastTick`, which is therefore read only after the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ClassSkillRig.h"

namespace {

class MonsterStrikeTest : public skilltest::ClassSkillRig {};

TEST_F(MonsterStrikeTest, TheThreeHitStrikesLandOnTheirTicks) {
    struct Case {
        int id;
        std::vector<skilltest::Tick> blows;  // at ticks 1, 5 and 10
        int endTick;
    };
    const skilltest::Tick first = {"35/0@100,75", "72/1@80,60", "knock 0"};
    const skilltest::Tick second = {"35/0@100,75", "72/2@80,60", "knock 0"};
    const Case cases[] = {
        // The shorter one ends before its third blow.
        {131, {first, second}, 6},
        {132, {first, second, first}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        std::vector<skilltest::Tick> blows;
        for (const auto& [tick, t] : trace) {
            // Comparing the blows alone would not fix their ticks; with this check the three
            // entries of 132 can only be ticks 1, 5 and 10.
            EXPECT_TRUE(tick == 1 || tick == 5 || tick == 10) << tick;
            blows.push_back(t);
        }
        EXPECT_EQ(blows, c.blows);
        EXPECT_EQ(lastTick, c.endTick);
    }
}

}  // namespace
