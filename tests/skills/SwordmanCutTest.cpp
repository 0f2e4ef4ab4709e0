/*
 * Checks the sword skills by level: cut timing, sweeps, launches with their tornadoes, dashes and
 * travelling waves. Timing and positions are mostly read from the event trace of run(), while
 * anything the trace does not carry, such as direction, speed, lift or hidden state, is read from
 * the live effect, fighter and crab between updates. The fighter stands at x 60 at the start,
 * which is where the distances in the expected numbers come from. Several cases share one fighter
 * and crab within a test, so each has to set or restore the positions it depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "net/Cmd_Message.h"

namespace {

using SwordmanCutTest = skilltest::ClassSkillRig;

// Cuts fall every fifth tick. Id 38 ends on tick 12, before the cut due at 15, while id 15 lasts
// exactly until that tick and so gets the third one in.
TEST_F(SwordmanCutTest, TheFirstLevelEndsBeforeTheThirdCutAndTheSecondMakesIt) {
    const auto one = run(effect(38));
    EXPECT_EQ(ticksOf(one, "sound 7"), (std::vector<int>{5, 10}));
    // Has to be read before the next run(), after which lastTick belongs to the other effect.
    EXPECT_EQ(lastTick, 12);
    const auto two = run(effect(15));
    EXPECT_EQ(ticksOf(two, "sound 7"), (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(ticksOf(two, "19/0"), (std::vector<int>{15})) << "the third cut is the heavy one";
    EXPECT_EQ(lastTick, 15);
}

TEST_F(SwordmanCutTest, TheFirstSweepLevelCutsTwiceAndSweepsTheFeetBothWays) {
    const auto trace = run(effect(41));
    EXPECT_EQ(ticksOf(trace, "sound 7"), (std::vector<int>{1, 4}));
    // Using front() also fixes the order: the cut must be the first event of its tick. The
    // comparisons for ticks 2 and 5 are stricter still, as they allow the foot sweep and nothing
    // else.
    EXPECT_EQ(trace.at(1).front(), "16/0@60,60");
    EXPECT_EQ(trace.at(4).front(), "16/1@70,60");
    EXPECT_EQ(trace.at(2), (skilltest::Tick{"26/1@100,90"}));
    EXPECT_EQ(trace.at(5), (skilltest::Tick{"26/1@100,90"}));
    EXPECT_EQ(lastTick, 6);
    // The trace text gives type, frame and position but no direction, so the effect is played a
    // second time to read dir from the posted ends.
    std::vector<int> sweepDirs;
    auto e = effect(41);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (!e->isStop) {
        // Emptied before each update, otherwise an end still in the list would be counted again on
        // later ticks.
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        for (const auto& end : posted()) {
            if (end->typeEffect == 26) sweepDirs.push_back(end->dir);
        }
    }
    EXPECT_EQ(sweepDirs, (std::vector<int>{MainObject::DIR_LEFT, MainObject::DIR_RIGHT}));
}

TEST_F(SwordmanCutTest, TheLaunchCutsByLevel) {
    struct Case {
        int id;
        std::string mark;
        std::string absent;
    };
    // The trailing slash in the absent marks covers every frame of that type, so a level must not
    // mix in the other level's cut at all.
    const Case cases[] = {{86, "16/1", "135/"}, {183, "16/-1", "135/"}, {215, "135/0", "16/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, c.mark), (std::vector<int>{8, 12}));
        EXPECT_TRUE(ticksOf(trace, c.absent).empty());
        EXPECT_EQ(ticksOf(trace, "10/0"), (std::vector<int>{8, 12}));
    }
}

TEST_F(SwordmanCutTest, InTheAirHoldTheFighterHangsAtTheTargetsHeightAndFollowsIt) {
    auto e = effect(86);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> lift;
    for (int i = 0; i < 8; ++i) {
        e->update();
        lift.push_back(crab->dy);
    }
    // Launched by 12, 10, 8, 6, 4, 2, then held at 45.
    EXPECT_EQ(lift, (std::vector<int>{0, 12, 22, 30, 36, 40, 42, 45}));
    // The fighter hangs 5 px lower than the target, which is held at 45.
    EXPECT_EQ(fighter->dy, 40);
    // Moves the ground position y and not the lift dy, to show that the fighter copies the
    // target's place during the hold and not just its height in the air.
    crab->y = 70;
    e->update();
    EXPECT_EQ(fighter->y, 70) << "a target knocked away drags the fighter along";
    crab->isRemove = true;
    e->update();
    EXPECT_TRUE(e->isStop) << "the launch ends once its target is gone";
    // An early end must still undo the hold, or the fighter would stay in the air with leftover
    // speed.
    EXPECT_EQ(fighter->dy, 0);
    EXPECT_EQ(fighter->vx, 0);
}

TEST_F(SwordmanCutTest, TornadoesStayOnTheTargetsFeetForTheirLevelsTime) {
    crab->x = 160;
    struct Case {
        int id;
        int stay;
        bool rises;
    };
    for (const Case c : {Case{86, 6, false}, Case{183, 8, true}, Case{215, 8, true}}) {
        SCOPED_TRACE(c.id);
        // Every level starts from the same ground height, whatever the launch before it did to the
        // crab.
        crab->y = 90;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Long enough for the tornado to be gone first.
        e->fRemove = 60;
        for (int i = 0; i < 2; ++i) e->update();
        ASSERT_EQ(e->VecEff.size(), 1);
        const auto tornado = e->VecEff.elementAt(0);
        const int travel = tornado->fRe;
        // The flight covers 100 px, from x 60 to 160, at 12 px a step; integer division gives 8.
        EXPECT_EQ(travel, 100 / 12);
        int steps = 0;
        int arrivedY = 0;
        while (e->VecEff.size() > 0 && !e->isStop && steps < 60) {
            e->update();
            ++steps;
            // One step after the counted flight the tornado must stand exactly on the target's x,
            // making up the 4 px that 8 steps of 12 leave over. Its height here is the base for
            // the rise check.
            if (tornado->f == travel + 1) {
                EXPECT_EQ(tornado->x, crab->x);
                arrivedY = tornado->y;
            }
        }
        EXPECT_EQ(steps, travel + c.stay) << "made on tick 1, it lives this many more steps";
        // Screen y grows downwards, so a smaller final y means the tornado climbed during its
        // stay.
        EXPECT_EQ(tornado->y < arrivedY, c.rises);
        // With fRemove raised to 60 the effect is still running when its tornado has gone, so it
        // is ended by hand before the next case uses the same fighter and crab.
        e->removeEff();
    }
}

TEST_F(SwordmanCutTest, TheSwordDashStopsShortOfItsTarget) {
    struct Case {
        int distance, ticks, speed;
    };
    // Ticks times speed comes to 25 px less than the distance: 5 ticks at 35 cover 175 of 200, and
    // 1 tick at 5 covers 5 of 30. At 20 px the fighter is already nearer than that, so the speed
    // is 0, yet the dash still takes its one tick.
    for (const Case c : {Case{30, 1, 5}, Case{200, 5, 35}, Case{20, 1, 0}}) {
        SCOPED_TRACE(c.distance);
        crab->x = fighter->x + c.distance;
        auto e = effect(154);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->fRemove, c.ticks);
        EXPECT_EQ(e->vx, c.speed);
        e->update();
        if (c.ticks > 0) {
            EXPECT_TRUE(fighter->isTanHinh) << "the fighter travels inside the dash";
            EXPECT_EQ(fighter->vx, c.speed);
        }
        while (!e->isStop) e->update();
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(fighter->Action, MainObject::AC_STAND);
    }
}

TEST_F(SwordmanCutTest, TheVanishingDashPutsTheOwnPlayerBeforeTheTargetAndReportsIt) {
    crab->x = 200;
    auto e = effect(155);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Hiding happens on creation, before any update has run.
    EXPECT_TRUE(fighter->isTanHinh);
    while (!e->isStop) e->update();
    EXPECT_EQ(fighter->x, 200 - 30);
    EXPECT_GT(sentOf(Cmd_Message::OBJ_MOVE), 0);
    EXPECT_FALSE(fighter->isTanHinh);
    const auto ends = posted();
    // Needed before the indexing below, because size() - 2 is unsigned and would wrap round with
    // fewer than two ends.
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends[ends.size() - 2]->typeEffect, 9);
    EXPECT_EQ(ends.back()->typeEffect, 86);
}

TEST_F(SwordmanCutTest, TheSwordWavesSetOffFourTicksApart) {
    effectPicture(417, 40, 72);
    effectPicture(441, 40, 168);
    struct Case {
        int id;
        const char* wave;
        std::vector<int> firstDrawn;
    };
    // Both skills move their second wave from tick 13, but they differ in when it is seen: 281
    // draws it only once it moves, while 481 already draws it standing still from tick 9.
    for (const Case& c : {Case{281, "e417", {9, 13}}, Case{481, "e441", {9, 9}}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_EQ(e->VecSubEff.size(), 2);
        EXPECT_EQ(e->VecSubEff.elementAt(0)->vx, 30) << "30 px a tick across";
        EXPECT_EQ(e->VecSubEff.elementAt(0)->vy, 1);
        std::vector<int> setOff = {-1, -1};
        // Taken before the first update, so that the first change of x marks the tick a wave sets
        // off.
        std::vector<int> lastX = {e->VecSubEff.elementAt(0)->x, e->VecSubEff.elementAt(1)->x};
        int drawnOnce = -1, drawnTwice = -1;
        while (!e->isStop && e->f < 20) {
            e->update();
            if (e->isStop) break;
            for (int i = 0; i < 2; ++i) {
                const int wx = e->VecSubEff.elementAt(i)->x;
                if (wx != lastX[static_cast<size_t>(i)] && setOff[static_cast<size_t>(i)] < 0) {
                    setOff[static_cast<size_t>(i)] = e->f;
                }
                lastX[static_cast<size_t>(i)] = wx;
            }
            // Drops the calls of the previous frame, so the count below is the number of waves
            // drawn in this tick alone.
            g.calls.clear();
            e->paint(g);
            int waves = 0;
            for (const auto& call : g.calls) waves += call.image == c.wave ? 1 : 0;
            if (waves >= 1 && drawnOnce < 0) drawnOnce = e->f;
            if (waves >= 2 && drawnTwice < 0) drawnTwice = e->f;
        }
        EXPECT_EQ(setOff, (std::vector<int>{9, 13}));
        EXPECT_EQ((std::vector<int>{drawnOnce, drawnTwice}), c.firstDrawn);
    }
}

}  // namespace
