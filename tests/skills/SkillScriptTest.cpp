/*
 * Tests the shared helpers that skill scripts are built from: the lifetime cap, particle lists,
 * table lookup and screen shake. The cap is tested by putting a never-ending script into the
 * global effect registry and stepping it to its forced end. The other tests call the helpers
 * directly on small local lists, tables or a plain effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ClassSkillRig.h"
#include "effects/EffectRegistry.h"
#include "scene/LoadMap.h"
#include "skills/SkillScript.h"
#include "world/Player.h"

namespace {

using namespace skillscript;
using SkillScriptTest = skilltest::ClassSkillRig;

// An id whose own row the test sets aside, for a script that never ends by itself.
constexpr int kLostId = 10014;

// Hides the attacker and holds its move reports on every step and never ends the effect, so
// whatever gives both back must be the cap.
void hideForEver(Effect_Skill& e) {
    hide(e);
    e.holdMoveReports();
}

TEST_F(SkillScriptTest, AScriptThatNeverEndsIsEndedAtItsLifetimeCapWithTheAttackerGivenBack) {
    auto& skills = EffectRegistry::gI().skills;
    const auto* own = skills.rowOf(kLostId);
    // The row is copied by value, because the pointer refers to an entry that the next line
    // removes.
    const std::optional<EffectRegistry::Skills::Row> saved = own ? std::optional(*own) : std::nullopt;
    skills.remove(kLostId);
    skills.add({kLostId, "EFF_DREADNOUGHT_2", nullptr, &capped<hideForEver>, nullptr});
    auto e = effect(kLostId);
    e->fRemove = 10;
    ASSERT_TRUE(e->CreateEffectSkill());
    while (!e->isStop && e->f < 10 + LIFETIME_SLACK - 1) e->update();
    EXPECT_FALSE(e->isStop);
    EXPECT_TRUE(fighter->isTanHinh);
    // The loop stopped one frame short: with fRemove 10 and a slack of 200 that is frame 209, and
    // this step reaches 210.
    e->update();
    EXPECT_TRUE(e->isStop) << "ended on frame fRemove + 200";
    EXPECT_FALSE(fighter->isTanHinh);
    EXPECT_TRUE(Player::isSendMove);
    // The registry outlives the test, so the id gets its own row back.
    skills.remove(kLostId);
    if (saved) skills.add(*saved);
}

TEST_F(SkillScriptTest, ParticlesGoOnceTheirAgeReachesOrPassesTheirLife) {
    Particles list;
    auto young = addParticle(list, 0, 0, 1, -2, 3);
    auto old = addParticle(list, 5, 5, 0, 0, 3);
    // Already past its life of 3, so a check for equal age alone would never drop it. The null
    // entry must go in the same pass.
    old->f = 7;  // made old by a script: never left behind for ever
    list.addElement(nullptr);
    stepParticles(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.elementAt(0), young);
    EXPECT_EQ(young->x, 1);
    EXPECT_EQ(young->y, -2);
    stepParticles(list);
    stepParticles(list);
    EXPECT_EQ(list.size(), 0) << "dropped on the step its age reaches 3";
}

TEST_F(SkillScriptTest, RingsAndWavesSpreadFromTheirMiddle) {
    Particles list;
    ring(list, 100, 50, 20, 4, 3, 8);
    wave4(list, 0, 0, 5, 2, 6);
    ring(list, 0, 0, 10, 0, 1, 1);
    // Four ring points and four wave points; the last ring asks for zero points and adds none.
    ASSERT_EQ(list.size(), 8);
    const std::vector<std::pair<int, int>> ringAt = {{120, 50}, {100, 70}, {80, 50}, {100, 30}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = list.elementAt(i);
        EXPECT_EQ(std::make_pair(p->x, p->y), ringAt[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(p->fRe, 8);
    }
    // Each wave point flies away from the middle.
    for (int i = 4; i < 8; ++i) {
        const auto& p = list.elementAt(i);
        // A positive dot product of position and velocity means the point moves outward, since the
        // wave's middle is (0, 0).
        EXPECT_GT(p->x * p->vx + p->y * p->vy, 0) << i;
    }
}

TEST_F(SkillScriptTest, TablesReadByTickGiveTheFallbackOutsideThem) {
    const int table[] = {4, 5, 6};
    EXPECT_EQ(at(table, 0), 4);
    EXPECT_EQ(at(table, 2), 6);
    EXPECT_EQ(at(table, 3, -1), -1);
    EXPECT_EQ(at(table, -1, 9), 9);
    // Without a given fallback the result is 0.
    EXPECT_EQ(at({1, 2}, 7), 0);
}

TEST_F(SkillScriptTest, AnOwnOnlyShakeNeedsTheOwnPlayerAsAttacker) {
    auto e = effect(21);
    ASSERT_TRUE(e->CreateEffectSkill());
    addVir(*e, 1, 6, 6, true);
    EXPECT_EQ(LoadMap::timeVibrateScreen, 6);
    LoadMap::timeVibrateScreen = 0;
    // The effect's attacker is still the fighter, so with the crab as own player it counts as
    // someone else's use.
    GameScreenState::player = crab;
    addVir(*e, 1, 6, 9, true);
    EXPECT_EQ(LoadMap::timeVibrateScreen, 0);
    addVir(*e, 1, 6, 9, false);
    EXPECT_GE(LoadMap::timeVibrateScreen, 6);
    EXPECT_LT(LoadMap::timeVibrateScreen, 9);
}

}  // namespace
