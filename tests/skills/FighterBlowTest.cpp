/*
 * Checks the fighter's striking skills tick by tick: a test builds an effect by its id, the rig's
 * run steps it to its end and returns what happened on each tick as text events, and ticksOf and
 * lastTick reduce that to the ticks compared here. A posted effect reads kind/sub-kind@x,y, while
 * a sound or a knock is a word and a number. Using a skill turns the fighter toward the crab, so a
 * test that wants another facing sets it after effect() and before run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"

namespace {

using skilltest::Tick;
using FighterBlowTest = skilltest::ClassSkillRig;

TEST_F(FighterBlowTest, TheFirstTwoLevelsStrikeTwiceAndDifferInTheirKnock) {
    const auto one = run(effect(21));
    EXPECT_EQ(lastTick, 8) << "ends at fRemove";
    EXPECT_EQ(ticksOf(one, "sound 2"), (std::vector<int>{0, 5}));
    EXPECT_EQ(ticksOf(one, "knock 0"), (std::vector<int>{0, 5}));
    EXPECT_TRUE(ticksOf(one, "8/").empty()) << "level 1 posts nothing on the target";
    // The fist: 28 px ahead, 2/3 up the fighter, 10 px down.
    EXPECT_EQ(one.at(0), (Tick{"25/0@88,60", "93/0@88,60", "sound 2", "knock 0"}));

    const auto two = run(effect(33));
    EXPECT_EQ(ticksOf(two, "knock 2"), (std::vector<int>{0, 5}));
    // Level 2's second blow adds 8/0 on the target and posts 25/2 where level 1 posts 25/0. The
    // fist point is unchanged: 60 + 28 = 88 across and 90 - 40 + 10 = 60 down.
    EXPECT_EQ(two.at(5), (Tick{"8/0@100,75", "25/2@88,60", "93/0@88,60", "sound 2", "knock 2"}));
}

TEST_F(FighterBlowTest, TheAgentsCopyHitsTheChestOnBothBlowsAndOnceMoreAtTheEnd) {
    auto e = effect(176);
    // Turned after the use, which faced it toward the crab.
    fighter->Dir = MainObject::DIR_LEFT;
    const auto trace = run(e);
    EXPECT_EQ(ticksOf(trace, "10/0"), (std::vector<int>{0, 5, 8}));
    // Its own fist goes the way the fighter's body faces (left), shifted by the side it aims.
    EXPECT_EQ(trace.at(0).front(), "114/0@24,55");
    // The knock has already hopped the crab by 12 when its chest is hit.
    EXPECT_EQ(trace.at(0).at(1), "10/0@100,63");
    // The hop of 12 is over by tick 8, so the closing hit is back at y 75, where the first one was
    // at 63.
    EXPECT_EQ(trace.at(8), (Tick{"10/0@100,75"}));
}

TEST_F(FighterBlowTest, TheHitPointTakesTheAttackersHalfHeightOverTheTargetsFeet) {
    // The hit height follows the attacker's hOne: 90 - 100 / 2 = 40, and not the 75 at which the
    // crab's own middle is hit.
    fighter->hOne = 100;
    const auto trace = run(effect(156));
    EXPECT_EQ(ticksOf(trace, "8/0@100,40"), (std::vector<int>{0, 5, 10, 15, 32}));
    EXPECT_EQ(ticksOf(trace, "lift"), (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(trace.at(20), (Tick{"171/0@45,40", "sound 6"})) << "the gong behind the fighter";
    EXPECT_EQ(ticksOf(trace, "sound 5"), (std::vector<int>{32}));
    EXPECT_EQ(ticksOf(trace, "54/2"), (std::vector<int>{32}));
    EXPECT_EQ(lastTick, 33);
}

TEST_F(FighterBlowTest, TheClosingBlowsOfLevelsThreeToFive) {
    struct Case {
        int id;
        std::vector<std::string> closing;
        int finalTicks;
    };
    const Case cases[] = {
        {83, {"54/0"}, 1},
        {180, {"54/7", "54/6"}, 2},
        {212, {"54/7", "54/9"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        std::vector<std::string> closing;
        for (const auto& [tick, events] : trace) {
            for (const auto& ev : events) {
                // Position 0 in rfind makes this a prefix test, so a kind such as 154 would not
                // match. The cut at @ drops the position.
                if (ev.rfind("54/", 0) == 0) closing.push_back(ev.substr(0, ev.find('@')));
            }
        }
        EXPECT_EQ(closing, c.closing);
        // ticksOf lists a tick once however many of its events match, so 2 here means sound 5 on
        // two different ticks.
        EXPECT_EQ(ticksOf(trace, "sound 5").size(), static_cast<size_t>(c.finalTicks));
        EXPECT_EQ(ticksOf(trace, "lift"), (std::vector<int>{4}));
        EXPECT_EQ(ticksOf(trace, "30/0"), (std::vector<int>{5}));
    }
}

TEST_F(FighterBlowTest, LevelsSixAndSevenOpenWithTheirGongOnDifferentTicks) {
    const auto six = run(effect(271));
    EXPECT_EQ(ticksOf(six, "171/0"), (std::vector<int>{1}));
    EXPECT_EQ(ticksOf(six, "119/3"), (std::vector<int>{10}));
    const auto seven = run(effect(471));
    EXPECT_EQ(ticksOf(seven, "171/1"), (std::vector<int>{0}));
    EXPECT_EQ(ticksOf(seven, "182/3"), (std::vector<int>{10}));
    EXPECT_EQ(ticksOf(seven, "54/6"), (std::vector<int>{14}));
}

TEST_F(FighterBlowTest, TheHigherLevelsFaceTheWayTheFighterLooksNotTheWayToTheTarget) {
    auto e = effect(180);
    // Turned after the use, which faced it toward the crab.
    fighter->type_left_right = 0;
    // The points are mirrored around the fighter at 60: the fist at 60 - 28 = 32 instead of 88,
    // the gong at 60 + 15 = 75 instead of 45.
    const auto trace = run(e);
    // The crab is on the right, but the fist lands on the left.
    EXPECT_EQ(ticksOf(trace, "25/2@32,60"), (std::vector<int>{4, 13, 17}));
    EXPECT_EQ(ticksOf(trace, "30/0@75,60"), (std::vector<int>{5})) << "the gong line behind it, on the right";
}

TEST_F(FighterBlowTest, DustOutlivesTheBlowsUntilItsLastMoteAndIsDrawnFromItsSheet) {
    effectPicture(61, 24, 120);
    auto e = effect(271);
    ASSERT_TRUE(e->CreateEffectSkill());
    int drawnAt = -1;
    // The bound of 100 ticks lets an effect that never stops fail at the isStop check below
    // instead of hanging the test.
    while (!e->isStop && e->f < 100) {
        e->update();
        // Painted once, on the first tick that has motes; the later ticks check ages alone.
        if (e->VecSubEff.size() > 0 && drawnAt < 0) {
            g.calls.clear();
            e->paint(g);
            ASSERT_EQ(g.calls.size(), static_cast<size_t>(e->VecSubEff.size()));
            EXPECT_EQ(g.calls.front().image, "e61");
            drawnAt = e->f;
        }
        if (e->f >= 0) {
            for (const auto& p : e->VecSubEff) EXPECT_LT(p->f, p->fRe) << "a mote never outlives its age";
        }
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_GE(drawnAt, 0);

    // The last mote is made at tick 12 and lives at most 13 ticks, so level 6 ends between 15 and 25.
    auto again = effect(271);
    run(again);
    EXPECT_GT(lastTick, 15);
    EXPECT_LE(lastTick, 25);

    // The flag is static and would take the dust away from the checks above, so it is set after
    // them.
    MotherCanvas::lowGraphic = true;
    auto plain = effect(271);
    run(plain);
    EXPECT_EQ(lastTick, 15) << "no dust in low graphics: it ends at fRemove";
}

}  // namespace
