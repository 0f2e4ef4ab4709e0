/*
 * Plays the gladiators' and monsters' skills frame by frame with the rig's fighter as caster and
 * checks the impacts they post, their timing and the state the caster is left in. An effect comes
 * from useOn, which carries target records, or from areaUse, which carries a lifetime and spots.
 * After CreateEffectSkill, frame empties the list of posted impacts, moves the shared clock,
 * updates once and returns what was posted. Lifetimes run on MotherCanvas::timeNow, so an area use
 * only ages when frame is given milliseconds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/Point.h"
#include "skills/SkillScript.h"

namespace {

using skilltest::Records;

// The gladiators' and generic monsters' skills, with the rig's fighter as the caster. Area
// uses come as the server sends them: a skill with a lifetime, positions and no records.
class GladiatorTest : public skilltest::ClassSkillRig {
protected:
    std::shared_ptr<Effect_Skill> areaUse(int id, int lifetimeMs, std::vector<std::pair<int, int>> spots = {}) {
        auto skill = std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id));
        // The lifetime is narrowed to int16_t, so values up to 32767 ms fit; the longest used here
        // is 30000.
        skill->setTypeBuff(MainSkill::BUFF_SPEC, 0, static_cast<int16_t>(lifetimeMs));
        mVector<std::shared_ptr<Point>> points;
        for (const auto& [px, py] : spots) points.addElement(std::make_shared<Point>(px, py));
        // Sent at the caster's middle, played facing right.
        skill->setPos(fighter->x, fighter->y - fighter->hOne / 2, points, MainObject::DIR_RIGHT);
        // The effect starts from the skill's own x and y, so setPos must come first.
        return std::make_shared<Effect_Skill>(skill, fighter, skill->x, skill->y);
    }
    std::shared_ptr<Effect_Skill> useOn(int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        auto e = use(id, recordsOf(targets));
        // The facing is fixed to the right whatever side the target is on; a test that wants
        // another sets Dir before CreateEffectSkill.
        e->Dir = MainObject::DIR_RIGHT;
        return e;
    }
    std::shared_ptr<MainObject> monster(int id, int x) {
        auto o = placed(id, MainObject::CAT_MONSTER, x, 90);
        o->hOne = 30;
        o->Hp = 100;
        return o;
    }
    // One frame, the clock moving on by `ms`: the impacts it posted.
    std::vector<std::shared_ptr<Effect_End>> frame(Effect_Skill& e, int ms = 0) {
        // Emptying the list first is what limits the result to this frame. The clock moves before
        // update, so the effect already sees the new time; with ms left at 0 it stands still.
        GameScreen::vecEffTam.removeAllElements();
        MotherCanvas::timeNow += ms;
        e.update();
        return posted();
    }
    static int kindCount(const std::vector<std::shared_ptr<Effect_End>>& ends, int kind) {
        int n = 0;
        for (const auto& end : ends) n += end->typeEffect == kind ? 1 : 0;
        return n;
    }
};

const int kIds[] = {20,    23,    25,    26,    235,   236,   10001, 10002, 10003, 10004, 10005, 10006,
                    10007, 10008, 10009, 10010, 10011, 10012, 10013, 10015, 10018, 10023, 10024};

TEST_F(GladiatorTest, EveryIdSetsUpEndsAndDrawsUnderRandomUses) {
    // A fixed seed on a generator whose sequence the standard defines gives the same uses on each
    // run.
    std::mt19937 pick(4413);
    for (int round = 0; round < 6; ++round) {
        for (const int id : kIds) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            // Monsters of the round before are still listed, so the list goes back to fighter and
            // crab first.
            listFighterAndCrab();
            std::vector<std::shared_ptr<MainObject>> targets = {crab};
            // The bound is drawn anew at each check, so the number of extra monsters varies from
            // none to two. The spots further down are drawn the same way, three at most.
            for (int k = 0; k < static_cast<int>(pick() % 3); ++k) {
                targets.push_back(monster(60 + k, 20 + static_cast<int>(pick() % 250)));
            }
            crab->x = 10 + static_cast<int>(pick() % 280);
            fighter->x = 90;
            fighter->y = 90;
            // A skill may leave the caster moved or knocked up, so it is put back before the next
            // one.
            fighter->isTanHinh = false;
            fighter->dy = 0;
            fighter->Action = MainObject::AC_STAND;
            MotherCanvas::lowGraphic = pick() % 4 == 0;
            std::shared_ptr<Effect_Skill> e;
            if (pick() % 2) {
                std::vector<std::pair<int, int>> spots;
                for (int k = 0; k < static_cast<int>(pick() % 4); ++k) spots.emplace_back(pick() % 300, pick() % 150);
                e = areaUse(id, static_cast<int>(pick() % 3000), spots);
            } else {
                e = useOn(id, targets);
            }
            e->Dir = pick() % 2 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
            // The cursor may lie far past the end of the list, which the effect has to cope with.
            e->indexObjBefire = static_cast<int>(pick() % 40);
            ASSERT_TRUE(e->CreateEffectSkill());
            int n = 0;
            // 400 frames of 40 ms are 16 seconds, while the longest lifetime drawn is just under
            // 3, so a use that has not stopped by then is stuck.
            for (; n < 400 && !e->isStop; ++n) {
                frame(*e, 40);
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop) << "still running after " << n << " frames";
            EXPECT_FALSE(fighter->isTanHinh);
            // An area use's target is its caster, whom a knock may lift.
            if (fighter->Action != MainObject::AC_AVA) {
                EXPECT_EQ(fighter->dy, 0);
            }
        }
    }
}

TEST_F(GladiatorTest, AUseWithoutALifetimeEndsInItsFirstFrame) {
    for (const int id : {10001, 10003, 10005, 10006, 10008, 10010, 10011, 10013, 10018, 10024}) {
        SCOPED_TRACE(id);
        auto e = areaUse(id, 0);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The clock does not move here: a lifetime of 0 is up at once.
        frame(*e);
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(GladiatorTest, TheDrainFeedsOnlyOnWhoStandsNearAndTakesTurns) {
    struct Case {
        std::vector<int> near;   // x of other objects (the caster stands at 60)
        std::vector<int> fedBy;  // the objects' ids that may feed the beams
        int cursor;
    };
    // With the caster at 60, objects at 200 and 230 are 140 and 170 px away and feed the beams;
    // those at 400 and 500 are too far.
    const Case cases[] = {
        {{400}, {}, 0},
        {{200}, {101}, 0},
        // A stored cursor past the list's end is clamped, and the walk ends after one lap.
        {{200, 500}, {101}, 57},
        {{200, 230}, {101, 102}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.near.size());
        // Only the caster and this case's objects are listed, so the crab cannot feed a beam.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(fighter);
        std::vector<std::shared_ptr<MainObject>> others;
        for (size_t k = 0; k < c.near.size(); ++k) others.push_back(monster(101 + static_cast<int>(k), c.near[k]));
        auto e = areaUse(10005, 30000);
        ASSERT_TRUE(e->CreateEffectSkill());
        // In the third case the list holds three objects, the caster among them, so 57 is well
        // past its end.
        e->indexObjBefire = c.cursor;
        std::map<int, int> beams;
        // The frames pass no time, so the 30000 ms never run out during the 120 updates.
        for (int i = 0; i < 120; ++i) {
            for (const auto& end : frame(*e)) {
                if (end->typeEffect != 22) continue;
                for (const auto& o : others) {
                    // A beam is credited to an object by x alone, so the objects of a case need
                    // different places.
                    if (end->x == o->x) ++beams[o->ID];
                }
            }
        }
        std::vector<int> fed;
        // The map is ordered by id and has no entry for an object that fed nothing, so the result
        // compares directly with fedBy.
        for (const auto& [id, n] : beams) fed.push_back(id);
        EXPECT_EQ(fed, c.fedBy);
        if (c.fedBy.size() == 2) {
            EXPECT_LE(std::abs(beams[101] - beams[102]), 1) << "turns alternate";
        }
    }
}

TEST_F(GladiatorTest, TheAuraEndsWithTheSkillAndNeverWrapsPastIt) {
    struct Case {
        int lifetime;
        int msPerFrame;
        int auraLife;
    };
    // f 5 is reached after six frames.
    const Case cases[] = {{5000, 10, 5000 - 60 - 200}, {300, 20, 0}};
    // First case: six frames of 10 ms use up 60, and another 200 come off, leaving 4740. Second
    // case: 300 - 120 - 200 is -20, which must come out as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        auto e = areaUse(10010, c.lifetime);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> lives;
        for (int i = 0; i < 6 && !e->isStop; ++i) {
            for (const auto& end : frame(*e, c.msPerFrame)) {
                if (end->typeEffect == 30) lives.push_back(end->time);
            }
        }
        // Exactly one aura is expected; a second one would make the list longer.
        EXPECT_EQ(lives, std::vector<int>{c.auraLife});
    }
}

TEST_F(GladiatorTest, TheSpinHitsEveryPlayerWithinReachOnceButNoMonster) {
    auto near = placed(7, MainObject::CAT_PLAYER, 100, 90);
    near->isInfo = true;
    auto far = placed(8, MainObject::CAT_PLAYER, 140, 90);
    auto e = useOn(10023, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    std::map<int, std::vector<int>> hits;
    while (!e->isStop) {
        for (const auto& end : frame(*e)) {
            // A hit in the frame that ends the skill goes under key 99 instead of f, so it would
            // stand out in the comparison below.
            if (end->typeEffect == 3) hits[e->isStop ? 99 : e->f].push_back(end->x);
        }
    }
    // The caster itself (at 60) and the player 40 px away; not the crab, not the one 80 away.
    EXPECT_EQ(hits, (std::map<int, std::vector<int>>{{1, {60, 100}}}));
    (void)far;
}

TEST_F(GladiatorTest, TheAgentsShotWaitsFiveFramesEvenAtCloseRange) {
    // Only 10 px from the caster, so a wait worked out from the distance alone would be very
    // short.
    crab->x = 70;
    auto e = useOn(23, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> hitAt;
    for (int n = 0; n < 20 && !e->isStop; ++n) {
        if (kindCount(frame(*e), 4) > 0) hitAt.push_back(n);
    }
    // n counts from 0, so 5 is the sixth update: five frames pass without a hit.
    EXPECT_EQ(hitAt, std::vector<int>{5});
}

TEST_F(GladiatorTest, TheSandDiveMarksOneTargetThriceAndSeveralOnceEach) {
    auto second = monster(61, 160);
    struct Case {
        bool two;
        std::vector<std::pair<int, int>> marks;
    };
    // The crab stands at 100 and the second monster at 160. Alone, the crab is marked at its own
    // x, then 10 px left and 10 px right; with two targets each gets one mark 10 px to its right,
    // 110 and 170.
    const Case cases[] = {
        {false, {{100, 90}, {90, 90}, {110, 90}}},
        {true, {{110, 90}, {170, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.two);
        const std::vector<std::shared_ptr<MainObject>> targets =
            c.two ? std::vector<std::shared_ptr<MainObject>>{crab, second}
                  : std::vector<std::shared_ptr<MainObject>>{crab};
        auto e = useOn(25, targets);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The caster vanishes during set-up, before the first frame.
        EXPECT_TRUE(fighter->isTanHinh);
        std::vector<std::pair<int, int>> marks;
        while (!e->isStop) {
            for (const auto& end : frame(*e)) {
                if (end->typeEffect == 63) marks.emplace_back(end->x, end->y);
            }
            if (e->f == 9) {
                // By tick 9 the caster has moved to 48 px left of the first target, x 52 for a
                // crab at 100.
                EXPECT_EQ(fighter->x, crab->x - 48);
            }
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(GladiatorTest, TheArcanistsBoltLandsOnTheAimWhateverTheArc) {
    // The caster stands at 60, so the aims are close on the right, far on the right and on the
    // left.
    for (const int aimX : {100, 180, 20}) {
        SCOPED_TRACE(aimX);
        crab->x = aimX;
        auto e = useOn(10012, {crab});
        ASSERT_TRUE(e->CreateEffectSkill());
        // CreateEffectSkill sets fRemove to the flight's length, so the landing tick is taken from
        // it and not written as a number.
        const int landing = e->fRemove;
        ASSERT_GT(landing, 1);
        int lastSpark = -1;
        std::vector<std::pair<int, int>> lands;
        while (!e->isStop) {
            const int before = e->VecEff.size();
            const auto ends = frame(*e);
            if (e->isStop) break;
            // A new spark is added at the end of VecEff and has f 1 after its first update, so a
            // last element with f 1 means a spark was made in this frame.
            if (e->VecEff.size() > 0 && e->VecEff.elementAt(e->VecEff.size() - 1)->f == 1 &&
                e->VecEff.size() >= before) {
                lastSpark = e->f;
            }
            for (const auto& end : ends) {
                if (end->typeEffect == 68) lands.emplace_back(e->f, end->x);
            }
        }
        // The trail runs right up to the tick before the landing, and the one impact then falls on
        // the aim's x exactly.
        EXPECT_EQ(lastSpark, landing - 1);
        EXPECT_EQ(lands, (std::vector<std::pair<int, int>>{{landing, aimX}}));
    }
}

TEST_F(GladiatorTest, ThePhalanxWallsSecondPointClimbsTwoFramesAndTheFirstStays) {
    auto e = areaUse(10001, 30000);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::map<int, std::vector<int>> frames;
    for (int i = 0; i < 24; ++i) {
        frame(*e);
        std::vector<int> now;
        for (const auto& p : e->VecEff) now.push_back(p->frame);
        // The sampled ticks surround the climb; the others are left out to keep the comparison
        // short.
        if (e->f == 17 || e->f == 18 || e->f == 19 || e->f == 20 || e->f == 21 || e->f == 23) frames[e->f] = now;
    }
    // The second point goes up by 2 frames at ticks 19 and 21 and is still at 6 on tick 23, while
    // the first stays at 0.
    EXPECT_EQ(frames, (std::map<int, std::vector<int>>{
                          {17, {0, 2}}, {18, {0, 2}}, {19, {0, 4}}, {20, {0, 4}}, {21, {0, 6}}, {23, {0, 6}}}));
    // Drawn: the guard at the caster's feet, and each point's four copies.
    effectPicture(173, 70, 42 * 4);
    effectPicture(172, 60, 43 * 8);
    e->paint(g);
    // Only the second paint is counted; what the first one drew is thrown away.
    g.calls.clear();
    e->paint(g);
    int guard = 0, wall = 0;
    for (const auto& c : g.calls) {
        guard += c.image == "e173" ? 1 : 0;
        wall += c.image == "e172" ? 1 : 0;
    }
    EXPECT_EQ(guard, 1);
    // Two points with four copies each.
    EXPECT_EQ(wall, 8);
}

// The gargoyle's stance: two frames of four ticks each up to tick 40, then the whole sheet two
// ticks a frame, over the caster's middle, until its time is up.
TEST_F(GladiatorTest, TheGargoyleGlowsSlowlyThenFastOverItsCasterUntilItsTimeIsUp) {
    effectPicture(77, 64, 75 * 4);
    constexpr int kLife = 3000, kStep = 50;
    auto e = areaUse(10003, kLife);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Up to tick 40 the frame is (f / 4) % 2, so tick 4 shows 1 and tick 8 shows 0 again. After
    // that it is (f / 2) % 4: tick 42 gives 21 % 4 = 1 and tick 46 gives 3. The picks lie on both
    // sides of the change.
    const std::map<int, std::pair<int, int>> want = {// tick -> (frame, frames per picture)
                                                     {0, {0, 4}},  {3, {0, 4}},  {4, {1, 4}},  {8, {0, 4}},
                                                     {40, {0, 4}}, {41, {0, 2}}, {42, {1, 2}}, {44, {2, 2}},
                                                     {46, {3, 2}}, {48, {0, 2}}};
    int elapsed = 0, checked = 0;
    for (int n = 0; n < 200 && !e->isStop; ++n) {
        frame(*e, kStep);
        elapsed += kStep;
        if (e->isStop) break;
        // The effect may not be alive in a frame where the elapsed time has reached its lifetime;
        // together with the bounds after the loop this fixes the end to within one step.
        EXPECT_LT(elapsed, kLife) << "alive after its time";
        g.clear();
        e->paint(g);
        ASSERT_EQ(g.calls.size(), 1u) << "tick " << e->f;
        const auto& call = g.calls[0];
        EXPECT_EQ(call.x, fighter->x);
        EXPECT_EQ(call.y, fighter->y - fighter->hOne / 2);
        EXPECT_EQ(call.transform, MainObject::DIR_RIGHT);
        if (const auto w = want.find(e->f); w != want.end()) {
            EXPECT_EQ(call.sy / 75, w->second.first) << "tick " << e->f;
            EXPECT_EQ(e->numNextFrame, w->second.second) << "tick " << e->f;
            ++checked;
        }
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_GE(elapsed, kLife);
    EXPECT_LE(elapsed, kLife + kStep) << "ends in the frame its time is up";
    // Guards against an early end: 3000 ms in steps of 50 give about 60 frames, enough to pass
    // tick 48, the last one listed.
    EXPECT_EQ(checked, static_cast<int>(want.size()));
}

TEST_F(GladiatorTest, TheGargoylesStampCracksThreeRingsAroundItsFeet) {
    // The caster stands at (60, 90); the rings' radii are taken in thousandths of the table's
    // 1024, so each ring lies a little wider than its radii.
    struct Ring {
        int frame;
        size_t points;
        int firstX, firstY;
    };
    // The divisions drop the fraction: 1024 * 43 / 1000 is 44, so the first ring starts at x 104.
    // The second starts at (121, 105), about 22 degrees round, and the third at (132, 137), at 45
    // degrees, where both factors are 724.
    const Ring rings[] = {
        {2, 8, 60 + 1024 * 43 / 1000, 90},
        {8, 12, 60 + 949 * 65 / 1000, 90 + 384 * 40 / 1000},
        {14, 16, 60 + 724 * 100 / 1000, 90 + 724 * 65 / 1000},
    };
    auto e = useOn(10004, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    std::map<int, std::vector<std::pair<int, int>>> cracks;
    for (int n = 0; n < 60 && !e->isStop; ++n) {
        for (const auto& end : frame(*e)) {
            if (end->typeEffect == 66) cracks[e->f].emplace_back(end->x, end->y);
        }
    }
    // The impacts are grouped by tick, so a crack on a fourth tick would show here.
    ASSERT_EQ(cracks.size(), 3u);
    for (const auto& r : rings) {
        SCOPED_TRACE(r.frame);
        const auto& got = cracks[r.frame];
        ASSERT_EQ(got.size(), r.points);
        // Count and first point are checked, so the order in which a ring is laid matters.
        EXPECT_EQ(got.front(), std::make_pair(r.firstX, r.firstY));
    }
}

}  // namespace
