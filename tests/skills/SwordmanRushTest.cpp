/*
 * Runs the swordman's rushing skill effects against the rig's fighter and crab and checks, tick by
 * tick, where the attacker is, when it is hidden, how high the target is held and which marks and
 * sounds come out. Some tests read the finished trace from run(); others call CreateEffectSkill
 * and step update themselves to see state the trace does not give. Tests about walking first lay
 * out the static LoadMap through ground(), and TearDown empties it again. Each rush is also
 * expected to give the fighter back shown, at rest and on the ground.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ClassSkillRig.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"

namespace {

class SwordmanRushTest : public skilltest::ClassSkillRig {
protected:
    void TearDown() override {
        // The map is static and outlives the fixture, so a wall left here would still stand in the
        // next test.
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        skilltest::ClassSkillRig::TearDown();
    }
    // An open 40 x 40 map of 24-pixel cells, with a wall column at `wallCol` when given.
    static void ground(int wallCol = -1) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, 0);
        if (wallCol < 0) return;
        // Cells are stored row after row, so column 4 fills cells 4, 44, 84 and so on up to 1564.
        for (int row = 0; row < 40; ++row) LoadMap::mapType[static_cast<size_t>(wallCol + row * 40)] = 1;
    }
    // Joins stretches with both ends included, in the order given: {13, 15}, {19, 20} becomes 13,
    // 14, 15, 19, 20.
    static std::vector<int> span(std::initializer_list<std::pair<int, int>> spans) {
        std::vector<int> out;
        for (const auto& [from, to] : spans) {
            for (int t = from; t <= to; ++t) out.push_back(t);
        }
        return out;
    }
};

TEST_F(SwordmanRushTest, TheShortDashRunsNinetyPixelsTowardTheTargetWhateverItsDistance) {
    ground();
    attackerMoves = true;
    // One crab is nearer than the dash is long (40 px), the other far beyond it (240 px); both
    // cases must end at the same x.
    for (const int crabX : {100, 300}) {
        SCOPED_TRACE(crabX);
        fighter->x = 60;
        crab->x = crabX;
        auto e = effect(29);
        const auto trace = run(e);
        EXPECT_EQ(e->fRemove, 4);
        // 90 px over 4 ticks is 22 in whole pixels, so the fighter really covers 88 px and stops
        // at 148.
        EXPECT_EQ(e->vx, 22) << "4 ticks at 22 px on a level line";
        EXPECT_EQ(e->timeAddNum, 2) << "never -1: the own player's results are not handed over";
        EXPECT_EQ(ticksOf(trace, "hidden"), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(fighter->x, 60 + 88);
        // The whole tick is compared, order included, so one mark too many fails as well. The
        // first mark follows the crab's x, while the second stays at 178, 30 px ahead of where the
        // fighter stops.
        EXPECT_EQ(trace.at(4),
                  (skilltest::Tick{"26/0@" + std::to_string(crabX) + ",90", "93/0@178,60", "sound 9", "knock 2"}));
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(fighter->vx, 0);
    }
}

TEST_F(SwordmanRushTest, TheShortDashHoldsTheCastPoseUntilItsBlow) {
    ground();
    // The fighter gets a Plash of its own, since the loop below reads the pose through this
    // pointer.
    fighter->plashNow = std::make_shared<Plash>();
    auto e = effect(29);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> held;
    while (!e->isStop) {
        e->update();
        // Read after the ending update too: ticks 0 to 3 hold the pose, and tick 4, the one with
        // the blow, lets it go.
        held.push_back(fighter->plashNow->isNextf);
    }
    EXPECT_EQ(held, (std::vector<int>{Plash::NEXT_STOP, Plash::NEXT_STOP, Plash::NEXT_STOP, Plash::NEXT_STOP,
                                      Plash::NEXT_NORMAL}));
}

TEST_F(SwordmanRushTest, TheShortDashStopsTheAttackerAtAStandingTile) {
    // The wall is the cell column from x = 96: the second step would enter it.
    ground(4);
    attackerMoves = true;
    auto e = effect(29);
    const auto trace = run(e);
    // The first step goes from 60 to 82; the second would reach 104, inside the wall cell that
    // spans 96 to 119.
    EXPECT_EQ(fighter->x, 60 + 22);
    EXPECT_EQ(lastTick, 4) << "the effect runs its dash to the end";
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(SwordmanRushTest, TheRushStrikesThreeTimesFromAlternatingSidesByLevel) {
    struct Case {
        int id;
        std::string firstMark, secondMark, feet;
        bool extraBurst;
    };
    const Case cases[] = {
        {87, "16/1@100,", "16/2@", "26/0@100,90", false},
        {184, "16/-1@", "16/-2@", "26/2@100,90", false},
        {216, "16/-1@", "16/-2@", "26/3@100,90", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        fighter->y = 90;
        fighter->Dir = MainObject::DIR_RIGHT;
        crab->dy = 0;
        GameScreen::vecEffTam.removeAllElements();
        auto e = effect(c.id);
        std::vector<int> side;
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_EQ(posted().size(), 1u);
        EXPECT_EQ(posted().front()->typeEffect, 30) << "the rush opens with its line";
        // The opening line has been checked and is dropped, so that it is not taken for a mark of
        // the first tick.
        GameScreen::vecEffTam.removeAllElements();
        std::map<int, std::vector<std::string>> marks;
        std::vector<int> hidden, cuts;
        int dirAtReturn = -1;
        // The limit of 100 ticks keeps a rush that fails to stop from hanging the test.
        while (!e->isStop && e->f < 100) {
            GameScreen::vecEffTam.removeAllElements();
            // Sounds heard are wiped before each update, so heard(7) below speaks for this tick
            // alone.
            mSound::stopSoundAll();
            e->update();
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (heard(7)) cuts.push_back(e->f);
            // Taken on the three strike ticks, six apart; -1 means the fighter is left of the
            // crab, the side it came from.
            if (e->f == 20 || e->f == 26 || e->f == 32) side.push_back(fighter->x < crab->x ? -1 : 1);
            if (e->f == 38) dirAtReturn = e->Dir;
            for (const auto& end : posted()) {
                // What the ending update posts goes under -1, which keeps the last blow and the
                // feet mark apart from the numbered ticks.
                marks[e->isStop ? -1 : e->f].push_back(std::to_string(end->typeEffect) + "/" +
                                                       std::to_string(end->typeSub) + "@" + std::to_string(end->x) +
                                                       "," + std::to_string(end->y));
            }
        }
        EXPECT_EQ(cuts, (std::vector<int>{20, 26, 32}));
        EXPECT_EQ(side, (std::vector<int>{-1, 1, -1})) << "own side, far side, own side";
        EXPECT_EQ(dirAtReturn, MainObject::DIR_LEFT) << "it runs back the way it came";
        // The gaps are the strikes: the fighter shows on 20 to 22, 26 to 28 and 32 to 34, and the
        // fourth stretch covers the run back.
        EXPECT_EQ(hidden, span({{13, 19}, {23, 25}, {29, 31}, {35, 37}}));
        // An assertion, because the next lines index into the list and would read past its end if
        // marks were lacking.
        ASSERT_GE(marks[20].size(), 2u);
        // Finding the text at position 0 is a prefix test: kind and x are fixed here, the height
        // is left open.
        EXPECT_EQ(marks[20][0].rfind("10/0@100,", 0), 0u);
        EXPECT_EQ(marks[20][1].rfind(c.firstMark, 0), 0u) << marks[20][1];
        // Both sides are compared as truth values, so a third mark must be there for 216 and must
        // be absent for the two other levels.
        EXPECT_EQ(marks[20].size() == 3 && marks[20][2].rfind("136/0@", 0) == 0, c.extraBurst);
        ASSERT_GE(marks[26].size(), 2u);
        EXPECT_EQ(marks[26][1].rfind(c.secondMark, 0), 0u) << marks[26][1];
        EXPECT_EQ(marks[32].front().rfind("19/0@", 0), 0u);
        EXPECT_EQ(marks[-1], (std::vector<std::string>{"19/0@100,55", c.feet}))
            << "the last blow at the lifted chest, the feet mark";
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(fighter->dy, 0);
        EXPECT_EQ(fighter->vx, 0);
        // A goal left elsewhere would be somewhere to walk on to after the effect has ended.
        EXPECT_EQ(fighter->toX, fighter->x) << "released where it stands";
    }
}

TEST_F(SwordmanRushTest, TheRunBackHasItsVerticalSpeedReversedSoItMayNotArrive) {
    attackerMoves = true;
    auto e = effect(87);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 38) e->update();
    // Back from beside the target's middle (120, 75) to the start (60, 60).
    EXPECT_EQ(fighter->x, 120);
    // The 60 px back are spread over 5 ticks, hence 12 px each, negative toward the left.
    EXPECT_EQ(fighter->vx, -12);
    // The 15 px of height over 5 ticks give 3. Going up means a smaller y, so a speed toward the
    // goal would be -3.
    EXPECT_EQ(fighter->vy, 3) << "the displacement goes up, the speed down";
    EXPECT_EQ(fighter->toX, 60);
    int stillRunning = 0;
    while (!e->isStop) {
        e->update();
        // Tick 43 is five ticks after the turn at 38, when a run that arrived would have been
        // stopped.
        if (e->f == 43) stillRunning = fighter->vx;
        fighter->x += fighter->vx;
    }
    EXPECT_EQ(stillRunning, -12) << "held 15 px off its goal, it never counts as arrived";
    EXPECT_EQ(fighter->vx, 0) << "the end stops it";
}

TEST_F(SwordmanRushTest, TheTargetIsHeldAtEachStrikesHeight) {
    struct Case {
        int id;
        int from;
        std::vector<int> dy;
    };
    // Each list starts at its tick `from`. For 161, ticks 7 to 9 give 8, 12 and 14, the strike on
    // 10 holds 20, the one on 16 holds 30, and the one on 22 lifts to 40.
    const Case cases[] = {
        // Thrown up by 8, 4 and 2, then held at 20, 30 and 40.
        {87, 17, {8, 12, 14, 20, 20, 20, 20, 20, 20, 30, 30, 30, 30, 30, 30, 40}},
        {161, 7, {8, 12, 14, 20, 20, 20, 20, 20, 20, 30, 30, 30, 30, 30, 30, 40}},
        {282, 16, {30, 30, 30, 30, 30, 30, 40, 20, 20, 20}},
        {482, 14, {30, 30, 30, 30, 30, 30, 30, 30, 40, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        crab->dy = 0;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> dy;
        // The loop ends on the last listed tick: for 87 that is 17 + 16 - 1 = 32, the third
        // strike.
        while (!e->isStop && e->f < c.from + static_cast<int>(c.dy.size()) - 1) {
            e->update();
            // The crab's height is not cleared between ticks here, so a height that is merely kept
            // counts as held.
            if (e->f >= c.from) dy.push_back(crab->dy);
        }
        EXPECT_EQ(dy, c.dy);
        e->removeEff();
    }
}

TEST_F(SwordmanRushTest, TheOlderShortRushEndsWithItsBlowsAtTheTarget) {
    const auto trace = run(effect(161));
    EXPECT_EQ(ticksOf(trace, "sound 7"), (std::vector<int>{10, 16, 22}));
    EXPECT_EQ(ticksOf(trace, "sound 9"), (std::vector<int>{22}));
    // Each stretch ends on the tick before a cut, and there is no fourth one: this rush does not
    // run back.
    EXPECT_EQ(ticksOf(trace, "hidden"), span({{3, 9}, {13, 15}, {19, 21}}));
    EXPECT_EQ(lastTick, 24);
    // It ends facing right again, 20 px on the near side of the target.
    EXPECT_EQ(trace.at(24), (skilltest::Tick{"26/0@110,85", "26/0@100,90", "108/3@110,55"}));
}

TEST_F(SwordmanRushTest, TheTopLevelsThrowSlashParticlesThatAgeOutAtFour) {
    struct Case {
        int id;
        std::vector<int> hidden;
        std::string feet;
    };
    const Case cases[] = {
        {282, span({{13, 19}, {23, 25}, {29, 31}}), "26/4@100,90"},
        {482, span({{6, 10}, {15, 19}, {24, 28}, {33, 37}}), "26/5@100,90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The own player's use pushes a crab it ended next to.
        fighter->x = 60;
        fighter->y = 90;
        crab->x = 100;
        auto e = effect(c.id);
        const auto trace = run(e);
        EXPECT_EQ(ticksOf(trace, "hidden"), c.hidden);
        EXPECT_EQ(ticksOf(trace, "sound 7"), (std::vector<int>{10, 16, 22}));
        const auto& last = trace.at(lastTick);
        EXPECT_NE(std::find(last.begin(), last.end(), c.feet), last.end());
        // The trace does not show how many particles are alive, so the effect is played a second
        // time and counted by hand.
        auto again = effect(c.id);
        ASSERT_TRUE(again->CreateEffectSkill());
        std::vector<int> counts;
        while (!again->isStop && again->f < 27) {
            again->update();
            counts.push_back(again->VecEff.size());
        }
        // Two made on ticks 10, 16 and 22, each gone four steps later.
        for (int f = 0; f < 27; ++f) {
            // With tick 10 as a pair's first step, tick 13 is its fourth, so the count is 2 on 10,
            // 11 and 12 and back to 0 on 13.
            const bool live = (f >= 10 && f < 13) || (f >= 16 && f < 19) || (f >= 22 && f < 25);
            EXPECT_EQ(counts[static_cast<size_t>(f)], live ? 2 : 0) << "tick " << f;
        }
        again->removeEff();
    }
}

TEST_F(SwordmanRushTest, TheSeventhLevelsSwordWavesMoveAndShowFromTick31) {
    effectPicture(440, 40, 480);
    effectPicture(413, 91, 219);
    auto e = effect(482);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Both waves exist from the start; they stand still at x 60 and are not drawn until their time
    // comes.
    ASSERT_EQ(e->VecSubEff.size(), 2);
    std::vector<int> firstX, secondX, drawn;
    while (!e->isStop) {
        e->update();
        if (e->isStop) break;
        firstX.push_back(e->VecSubEff.elementAt(0)->x);
        secondX.push_back(e->VecSubEff.elementAt(1)->x);
        g.calls.clear();
        e->paint(g);
        int waves = 0;
        // The source row is checked along with the picture, so pieces of e440 taken from other
        // rows do not count as waves.
        for (const auto& call : g.calls) waves += call.image == "e440" && call.sy == 7 * 40 ? 1 : 0;
        if (waves == 2) drawn.push_back(e->f);
    }
    ASSERT_EQ(firstX.size(), 42u);
    EXPECT_EQ(firstX[30], 60);
    EXPECT_EQ(firstX[31], 75);
    // The second wave runs the other way from the same start: two steps, on ticks 31 and 32, take
    // it from 60 to 30.
    EXPECT_EQ(secondX[32], 30) << "15 px a tick, one forward and one back";
    EXPECT_EQ(drawn.front(), 31);
    EXPECT_EQ(drawn.back(), 41);
}

TEST_F(SwordmanRushTest, AnEndedRushGivesTheAttackerBack) {
    struct Case {
        int id;
        int endAt;
    };
    // Each endAt lies inside a hidden stretch of its level, such as 15 within 13 to 19 for 87 and
    // 17 within 15 to 19 for 482.
    const Case cases[] = {{29, 2}, {87, 15}, {161, 8}, {282, 15}, {482, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        crab->isRemove = false;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (e->f < c.endAt) e->update();
        ASSERT_TRUE(fighter->isTanHinh) << "struck from hiding";
        crab->isRemove = true;
        // The effect may take up to three updates to notice that its target is gone.
        for (int n = 0; n < 3 && !e->isStop; ++n) e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(fighter->dy, 0);
        EXPECT_EQ(fighter->vx, 0);
        // The crab is shared by all cases, so it is put back as a valid target.
        crab->isRemove = false;
    }
}

}  // namespace
