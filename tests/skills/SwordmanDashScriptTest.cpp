#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScriptTrace.h"

// The swordman's third skill from its second level on, frame by frame: the rig's fighter (the
// own player at (60, 90), 60 px tall, facing right) against crabs 30 px tall standing at
// x 100, 130, 160, ... on y 90.
namespace {

using skilltest::at;
using skilltest::Frame;
using skilltest::Impact;
using skilltest::Trace;

class SwordmanDashScriptTest : public skilltest::ScriptTraceRig {
protected:
    // The final blow's sub-kind by level.
    static int finalSub(int id) { return id == 185 ? 1 : id == 283 ? 2 : id == 483 ? 3 : 0; }
};

TEST_F(SwordmanDashScriptTest, TheDashMarksEachRecordOnceAndStrikesOnlyTheMarked) {
    struct Case {
        int id;
        int targets;
    };
    // Two records run out before the marks do (18, 21, 24, 27); six leave the last two unmarked.
    const Case cases[] = {{123, 2}, {185, 2}, {217, 2}, {123, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.targets));
        fighter->x = 60;
        fighter->Dir = MainObject::DIR_RIGHT;
        const auto targets = crabs(c.targets);
        const Trace got = play(effectOn(c.id, targets), targets);
        Trace want;
        // The ground slash where the dashing swordman stands after four steps of 8 px.
        // (The slash sets off three blade copies of its own, stacked down and behind it.)
        if (c.id == 217)
            want[10] = {{at(62, 0, 102, 68), at(62, 0, 96, 83), at(62, 0, 90, 98), at(137, 0, 92, 100)}, {}, {}};
        for (int i = 0; i < c.targets; ++i) {
            const int x = 100 + 30 * i;
            want[20].impacts.push_back(at(108, 1, x, 75));
            want[20].impacts.push_back(at(24, 0, x, 75));
        }
        want[30].sounds = {9};
        for (int i = 0; i < std::min(c.targets, 4); ++i) {
            want[30].impacts.push_back(at(64, finalSub(c.id), 100 + 30 * i, 75));
            want[30].knocks.push_back(std::to_string(i) + ":1");
        }
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 30);
        EXPECT_EQ(fighter->x, 60) << "back where it stood";
        EXPECT_EQ(fighter->Dir, MainObject::DIR_LEFT);
        for (const auto& t : targets) {
            if (t != crab) GameScreenState::vecPlayers.removeElement(t);
        }
    }
}

TEST_F(SwordmanDashScriptTest, TheSwingTravelsWithTheDashAndTurnsAtTheStart) {
    auto e = effect(123);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Facing right: 73 px behind the middle, the blade 15 px ahead and 5 up.
    EXPECT_EQ(e->x1000, 60 - 73);
    EXPECT_EQ(e->x, 75);
    EXPECT_EQ(e->y, 55);
    while (e->f < 23) e->update();
    EXPECT_EQ(e->x1000, -13 + 8 * 8) << "eight steps of the dash";
    EXPECT_EQ(e->x, 75 + 8 * 8);
    EXPECT_EQ(fighter->x, 60 + 8 * 8);
    e->update();
    EXPECT_EQ(e->Dir, MainObject::DIR_LEFT);
    EXPECT_EQ(fighter->x, 60);
    EXPECT_EQ(e->x1000, 60 - 15);
    EXPECT_EQ(e->y1000, 90 - 22);
    EXPECT_EQ(e->x, 60 - 15);
    EXPECT_EQ(e->y, 90 - 30 - 5);
    e->removeEff();
}

TEST_F(SwordmanDashScriptTest, EachRecordGetsOneCutAndTheCutsWaitForTheFinalBlow) {
    struct Case {
        int id;
        int targets;
        std::vector<int> thrownAt;
    };
    const Case cases[] = {
        {122, 1, {21}}, {122, 2, {21, 24}}, {283, 2, {12, 15}}, {483, 2, {12, 15}}, {283, 7, {12, 15, 18, 21, 24, 27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.targets));
        fighter->x = 60;
        const auto targets = crabs(c.targets);
        auto e = effectOn(c.id, targets);
        std::vector<int> thrown;
        int before = 0;
        const Trace got = play(e, targets, [&](int f) {
            if (e->VecEff.size() > before) thrown.push_back(f);
            before = e->VecEff.size();
        });
        EXPECT_EQ(thrown, c.thrownAt);
        if (c.targets > 2) {
            // Seven records: six cuts, six blows, the last cuts still in flight at the end.
            ASSERT_EQ(got.count(30), 1u);
            EXPECT_EQ(got.at(30).impacts.size(), c.thrownAt.size());
        } else {
            // Each cut knocks its own target once as it lands.
            std::map<int, int> landings;
            for (const auto& [f, what] : got) {
                for (const auto& k : what.knocks) {
                    if (f < frames && k.size() > 2 && k.substr(k.size() - 2) == ":1") ++landings[k[0] - '0'];
                }
            }
            for (size_t i = 0; i < c.thrownAt.size(); ++i) EXPECT_EQ(landings[static_cast<int>(i)], 1) << i;
        }
        if (c.id != 122 && c.targets <= 2) {
            // The blow falls where each cut's target stood, at its middle.
            std::vector<Impact> blows;
            std::vector<std::string> knocks;
            for (size_t i = 0; i < c.thrownAt.size(); ++i) {
                blows.push_back(at(64, finalSub(c.id), 100 + 30 * static_cast<int>(i), 75));
                knocks.push_back(std::to_string(i) + ":1");
            }
            ASSERT_EQ(got.count(30), 1u);
            skilltest::expectTrace({{30, got.at(30)}}, {{30, {blows, {9}, knocks}}});
        }
        for (const auto& t : targets) {
            if (t != crab) GameScreenState::vecPlayers.removeElement(t);
        }
    }
}

}  // namespace
