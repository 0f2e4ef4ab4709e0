/*
 * Drives boss effects, chosen by numeric id, tick by tick and compares the frames of their shots,
 * posted bursts and knocks with fixed timetables. An effect is built for a list of targets,
 * started with CreateEffectSkill and then updated until isStop. Where a per-tick record is enough,
 * play makes it and the small search helpers read it; tests that need a shot's aim or the attacker
 * in mid-flight step the effect themselves. The attacker and the static map and screen lists are
 * shared state, which is why they are reset between ticks, cases and tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/Point.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "world/MainBuff.h"

namespace {

// The boss (the fighter of the rig) against a row of crabs 30 px apart, each 40 px to the
// right of the one before; what every tick posted and whom it knocked.
class BossStrikeTest : public skilltest::ClassSkillRig {
protected:
    // The map fields are static and outlive the test object, so an emptied map and a cell size of
    // 0 keep one test's ground from reaching the next.
    void TearDown() override {
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        skilltest::ClassSkillRig::TearDown();
    }
    // An open map of 24-pixel cells, all of walk value `tile`.
    static void ground(int tile) {
        LoadMap::wTile = 24;
        // 1600 is mapW times mapH, 40 by 40, and has to follow them if either changes. At 24 px a
        // cell the ground covers 0 to 959 px each way, so shots within 160 px of a crab at x = 400
        // come down between 240 and 560, well inside.
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, tile);
    }
    // Only builds the effect, facing right; the caller still has to run CreateEffectSkill. That
    // gap lets a test turn the effect or fill in its records before the start.
    std::shared_ptr<Effect_Skill> against(int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        auto e = use(id, recordsOf(targets));
        e->Dir = MainObject::DIR_RIGHT;
        return e;
    }

    // What one tick left behind. Since play stops looping once isStop is set, only the last entry
    // of a run can have stopped true.
    struct Frame {
        int f = 0;
        std::vector<std::string> ends;  // "kind/sub@x,y"
        std::vector<int> knocked;       // ids of the targets knocked this tick
        // Net growth, held at 0: a tick that adds two shots and drops three counts as 0, not -1.
        int shotsAdded = 0;             // growth of VecEff
        bool stopped = false;
    };
    // Plays the effect to its end (or `limit` ticks).
    std::vector<Frame> play(const std::shared_ptr<Effect_Skill>& e, const std::vector<std::shared_ptr<MainObject>>& ts,
                            int limit = 400) {
        std::vector<Frame> out;
        EXPECT_TRUE(e->CreateEffectSkill());
        for (int n = 0; n < limit && !e->isStop; ++n) {
            // Emptied before the update, so what is found after it was posted by this tick alone.
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            for (const auto& t : ts) {
                // A nonzero dy is what counts as a knock below. Without this reset an old knock
                // could be reported again on later ticks.
                t->dy = 0;
                t->Action = MainObject::AC_STAND;
            }
            const int before = e->VecEff.size();
            Frame fr;
            // Taken before the update, so it is the number this tick runs under. An effect that
            // starts at f = -1 gives its first entry 0, and an entry's index then equals its
            // frame; the swoop and lava tests pass frame numbers to run.at on that ground.
            fr.f = e->f + 1;
            e->update();
            fr.stopped = e->isStop;
            fr.shotsAdded = std::max(0, e->VecEff.size() - before);
            for (const auto& end : posted()) {
                fr.ends.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + "@" +
                                  std::to_string(end->x) + "," + std::to_string(end->y));
            }
            for (const auto& t : ts) {
                // Ids come in the order of ts, not in the order of the knocks within the tick.
                if (t->dy != 0) fr.knocked.push_back(t->ID);
            }
            out.push_back(fr);
        }
        return out;
    }
    // rfind with start 0 can match only at the very beginning, so 8/0 does not find 108/0. The
    // sub-kind is not closed off unless the prefix goes on with @.
    static bool has(const Frame& fr, const std::string& prefix) {
        return std::any_of(fr.ends.begin(), fr.ends.end(),
                           [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // A frame is listed once however many of its posts match, so the size of the result counts
    // frames and not bursts.
    static std::vector<int> framesWith(const std::vector<Frame>& run, const std::string& prefix) {
        std::vector<int> out;
        for (const auto& fr : run) {
            if (has(fr, prefix)) out.push_back(fr.f);
        }
        return out;
    }
};

TEST_F(BossStrikeTest, TheAgentsBoltLingersFifteenFramesOnOneTargetAndEndsAtTwentyFiveOnMore) {
    struct Case {
        int targets;
        int endsAt;  // -1: fifteen frames after the landing
    };
    for (const Case c : {Case{1, -1}, Case{2, 25}, Case{3, 25}}) {
        SCOPED_TRACE(c.targets);
        const auto ts = crabs(c.targets);
        const auto run = play(against(45, ts), ts);
        ASSERT_FALSE(run.empty());
        ASSERT_TRUE(run.back().stopped);
        const auto landings = framesWith(run, "103/0");
        ASSERT_FALSE(landings.empty());
        const int end = run.back().f;
        if (c.endsAt < 0) {
            // The lone bolt's end is measured from its landing: down at frame L, over at L + 15.
            // More than one landing frame would leave it unclear which of them to count from.
            ASSERT_EQ(landings.size(), 1u);
            EXPECT_EQ(end, landings.front() + 15);
        } else {
            EXPECT_EQ(end, c.endsAt);
        }
        // Each landing knocks its own target and bursts at its middle.
        for (const auto& fr : run) {
            if (!has(fr, "103/0")) continue;
            EXPECT_FALSE(fr.knocked.empty());
            EXPECT_TRUE(has(fr, "8/0"));
        }
    }
}

TEST_F(BossStrikeTest, TheGluttonThrowsAtEachTargetInTurnThenAheadOfItself) {
    const auto ts = crabs(2);
    auto e = against(39, ts);
    EXPECT_TRUE(e->CreateEffectSkill());
    std::vector<int> throws;
    std::vector<Point> aims;
    // Holding the pointers keeps spent shots alive. If they were freed, a later shot could get the
    // same address and be taken for one already seen.
    std::vector<std::shared_ptr<Point>> seen;
    for (int n = 0; n < 100 && !e->isStop; ++n) {
        e->update();
        for (const auto& b : e->VecEff) {
            if (std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
            seen.push_back(b);
            throws.push_back(e->f);
            aims.push_back(Point(b->x2, b->y2));
        }
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(throws, (std::vector<int>{9, 12, 15, 18, 21, 24}));
    ASSERT_EQ(aims.size(), 6u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(aims[i].x, ts[i]->x);
        EXPECT_EQ(aims[i].y, ts[i]->y - ts[i]->hOne / 2);
    }
    // For a fighter at x = 60 this is 65, so the four free throws have to aim between 155 and 215.
    const int from = fighter->x + 5;
    for (size_t i = 2; i < aims.size(); ++i) {
        EXPECT_GE(aims[i].x, from + 90) << "ahead of it, facing right";
        EXPECT_LE(aims[i].x, from + 150);
    }
}

TEST_F(BossStrikeTest, TheBurrowingStrikeHitsOneTargetEveryFiveFramesAndSoFiveOfSeven) {
    const auto ts = crabs(7);
    const auto run = play(against(167, ts), ts);
    std::vector<int> struck, strikeFrames;
    for (const auto& fr : run) {
        if (fr.knocked.empty()) continue;
        strikeFrames.push_back(fr.f);
        struck.insert(struck.end(), fr.knocked.begin(), fr.knocked.end());
    }
    // One strike every five frames from 10 on puts the fifth at 10 + 4 * 5 = 30. The sixth and
    // seventh targets are never reached.
    EXPECT_EQ(strikeFrames, (std::vector<int>{10, 15, 20, 25, 30}));
    EXPECT_EQ(struck, (std::vector<int>{40, 41, 42, 43, 44}));
    EXPECT_FALSE(fighter->isTanHinh);
    EXPECT_TRUE(fighter->isPaintLeg);
    EXPECT_EQ(fighter->dy, 0);
}

TEST_F(BossStrikeTest, TheBurrowingStrikeKeepsItsAttackerHiddenUnderGroundUntilItsLastFrame) {
    auto e = against(167, crabs(1));
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> hidden;
    while (!e->isStop && e->f < 100) {
        e->update();
        // The tick that ends the effect is left out, because it is also the one that shows the
        // attacker again.
        if (!e->isStop && fighter->isTanHinh) hidden.push_back(e->f);
    }
    // Frames 2 to 29 are 29 - 2 + 1 = 28 in number, so size, first and last entry together rule
    // out a gap in the hiding.
    ASSERT_EQ(hidden.size(), 28u);
    EXPECT_EQ(hidden.front(), 2);
    EXPECT_EQ(hidden.back(), 29);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(BossStrikeTest, TheSetThrowsAtItsOneTargetThenAroundIt) {
    ground(0);
    const auto ts = crabs(1);
    auto e = against(170, ts);
    ASSERT_TRUE(e->CreateEffectSkill());
    for (int n = 0; n < 200 && !e->isStop; ++n) {
        // Copied before the update to tell new shots from old ones. The copy also owns them, so a
        // shot dropped in this tick cannot hand its address to a new one.
        std::vector<std::shared_ptr<Point>> old(e->VecEff.begin(), e->VecEff.end());
        e->update();
        if (e->isStop) break;
        std::vector<std::shared_ptr<Point>> added;
        for (const auto& p : e->VecEff) {
            if (std::find(old.begin(), old.end(), p) == old.end()) added.push_back(p);
        }
        SCOPED_TRACE(e->f);
        if (e->f < 10 || e->f > 20) {
            EXPECT_TRUE(added.empty());
            continue;
        }
        ASSERT_GE(added.size(), 1u);
        ASSERT_LE(added.size(), 2u);
        // The opening frame aims close, less than 20 px sideways and 10 px in height from the
        // crab; the later ones may scatter eight times as wide.
        const int spreadX = e->f == 10 ? 20 : 160;
        const int spreadY = e->f == 10 ? 10 : 80;
        // A new shot has already moved one step by the time update returns, so its speed is taken
        // off to find where it started. With the crab at (100, 90) that start is (-200, -310).
        for (const auto& p : added) {
            EXPECT_LT(std::abs(p->x2 - crab->x), spreadX);
            EXPECT_LT(std::abs(p->y2 - crab->y), spreadY);
            // From high up on the side it does not face.
            EXPECT_EQ(p->x - p->vx, crab->x - 300);
            EXPECT_EQ(p->y - p->vy, crab->y - 400);
        }
        // The list keeps the order of VecEff, so front is the first shot of the tick; a second one
        // may have isSmall either way.
        EXPECT_EQ(added.front()->isSmall, e->f == 10) << "only the first shot at a record always scatters";
    }
    EXPECT_TRUE(e->isStop);
}

TEST_F(BossStrikeTest, AFallingShotIntoAHoleLeavesNoScorchAndIsGoneAtOnce) {
    struct Case {
        int tile;
        bool scorched;
    };
    for (const Case c : {Case{0, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.tile);
        ground(c.tile);
        // Well inside the map, wherever the wide shots fall.
        crab->x = 400;
        crab->y = 300;
        const auto ts = crabs(1);
        auto e = against(170, ts);
        ASSERT_TRUE(e->CreateEffectSkill());
        bool scorch = false;
        bool lingered = false;
        for (int n = 0; n < 200 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            for (const auto& end : posted()) scorch = scorch || end->typeEffect == 63;
            // A shot still listed with f beyond fRe has outlasted its landing. Over a hole it has
            // to be gone by the end of the update, so there this must stay false.
            for (const auto& p : e->VecEff) lingered = lingered || p->f > p->fRe;
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(scorch, c.scorched);
        EXPECT_EQ(lingered, c.scorched) << "on solid ground a shot lies a while after landing";
    }
}

TEST_F(BossStrikeTest, TheSwoopersBuffGivesItsSwoopAnotherCryAndBurst) {
    struct Case {
        bool buff;
        int cry;
        const char* burst;
    };
    for (const Case c : {Case{true, 23, "118/0"}, Case{false, 13, "1/0"}}) {
        SCOPED_TRACE(c.buff);
        // Emptied first so that the second case does not inherit the buff of the first, and
        // settled before the effect is built.
        fighter->vecBuffCur.removeAllElements();
        if (c.buff) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_SWOOPER));
        const auto ts = crabs(1);
        auto e = against(179, ts);
        const auto run = play(e, ts);
        const auto bursts = framesWith(run, c.burst);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts.front(), 14) << "the swoop starts at frame 4 and strikes ten frames later";
        // 54/0 and 118/0 belong to the buffed swoop alone: with the buff empty() has to be false,
        // without it true.
        EXPECT_EQ(framesWith(run, "54/0").empty(), !c.buff);
        EXPECT_EQ(framesWith(run, "118/0").empty(), !c.buff);
        const auto& hit = run.at(static_cast<size_t>(bursts.front()));
        EXPECT_EQ(hit.knocked, (std::vector<int>{crab->ID}));
        EXPECT_FALSE(fighter->isTanHinh);
    }
    fighter->vecBuffCur.removeAllElements();
}

TEST_F(BossStrikeTest, TheSwoopersCryFollowsItsBuff) {
    for (const bool buff : {true, false}) {
        SCOPED_TRACE(buff);
        fighter->vecBuffCur.removeAllElements();
        if (buff) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_SWOOPER));
        // The rig's run is used instead of play because its trace also lists sounds, which play
        // leaves out.
        const auto trace = run(effect(179));
        EXPECT_EQ(ticksOf(trace, "sound 23").empty(), !buff);
        EXPECT_EQ(ticksOf(trace, "sound 13").empty(), buff);
    }
    fighter->vecBuffCur.removeAllElements();
}

TEST_F(BossStrikeTest, TheSlidingWaveKnocksItsTargetsOnlyOnceTheirNumbersShow) {
    // Another player's use: its results are known at the start and shown at the end.
    GameScreenState::player = nullptr;
    const auto ts = crabs(2);
    auto e = against(178, ts);
    for (auto& r : e->vecObjBeFire) r->setHP(9, 80, 0);
    const auto run = play(e, ts);
    ASSERT_TRUE(run.back().stopped);
    int knockedAt = -1;
    for (size_t i = 0; i < run.size(); ++i) {
        if (!run[i].knocked.empty() && knockedAt < 0) knockedAt = static_cast<int>(i);
    }
    EXPECT_EQ(knockedAt, static_cast<int>(run.size()) - 1) << "no knock before the last frame";
    EXPECT_EQ(run.back().knocked.size(), 2u);
    EXPECT_EQ(numbers().size(), 2u);
    // Frames 0 to 35 make 36 entries, so the knock belongs at index 35.
    EXPECT_EQ(run.back().f, 35);
}

TEST_F(BossStrikeTest, TheChargeCarriesItsAttackerAndLetsItsPoseRunOnAtTheArrival) {
    for (const bool pose : {true, false}) {
        SCOPED_TRACE(pose);
        // The previous pass left the fighter where its ride ended, so the start is put back to 140
        // px from the crab.
        fighter->x = 60;
        fighter->y = 90;
        // The second pass has no pose at all, which makes the effect work with a null plashNow.
        fighter->plashNow = pose ? std::make_shared<Plash>() : nullptr;
        crab->x = 200;
        auto e = against(32, crabs(1));
        ASSERT_TRUE(e->CreateEffectSkill());
        if (pose) {
            EXPECT_EQ(fighter->plashNow->isNextf, Plash::NEXT_STOP);
        }
        const int arrival = e->fRemove;
        ASSERT_GE(arrival, 9);
        ASSERT_LE(arrival, 11);
        int lastRide = 0;
        // Stops one frame short, so that the single update after the loop is the arrival itself.
        while (!e->isStop && e->f < arrival - 1) {
            e->update();
            EXPECT_EQ(fighter->x, e->x);
            EXPECT_EQ(fighter->dy, 4);
            // Keeps the last place the effect carried the fighter to. The arrival and the frames
            // after it must not move the fighter any further.
            lastRide = e->x;
        }
        e->update();
        ASSERT_EQ(e->f, arrival);
        if (pose) {
            EXPECT_EQ(fighter->plashNow->isNextf, Plash::NEXT_NORMAL);
        }
        EXPECT_EQ(fighter->dy, 0);
        EXPECT_EQ(e->vx, 0);
        bool impactPoint = false;
        for (const auto& p : e->VecEff) impactPoint = impactPoint || (p->frame == 1 && p->y == crab->y - 24);
        EXPECT_TRUE(impactPoint);
        while (!e->isStop && e->f < 100) e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(fighter->x, lastRide) << "left where its ride ended";
        EXPECT_LE(std::abs(fighter->x - crab->x), 15);
    }
    fighter->plashNow = nullptr;
}

TEST_F(BossStrikeTest, TheLavaBurstsGoAtEachRecordThenAroundTheFirstTarget) {
    for (const int id : {172, 240}) {
        SCOPED_TRACE(id);
        const auto ts = crabs(3);
        const auto run = play(against(id, ts), ts);
        const std::string lava = "113/" + std::to_string(id == 240 ? 1 : 0);
        std::vector<int> onRecords;
        for (const auto& fr : run) {
            // Only the bursts at the three records knock someone; the ones that follow add no
            // frame to this list.
            if (!fr.knocked.empty()) onRecords.push_back(fr.f);
            for (const auto& s : fr.ends) {
                if (s.rfind("113/", 0) == 0) {
                    EXPECT_EQ(s.rfind(lava, 0), 0u) << s;
                }
            }
        }
        EXPECT_EQ(onRecords, (std::vector<int>{12, 15, 18}));
        for (size_t i = 0; i < 3; ++i) {
            const auto at = lava + "@" + std::to_string(ts[i]->x) + "," + std::to_string(ts[i]->y);
            // Target i is due at frame 12 + 3 * i, so the third one falls on 18.
            EXPECT_TRUE(has(run.at(static_cast<size_t>(12 + 3 * i)), at));
        }
        EXPECT_EQ(run.back().f, 24);
    }
}

// Every id of these bosses, with one to seven targets of which some leave the map on the
// way, on open ground or over holes, facing either way: each sets up, runs to its end within
// its frame budget, draws, and gives its attacker back whole.
TEST_F(BossStrikeTest, EveryBossIdEndsAndGivesItsAttackerBackWhateverItsTargetsDo) {
    const int ids[] = {32,  36,  39,  40,  45,  54,  59,  60,  65,  70,  167, 168, 169,
                       170, 171, 172, 173, 174, 175, 178, 179, 237, 238, 239, 240, 241};
    // A fixed seed gives the same draws in each run, so a failing id and round can be replayed. 6
    // rounds of 26 ids make 156 effects.
    CRes::r.r.seed(4405);
    const auto all = crabs(7);
    for (int round = 0; round < 6; ++round) {
        for (const int id : ids) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            ground(CRes::random(3) == 0 ? -1 : 0);
            fighter->x = CRes::random(40, 400);
            fighter->y = CRes::random(60, 300);
            fighter->plashNow = CRes::random(2) == 0 ? std::make_shared<Plash>() : nullptr;
            std::vector<std::shared_ptr<MainObject>> ts;
            // random(7) gives 0 to 6, so there are one to seven targets and the shared list is
            // never indexed past its end.
            const int n = 1 + CRes::random(7);
            for (int i = 0; i < n; ++i) {
                auto t = all[static_cast<size_t>(i)];
                t->isRemove = false;
                t->x = CRes::random(0, 500);
                t->y = CRes::random(40, 320);
                ts.push_back(t);
            }
            auto e = against(id, ts);
            e->Dir = CRes::random(2) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
            ASSERT_TRUE(e->CreateEffectSkill());
            const int leaveAt = CRes::random(40);
            // Worked out after the start, when fRemove is known. An effect with fRemove 24 gets 60
            // + LIFETIME_SLACK + 5 ticks, one with 90 gets 90 + LIFETIME_SLACK + 5.
            const int budget = std::max(e->fRemove, 60) + skillscript::LIFETIME_SLACK + 5;
            for (int k = 0; k < budget && !e->isStop; ++k) {
                // A lone target may be the one to go, and an effect that ends before leaveAt keeps
                // all of its targets.
                if (k == leaveAt) ts.back()->isRemove = true;
                e->update();
                // The drawing is not compared with anything; it only has to get through each
                // state, the ended one included.
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_TRUE(fighter->isPaintLeg);
            EXPECT_EQ(fighter->dy, 0);
            if (fighter->plashNow) {
                EXPECT_NE(fighter->plashNow->isNextf, Plash::NEXT_STOP);
            }
            // The targets are shared by all the runs, so a removal must not carry over into the
            // next one.
            for (const auto& t : all) t->isRemove = false;
            GameScreen::vecEffTam.removeAllElements();
        }
    }
    fighter->plashNow = nullptr;
}

}  // namespace
