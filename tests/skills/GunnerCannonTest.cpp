/*
 * Plays cannon effects by id on the skill rig and checks what they draw, where they fly, when they
 * hit and when they hide the attacker. A test makes an effect, needs CreateEffectSkill to succeed,
 * then calls update tick by tick and reads the state of the effect and the fighter. The drawing
 * tests also paint after an update and search the recorded calls for the picture's name. The
 * impact test hands a fresh effect to run and looks up ticks in the trace that comes back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"

namespace {

using skilltest::Tick;

class GunnerCannonTest : public skilltest::ClassSkillRig {};

TEST_F(GunnerCannonTest, TheProjectileCyclesItsFramesFromTheLaunchOn) {
    struct Case {
        int id;
        int picture, w, h, framesInPicture;
        std::vector<int> cycle;
    };
    const Case cases[] = {
        {127, 184, 111, 70, 2, {0, 1}},
        {193, 285, 111, 90, 3, {0, 1, 2, 1}},
        {225, 332, 111, 90, 3, {0, 1, 2, 1}},
        {302, 404, 60, 30, 3, {0, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The frames lie one above the other in the picture, so its height is one frame's height
        // times their number.
        effectPicture(c.picture, c.w, c.h * c.framesInPicture);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> drawn, expected;
        // The bound of 400 ends the test even if the effect never stops.
        while (!e->isStop && e->f < 400) {
            e->update();
            if (e->isStop) break;
            g.clear();
            e->paint(g);
            for (const auto& call : g.calls) {
                // The source row divided by the frame height gives the frame's number: a row of
                // 180 with frames 90 high is frame 2.
                if (call.image == "e" + std::to_string(c.picture)) drawn.push_back(call.sy / c.h);
            }
            // A frame lasts two ticks, counted from the effect's start and not from the launch. At
            // tick 15 a cycle of four stands at 7 % 4 = 3, which is frame 1.
            if (e->f >= 15) expected.push_back(c.cycle[static_cast<size_t>((e->f / 2) % c.cycle.size())]);
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(GunnerCannonTest, TheTopLevelDrawsASecondProjectileBehindAndAbove) {
    effectPicture(404, 60, 90);
    auto e = effect(502);
    ASSERT_TRUE(e->CreateEffectSkill());
    int seen = 0;
    while (!e->isStop && e->f < 400) {
        e->update();
        if (e->isStop) break;
        g.clear();
        e->paint(g);
        std::vector<std::pair<int, int>> at;
        for (const auto& call : g.calls) {
            if (call.image == "e404") at.emplace_back(call.x, call.y);
        }
        if (e->f < 15) {
            EXPECT_TRUE(at.empty());
            continue;
        }
        ASSERT_EQ(at.size(), 2u) << e->f;
        EXPECT_EQ(at[1].first, at[0].first - 40) << "behind, facing right";
        EXPECT_EQ(at[1].second, at[0].second - 20);
        ++seen;
    }
    // Ticks 15 to 33 make 19 paintings, as the update that reaches 34 stops the effect before it
    // is painted. Without this count an effect that stopped early would pass.
    EXPECT_EQ(seen, 34 - 15);
}

TEST_F(GunnerCannonTest, TheProjectileLeavesAtFifteenAndHitsAtItsTicks) {
    struct Case {
        int id;
        int end;
        std::vector<int> knocks;
    };
    const Case cases[] = {
        {127, 34, {24}}, {193, 34, {24}}, {225, 40, {24}}, {302, 34, {18, 24}}, {502, 34, {18, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, "knock 2"), c.knocks);
        EXPECT_EQ(ticksOf(trace, "4/2"), c.knocks);
        EXPECT_EQ(lastTick, c.end);

        // The trace took an effect of its own to the end, so the flight is followed on a new one.
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (e->f < 15) e->update();
        // 30 px in front of the middle, 6 px up, then 12 across and 2 down toward (100, 75).
        EXPECT_EQ(e->x, 90);
        EXPECT_EQ(e->y, 54);
        e->update();
        EXPECT_EQ(e->x, 102);
        EXPECT_EQ(e->y, 56);
    }
}

TEST_F(GunnerCannonTest, TheTopLevelsRunBackHiddenBeforeTheLaunch) {
    for (const int id : {302, 502}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_EQ(e->VecEff.size(), 1);
        const int startX = e->VecEff.elementAt(0)->x;
        std::vector<int> hidden;
        while (!e->isStop && e->f < 400) {
            e->update();
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (e->f == 14) {
                EXPECT_EQ(e->VecEff.elementAt(0)->x, startX - 36) << "three steps of 12 px back";
            }
        }
        // He is hidden through tick 14 and shown again on 15, the tick of the launch.
        EXPECT_EQ(hidden, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(GunnerCannonTest, LowGraphicsTakesTheSmallerProjectileOfTheThirdLevel) {
    MotherCanvas::lowGraphic = true;
    auto e = effect(127);
    // Near the own player the effect runs in low graphics too.
    ASSERT_TRUE(e->CreateEffectSkill());
    ASSERT_TRUE(e->fraImgSubEff);
    // In full graphics the same id draws frames of 111 by 70, as the frame cycle test has them.
    EXPECT_EQ(e->fraImgSubEff->frameWidth, 79);
    EXPECT_EQ(e->fraImgSubEff->frameHeight, 50);
    EXPECT_TRUE(e->fraImgSubEff->lowG);
}

TEST_F(GunnerCannonTest, AnAttackerWhoDiesWhileRunningBackIsShownAgain) {
    auto e = effect(302);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 6) e->update();
    // Tick 6 lies inside the hidden span of 3 to 14. Without this check the last expectation would
    // also hold for a fighter who was never hidden.
    ASSERT_TRUE(fighter->isTanHinh);
    fighter->Action = MainObject::AC_DIE;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_FALSE(fighter->isTanHinh);
}

}  // namespace
