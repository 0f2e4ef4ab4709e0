#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

class BossBrawlTest : public skilltest::ClassSkillRig {};

// The first bosses, then the sea bosses and the monsters that throw the octopus's stones.
constexpr int kBossIds[] = {22,  32,  36,  39,  40,  45,  54,  76,  77,  88,  89,  90,  91,  93,  94,  95,  96,
                            97,  98,  99,  100, 101, 102, 103, 104, 65,  70,  105, 106, 107, 108, 109, 110, 111,
                            112, 113, 114, 115, 116, 117, 118, 119, 120, 150, 151, 152, 153};

TEST_F(BossBrawlTest, ShortStrikesLandOnTheirTicksAndEndWhenTold) {
    struct Case {
        int id;
        std::map<int, skilltest::Tick> trace;
        int endTick;
    };
    // The crab stands at (100, 90), 30 px tall: the target point is (100, 75).
    const Case cases[] = {
        // The cadet's jab waits one tick past its limit.
        {90, {{2, {"3/0@100,75", "sound 2"}}}, 2},
        {91, {{2, {"3/0@100,75", "sound 2"}}}, 2},
        // Claws at 2 and 8, the knock as it ends at 11.
        {99, {{2, {"3/0@100,75", "sound 10"}}, {8, {"3/0@100,75"}}, {11, {"knock 0"}}}, 11},
        {76, {{2, {"8/0@100,75"}}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(run(effect(c.id)), c.trace);
        EXPECT_EQ(lastTick, c.endTick);
    }
}

TEST_F(BossBrawlTest, TheWardensSlamsFallAheadOfTheAttackerAtTheLimit) {
    for (const int id : {88, 89}) {
        SCOPED_TRACE(id);
        const auto trace = run(effect(id));
        EXPECT_EQ(lastTick, 8);
        ASSERT_EQ(trace.count(8), 1u);
        const skilltest::Tick want = {"16/0@80,90", "16/0@100,90", "16/0@120,90", "10/0@100,75"};
        skilltest::Tick got = trace.at(8);
        std::erase_if(got, [](const std::string& s) { return s.rfind("knock", 0) == 0 || s.rfind("sound", 0) == 0; });
        EXPECT_EQ(got, want);
    }
}

// The beam of the glutton's fourth attack in pixels: (left, right) of its white core row.
TEST_F(BossBrawlTest, TheBeamSpansStartAndHeadInEitherFacingAndStopsWithTheHead) {
    for (const int dir : {MainObject::DIR_RIGHT, MainObject::DIR_LEFT}) {
        SCOPED_TRACE(dir);
        fighter->x = dir == MainObject::DIR_RIGHT ? 20 : 180;
        crab->x = dir == MainObject::DIR_RIGHT ? 60 : 140;
        auto e = effect(40);
        e->x = fighter->x;
        e->Dir = static_cast<int8_t>(dir);
        ASSERT_TRUE(e->CreateEffectSkill());
        const int start = e->x1000;
        EXPECT_EQ(start, fighter->x + (dir == MainObject::DIR_RIGHT ? 25 : -25));
        int stoppedAt = 0;
        for (int n = 0; n < 40 && !e->isStop; ++n) {
            e->update();
            if (e->isStop) break;
            if (e->f == 8) stoppedAt = e->x;
            if (e->f > 8) {
                EXPECT_EQ(e->x, stoppedAt) << "the head holds still after tick 8";
            }
            if (e->f != 0) continue;
            // One step out: the beam is exactly the stretch between the two points.
            mGraphics g;
            screen.clear();
            e->paint(g);
            screen.grab();
            const auto core = screen.box([](uint32_t p) { return testsupport::HeadlessFrame::near(p, 0xFFFFFF, 3); });
            EXPECT_EQ(core.x0, std::min(start, e->x));
            EXPECT_EQ(core.x1, std::max(start, e->x) - 1);
            EXPECT_EQ(core.y0, e->y - 1);
            EXPECT_EQ(core.y1, e->y);
            const auto all = screen.litBox();
            EXPECT_EQ(all.y0, e->y - 3);
            EXPECT_EQ(all.y1, e->y + 2);
            EXPECT_EQ(std::abs(e->x - start), 48);
        }
        EXPECT_NE(stoppedAt, 0);
    }
}

TEST_F(BossBrawlTest, TheGluttonsChargeCarriesTheAttackerAndLetsItsPoseGoOnLanding) {
    auto pose = std::make_shared<Plash>();
    fighter->plashNow = pose;
    auto e = effect(32);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(pose->isNextf, Plash::NEXT_STOP) << "the cast pose holds from the set-up";
    const int landing = e->fRemove;
    bool knocked = false;
    for (int n = 0; n < 100 && !e->isStop; ++n) {
        crab->dy = 0;
        e->update();
        if (e->isStop) break;
        if (e->f < landing) {
            EXPECT_EQ(pose->isNextf, Plash::NEXT_STOP) << e->f;
        }
        if (e->f == landing) {
            EXPECT_EQ(pose->isNextf, Plash::NEXT_NORMAL) << "released on the landing tick";
            EXPECT_EQ(fighter->x, crab->x);
            EXPECT_EQ(fighter->y, crab->y);
            knocked = crab->dy != 0;
        }
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_TRUE(knocked);
}

TEST_F(BossBrawlTest, TheCatClawIsHiddenUntilItStrikesAndShownAtTheEnd) {
    for (const int id : {103, 104}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        const auto trace = run(effect(id));
        const auto hidden = ticksOf(trace, "hidden");
        ASSERT_FALSE(hidden.empty());
        EXPECT_FALSE(fighter->isTanHinh) << "shown again at the end";
        // Every claw hit lands after the attacker came out.
        for (const int t : ticksOf(trace, "1/0")) {
            EXPECT_GT(t, id == 103 ? 3 : 9);
        }
    }
}

TEST_F(BossBrawlTest, TheAlleyCatsLeapCarriesItToTheTargetAndLeavesItStanding) {
    attackerMoves = true;
    for (const int id : {100, 101}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        const auto e = effect(id);
        run(e);
        EXPECT_EQ(fighter->vx, 0);
        EXPECT_EQ(fighter->dy, 0);
        const int reach = id == 100 ? 100 - 60 : 100 - 15 - 60;
        EXPECT_NEAR(fighter->x, 60 + reach, 5);
    }
}

// Every id, with random targets, facings and a target that may leave mid-attack: set up, run
// to the end well before the safety cap, draw every tick, and leave the attacker as found.
TEST_F(BossBrawlTest, EveryIdSetsUpRunsToItsEndAndDrawsUnderRandomTargets) {
    std::mt19937 rng(4421);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 6; ++round) {
        for (const int id : kBossIds) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            GameScreen::vecPlayers.removeAllElements();
            GameScreen::vecEffect.removeAllElements();
            GameScreen::vecEffTam.removeAllElements();
            GameScreen::vecPlayers.addElement(fighter);
            fighter->x = pick(20, 180);
            fighter->y = 90;
            fighter->dx = fighter->dy = fighter->vx = 0;
            fighter->isTanHinh = false;
            auto pose = std::make_shared<Plash>();
            fighter->plashNow = pose;
            skilltest::Records recs;
            std::vector<std::shared_ptr<MainObject>> crabs;
            const int count = pick(1, 3);
            for (int i = 0; i < count; ++i) {
                auto c = placed(40 + i, MainObject::CAT_MONSTER, pick(0, 200), pick(40, 110));
                c->hOne = pick(10, 60);
                c->Hp = 100;
                crabs.push_back(c);
                recs.addElement(std::make_shared<Object_Effect_Skill>(c->ID, c->typeObject));
            }
            auto e = std::make_shared<Effect_Skill>(
                std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id)), fighter, recs);
            e->x = fighter->x;
            e->y = fighter->y - fighter->hOne / 2;
            e->Dir = static_cast<int8_t>(pick(0, 1) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
            ASSERT_TRUE(e->CreateEffectSkill());
            const int leaveAt = pick(0, 1) == 0 ? pick(0, 20) : -1;
            int n = 0;
            for (; n < 150 && !e->isStop; ++n) {
                e->update();
                fighter->x += fighter->vx;
                if (n == leaveAt) GameScreen::vecPlayers.removeElement(crabs.back());
                testsupport::RecordingGraphics rec;
                e->paint(rec);
                mGraphics g;
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop) << "ended by its own step";
            EXPECT_LT(n, 100);
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_EQ(fighter->vx, 0);
            EXPECT_EQ(fighter->dy, 0);
            EXPECT_EQ(pose->isNextf, Plash::NEXT_NORMAL);
            EXPECT_EQ(e->VecEff.size(), 0);
        }
    }
}

}  // namespace
