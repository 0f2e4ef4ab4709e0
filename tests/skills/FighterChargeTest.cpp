/*
 * Checks the fighter's charging and leaping skills through the state they leave on the fighter,
 * the events they post and the pictures they draw. A leap hides the fighter with isTanHinh and
 * switches the static Player::isSendMove off, and it must undo both whether it runs to its end or
 * is cut short. Tests step an effect either with run, for a full trace, or by hand with update,
 * where f is one less than the number of updates made, to look at a single tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "scene/GameScreen.h"
#include "world/Player.h"

namespace {

using skilltest::Tick;
using FighterChargeTest = skilltest::ClassSkillRig;

TEST_F(FighterChargeTest, TheFirstLevelEndsOnTheTargetAndTheSecondStopsOneStepShort) {
    struct Case {
        int id;
        int endX;
        int blowTick;
    };
    fighter->vMax = 4;
    attackerMoves = true;
    // One step is 3 * vMax = 12 px, so the second level ends at 88 instead of 100 and its blow
    // comes one tick sooner. Both still end at tick 11.
    for (const Case c : {Case{34, 100, 7}, Case{35, 100 - 3 * 4, 6}}) {
        SCOPED_TRACE(c.id);
        fighter->x = 10;
        const auto trace = run(effect(c.id));
        EXPECT_EQ(fighter->x, c.endX);
        EXPECT_EQ(fighter->vx, 0) << "no slide after the charge";
        EXPECT_EQ(ticksOf(trace, "sound 3"), (std::vector<int>{c.blowTick}));
        EXPECT_EQ(ticksOf(trace, "0/0@"), (std::vector<int>{c.blowTick}));
        EXPECT_EQ(lastTick, 11);
        EXPECT_FALSE(GameScreen::isMoveCamEff) << "the camera follows again";
    }
}

TEST_F(FighterChargeTest, TheLeapLandsBeyondTheTargetAndTurnsRound) {
    struct Case {
        int id;
        int leapTick;
        int distance;
    };
    for (const Case c : {Case{160, 16, 220}, Case{84, 7, 320}, Case{272, 7, 320}, Case{472, 7, 120}}) {
        SCOPED_TRACE(c.id);
        // The previous case's knock-back has pushed the crab on.
        crab->x = 100;
        // The leap of the previous case carried the fighter to the right and turned it left, so x
        // and Dir are set again to start from the crab's left.
        fighter->x = 60;
        fighter->Dir = MainObject::DIR_RIGHT;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(fighter->x, 100 - 30) << "set beside the crab";
        while (e->f + 1 < c.leapTick) e->update();
        // The loop stops on the tick before the leap, so the single update below must cover the
        // whole distance; for id 84 it is the step from tick 6 to tick 7.
        const int before = fighter->x;
        e->update();
        EXPECT_EQ(fighter->x, before + c.distance);
        EXPECT_EQ(e->x, fighter->x);
        EXPECT_EQ(fighter->Dir, MainObject::DIR_LEFT);
        EXPECT_EQ(e->Dir, MainObject::DIR_LEFT);
        EXPECT_TRUE(fighter->isTanHinh);
        EXPECT_FALSE(Player::isSendMove) << "the own player sends no way while hidden";
        e->removeEff();
    }
}

TEST_F(FighterChargeTest, TheBlowOfTheShortLeapByLevel) {
    struct Case {
        int id;
        std::vector<std::string> blow;
    };
    const Case cases[] = {
        {84, {"8/0", "108/5", "0/0"}},           {181, {"8/0", "108/5", "0/0", "119/0"}},
        {213, {"8/0", "108/5", "0/0", "119/3"}}, {272, {"8/0", "108/3", "0/0", "119/4"}},
        {472, {"8/0", "108/3", "0/1", "119/4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        std::vector<std::string> blow;
        for (const auto& ev : trace.at(20)) {
            // Posted effects carry a position after @ and sounds do not, so this keeps the effects
            // alone, in the order they were posted.
            if (ev.find('@') != std::string::npos) blow.push_back(ev.substr(0, ev.find('@')));
        }
        EXPECT_EQ(blow, c.blow);
        EXPECT_EQ(ticksOf(trace, "109/0"), (std::vector<int>{12, 13, 14, 15, 16, 17})) << "dust along the dash";
        EXPECT_EQ(ticksOf(trace, "hidden"), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(Player::isSendMove);
    }
}

TEST_F(FighterChargeTest, TrailPointsLiveWhileAtMostFourTicksOld) {
    effectPicture(316, 44, 94);
    auto e = effect(213);
    ASSERT_TRUE(e->CreateEffectSkill());
    for (int i = 0; i <= 17; ++i) e->update();
    // Made at ticks 12 to 17; those of 12 and 13 have aged out.
    ASSERT_EQ(e->VecSubEff.size(), 4);
    std::vector<int> frames;
    for (const auto& p : e->VecSubEff) frames.push_back(p->frame);
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 1, 1})) << "clamped to the two-frame sheet's last frame";
    // A point lasts four ticks, counting the one it is made on, so even the point of tick 17 is
    // gone by tick 21.
    for (int i = 0; i < 4; ++i) e->update();
    EXPECT_EQ(e->VecSubEff.size(), 0);
    for (const int id : {213, 272, 472}) {
        run(effect(id));
        EXPECT_EQ(lastTick, 24) << id;
    }
}

TEST_F(FighterChargeTest, HiddenTicksStillDrawTheEffectsOwnPictures) {
    effectPicture(4, 20, 60);
    effectPicture(8, 40, 141);
    effectPicture(316, 44, 141);
    auto e = effect(213);
    ASSERT_TRUE(e->CreateEffectSkill());
    for (int i = 0; i <= 17; ++i) e->update();
    ASSERT_EQ(e->f, 17);
    // The effect's own hidden ticks, 4 to 11, are over by 17, so the flag is set by hand to have
    // the trail, the fist and the hiding together.
    fighter->isTanHinh = true;
    g.calls.clear();
    e->paint(g);
    std::vector<std::string> drawn;
    for (const auto& c : g.calls) drawn.push_back(c.image);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "e4"), 1) << "the fist";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "e8"), e->VecEff.size());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "e316"), e->VecSubEff.size());
}

TEST_F(FighterChargeTest, ACutShortLeapGivesTheFighterBackSeenAndReporting) {
    auto e = effect(84);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Six updates reach tick 5, inside the hidden ticks 4 to 11 and before the leap at 7.
    for (int i = 0; i < 6; ++i) e->update();
    ASSERT_TRUE(fighter->isTanHinh);
    // Death must end the effect by way of its restoring steps; otherwise the fighter would stay
    // hidden and its moves unreported.
    fighter->Action = MainObject::AC_DIE;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_FALSE(fighter->isTanHinh);
    EXPECT_TRUE(Player::isSendMove);
}

}  // namespace

namespace {

class FighterLeapDrawTest : public skilltest::ClassSkillRig {};

TEST_F(FighterLeapDrawTest, TheLeapsPosesStandCentredOnTheEffectsPoint) {
    struct Case {
        int id, tick;
        std::string picture;  // the centred picture of that tick, "" for none
        int frame;
    };
    // The picture changes over at the leap: for 160, which leaps at 16, e8 stands up to 15,
    // nothing at 16 and e11 from 17. For 84, which leaps at 7, the same happens around 7.
    const Case cases[] = {
        {160, 12, "e8", 0}, {160, 15, "e8", 1}, {160, 16, "", 0}, {160, 17, "e11", 0}, {160, 20, "e11", 1},
        {84, 3, "e8", 0},   {84, 6, "e8", 1},   {84, 7, "", 0},   {84, 8, "e11", 0},   {84, 11, "e11", 1},
        {213, 4, "e8", 0},  {272, 9, "e11", 0}, {472, 12, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.tick));
        effectPicture(4, 20, 60);
        effectPicture(8, 40, 141);
        effectPicture(11, 40, 100);
        effectPicture(316, 44, 141);
        fighter->x = 60;
        fighter->y = 90;
        fighter->Action = MainObject::AC_STAND;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && e->f < c.tick) e->update();
        ASSERT_EQ(e->f, c.tick);
        e->paint(g);
        g.calls.clear();
        e->paint(g);
        std::vector<testsupport::DrawCall> centred;
        for (const auto& call : g.calls) {
            // The effect's other pieces can draw from e8 as well, so the anchor picks out the
            // pose.
            if ((call.image == "e8" || call.image == "e11") && call.anchor == 3) centred.push_back(call);
        }
        if (c.picture.empty()) {
            EXPECT_TRUE(centred.empty());
        } else {
            ASSERT_EQ(centred.size(), 1u);
            EXPECT_EQ(centred[0].image, c.picture);
            // Heights of 141 and 100 make three frames of 47 and two of 50, so frame 1 of e11
            // starts at 50.
            EXPECT_EQ(centred[0].sy, c.frame * (c.picture == "e8" ? 47 : 50));
            EXPECT_EQ(centred[0].x, e->x);
            EXPECT_EQ(centred[0].y, e->y);
            EXPECT_EQ(centred[0].transform, e->Dir);
        }
        e->removeEff();
    }
}

TEST_F(FighterLeapDrawTest, TheShortLeapsFistRisesWithTheLiftedAttacker) {
    effectPicture(4, 20, 60);
    auto e = effect(84);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 2) e->update();
    fighter->dy = 14;
    e->paint(g);
    g.calls.clear();
    e->paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].image, "e4");
    EXPECT_EQ(g.calls[0].sy, 2 * 20);
    EXPECT_EQ(g.calls[0].x, fighter->x + 16);
    // With the feet at 90 and hOne 60 this is 90 - 14 - 30 + 2 = 48; a fist that ignored dy would
    // stay at 62.
    EXPECT_EQ(g.calls[0].y, fighter->y - 14 - fighter->hOne / 2 + 2);
    e->removeEff();
}

}  // namespace
