/*
 * Checks the gunner's missiles, rockets, bullets and pellets against targets far enough away for a
 * real flight. Tests drive an effect with update until it stops and observe it in two ways:
 * through the effects it posts to GameScreen::vecEffTam, and through the points that appear in its
 * VecEff. The posted list is emptied before an update so that what is found afterwards belongs to
 * that tick. New points are told from old ones by a set of those already seen. Some tests move or
 * remove the crab between CreateEffectSkill and the updates, to show which choices are made late.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

using skilltest::Tick;

class GunnerMissileTest : public skilltest::ClassSkillRig {
protected:
    // The rig's own set-up must come first, since it provides the crab that is moved here. The two
    // birds stand 20 and 40 px behind it and are not targets until a test adds them.
    void SetUp() override {
        ClassSkillRig::SetUp();
        // A flight of several steps at 10 px.
        crab->x = 200;
        gull = placed(41, MainObject::CAT_MONSTER, 220, 90);
        gull->hOne = 20;
        gull->Hp = 100;
        tern = placed(42, MainObject::CAT_MONSTER, 240, 90);
        tern->hOne = 20;
        tern->Hp = 100;
    }
    // Adds both birds behind whatever target the rig's effect already has, so the crab stays the
    // first one. A target is entered by its ID and object type, not by pointer.
    std::shared_ptr<Effect_Skill> atAll(int id) {
        auto e = effect(id);
        for (const auto& t : {gull, tern})
            e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
        return e;
    }
    std::shared_ptr<MainObject> gull, tern;
};

TEST_F(GunnerMissileTest, TheThirdLevelKnocksTheFirstTargetAndThrowsAtTheOthers) {
    auto e = atAll(69);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<std::string> thrown;
    while (!e->isStop && e->f < 400) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        // Only the effects posted by the stopping update count here, so a throw made on an earlier
        // tick would be missing from the result.
        if (!e->isStop) continue;
        for (const auto& end : posted()) {
            if (end->typeEffect == 49) thrown.push_back(std::to_string(end->typeSub));
        }
    }
    // Two throws for three targets: the first is knocked instead, which the crab's dy of 20 shows
    // while the birds stay at 0.
    EXPECT_EQ(thrown, (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(crab->dy, 20);
    EXPECT_EQ(gull->dy, 0);
    EXPECT_EQ(tern->dy, 0);
}

TEST_F(GunnerMissileTest, TheMissileBurstsOnArrivalAboveTheTarget) {
    struct Case {
        int id;
        std::string launch;
        std::string burst;
    };
    const Case cases[] = {{67, "5/0", "48/0"}, {68, "5/0", "48/1"}, {69, "", "48/2"}, {194, "", "48/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // From the muzzle (90, 54) to 60 px over the crab's middle: (200, 15).
        while (e->f < 10) e->update();
        // The way is 110 px across and 39 up, about 117 px. Whole steps of 10 px make 11, so the
        // missile launched at tick 10 arrives at 21.
        EXPECT_EQ(e->fRemove, 10 + 117 / 10);
        const auto trace = run(effect(c.id));
        // An empty launch text means that this level must show no 5/0 impact on any tick.
        EXPECT_EQ(ticksOf(trace, "5/0"), c.launch.empty() ? std::vector<int>{} : std::vector<int>{10});
        EXPECT_EQ(ticksOf(trace, c.burst), (std::vector<int>{21}));
        EXPECT_EQ(lastTick, 21);
    }
}

TEST_F(GunnerMissileTest, WithoutATargetAtTenTheMissileStaysAndBurstsAtTheMuzzle) {
    for (const int id : {67, 303, 503}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Removed only after the set-up, so the effect starts with a target and finds it gone when
        // the missile is due to leave.
        crab->isRemove = true;
        int hitTick = -1, tick = 0;
        while (!e->isStop && e->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            // The stopping update is counted on from the tick before it, and the effect's own
            // counter is read only while it still runs.
            tick = e->isStop ? tick + 1 : e->f;
            EXPECT_EQ(e->VecSubEff.size(), 0) << "no rockets";
            for (const auto& end : posted()) {
                // Only the first burst is checked for its place; hitTick then keeps later ones
                // out.
                if ((end->typeEffect == 48 || end->typeEffect == 168) && hitTick < 0) {
                    hitTick = tick;
                    EXPECT_EQ(end->x, 90);
                    EXPECT_EQ(end->y, 54);
                }
            }
        }
        // Effect 503 hits at 15 with or without a target, as the next test shows; the other two
        // fall back to 20.
        EXPECT_EQ(hitTick, id == 503 ? 15 : 20);
        // The crab is shared by all the cases, so it has to be back before the next effect is
        // made.
        crab->isRemove = false;
    }
}

TEST_F(GunnerMissileTest, TheWalkOfExplosionsFollowsTheHitOnOddTicks) {
    struct Case {
        int id;
        bool lowGraphics;
        int hit;
    };
    // The flight is 10 + 12 ticks long (124 px at 10 px a step).
    const Case cases[] = {{226, false, 22}, {303, false, 22}, {503, false, 15}, {503, true, 15}, {226, true, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.lowGraphics ? " low" : ""));
        MotherCanvas::lowGraphic = c.lowGraphics;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, int> pairs;
        int hit = -1, tick = 0, stoppedX = 0, stoppedY = 0;
        const int kind = c.id == 226 ? 120 : 168;
        const int hitSub = c.id == 226 ? 0 : 1;
        while (!e->isStop && e->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            tick = e->isStop ? tick + 1 : e->f;
            for (const auto& end : posted()) {
                if (end->typeEffect != kind) continue;
                // The hit has the same kind as the explosions that follow. The first one with the
                // hit's sub-kind is taken as the hit and left out of the count; whatever comes
                // later counts as part of the walk.
                if (hit < 0 && end->typeSub == hitSub) {
                    hit = tick;
                    stoppedX = e->x;
                    stoppedY = e->y;
                    continue;
                }
                ++pairs[tick];
            }
            // Once it has hit, the missile must not move while the explosions go on. The stopping
            // update is left out of this check.
            if (hit >= 0 && !e->isStop) {
                EXPECT_EQ(e->x, stoppedX) << "the missile hangs where it stopped";
                EXPECT_EQ(e->y, stoppedY);
            }
        }
        EXPECT_EQ(hit, c.hit);
        std::map<int, int> expected;
        // The walk starts after the flight time of 22 ticks, not after the hit: effect 503 hits at
        // 15 and still has its first pair at 23. Low graphics drops the pairs but not the ticks,
        // so the end stays at 29.
        if (!c.lowGraphics) expected = {{23, 2}, {25, 2}, {27, 2}, {29, 2}};
        EXPECT_EQ(pairs, expected);
        EXPECT_EQ(tick, 29) << "the fourth odd tick after fRemove ends it";
        // The flag is static and would otherwise stay on after the last case.
        MotherCanvas::lowGraphic = false;
    }
}

TEST_F(GunnerMissileTest, TheSideRocketsFlyWithTheMissile) {
    auto e = effect(303);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 10) e->update();
    // The rockets are there on the launch tick itself. The size is asserted because both elements
    // are read right after.
    ASSERT_EQ(e->VecSubEff.size(), 2);
    const auto left = e->VecSubEff.elementAt(0), right = e->VecSubEff.elementAt(1);
    EXPECT_GT(left->vx, e->vx) << "the first rocket aims 80 px past the missile's goal";
    EXPECT_LT(right->vx, e->vx);
    const int x0 = left->x;
    e->update();
    EXPECT_EQ(left->x, x0 + left->vx);
}

TEST_F(GunnerMissileTest, TheSecondSeaLevelFiresSixBullets) {
    auto e = effect(141);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Held, so that no new point takes a dropped one's address.
    std::set<std::shared_ptr<Point>> seen;
    std::map<int, int> fired;
    while (!e->isStop && e->f < 400) {
        e->update();
        for (const auto& b : e->VecEff) {
            // The insertion succeeds only the first time a point is met, so a bullet counts on the
            // tick it appears and not again while it flies.
            if (b && seen.insert(b).second) ++fired[e->f];
        }
    }
    EXPECT_EQ(fired, (std::map<int, int>{{4, 1}, {9, 2}, {14, 1}, {19, 2}}));
}

TEST_F(GunnerMissileTest, TheSecondOfAPairLeavesTenPixelsHigher) {
    auto e = effect(141);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::set<std::shared_ptr<Point>> seen;
    std::map<int, std::vector<int>> starts;
    while (!e->isStop && e->f < 400) {
        e->update();
        for (const auto& b : e->VecEff) {
            // The height is read right after the update that made the bullet, before a later one
            // can move it. Within a tick the heights keep the order of VecEff, which is why 54
            // comes before 44.
            if (b && seen.insert(b).second) starts[e->f].push_back(b->y);
        }
    }
    // The muzzle 22 px ahead of him, 6 px over his middle (60, 60).
    EXPECT_EQ(starts[4], (std::vector<int>{54}));
    EXPECT_EQ(starts[9], (std::vector<int>{54, 44}));
    EXPECT_EQ(starts[19], (std::vector<int>{54, 44}));
}

TEST_F(GunnerMissileTest, TheFirstSeaLevelTurnsToItsTargetForEachBullet) {
    auto e = effect(7);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Moved behind him after the set-up, so a direction chosen only in CreateEffectSkill would
    // still point right.
    crab->x = 20;
    std::vector<int> fired;
    // Held, so that no new point takes a dropped one's address.
    std::set<std::shared_ptr<Point>> seen;
    while (!e->isStop && e->f < 400) {
        e->update();
        for (const auto& b : e->VecEff) {
            if (b && seen.insert(b).second) fired.push_back(e->f);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{10, 13, 15}));
    EXPECT_EQ(fighter->Dir, MainObject::DIR_LEFT) << "he turned to the crab behind him";
}

TEST_F(GunnerMissileTest, ThePelletFansSpreadBy13TenthsFromTheTop) {
    // Keyed by the number of pellets in a fan. The top one starts at minus half of 13 times that
    // number, cut to a whole: 7 pellets give 91 / 2 = 45, so -45, then 13 more for each next one
    // up to 33. The fan therefore reaches further up than down.
    const std::map<int, std::vector<int>> spread = {
        {6, {-39, -26, -13, 0, 13, 26}},
        {7, {-45, -32, -19, -6, 7, 20, 33}},
        {8, {-52, -39, -26, -13, 0, 13, 26, 39}},
    };
    auto e = effect(142);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> fans;
    // Held, so that no new point takes a dropped one's address.
    std::set<std::shared_ptr<Point>> seen;
    while (!e->isStop && e->f < 400) {
        e->update();
        std::vector<int> fan;
        for (const auto& p : e->VecEff) {
            if (!p || !seen.insert(p).second) continue;
            fan.push_back(p->vy);
            // The speeds of pellets are in tenths of a pixel, so 120 stands for 12 px; the rockets
            // above move by whole pixels.
            EXPECT_NEAR(p->vx, 120, 6) << "about 12 px forward";
            EXPECT_EQ(p->dis, MainObject::DIR_RIGHT);
        }
        if (fan.empty()) continue;
        fans.push_back(e->f);
        // The size of a fan may vary from 6 to 8. It is asserted first because spread.at throws
        // for a size that is not in the table.
        ASSERT_TRUE(spread.count(static_cast<int>(fan.size())));
        EXPECT_EQ(fan, spread.at(static_cast<int>(fan.size())));
    }
    EXPECT_EQ(fans, (std::vector<int>{6, 9, 12, 15, 18}));
}

}  // namespace
