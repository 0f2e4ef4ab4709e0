/*
 * Steps the swordman's skill effects one tick at a time against the rig's fighter and crab, and
 * compares what each tick draws, posts, plays and moves with fixed tick lists. A test either hands
 * a new effect to run() and reads the returned trace, or calls CreateEffectSkill once and then
 * update, looking at the fighter, the crab or the recorded paint calls in between. The first
 * update is tick 0. Cases within one test share the fighter and the crab, so several tests set
 * position and facing again for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "effects/ImpactIds.h"

namespace {

class SwordmanDrawTest : public skilltest::ClassSkillRig {
protected:
    // The rig has to be set up first; the pictures are then given by number and size, and
    // drawnTicks looks them up by name, e165 for picture 165.
    void SetUp() override {
        skilltest::ClassSkillRig::SetUp();
        effectPicture(8, 40, 141);
        effectPicture(165, 27, 200);
        effectPicture(167, 78, 44);
        effectPicture(166, 50, 180);
        effectPicture(280, 150, 148);
        effectPicture(421, 150, 148);
        effectPicture(409, 40, 160);
        effectPicture(440, 40, 480);
        effectPicture(442, 60, 280);
        effectPicture(445, 44, 396);
        effectPicture(16, 55, 165);
        effectPicture(17, 55, 165);
        effectPicture(88, 32, 210);
    }
    // The ticks on which picture `name` was drawn, each with the first call's source x.
    std::map<int, int> drawnTicks(int id, const std::string& name, bool turnLeft = false) {
        std::map<int, int> out;
        auto e = effect(id);
        if (turnLeft) fighter->type_left_right = 0;
        EXPECT_TRUE(e->CreateEffectSkill());
        // Paint follows each update that leaves the effect alive, so the tick on which it stops
        // has no entry in the map.
        while (!e->isStop) {
            e->update();
            if (e->isStop) break;
            // The canvas keeps its calls until cleared; without this a picture drawn on an earlier
            // tick would count again on this one.
            g.calls.clear();
            e->paint(g);
            for (const auto& c : g.calls) {
                if (c.image == name) {
                    // The search ends at the first match, so a picture drawn several times in one
                    // tick still gives one entry, with the source x of its first piece.
                    out.emplace(e->f, c.sx);
                    break;
                }
            }
        }
        return out;
    }
    // A map iterates in ascending key order, so the result can be compared directly with what
    // range() builds.
    static std::vector<int> keys(const std::map<int, int>& m) {
        std::vector<int> out;
        for (const auto& [k, v] : m) out.push_back(k);
        return out;
    }
    // Both ends count: range(13, 29) holds 17 ticks. A start past the end gives an empty list.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int t = from; t <= to; ++t) out.push_back(t);
        return out;
    }
};

TEST_F(SwordmanDrawTest, TheFirstLevelsShowTheirBladeLate) {
    EXPECT_EQ(keys(drawnTicks(121, "e165")), range(13, 29));
    EXPECT_EQ(keys(drawnTicks(122, "e165")), range(16, 35));
}

TEST_F(SwordmanDrawTest, TheLungingLevelsHideTheBladeWhileTheAttackerIsAway) {
    struct Case {
        int id;
        const char* blade;
        int firstSourceX;
        int lastTickBeforeAway;
        int sourceXAt4;
    };
    // A blade frame lasts two ticks. Levels 5 and 6 play their six-frame grid two frames on,
    // so its last two frames (ticks 8 to 11) fall past the grid and show nothing.
    const Case cases[] = {{123, "e165", 0, 11, 0},
                          {185, "e280", 0, 11, 50},
                          {217, "e280", 50, 7, 100},
                          {283, "e421", 50, 7, 100},
                          {483, "e440", 0, 11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The blade shows in two stretches with the lunge between them; for 217 these are ticks 0
        // to 7 and 26 to 29.
        std::vector<int> bladeTicks = range(0, c.lastTickBeforeAway);
        for (const int t : range(26, 29)) bladeTicks.push_back(t);
        const auto blade = drawnTicks(c.id, c.blade);
        EXPECT_EQ(keys(blade), bladeTicks);
        // For e280 and e421 the frames run down columns of two, 50 px wide. Level 217 starts at
        // frame 2, so tick 0 reads column 1 (x 50) and tick 4 reads frame 4 in column 2 (x 100).
        // Level 185 starts at frame 0 and reaches x 50 on tick 4.
        EXPECT_EQ(blade.at(0), c.firstSourceX);
        EXPECT_EQ(blade.at(4), c.sourceXAt4) << "the third frame, counted through the whole grid";
        // Picture 8 shows for the three ticks before 12 and for three around the blade's return on
        // 26, alike for all five levels.
        EXPECT_EQ(keys(drawnTicks(c.id, "e8")), (std::vector<int>{9, 10, 11, 24, 25, 26}));
    }
}

TEST_F(SwordmanDrawTest, TheBladeBandStartsByFacing) {
    struct Case {
        int id;
        bool left;
        int x1000;
    };
    const Case cases[] = {{122, true, 60 + 15},  {122, false, 60 - 63}, {123, true, 60 - 5},
                          {123, false, 60 - 73}, {483, true, 60 - 5},   {483, false, 60 - 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.left ? " left" : " right"));
        auto e = effect(c.id);
        if (c.left) {
            // The effect was made while the fighter still faced right, so its own Dir is set as
            // well as the fighter's type_left_right, both before CreateEffectSkill fixes the
            // starting positions.
            e->Dir = MainObject::DIR_LEFT;
            fighter->type_left_right = 0;
        }
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->x1000, c.x1000);
        EXPECT_EQ(e->y1000, 90 - 22);
        EXPECT_EQ(e->x, 60 + (c.left ? -15 : 15)) << "the blade stands ahead";
        e->removeEff();
        // Left and right cases take turns on one fighter, so a left one must not pass its value on
        // to the next.
        fighter->type_left_right = 2;
    }
}

TEST_F(SwordmanDrawTest, TheLungeComesBackTurnedAndEndsWithTheFinalBlowOnEveryMark) {
    struct Case {
        int id;
        std::string slash;
        std::string finalBlow;
        int blows;
    };
    const Case cases[] = {
        {123, "", "64/0@100,75", 1},
        {185, "", "64/1@100,75", 1},
        {217, "137/0@92,100", "64/0@100,75", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        // A run leaves the fighter turned left, so without this the second case would start facing
        // away from the crab.
        fighter->Dir = MainObject::DIR_RIGHT;
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, "hidden"), range(12, 25));
        if (!c.slash.empty()) {
            const auto& at10 = trace.at(10);
            EXPECT_NE(std::find(at10.begin(), at10.end(), c.slash), at10.end());
        }
        // The bare prefix matches a slash of any sub-kind at any position, so this also shows that
        // 123 and 185 post none and that 217 posts none on another tick.
        EXPECT_EQ(ticksOf(trace, "137/"), c.slash.empty() ? std::vector<int>{} : std::vector<int>{10});
        EXPECT_EQ(ticksOf(trace, "108/1"), (std::vector<int>{20}));
        const auto& last = trace.at(30);
        // The crab stands on y 90 and is 30 px tall, which puts its middle at 75.
        EXPECT_EQ(std::count(last.begin(), last.end(), c.finalBlow), c.blows) << "one record, one mark";
        EXPECT_EQ(std::count(last.begin(), last.end(), "sound 9"), 1);
        EXPECT_EQ(fighter->x, 60) << "back where it stood";
        EXPECT_EQ(fighter->Dir, MainObject::DIR_LEFT);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(SwordmanDrawTest, TheCuttingLevelsEndWithOneBlowWhereTheCutTargetStood) {
    struct Case {
        int id;
        std::string slash, finalBlow;
    };
    const Case cases[] = {{283, "137/1@92,100", "64/2@"}, {483, "137/2@92,100", "64/3@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        // The blow is expected at x 100, so the crab must start there whatever the previous case
        // did to it.
        crab->x = 100;
        const auto trace = run(effect(c.id));
        const auto& at10 = trace.at(10);
        EXPECT_NE(std::find(at10.begin(), at10.end(), c.slash), at10.end());
        EXPECT_TRUE(ticksOf(trace, "24/").empty()) << "the cutting levels mark nothing";
        const auto& last = trace.at(30);
        // One record, one cut: its blow at the crab's middle over the spot where it stood.
        const auto blows =
            std::count_if(last.begin(), last.end(), [&](const std::string& k) { return k.rfind(c.finalBlow, 0) == 0; });
        // The prefix counts blows at any position and the next check counts those at the crab;
        // with both at one, no blow falls elsewhere.
        EXPECT_EQ(blows, 1);
        EXPECT_EQ(std::count(last.begin(), last.end(), c.finalBlow + "100,75"), 1);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(SwordmanDrawTest, TheFirstLevelsMarkEveryTargetAndTheSecondThrowsCutsInTurn) {
    const auto one = run(effect(121));
    EXPECT_EQ(ticksOf(one, "sound 10"), (std::vector<int>{13, 20}));
    EXPECT_EQ(ticksOf(one, "24/0@100,75"), (std::vector<int>{15}));
    // Impact 11 and the knock fall on the same tick, eight ticks after the mark of tick 15.
    EXPECT_EQ(ticksOf(one, "11/"), (std::vector<int>{23}));
    EXPECT_EQ(ticksOf(one, "knock 0"), (std::vector<int>{23}));
    EXPECT_EQ(lastTick, 30);

    auto e = effect(122);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> thrown, knocked;
    int before = 0;
    while (!e->isStop) {
        // Set to 0 before each update, so that 16 afterwards means a knock on this very tick and
        // not a height left from an earlier one.
        crab->dy = 0;
        e->update();
        if (e->isStop) break;
        // A throw shows as growth of VecEff over the previous tick, so the remembered size has to
        // follow on every tick, also when a cut has gone.
        if (e->VecEff.size() > before) thrown.push_back(e->f);
        before = e->VecEff.size();
        if (crab->dy == 16) knocked.push_back(e->f);
    }
    // From tick 21, one for each record; 25 px away, it lands on its second step.
    EXPECT_EQ(thrown, (std::vector<int>{21}));
    EXPECT_EQ(knocked, (std::vector<int>{22}));
}

TEST_F(SwordmanDrawTest, TheAimedMarksCarryNoFacingAndNoOwner) {
    // The own player faces right, toward the crab; its marks still go out unturned and
    // unowned, as any impact that follows an object.
    for (const int id : {121, 122, 123}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<std::shared_ptr<Effect_End>> marks;
        while (!e->isStop && e->f < 20) {
            // Emptied before each update, or a mark posted once would be collected again on every
            // later tick.
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            for (const auto& end : posted()) {
                if (end->typeEffect == effectids::END_FOCUS_TOUCH) marks.push_back(end);
            }
        }
        ASSERT_EQ(marks.size(), 1u);
        // The fighter faces right, so a left value here shows that its facing was not passed on.
        EXPECT_EQ(marks[0]->dir, MainObject::DIR_LEFT);
        // The fighter is still alive, so an expired pointer means that no owner was set.
        EXPECT_TRUE(marks[0]->objEff.expired());
    }
}

TEST_F(SwordmanDrawTest, ALungeCutShortShowsTheAttackerAgain) {
    auto e = effect(185);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 16) e->update();
    // Tick 16 lies inside the hidden stretch of 12 to 25; without this the final check would pass
    // on a fighter that had not been hidden at all.
    ASSERT_TRUE(fighter->isTanHinh);
    fighter->Action = MainObject::AC_DIE;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(SwordmanDrawTest, TheSixthLevelsCutsKeepTheTargetBouncing) {
    auto e = effect(283);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> heights;
    while (e->f < 22) {
        // Cleared each tick, so every recorded height was set by that tick's update. The first
        // update is tick 0, which makes the index into heights the tick itself.
        crab->dy = 0;
        e->update();
        heights.push_back(crab->dy);
    }
    // The cut of tick 12, thrown from 23 px away as the blade dashes, lands at once (knock
    // 1); the target bounces from tick 13 until the end.
    EXPECT_EQ(heights[12], 16);
    for (int f = 13; f <= 22; ++f) {
        // The bounce is checked as a range, from 20 up to but not including 30, with no fixed
        // height per tick.
        EXPECT_GE(heights[static_cast<size_t>(f)], 20) << f;
        EXPECT_LT(heights[static_cast<size_t>(f)], 30) << f;
    }
    e->removeEff();
}

TEST_F(SwordmanDrawTest, TheSeaSkillsThrowTheirWaves) {
    struct Case {
        int id;
        std::string wave;
        std::vector<int> waves, arcs;
        int last;
    };
    const Case cases[] = {
        {42, "27/0", {12}, {11}, 15},
        {43, "27/1", {5, 17}, {4, 16}, 20},
        {19, "27/2", {6, 12}, {5, 11}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, c.wave + "@78,"), c.waves);
        // Each arc leads its wave by one tick and brings sound 12 with it: for 43 the arcs come on
        // 4 and 16, the waves on 5 and 17.
        EXPECT_EQ(ticksOf(trace, "16/1@80,"), c.arcs);
        EXPECT_EQ(ticksOf(trace, "sound 12"), c.arcs);
        EXPECT_EQ(lastTick, c.last);
        // Reading the front also fixes the order: the closing impact comes ahead of anything else
        // recorded on the last tick.
        EXPECT_EQ(trace.at(c.last).front(), "1/0@100,75") << "the closing impact at the aim";
    }
}

TEST_F(SwordmanDrawTest, TheThirdSeaSkillLeapsAndLands) {
    auto e = effect(19);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> dy;
    std::vector<std::string> arcs;
    while (!e->isStop) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        if (e->f >= 1 && e->f <= 17) dy.push_back(fighter->dy);
        for (const auto& end : posted()) {
            if (end->typeEffect == 16) arcs.push_back(std::to_string(end->x) + "," + std::to_string(end->y));
        }
    }
    // Steps of 14 px reach 56 on tick 4, the height holds through tick 13, and four steps down
    // bring it to 0 on tick 17, before the effect ends on 20.
    EXPECT_EQ(dy, (std::vector<int>{14, 28, 42, 56, 56, 56, 56, 56, 56, 56, 56, 56, 56, 42, 28, 14, 0}));
    // The arcs ride on the leap: 56 px up.
    EXPECT_EQ(arcs, (std::vector<std::string>{"60,-6", "80,-6", "60,-6", "80,-6"}));
    EXPECT_EQ(fighter->dy, 0);
}

TEST_F(SwordmanDrawTest, TheLeapGivesTheHeightBackWhenItsAttackerGoes) {
    auto e = effect(19);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 6) e->update();
    ASSERT_EQ(fighter->dy, 56);
    fighter->Action = MainObject::AC_DIE;
    e->update();
    EXPECT_TRUE(e->isStop);
    // The height goes back to 0 in the same update that stops the effect, as no later step of the
    // leap will lower it.
    EXPECT_EQ(fighter->dy, 0);
}

}  // namespace
