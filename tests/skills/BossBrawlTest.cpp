#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "support/ServerSheets.h"
#include "world/MainObject.h"

namespace {

class BossBrawlTest : public skilltest::ClassSkillRig {};

// The first bosses, the sea bosses and the monsters that throw the octopus's stones, then the
// strikes of the agents, the set, the lava and the swooper, and the chanter player.
constexpr int kBossIds[] = {22,  32,  36,  39,  40,  45,  54,  76,  77,  88,  89,  90,  91,  93,  94,  95,  96,
                            97,  98,  99,  100, 101, 102, 103, 104, 65,  70,  105, 106, 107, 108, 109, 110, 111,
                            112, 113, 114, 115, 116, 117, 118, 119, 120, 150, 151, 152, 153, 59,  60,  167, 168,
                            169, 170, 171, 172, 173, 174, 175, 178, 179, 237, 238, 239, 240, 241, 270};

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

TEST_F(BossBrawlTest, TheWardensSetUpWarnsWhereItStrikesAndItsSlamComesAtTheLimit) {
    struct Case {
        int id;
        std::string warning;  // the line-in mark the set-up posts
        int sound;
    };
    // Built at (60, 60) facing right; the second slam warns behind the boss.
    const Case cases[] = {{88, "30/0@60,30", 3}, {89, "30/0@40,60", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameScreen::vecEffTam.removeAllElements();
        mSound::stopSoundAll();
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<std::string> marks;
        for (const auto& end : posted()) {
            marks.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + "@" +
                            std::to_string(end->x) + "," + std::to_string(end->y));
        }
        EXPECT_EQ(marks, std::vector<std::string>{c.warning});
        EXPECT_TRUE(heard(c.sound));
        int n = 0;
        for (; n < 40 && !e->isStop; ++n) e->update();
        EXPECT_EQ(n - 1, 8) << "the slam and the end come at tick 8";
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

// The charge lies under the objects: its dust trail from the first sheet, the landing mark
// from the second, both standing on their points.
TEST_F(BossBrawlTest, TheChargeDrawsItsDustTrailAndThenItsLandingMark) {
    effectPicture(208, 50, 57);
    effectPicture(144, 37, 55 * 4);
    auto e = effect(32);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->levelPaint, -1);
    const int landing = e->fRemove;
    ASSERT_GT(landing, 1);
    bool sawDust = false, sawLanding = false;
    for (int n = 0; n < 60 && !e->isStop; ++n) {
        e->update();
        if (e->isStop) break;
        g.clear();
        e->paint(g);
        int dust = 0, marks = 0;
        for (const auto& call : g.calls) {
            EXPECT_EQ(call.anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
            if (call.image == "e208") {
                EXPECT_EQ(call.sy, 0);
                ++dust;
            }
            if (call.image == "e144") {
                EXPECT_EQ(call.x, e->toX);
                EXPECT_EQ(call.y, e->toY - 24);
                ++marks;
            }
        }
        EXPECT_EQ(dust, e->VecEff.size() - marks) << "tick " << e->f;
        if (e->f < landing) {
            EXPECT_EQ(marks, 0) << "tick " << e->f;
        }
        sawDust = sawDust || dust > 0;
        sawLanding = sawLanding || marks > 0;
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_TRUE(sawDust);
    EXPECT_TRUE(sawLanding);
}

// Which frame of its sheet a boss's drawing shows on a tick, and where: the drawings follow
// the moves of the script that plays them (the keeper comes out beside its target, the leaps
// land on it, the gun stands over and then ahead of the ironclad).
TEST_F(BossBrawlTest, EachDrawingShowsItsFramesOnTheTicksOfItsScript) {
    // The crab's middle is the aim (100, 75); the boss stands at 60.
    const skilltest::FramesShown cases[] = {
        {93,
         8,
         40,
         47,
         3,
         {{3, {0, 60}},
          {4, {1, 60}},
          {5, {2, 60}},
          {9, {2, 80}},
          {10, {1, 80}},
          {11, {0, 80}},
          {27, {0, 80}},
          {28, {1, 80}}},
         {2, 6, 20, 29}},
        {98, 129, 40, 80, 4, {{10, {2, 100}}, {13, {1, 100}}}, {5, 9}},
        {100, 130, 48, 39, 1, {{5, {0, 100}}, {11, {0, 100}}}, {4, 12}},
        {116, 144, 37, 55, 4, {{11, {0, 90}}, {14, {1, 90}}, {26, {0, 90}}, {31, {1, 90}}}, {10, 17, 25}},
        {111, 137, 75, 65, 2, {{11, {0, 60}}, {12, {0, 60}}, {13, {1, 88}}, {17, {1, 88}}}, {10, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        effectPicture(c.picture, c.w, c.h * c.frames);
        for (const int tick : c.ticks()) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            fighter->x = 60;
            fighter->y = 90;
            fighter->dy = 0;
            fighter->vx = 0;
            auto e = effect(c.id);
            ASSERT_TRUE(e->CreateEffectSkill());
            for (int i = 0; i <= tick && !e->isStop; ++i) {
                e->update();
                fighter->x += fighter->vx;
            }
            ASSERT_FALSE(e->isStop);
            ASSERT_EQ(e->f, tick);
            EXPECT_EQ(framesPainted(*e, c.picture, c.h), c.at(tick));
        }
    }
}

TEST_F(BossBrawlTest, TheCatClawIsHiddenFromItsSetUpUntilItComesOutAndShownAtTheEnd) {
    struct Case {
        int id;
        std::vector<int> hidden;  // the ticks it is not drawn, when they are fixed
    };
    // The first claw comes out at tick 4; the second flickers at random.
    const Case cases[] = {{103, {0, 1, 2, 3}}, {104, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        auto e = effect(c.id);
        const auto trace = run(e);
        if (c.id == 103) {
            EXPECT_EQ(ticksOf(trace, "hidden"), c.hidden);
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh) << "shown again at the end";
    }
}

TEST_F(BossBrawlTest, TheAlleyCatsLeapsLeaveItStandingWhereTheyEnd) {
    attackerMoves = true;
    struct Case {
        int id;
        int endX;  // where it stands at the end (-1: not fixed here)
        int8_t endDir;
    };
    // The pounce lands on the aim; the claws leap in, turn and leap back the other way.
    const Case cases[] = {{100, 100, MainObject::DIR_RIGHT}, {101, -1, MainObject::DIR_LEFT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        fighter->Dir = MainObject::DIR_RIGHT;
        const auto e = effect(c.id);
        run(e);
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(fighter->vx, 0);
        EXPECT_EQ(fighter->dy, 0);
        EXPECT_EQ(fighter->Dir, c.endDir);
        if (c.endX >= 0) {
            EXPECT_EQ(fighter->x, c.endX);
        }
    }
}

// The chalk agent's volley: its shots and the marks they leave on the target face the way the
// agent shoots, in both directions.
TEST_F(BossBrawlTest, TheThirdAgentsShotsAndMarksFaceTheWayItShoots) {
    effectPicture(211, 35, 22 * 3);
    effectPicture(32, 45, 45 * 5);
    effectPicture(160, 9, 14 * 3);
    for (const int dir : {MainObject::DIR_RIGHT, MainObject::DIR_LEFT}) {
        SCOPED_TRACE(dir);
        crab->x = dir == MainObject::DIR_RIGHT ? 140 : -20;
        auto e = effect(54);
        e->Dir = static_cast<int8_t>(dir);
        ASSERT_TRUE(e->CreateEffectSkill());
        int shots = 0, marks = 0;
        for (int n = 0; n < 80 && !e->isStop; ++n) {
            e->update();
            if (e->isStop) break;
            g.clear();
            e->paint(g);
            for (const auto& call : g.calls) {
                EXPECT_EQ(call.transform, dir) << call;
                const bool onCrab = call.x == crab->x;
                (onCrab ? marks : shots) += 1;
            }
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_GT(shots, 0);
        EXPECT_GT(marks, 0);
    }
}

// A sheet a boss loads that the art does not make would leave its attack unseen.
TEST_F(BossBrawlTest, EverySheetABossLoadsIsGeneratedInWholeFrames) {
    for (const int id : kBossIds) {
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff, e->fraImgSub3Eff}) {
            if (!sheet) continue;
            SCOPED_TRACE("effect " + std::to_string(id) + ", picture " + std::to_string(sheet->Id));
            testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::WholeFrames);
        }
        fighter->isTanHinh = false;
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
            GameScreenState::vecPlayers.removeAllElements();
            GameScreen::vecEffect.removeAllElements();
            GameScreen::vecEffTam.removeAllElements();
            GameScreenState::vecPlayers.addElement(fighter);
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
            auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id)),
                                                    fighter, recs);
            e->x = fighter->x;
            e->y = fighter->y - fighter->hOne / 2;
            e->Dir = static_cast<int8_t>(pick(0, 1) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
            ASSERT_TRUE(e->CreateEffectSkill());
            const int leaveAt = pick(0, 1) == 0 ? pick(0, 20) : -1;
            int n = 0;
            for (; n < 150 && !e->isStop; ++n) {
                e->update();
                fighter->x += fighter->vx;
                if (n == leaveAt) GameScreenState::vecPlayers.removeElement(crabs.back());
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
