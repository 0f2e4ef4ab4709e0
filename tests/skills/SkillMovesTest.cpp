/*
 * Steps skill effects by hand and checks how they fly, what trail they leave and what they spawn.
 * The fixture sets up one monster as the target, and its helpers build effects cast by the player.
 * Trail points gather in the effect's own VecEff, while spawned bullets and impacts go to the
 * shared queue GameScreen::vecEffTam, which the helpers filter by type. The flight tests fill in
 * the motion fields themselves and call updateAngleXP directly; the maelstrom test goes through
 * CreateEffectSkill and then update until the effect stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../world/PlayerTestSupport.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

class SkillMovesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        // The queue is global, so leftovers from another test would be counted as this test's
        // bullets or impacts.
        GameScreen::vecEffTam.removeAllElements();
        crab = monster(40, 300, 236);
        // The height fixes the point that bullets aim at: half of 40 above the feet at y 236 gives
        // a middle of (300, 216), on which the distances and angles below rest.
        crab->hOne = 40;
    }
    void TearDown() override {
        GameScreen::vecEffTam.removeAllElements();
        PlayerFixture::TearDown();
    }
    // The record holds the target's ID and type, not the object itself. A null target gives an
    // effect with no records.
    std::shared_ptr<Effect_Skill> effect(int16_t id, const std::shared_ptr<MainObject>& target) {
        Records recs;
        if (target) recs.addElement(std::make_shared<Object_Effect_Skill>(target->ID, target->typeObject));
        return std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, id), me, recs);
    }
    // A bullet at (x, y) heading `heading`, as the bullet's set-up leaves it.
    std::shared_ptr<Effect_Skill> bullet(int x, int y, int heading) {
        auto e = effect(Effect_Skill::EFF_DAN_FOCUS, crab);
        e->x = x;
        e->y = y;
        e->gocT_Arc = heading;
        e->va = 4096;
        // An ended flight shows as f equal to fRemove, so the two must start apart for the tests
        // to tell the end from a normal step.
        e->fRemove = 60;
        e->f = 0;
        return e;
    }
    // The queue mixes effect classes, so the cast comes first and the type check applies to skill
    // effects alone.
    std::vector<std::shared_ptr<Effect_Skill>> queuedBullets() const {
        std::vector<std::shared_ptr<Effect_Skill>> out;
        for (const auto& e : GameScreen::vecEffTam) {
            auto s = std::dynamic_pointer_cast<Effect_Skill>(e);
            if (s && s->typeEffect == Effect_Skill::EFF_DAN_FOCUS) out.push_back(s);
        }
        return out;
    }
    // Gives the x of each queued impact of this kind, so a caller can use the size as a count and
    // the values as places.
    std::vector<int> impactsQueued(int kind) const {
        std::vector<int> out;
        for (const auto& e : GameScreen::vecEffTam) {
            if (std::dynamic_pointer_cast<Effect_End>(e) && e->typeEffect == kind) out.push_back(e->x);
        }
        return out;
    }
    std::shared_ptr<MainObject> crab;
};

TEST_F(SkillMovesTest, AHomingBulletEndsItsFlightOnArrivalOnLosingItsTargetAndAfterItsSteps) {
    // The crab's middle is (300, 216).
    struct Case {
        const char* name;
        int x, y;
        bool loseTarget;
        int lifeBefore;
        int endsAfter;
    };
    // Arrival is a box test on both axes: 300 - 285 and 216 - 201 are both 15 and end the flight,
    // while 16 and 16 do not. In the third case life already equals the fRemove of 60, so the next
    // step is one too many.
    const Case cases[] = {
        {"15 px away on both axes", 285, 201, false, 0, 1},
        {"its target left the world", 100, 100, true, 0, 1},
        {"out of steps", 100, 100, false, 60, 1},
        {"16 px away flies on", 284, 200, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = bullet(c.x, c.y, 0);
        e->life = c.lifeBefore;
        if (c.loseTarget) crab->isRemove = true;
        e->updateAngleXP();
        // All cases share the crab, so the flag must be cleared before the next one runs.
        crab->isRemove = false;
        if (c.endsAfter == 1) {
            EXPECT_EQ(e->f, e->fRemove);
            EXPECT_EQ(e->x, c.x) << "an ended flight does not move";
        } else {
            EXPECT_EQ(e->f, 0);
            EXPECT_EQ(e->life, 1);
        }
        ASSERT_EQ(e->VecEff.size(), 1) << "the trail point is left where the bullet was";
        EXPECT_EQ(e->VecEff.elementAt(0)->x, c.x);
        EXPECT_EQ(e->VecEff.elementAt(0)->y, c.y);
    }
}

// Each step turns 15 degrees and wraps at 360, so 0 becomes 345 and four steps give 300. Speed
// grows by 3096 a step while below the top: 4096, 7192, 10288, and then it stays.
TEST_F(SkillMovesTest, ABulletTurnsFifteenDegreesAStepTowardATargetBehindItAndSpeedsUp) {
    // Heading +x with the crab's middle 200 px behind: the angle to it is 180.
    auto e = bullet(500, 216, 0);
    std::vector<int> headings, speeds;
    for (int i = 0; i < 4; ++i) {
        e->updateAngleXP();
        headings.push_back(e->gocT_Arc);
        speeds.push_back(e->va);
    }
    EXPECT_EQ(headings, (std::vector<int>{345, 330, 315, 300}));
    EXPECT_EQ(speeds, (std::vector<int>{7192, 10288, 10288, 10288})) << "one boost may pass the top speed";
    EXPECT_EQ(e->life, 4);
    EXPECT_LT(e->f, e->fRemove);
}

TEST_F(SkillMovesTest, CloseToItsTargetABulletFacingAwayKeepsItsHeading) {
    // 40 px to the left of the crab's middle, facing right: the plain difference is 180.
    auto e = bullet(340, 216, 0);
    // The angle to the target is 0 and not 180, so the turn depends on distance as well as on the
    // heading.
    e->updateAngleXP();
    EXPECT_EQ(e->gocT_Arc, 0);
    // Far away it turns even so, also across a whole 16-bit range of map.
    auto far = bullet(-50000, 216, 180);
    // The crab is 50300 px away, more than a signed 16-bit value can hold. If the difference were
    // cut to 16 bits, its sign would flip and the turn would go wrong.
    far->updateAngleXP();
    EXPECT_EQ(far->gocT_Arc, 165);
    // Facing nearly at it, it takes the exact direction.
    auto f = bullet(340, 216, 170);
    // Only 10 degrees are missing, less than one 15-degree turn. A full turn would overshoot to
    // 185, so the heading lands on 180 instead.
    f->updateAngleXP();
    EXPECT_EQ(f->gocT_Arc, 180);
}

// The counterpart of the bullet: for effect 21 the trail point is added after the move, so it
// matches the new position rather than (100, 100).
TEST_F(SkillMovesTest, AnotherMoverLeavesItsTrailPointWhereItArrives) {
    auto e = effect(21, crab);
    e->x = 100;
    e->y = 100;
    e->va = 4096;
    e->fRemove = 60;
    e->f = 0;
    e->updateAngleXP();
    ASSERT_EQ(e->VecEff.size(), 1);
    EXPECT_EQ(e->VecEff.elementAt(0)->x, e->x);
    EXPECT_EQ(e->VecEff.elementAt(0)->y, e->y);
    EXPECT_NE(e->x, 100);
}

TEST_F(SkillMovesTest, TheMaelstromRainsBulletsEveryTwentyTicksUntilItsSparksHaveFaded) {
    auto rival = add(30, MainObject::CAT_PLAYER, 200, 236);
    Records recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
    recs.addElement(std::make_shared<Object_Effect_Skill>(rival->ID, rival->typeObject));
    auto e = std::make_shared<Effect_Skill>(
        std::make_shared<MainSkill>(int16_t{5}, Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC), me, recs);
    // The rain follows the global tick, not the effect's own frame. Starting at 1 makes the first
    // loop step tick 2, so the first wave is due on the nineteenth step.
    MotherCanvas::gameTick = 1;
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->x, crab->x) << "it opens on its first target";
    EXPECT_EQ(e->y, crab->y);
    EXPECT_EQ(e->y1000, 240);
    EXPECT_EQ(impactsQueued(Effect_Skill::END_BIG_NO_DAT), std::vector<int>{crab->x});
    ASSERT_EQ(queuedBullets().size(), 6u) << "three bullets for each target to open";
    const std::set<int> offsets = {0, 50, 75, 100, 20, 110};
    for (const auto& b : queuedBullets()) {
        EXPECT_TRUE(offsets.count(b->x - e->x)) << b->x - e->x;
        EXPECT_GE(b->y, e->y - 210);
        EXPECT_LE(b->y, e->y - 190);
    }

    std::vector<int> ticksWithBullets;
    std::vector<int> beam;
    int shakes = 0;
    int steps = 0;
    int sprays = 0, rocks = 0;
    std::vector<int> stoneX;
    // The limit of 200 keeps a script that never ends from hanging the test; the isStop check
    // after the loop then reports it.
    while (!e->isStop && steps < 200) {
        ++MotherCanvas::gameTick;
        // The queue is not emptied between steps, so what one step adds is the difference between
        // the counts before and after it.
        const size_t before = queuedBullets().size();
        const size_t spraysBefore = impactsQueued(Effect_Skill::END_PARTICAL_VL).size();
        const size_t rocksBefore = impactsQueued(Effect_Skill::END_ROCK_NEW).size();
        // Cleared before each step, so that finding 105 afterwards means this very step started a
        // shake.
        LoadMap::timeVibrateScreen = 0;
        e->update();
        sprays += static_cast<int>(impactsQueued(Effect_Skill::END_PARTICAL_VL).size() - spraysBefore);
        rocks += static_cast<int>(impactsQueued(Effect_Skill::END_ROCK_NEW).size() - rocksBefore);
        if (!e->isStop && e->VecSubEff.size() > 0 && e->f <= 15) stoneX.push_back(e->VecSubEff.elementAt(0)->x);
        ++steps;
        if (queuedBullets().size() > before) {
            EXPECT_EQ(queuedBullets().size(), before + 4);
            ticksWithBullets.push_back(MotherCanvas::gameTick);
        }
        if (!e->isStop && e->f >= 16 && e->f <= 18) beam.push_back(e->y1000);
        if (LoadMap::timeVibrateScreen == 105) ++shakes;
        if (!e->isStop && e->f == 16) {
            EXPECT_EQ(impactsQueued(Effect_Skill::END_EF_TRAI_SUC_MANH_VU_TRU).size(), 1u);
            std::vector<int> frames;
            for (const auto& p : e->VecSubEff) {
                frames.push_back(p->frame);
                EXPECT_EQ(p->fRe, 22);
            }
            // Four swirls are added at a time, and the second four start with the pictures
            // swapped: 0, 1, 0, 1 and then 1, 0, 1, 0.
            EXPECT_EQ(frames, (std::vector<int>{0, 1, 0, 1, 1, 0, 1, 0})) << "swirls at frames 10 and 16";
        }
    }
    ASSERT_TRUE(e->isStop);
    EXPECT_GE(steps, 33);
    EXPECT_LE(steps, 33 + 7) << "the last spark, made in frame 32, fades six frames later";
    // The expected waves are built from the last tick reached, because the length may vary. With
    // 33 to 40 steps the last tick is 34 to 41, which gives one wave at 20 or a second one at 40.
    std::vector<int> everyTwenty;
    for (int t = 20; t <= MotherCanvas::gameTick; t += 20) everyTwenty.push_back(t);
    EXPECT_EQ(ticksWithBullets, everyTwenty) << "bullets while it lives";
    EXPECT_EQ(beam, (std::vector<int>{240, 120, 0})) << "the beam falls from frame 17";
    EXPECT_EQ(shakes, 4) << "frames 20, 24, 28 and 32 shake";
    EXPECT_EQ(impactsQueued(Effect_Skill::END_EF_TRAI_SUC_MANH_VU_TRU).size(), 1u) << "the burst comes once";
    // The standing pillar (frames 18 to 32) sprays dust every frame and throws a rock with
    // each shake; the stones fly in.
    EXPECT_EQ(sprays, 15);
    EXPECT_EQ(rocks, 4);
    ASSERT_EQ(stoneX.size(), 6u);
    for (size_t i = 1; i < stoneX.size(); ++i) EXPECT_GT(stoneX[i], stoneX[i - 1]) << "the first stone flies in";
    EXPECT_EQ(e->VecEff.size(), 0);
    EXPECT_EQ(e->VecSubEff.size(), 0);
}

// The point goes into the same VecEff list that holds the flight trails, with age 0 and no
// sideways speed, and a negative y is kept as it is.
TEST_F(SkillMovesTest, AddPointAppendsAStillPoint) {
    auto e = effect(21, crab);
    e->addPoint(12, -7);
    ASSERT_EQ(e->VecEff.size(), 1);
    const auto& p = *e->VecEff.elementAt(0);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, -7);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.f, 0);
}

}  // namespace
