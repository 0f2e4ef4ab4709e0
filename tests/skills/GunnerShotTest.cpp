/*
 * Checks when the gunner's bullet effects fire, where the shots land, and how he dodges or hides
 * meanwhile. One group of tests steps an effect by hand and notes the ticks on which something
 * changed; the other passes a new effect to run and searches its trace. The fixture's helpers turn
 * an effect into a list of shots and then into lists of ticks. Fighter and crab are shared by the
 * cases inside a test, so a case that moves or changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

using skilltest::Tick;

// The gunner (the rig's attacker, middle at (60, 60)) aims at the crab's middle (100, 75).
class GunnerShotTest : public skilltest::ClassSkillRig {
protected:
    // One shot as first seen in VecEff; kind is the frame the point had at that moment.
    struct Shot {
        int tick;
        int kind;
    };
    // Every shot the effect makes, by the tick it appeared (-1: the set-up's) and its kind.
    static std::vector<Shot> shots(Effect_Skill& e) {
        std::vector<Shot> out;
        // Held, so that no new point takes a dropped one's address.
        std::set<std::shared_ptr<Point>> seen;
        auto collect = [&] {
            for (const auto& s : e.VecEff) {
                if (s && seen.insert(s).second) out.push_back({e.f, s->frame});
            }
        };
        EXPECT_TRUE(e.CreateEffectSkill());
        collect();
        for (int n = 0; n < 400 && !e.isStop; ++n) {
            e.update();
            collect();
        }
        return out;
    }
    static std::vector<int> ticks(const std::vector<Shot>& s) {
        std::vector<int> out;
        for (const auto& x : s) out.push_back(x.tick);
        return out;
    }
    // Ticks of the shots of kind 2 alone, in the order they were fired.
    static std::vector<int> heavy(const std::vector<Shot>& s) {
        std::vector<int> out;
        for (const auto& x : s) {
            if (x.kind == 2) out.push_back(x.tick);
        }
        return out;
    }
};

TEST_F(GunnerShotTest, AShortBulletFlightStillLastsFiveTicks) {
    effectPicture(20, 10, 30);
    auto e = effect(57);
    ASSERT_TRUE(e->CreateEffectSkill());
    // The muzzle is 30 px ahead and 6 px up; the aim 23 px away is one step.
    EXPECT_EQ(e->fRemove, 5);
    std::vector<int> drawn;
    for (int n = 0; n < 20 && !e->isStop; ++n) {
        e->update();
        if (e->isStop) break;
        g.clear();
        e->paint(g);
        // Any recorded call counts as drawn. The bullet reaches its aim after one step, so only
        // tick 0 shows something although the effect lasts until 5.
        if (!g.calls.empty()) drawn.push_back(e->f);
    }
    EXPECT_EQ(drawn, (std::vector<int>{0}));
    const auto trace = run(effect(57));
    EXPECT_EQ(ticksOf(trace, "sound 21"), (std::vector<int>{0, 3}));
    // The first impact comes two ticks before the last, here 5 - 2 = 3; the long flight below has
    // 12 - 2 = 10.
    EXPECT_EQ(ticksOf(trace, "1/0"), (std::vector<int>{3, 5}));
    EXPECT_EQ(ticksOf(trace, "93/1"), (std::vector<int>{3, 5}));
    EXPECT_EQ(ticksOf(trace, "3/0"), (std::vector<int>{3}));
    EXPECT_EQ(lastTick, 5);
}

TEST_F(GunnerShotTest, ALongFlightEndsOnArrival) {
    // The crab has to move before the effect is made, because fRemove is checked straight after
    // the set-up.
    crab->x = 400;
    auto e = effect(57);
    ASSERT_TRUE(e->CreateEffectSkill());
    // From (90, 54) to (400, 75): 310 px at 24 a step.
    EXPECT_EQ(e->fRemove, 12);
    const auto trace = run(effect(57));
    EXPECT_EQ(ticksOf(trace, "1/0"), (std::vector<int>{10, 12}));
    EXPECT_EQ(lastTick, 12);
}

TEST_F(GunnerShotTest, EachLevelFiresItsShotsAtItsTicks) {
    struct Case {
        int id;
        std::vector<int> shots;
        std::vector<int> heavy;
    };
    // A tick of -1 is a shot made by the set-up. A heavy shot appears in both lists: effect 126
    // has four shots, and the one at 10 is the heavy one.
    const Case cases[] = {
        {58, {-1, 3}, {}},
        {126, {-1, 3, 10, 13}, {10}},
        {192, {-1, 3, 10, 13}, {10}},
        {159, {-1, 3, 10, 13, 20}, {}},
        // Decoys 1 to 5 fire; decoy 0 is only drawn.
        {224, {4, 6, 8, 10, 12}, {8}},
        {301, {4, 6, 8, 10, 12}, {8}},
        {501, {4, 6, 8, 10, 12}, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        const auto s = shots(*e);
        // For the levels with decoys, five shots leave two ticks apart from 4 to 12, and the third
        // of them, at 8, is the heavy one.
        EXPECT_EQ(ticks(s), c.shots);
        EXPECT_EQ(heavy(s), c.heavy);
    }
}

TEST_F(GunnerShotTest, ShotsLandAtTheirAimWithTheirLevelsImpacts) {
    struct Case {
        int id;
        Tick landing;
    };
    // The first shot leaves the muzzle (90, 54) for (100, 75) and lands on the next tick.
    const Case cases[] = {
        {58, {"1/0@", "35/0@100,75", "sound 19"}},
        {126, {"1/0@", "35/0@100,75"}},
        {192, {"25/4@", "108/7@100,75", "35/0@100,75"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        // The shot fired in the set-up lands on tick 0. The at call throws if the trace holds
        // nothing for that tick.
        Tick first = trace.at(0);
        // The near-the-aim impact falls a random step off the aim.
        ASSERT_GE(first.size(), c.landing.size());
        for (size_t i = 0; i < c.landing.size(); ++i) {
            // Only the beginning of an entry is compared. An expected text that ends in @ leaves
            // the place open, as it is random, and one with coordinates fixes it. The order of the
            // entries counts too.
            EXPECT_EQ(first[i].substr(0, c.landing[i].size()), c.landing[i]);
        }
    }
    const auto trace = run(effect(126));
    EXPECT_EQ(ticksOf(trace, "108/5").size(), 1u) << "the heavy shot alone";
}

TEST_F(GunnerShotTest, TheDodgeHidesStepsAsideAndReturnsWhereHeStood) {
    struct Case {
        int id;
        std::vector<int> hidden;
        int back;
    };
    // The tick in back is when he stands in his old place again, which need not be when he is seen
    // again: effect 159 puts him back at 17 and hides him through 18, while 126 does both at 15.
    const Case cases[] = {
        {126, {5, 6, 7, 8, 14}, 15},
        {159, {5, 6, 7, 8, 15, 16, 17, 18}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The dodge moves the fighter himself, so he is put at his starting place for each case.
        fighter->x = 60;
        fighter->y = 90;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> hidden;
        while (!e->isStop && e->f < 400) {
            e->update();
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (e->f == 7) {
                EXPECT_EQ(fighter->x, 50) << "10 px back";
                // The side he steps to may be up or down, so only the distance is compared.
                EXPECT_EQ(std::abs(fighter->y - 90), 20) << "20 px up or down";
            }
            if (e->f == c.back) {
                EXPECT_EQ(fighter->x, 60);
                EXPECT_EQ(fighter->y, 90);
                // The effect's own point is back at the muzzle too: 30 px ahead of 60, and 6 px
                // above his middle at 60.
                EXPECT_EQ(e->x, 90);
                EXPECT_EQ(e->y, 54);
            }
        }
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(GunnerShotTest, TheLightsHoldStillOnTheEvenTicksAfterTheRow) {
    auto e = effect(301);
    ASSERT_TRUE(e->CreateEffectSkill());
    ASSERT_EQ(e->VecSubEff.size(), 2);
    EXPECT_EQ(e->VecSubEff.elementAt(0)->y, 90 - 45);
    EXPECT_EQ(e->VecSubEff.elementAt(1)->y, 90 - 30);
    std::vector<int> first, second;
    // Positions from before the first update, so a move on tick 0 would be noticed; neither light
    // makes one.
    int x0 = e->VecSubEff.elementAt(0)->x, x1 = e->VecSubEff.elementAt(1)->x;
    while (!e->isStop && e->f < 400) {
        e->update();
        if (e->isStop) break;
        const auto& a = e->VecSubEff.elementAt(0);
        const auto& b = e->VecSubEff.elementAt(1);
        if (a->x != x0) first.push_back(e->f);
        if (b->x != x1) second.push_back(e->f);
        // This step length is checked for the first light only; for the second one just the ticks
        // of its moves are noted.
        EXPECT_EQ(a->x - x0, a->x != x0 ? 30 : 0) << "30 px a step forward";
        x0 = a->x;
        x1 = b->x;
    }
    // Both lights move on every tick up to 13, then only on 15 and 17. The second one sets off
    // four ticks after the first, at 5 instead of 1.
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17}));
    EXPECT_EQ(second, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17}));
}

TEST_F(GunnerShotTest, TheDecoysHideHimUntilFifteen) {
    for (const int id : {224, 301, 501}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> hidden;
        while (!e->isStop && e->f < 400) {
            e->update();
            if (fighter->isTanHinh) hidden.push_back(e->f);
        }
        // He vanishes on tick 2, before the first decoy fires at 4, and stays away for two more
        // ticks after the last shot at 12.
        EXPECT_EQ(hidden, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
}

TEST_F(GunnerShotTest, TheHeavyBulletKnocksOnlyAtTheSecondLevel) {
    struct Case {
        int id;
        int dy;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {{64, 0, {"1/0", "12/1", "93/2"}}, {66, 16, {"1/0", "4/2", "93/2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A knock leaves its value on the shared crab, so it is cleared before each case.
        crab->dy = 0;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<std::string> ends;
        std::vector<int> sound20;
        while (!e->isStop && e->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            // Silenced before the update, so that heard tells what this one tick played and sound
            // 20 is not counted again on later ticks.
            mSound::stopSoundAll();
            e->update();
            if (heard(20)) sound20.push_back(e->f);
            // The impacts and the two landing sounds are looked at only on the update that stops
            // the effect.
            if (!e->isStop) continue;
            for (const auto& end : posted()) {
                // Kind 1 brings its own flecks along.
                if (end->typeEffect == 1 || end->typeEffect == 4 || end->typeEffect == 12 || end->typeEffect == 93) {
                    ends.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub));
                }
            }
            // The two levels differ in the landing sound as well: 14 goes with the knock of effect
            // 66, and 19 with effect 64, which knocks nobody.
            EXPECT_EQ(heard(14), c.id == 66);
            EXPECT_EQ(heard(19), c.id == 64);
        }
        EXPECT_EQ(ends, c.kinds);
        EXPECT_EQ(crab->dy, c.dy);
        EXPECT_EQ(sound20, (std::vector<int>{3}));
    }
}

TEST_F(GunnerShotTest, AnAttackerWhoLeavesEndsTheDodgeVisible) {
    for (const int id : {126, 159, 224, 501}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && e->f < 6) e->update();
        // Tick 6 lies in the hidden span of all four effects: 5 to 8 for the two dodges, 2 to 14
        // for the decoys. The check keeps the final one from passing on a fighter who was visible
        // all along.
        ASSERT_TRUE(fighter->isTanHinh);
        fighter->Action = MainObject::AC_DIE;
        // One update after his death must both stop the effect and show him, as no later update is
        // made here.
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh);
        // He has to be alive again for the next effect in the loop.
        fighter->Action = MainObject::AC_STAND;
    }
}

}  // namespace
