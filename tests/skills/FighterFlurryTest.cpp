/*
 * Checks the fighter's flurry skills: punches go out to the listed targets in turn, three ticks
 * apart, and the higher levels add copies of the fighter that punch along with it. Targets come
 * from the effect's vecObjBeFire, to which tests add records after effect() and before the first
 * update. A test either reads the trace of run or steps the effect by hand, emptying
 * GameScreen::vecEffTam before an update so that posted() holds what that tick alone sent.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

// The aimed punches (at an object) and the free ones (to a point) of each tick.
struct Punches {
    std::map<int, int> aimed, free;
};

class FighterFlurryTest : public skilltest::ClassSkillRig {
protected:
    // Steps an effect, on which CreateEffectSkill must already have been called, to its end or to
    // tick 60, and counts its kind 13 effects by tick. A tick without punches gets no entry, so
    // the maps can be compared whole or tested with empty(). When freeOnes is given, it also
    // receives the free punches, for a look at their paths.
    Punches punchesOf(const std::shared_ptr<Effect_Skill>& e,
                      std::vector<std::shared_ptr<Effect_End>>* freeOnes = nullptr) {
        Punches out;
        while (!e->isStop && e->f < 60) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            for (const auto& end : posted()) {
                if (end->typeEffect != 13) continue;
                // objTo is a weak reference: a punch at a point has none, and a target that had
                // already been destroyed would count as free too.
                const bool aimed = !end->objTo.expired();
                ++(aimed ? out.aimed : out.free)[e->f];
                if (!aimed && freeOnes) freeOnes->push_back(end);
            }
        }
        return out;
    }
};

TEST_F(FighterFlurryTest, EachTargetGetsOnePunchThreeTicksApartAndTheFlurryOutlivesTheLastBySix) {
    auto second = placed(41, MainObject::CAT_MONSTER, 20, 90);
    auto third = placed(42, MainObject::CAT_MONSTER, 140, 90);
    struct Case {
        int id;
        int extraTargets;
        std::vector<int> punches;
        int end;
    };
    // The target the effect was built with comes first, then the extras. Three targets take 3 * 3
    // ticks and 6 more make 15, while a lone target still runs to 12.
    const Case cases[] = {
        {1, 0, {0}, 12},
        {1, 2, {0, 3, 6}, 15},
        {37, 2, {0, 3, 6}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        if (c.extraTargets > 0) {
            e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(second->ID, second->typeObject));
            e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(third->ID, third->typeObject));
        }
        const auto trace = run(e);
        EXPECT_EQ(ticksOf(trace, "13/"), c.punches);
        // The fist 12 px ahead, 2/3 up the fighter, 10 px down; level 2 sends sub-kind 2.
        EXPECT_EQ(trace.at(0).front(), std::string(c.id == 37 ? "13/2@72,60" : "13/0@72,60"));
        EXPECT_EQ(lastTick, c.end) << "level 2 runs on until its last sparkle, made at 14, is older than 2";
        EXPECT_EQ(e->x, 80) << "the burst sits 20 px ahead";
    }
}

TEST_F(FighterFlurryTest, AMissingTargetTakesItsTurnWithoutAPunch) {
    auto second = placed(41, MainObject::CAT_MONSTER, 20, 90);
    auto e = effect(1);
    // The four records own the turns at 0, 3, 6 and 9. The two without an object still use theirs
    // up, so the last punch stays at 9 and fRemove is 4 * 3 + 6 = 18.
    e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(int16_t{99}, MainObject::CAT_MONSTER));
    e->vecObjBeFire.addElement(nullptr);
    e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(second->ID, second->typeObject));
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> punches;
    while (!e->isStop && e->f < 40) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        if (!posted().empty()) punches.push_back(e->f);
    }
    EXPECT_EQ(punches, (std::vector<int>{0, 9})) << "the gone object and the empty record are skipped";
    EXPECT_EQ(e->fRemove, 18);
}

TEST_F(FighterFlurryTest, LevelThreePunchesEachTargetFromItselfAndItsThreeCopiesThenAtRandom) {
    auto second = placed(41, MainObject::CAT_MONSTER, 120, 90);
    auto third = placed(42, MainObject::CAT_MONSTER, 140, 90);
    auto e = effect(85);
    e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(second->ID, second->typeObject));
    e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(third->ID, third->typeObject));
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<std::shared_ptr<Effect_End>> freeOnes;
    const auto p = punchesOf(e, &freeOnes);
    // Four punches for each of the three targets, so twelve aimed ones in all.
    EXPECT_EQ(p.aimed, (std::map<int, int>{{18, 4}, {21, 4}, {24, 4}}));
    // How many free punches come is left to chance, so their tick is checked and not their number.
    for (const auto& [tick, n] : p.free) EXPECT_EQ(tick, 27) << "only free punches after the last target";
    // Each free punch travels 120 px (give or take 19) toward the side the target was on.
    for (const auto& end : freeOnes) {
        EXPECT_GE(end->toX - end->x, 120 - 19);
        EXPECT_LE(end->toX - end->x, 120 + 19);
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(e->levelPaint, -1);
}

TEST_F(FighterFlurryTest, TheCopiesOfTheHigherLevelsAndTheirFacing) {
    struct Case {
        int id;
        int forward;
        int mirrored;
    };
    for (const Case c : {Case{85, 3, 0}, Case{182, 3, 0}, Case{214, 3, 0}, Case{273, 5, 0}, Case{473, 3, 4}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Twenty updates reach tick 19, when the copies are out. A copy counts as mirrored when
        // its dir differs from the effect's.
        for (int i = 0; i < 20; ++i) e->update();
        int forward = 0, mirrored = 0;
        for (const auto& clone : e->VecSubEff) ++(clone->dir == e->Dir ? forward : mirrored);
        EXPECT_EQ(forward, c.forward);
        EXPECT_EQ(mirrored, c.mirrored);
        e->removeEff();
    }
}

TEST_F(FighterFlurryTest, TheFlyingLevelsHangInTheAirAndAreBackOnTheGroundBeforeTheEnd) {
    for (const int id : {214, 273, 473}) {
        SCOPED_TRACE(id);
        fighter->dy = 0;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> heights;
        while (!e->isStop) {
            e->update();
            // The stopping update is left out, so heights[i] is the height at tick i.
            if (!e->isStop) heights.push_back(fighter->dy);
        }
        ASSERT_EQ(heights.size(), 30u);
        // The rise gains 20, 17, 14 and 11 px; the height then settles at 60, checked at ticks 4
        // and 26, and comes down to 0 over the last three ticks.
        EXPECT_EQ(std::vector<int>(heights.begin(), heights.begin() + 4), (std::vector<int>{20, 37, 51, 62}));
        EXPECT_EQ(heights[4], 60);
        EXPECT_EQ(heights[26], 60);
        EXPECT_EQ(std::vector<int>(heights.begin() + 27, heights.end()), (std::vector<int>{20, 6, 0}));
        EXPECT_EQ(fighter->dy, 0);
    }
    // Cut short in the air, the fighter is put back on its feet.
    auto e = effect(214);
    ASSERT_TRUE(e->CreateEffectSkill());
    for (int i = 0; i < 10; ++i) e->update();
    ASSERT_EQ(fighter->dy, 60);
    // Tick 9 lies in the hover. The removal must reset dy, or the fighter would stay 60 px up with
    // no effect left to lower it.
    fighter->isRemove = true;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(fighter->dy, 0);
}

TEST_F(FighterFlurryTest, LevelSevensOppositePunchStarts150PxBeyondOnTheTargetsSide) {
    auto e = effect(473);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 18) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
    }
    const auto ends = posted();
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends[1]->x - ends[0]->x, 150) << "the crab is on the right";
    // Beyond the first two, there is one punch for each copy.
    EXPECT_EQ(ends.size(), 2u + static_cast<size_t>(e->VecSubEff.size()));
}

TEST_F(FighterFlurryTest, InLowGraphicsTheFlyingLevelsMakeNoFreePunchesButLevelThreeDoes) {
    MotherCanvas::lowGraphic = true;
    CRes::r.r.seed(7);
    // The lambda is called at once. It checks with EXPECT because ASSERT returns without a value,
    // which would not compile in a function that returns an effect.
    EXPECT_TRUE(punchesOf([&] {
                    auto e = effect(214);
                    EXPECT_TRUE(e->CreateEffectSkill());
                    return e;
                }())
                    .free.empty());
    int freeCount = 0;
    // Free punches are random and a single seed could give none, so the counts of five seeds are
    // added up. Fixed seeds keep the result repeatable.
    for (int seed = 1; seed <= 5; ++seed) {
        CRes::r.r.seed(static_cast<uint32_t>(seed));
        auto e = effect(85);
        ASSERT_TRUE(e->CreateEffectSkill());
        for (const auto& [tick, n] : punchesOf(e).free) freeCount += n;
    }
    EXPECT_GT(freeCount, 0);
}

}  // namespace

namespace {

class FighterFlurryDrawTest : public skilltest::ClassSkillRig {};

TEST_F(FighterFlurryDrawTest, EveryCopysBurstStandsAheadAlongTheEffectsFacing) {
    for (const int id : {85, 473}) {
        SCOPED_TRACE(id);
        effectPicture(1, 80, 40 * 4);
        effectPicture(317, 90, 50 * 4);
        effectPicture(8, 40, 47 * 3);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (e->f < 21) e->update();
        e->paint(g);
        g.calls.clear();
        e->paint(g);
        const std::string burst = id == 473 ? "e317" : "e1";
        std::vector<testsupport::DrawCall> bursts;
        for (const auto& c : g.calls) {
            if (c.image == burst) bursts.push_back(c);
        }
        // The copies' bursts are drawn first, in list order, and the fighter's own comes last; the
        // indexing below relies on this.
        ASSERT_EQ(bursts.size(), static_cast<size_t>(e->VecSubEff.size() + 1));
        for (int i = 0; i < e->VecSubEff.size(); ++i) {
            const auto& copy = e->VecSubEff.elementAt(i);
            const auto& b = bursts[static_cast<size_t>(i)];
            EXPECT_EQ(b.x, copy->x + 20) << "the effect faces right, whichever way the copy looks";
            EXPECT_EQ(b.y, copy->y - fighter->hOne / 2);
            // Level seven turns a burst the way its copy looks, level three the way the effect
            // faces.
            EXPECT_EQ(b.transform, id == 473 ? copy->dir : e->Dir);
        }
        EXPECT_EQ(bursts.back().x, e->x);
        e->removeEff();
    }
}

}  // namespace
