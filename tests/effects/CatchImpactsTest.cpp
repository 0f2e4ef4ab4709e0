/*
 * Plays the effects of catching a monster, from the server's message to the last effect that
 * follows. A test delivers the message, takes the Effect_End it posts, ticks that to its end and
 * reads what it posted in turn. All posts land in the one list GameScreen::vecEffTam, so the list
 * is emptied before each stage whose posts are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StrikeRig.h"
#include "effects/Effect_End.h"
#include "net/Cmd_Message.h"
#include "ui/text/T.h"
#include "world/ActorTestSupport.h"
#include "world/Player.h"

namespace {

using actortest::Body;
using actortest::deliver;
using effecttest::StrikeRig;

// Sets the scene for the tests: the thrower has id 4 and stands at (60, 60), the monster has id 5
// and stands to its right at (150, 70). Tests move the monster to change the length and direction
// of the throw.
class CatchImpactsTest : public StrikeRig {
protected:
    void SetUp() override {
        StrikeRig::SetUp();
        catcher = placed(4, MainObject::CAT_PLAYER, 60, 60);
        catcher->hOne = 40;
        critter = placed(5, MainObject::CAT_MONSTER, 150, 70);
        critter->hOne = 30;
    }
    // The throw the server announces for catch id `code`, caught (type 12) or escaped (13).
    std::shared_ptr<Effect_End> thrown(int type, int code) {
        GameScreen::vecEffTam.removeAllElements();
        // The shorts 4 and 5 are the ids of the thrower and the monster placed in SetUp, so both
        // must exist before this is delivered.
        deliver(Cmd_Message::EFF_OBJ, Body().b(type).s(4).b(0).s(0).s(5).b(1).s(code));
        const auto all = posted();
        // No effect, or more than one, gives null, which the callers' ASSERT_TRUE turns into a
        // stop before the pointer is used.
        return all.size() == 1 ? all[0] : nullptr;
    }
    std::shared_ptr<MainObject> catcher, critter;
};

TEST_F(CatchImpactsTest, EveryCatchCodeThrowsItsBallAndEndsInItsOutcome) {
    // What follows the throw: the catch, the escape (and the escape's burst), or the cry.
    enum Outcome { CATCH, ESCAPE, CRY };
    struct Case {
        int type, code, sub;
        Outcome outcome;
        // The typeEffect posted when the escape effect ends; 0 in the rows that do not escape,
        // where it is not read.
        int burst;
    };
    // An escape adds ten to the sub type of the same code: 182 gives 2 when caught and 12 when
    // escaped. Code 611 is the exception, with 24 and an escape for both types. Codes without an
    // entry of their own, such as 999, -3 and 12345, play as 180 does: 0 or 10.
    const Case cases[] = {
        {12, 180, 0, CATCH, 0},    {12, 181, 1, CATCH, 0},    {12, 182, 2, CATCH, 0},      {12, 193, 3, CATCH, 0},
        {12, 233, 4, CRY, 0},      {12, 234, 5, CRY, 0},      {12, 235, 6, CRY, 0},        {12, 577, 7, CATCH, 0},
        {12, 611, 24, ESCAPE, 4},  {12, 999, 0, CATCH, 0},    {12, -3, 0, CATCH, 0},       {13, 180, 10, ESCAPE, 92},
        {13, 182, 12, ESCAPE, 92}, {13, 193, 13, ESCAPE, 92}, {13, 233, 14, CRY, 0},       {13, 235, 16, CRY, 0},
        {13, 577, 17, ESCAPE, 92}, {13, 611, 24, ESCAPE, 4},  {13, 12345, 10, ESCAPE, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code);
        // The monster is shared by all rows, so a cry left from an earlier row would otherwise
        // satisfy the check of a later one.
        critter->strChatPopup.clear();
        const auto cage = thrown(c.type, c.code);
        ASSERT_TRUE(cage);
        EXPECT_EQ(cage->typeEffect, 127);
        EXPECT_EQ(cage->typeSub, c.sub);
        EXPECT_EQ(catcher->Dir, 2) << "the thrower turns to the monster";
        // Takes the throw itself off the list, so that what is read after its end is only what the
        // end posted.
        GameScreen::vecEffTam.removeAllElements();
        runToEnd(*cage);
        const auto after = posted();
        if (c.outcome == CRY) {
            EXPECT_TRUE(after.empty());
            EXPECT_EQ(critter->strChatPopup, c.type == 13 ? T::gru : T::gaugau);
            // A cry posts no further effect, so there is no next one to look at.
            continue;
        }
        ASSERT_EQ(after.size(), 1u);
        const auto next = after[0];
        EXPECT_EQ(next->typeEffect, c.outcome == CATCH ? 126 : 128);
        EXPECT_EQ(next->typeSub, c.sub);
        EXPECT_EQ(next->objEff.lock(), critter) << "the monster owns what follows";
        if (c.outcome == ESCAPE) {
            GameScreen::vecEffTam.removeAllElements();
            const int ticks = runToEnd(*next);
            EXPECT_GE(ticks, 10);
            EXPECT_LE(ticks, 15);
            ASSERT_EQ(posted().size(), 1u);
            EXPECT_EQ(posted()[0]->typeEffect, c.burst);
        }
    }
}

TEST_F(CatchImpactsTest, TheThrowFliesItsStepCountOnAnArcOfAsManyLifts) {
    struct Case {
        int monsterX, monsterY;
        int life;
    };
    // From 10 pixels to the monster's side of the thrower, (70, 46) or (50, 46), toward
    // (monster x, monster y - 16) at 8 pixels a step; at least one step.
    const Case cases[] = {{150, 70, 10}, {230, 70, 20}, {70, 56, 1}, {-10, 70, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterX);
        critter->x = c.monsterX;
        critter->y = c.monsterY;
        const auto cage = thrown(12, 180);
        ASSERT_TRUE(cage);
        EXPECT_EQ(cage->fRemove, c.life);
        ASSERT_EQ(cage->mframe.size(), static_cast<size_t>(c.life));
        EXPECT_EQ(cage->mframe[0], 3);
        const auto peak = std::max_element(cage->mframe.begin(), cage->mframe.end());
        // The first highest entry counts, and the half is an integer division: index 5 of 10, 3 of
        // 7, and 0 when there is a single step.
        EXPECT_EQ(peak - cage->mframe.begin(), c.life / 2) << "highest half way";
        EXPECT_GE(*std::min_element(cage->mframe.begin(), cage->mframe.end()), 0);
        EXPECT_EQ(runToEnd(*cage), c.life);
    }
}

TEST_F(CatchImpactsTest, BallsOfTheCryingKindsBlinkOpenInFlightTheOthersStayShut) {
    // Sixteen frames of 14 pixels stacked in one column, two for each of the kinds 0 to 7, so sy /
    // 14 below is the frame number.
    effectPicture(302, 14, 14 * 16);
    for (const int code : {180, 233, 235, 577}) {
        SCOPED_TRACE(code);
        // The longer flight of 20 steps leaves time for both frames of a blinking ball to show.
        critter->x = 230;
        const auto cage = thrown(12, code);
        ASSERT_TRUE(cage);
        const int k = cage->typeSub % 10;
        std::set<int> frames;
        while (!cage->isStop) {
            cage->update();
            g.clear();
            cage->paint(g);
            if (!g.calls.empty()) frames.insert(g.calls[0].sy / 14);
        }
        const bool blinks = k >= 4 && k <= 6;
        // Code 233 has kind 4 and shows frames 8 and 9; code 577 has kind 7 and shows only frame
        // 14.
        const std::set<int> expected = blinks ? std::set<int>{2 * k, 2 * k + 1} : std::set<int>{2 * k};
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(CatchImpactsTest, TheCatchRisesStopsOpensTakesTheMonsterAndShuts) {
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        // The tick at which the cage stops varies with the random numbers, so a range of seeds is
        // played; the total of 40 ticks must hold for every one.
        CRes::r.r.seed(static_cast<unsigned>(seed));
        critter->isDie = false;
        GameScreen::vecEffTam.removeAllElements();
        const auto cage = std::make_shared<Effect_End>(126, 3, 150, 40, 0, critter);
        int stoppedAt = -1, takenAt = -1, shutAt = -1;
        int ticks = 0;
        while (!cage->isStop && ticks < 100) {
            // The stage is read before the update, so each change of step is dated to the tick
            // that made it.
            const int stage = cage->step;
            cage->update();
            ++ticks;
            if (stage == 0 && cage->step == 1) stoppedAt = ticks;
            if (stage == 1 && cage->step == 2) takenAt = ticks;
            if (stage == 2 && cage->step == 3) shutAt = ticks;
        }
        EXPECT_EQ(ticks, 40);
        EXPECT_GE(stoppedAt, 12);
        EXPECT_LE(stoppedAt, 14);
        EXPECT_EQ(takenAt, stoppedAt + 8) << "open for eight ticks";
        EXPECT_GT(shutAt, takenAt);
        EXPECT_TRUE(critter->isDie) << "taken into the net cage";
        std::vector<int> kinds;
        for (const auto& e : posted()) kinds.push_back(e->typeEffect);
        // The list was emptied before the run only, so this is everything posted during it, in
        // order.
        EXPECT_EQ(kinds, (std::vector<int>{85, 108, 108}));
        EXPECT_EQ(posted()[0]->time, 500);
    }
}

TEST_F(CatchImpactsTest, TheEventThrowWithAnEmptyBagEndsAtOnce) {
    Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    GameScreen::vecEffTam.removeAllElements();
    deliver(Cmd_Message::EFF_OBJ, Body().b(27).s(4).b(0).s(0).s(5).b(1).s(345));
    const auto throwIt = postedOf(179);
    ASSERT_TRUE(throwIt);
    EXPECT_EQ(throwIt->objEff.lock(), catcher);
    EXPECT_EQ(throwIt->idObjTo, 5);
    throwIt->update();
    // The first update must already end it, and painting it afterwards must draw nothing.
    EXPECT_TRUE(throwIt->isStop);
    g.clear();
    throwIt->paint(g);
    EXPECT_TRUE(g.calls.empty());
}

}  // namespace
