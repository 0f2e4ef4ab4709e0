/*
 * Steps the fire and ice skill effects tick by tick on the rig's fighter and crab and checks what
 * they do to attacker, target and particle lists. A test either sets an effect up itself and moves
 * it on with stepTo, reading VecEff and the fighter between ticks, or hands an effect to run and
 * asks the returned trace, through ticksOf, when an event was seen. Effects change the shared
 * fighter and crab directly, so a loop over several ids needs them put back, by the effect's own
 * ending or by the test, before the next round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "scene/GameScreen.h"
#include "skills/SkillScript.h"

namespace {

using skilltest::Tick;

// stepTo only moves forward: it does nothing when f is already at the tick, and it returns early
// when the effect ends, so f can fall short. Calls on one effect must come in rising order.
class FireIceFruitTest : public skilltest::ClassSkillRig {
protected:
    // Steps a set-up effect until its f is `tick` (or it ends).
    static void stepTo(const std::shared_ptr<Effect_Skill>& e, int tick) {
        while (!e->isStop && e->f < tick) e->update();
    }
};

TEST_F(FireIceFruitTest, TheFireRainLiftsHidesAndDropsTheAttackerBackOnItsFeet) {
    struct Case {
        int id;
        int step;  // the lift per tick
        bool legs;
    };
    for (const Case c : {Case{2, 30, false}, Case{228, 40, true}, Case{260, 40, true}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> heights, hidden, legless;
        while (!e->isStop) {
            e->update();
            // The update that ends the effect has already put the fighter down, so recording it
            // would add a 31st height of 0.
            if (e->isStop) break;
            heights.push_back(fighter->dy);
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (!fighter->isPaintLeg) legless.push_back(e->f);
        }
        const int s = c.step;
        // One entry per live tick: seven on the ground, six steps up, then a hold at 6 * s, which
        // is 180 for a step of 30 and 240 for 40. The closing 80, 60, 40 are the drop and do not
        // depend on the step.
        const std::vector<int> expected = {0,     0,     0,     0,     0,     0,     0,     s,     2 * s, 3 * s,
                                           4 * s, 5 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s,
                                           6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 6 * s, 80,    60,    40};
        EXPECT_EQ(heights, expected);
        // First, last and count together rule out a gap: 14 to 26 is exactly 13 ticks. The legs
        // below are checked the same way, 4 to 26 being 23 ticks.
        EXPECT_EQ(hidden.front(), 14);
        EXPECT_EQ(hidden.back(), 26);
        EXPECT_EQ(hidden.size(), 13u);
        EXPECT_EQ(legless.empty(), !c.legs);
        if (c.legs) {
            EXPECT_EQ(legless.front(), 4);
            EXPECT_EQ(legless.back(), 26);
            EXPECT_EQ(legless.size(), 23u);
        }
        // The next case starts with this same fighter, so a leftover lift or hidden flag would
        // spoil its first samples.
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
        EXPECT_EQ(fighter->dy, 0);
    }
}

TEST_F(FireIceFruitTest, TheFireRainKeepsItsAimWhenTheTargetLeaves) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "target leaves" : "target stays");
        // The first round leaves the crab at 180, so its place is set again before the effect is
        // made.
        crab->x = 100;
        crab->isStop = false;
        auto e = effect(2);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 13);
        // The crab moves after tick 13 and before the drops are looked at on tick 17. A crab that
        // stays is followed to 180; one that has left keeps the aim at 100, where it stood before.
        crab->x = 180;
        if (leaves) crab->isStop = true;
        stepTo(e, 17);
        ASSERT_GE(e->VecEff.size(), 2);
        ASSERT_LE(e->VecEff.size(), 3);
        const int aimX = leaves ? 100 : 180;
        for (const auto& d : e->VecEff) {
            EXPECT_LE(std::abs(d->x - aimX), 49);
            EXPECT_GE(d->vy, 25);
            EXPECT_LT(d->vy, 35);
            EXPECT_EQ(d->fRe, 3);
        }
    }
    crab->isStop = false;
}

TEST_F(FireIceFruitTest, TheFireRainsBeatsFallOnTheirTicks) {
    const auto trace = run(effect(2));
    // Comparing whole lists checks the number of events as well as their ticks, so a third sound
    // or knock would fail too.
    EXPECT_EQ(ticksOf(trace, "sound 15"), (std::vector<int>{20, 25}));
    EXPECT_EQ(ticksOf(trace, "knock 0"), (std::vector<int>{19, 25}));
    // Drops made on odd ticks 17..25 land three ticks later.
    const auto bursts = ticksOf(trace, "2/0");
    EXPECT_EQ(bursts, (std::vector<int>{20, 22, 24, 26, 28}));
    EXPECT_EQ(lastTick, 30);
}

TEST_F(FireIceFruitTest, TheFireBurstsRingsGrowWithTheLevel) {
    struct Case {
        int id;
        std::vector<int> rings;  // flames added at ticks 15, 20 and 23
        int block;
    };
    const Case cases[] = {{3, {12, 16, 0}, 0},
                          {229, {16, 20, 24}, 0},
                          {262, {16, 20, 24}, 1},
                          {263, {16, 20, 24}, 2},
                          {264, {16, 20, 24}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->frameSuper, c.block);
        EXPECT_EQ(e->y, fighter->y) << "the burst stands at the attacker's feet";
        std::vector<int> rings;
        for (const int tick : {15, 20, 23}) {
            stepTo(e, tick - 1);
            // Counting right before and right after a single update isolates the flames of that
            // tick. The difference is a net one: a flame removed in the same update would lower
            // it.
            const int before = e->VecEff.size();
            stepTo(e, tick);
            rings.push_back(e->VecEff.size() - before);
        }
        EXPECT_EQ(rings, c.rings);
        // It outlives fRemove until its last flame and ember are gone.
        while (!e->isStop && e->f < 400) e->update();
        // The loop above also leaves when f reaches 400, so only isStop tells a real ending from a
        // particle that never goes away.
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(FireIceFruitTest, TheFirstFlameOfTheBurstFliesAlongItsAngle) {
    auto e = effect(229);
    ASSERT_TRUE(e->CreateEffectSkill());
    stepTo(e, 15);
    ASSERT_EQ(e->VecEff.size(), 16);
    // Thousandths of a pixel; the sideways speed is the full 12, the vertical half of it.
    const auto& first = e->VecEff.elementAt(0);
    EXPECT_EQ(first->vx, CRes::getcos(0) * 12);
    EXPECT_EQ(first->vy, 0);
    // Index 4 is four steps of 22 degrees, the whole part of 360 / 16, hence 88.
    const auto& fifth = e->VecEff.elementAt(4);
    EXPECT_EQ(fifth->vx, CRes::getcos(88) * 12);
    EXPECT_EQ(fifth->vy, CRes::getsin(88) * 6);
}

TEST_F(FireIceFruitTest, TheUpgradedIceShotBurstsBesideANearTargetAndBehindAFarOne) {
    struct Case {
        int apart;
        bool near;
    };
    // Apart as the world measures it (its square root is coarse).
    int sixty = 55;
    while (MainObject::getDistance(0, 0, sixty, 0) < 60) ++sixty;
    // sixty is the first offset from 55 up that getDistance measures as 60 or more, so sixty - 1
    // and sixty sit on the two sides of the switch from near to far, and 140 lies well beyond it.
    for (const Case c : {Case{sixty - 1, true}, Case{sixty, false}, Case{140, false}}) {
        SCOPED_TRACE(c.apart);
        crab->x = fighter->x + c.apart;
        const auto trace = run(effect(231));
        const auto landed = ticksOf(trace, "88/0");
        ASSERT_EQ(landed.size(), 1u);
        const Tick& t = trace.at(landed.front());
        std::vector<std::string> bursts;
        std::string shot;
        for (const auto& ev : t) {
            // An event reads "type/sub@x,y". rfind with position 0 is a starts-with test, and
            // substr(5) cuts off "88/0@" to leave "x,y".
            if (ev.rfind("142/", 0) == 0) bursts.push_back(ev);
            if (ev.rfind("88/0@", 0) == 0) shot = ev.substr(5);
        }
        ASSERT_EQ(bursts.size(), 2u);
        const int sx = std::stoi(shot.substr(0, shot.find(',')));
        const int sy = std::stoi(shot.substr(shot.find(',') + 1));  // already 8 below the shot
        if (c.near) {
            // Near, the two bursts stand 30 px to either side of the landing point and at its
            // height: a shot landing at x 110 gives 80 and 140.
            EXPECT_EQ(bursts[0], "142/1@" + std::to_string(sx - 30) + "," + std::to_string(sy));
            EXPECT_EQ(bursts[1], "142/1@" + std::to_string(sx + 30) + "," + std::to_string(sy));
        } else {
            EXPECT_EQ(bursts[0].substr(0, 6), "142/0@");
            // Far, both bursts lie on the attacker's side, 40 and 20 px short. Six is the length
            // of "142/0@", so the piece up to the comma is x alone; y is not compared here.
            EXPECT_EQ(bursts[0].substr(6, bursts[0].find(',') - 6), std::to_string(sx - 40));
            EXPECT_EQ(bursts[1].substr(6, bursts[1].find(',') - 6), std::to_string(sx - 20));
        }
    }
}

TEST_F(FireIceFruitTest, TheIceShotLeavesFromAheadOfTheAttackerAtTick18) {
    crab->x = 300;
    const auto trace = run(effect(5));
    // The whole tick is compared, so two equal events are required and a further one would fail.
    EXPECT_EQ(trace.at(18), (Tick{"110/2@135,90", "110/2@135,90"}));
    const auto landed = ticksOf(trace, "88/0");
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_TRUE(ticksOf(trace, "142/").empty()) << "only the upgraded shot bursts";
}

TEST_F(FireIceFruitTest, TheIceFieldDropsAShardOnEveryTargetAndFiveFromTheSky) {
    for (const int id : {4, 230}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 19);
        const int before = e->VecEff.size();
        EXPECT_EQ(before, id == 230 ? 4 : 0) << "the upgraded field starts early";
        stepTo(e, 20);
        int overTarget = 0;
        for (const auto& s : e->VecEff) {
            // The crab's x picks out the shard above it, and fSmall 0 leaves out shards that were
            // given a wait.
            if (s->fSmall == 0 && s->fRe == 4 && s->x == crab->x) ++overTarget;
        }
        EXPECT_EQ(overTarget, 1);
        stepTo(e, 24);
        EXPECT_EQ(crab->dy, 16) << "knocked at tick 24";
        // A fresh effect is needed for the trace, because the one above was stepped by hand to
        // tick 24 and has used up those ticks.
        const auto trace = run(effect(id));
        EXPECT_FALSE(ticksOf(trace, "17/").empty());
        EXPECT_FALSE(ticksOf(trace, "14/0").empty());
        EXPECT_GE(lastTick, 30);
    }
}

TEST_F(FireIceFruitTest, AStuckParticleEndsAtTheLifetimeCapWithTheAttackerBack) {
    for (const int id : {3, 228, 4, 5}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 15);
        // A particle that would never finish keeps its effect waiting.
        skillscript::addParticle(e->VecEff, 0, 0, 0, 0, 1 << 30);
        // Both lists get such a particle, so neither can hold the effect open past the cap. 1 <<
        // 30 is far more than the 1000 updates the loop allows.
        skillscript::addParticle(e->VecSubEff, 0, 0, 0, 0, 1 << 30);
        int ticks = 0;
        while (!e->isStop && ticks < 1000) {
            e->update();
            ++ticks;
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_LE(ticks, e->fRemove + skillscript::LIFETIME_SLACK);
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
        EXPECT_EQ(fighter->dy, 0);
    }
}

TEST_F(FireIceFruitTest, AnAttackerThatDiesMidSkillIsGivenBackWhole) {
    for (const int id : {2, 228, 261}) {
        SCOPED_TRACE(id);
        // The round before leaves the fighter in AC_DIE, which ends a skill at its next update, so
        // it must stand again first.
        fighter->Action = MainObject::AC_STAND;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 16);
        // These two are preconditions: at tick 16 the fighter is hidden and in the air, so the
        // checks after its death prove a real restoring.
        ASSERT_TRUE(fighter->isTanHinh);
        ASSERT_GT(fighter->dy, 0);
        fighter->Action = MainObject::AC_DIE;
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
        EXPECT_EQ(fighter->dy, 0);
    }
    fighter->Action = MainObject::AC_STAND;
}

}  // namespace
