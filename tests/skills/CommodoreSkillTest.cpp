/*
 * Plays the class skill effects 400 to 407, 10028 and 10030 tick by tick and compares what they
 * place with ticks and positions worked out by hand. A test first calls `arrive` for the packages
 * it needs, because their lengths enter the timing fixed by CreateEffectSkill, then builds the use
 * and steps update() until isStop. Placements collect in the shared list
 * GameScreen::vecHighDataEff, which mapEffects() reads and empties. A call to it just before a
 * loop therefore discards what set-up placed, and each call inside the loop returns one tick's
 * share.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "DataEffPackage.h"
#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "net/Cmd_Message.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "skills/SkillScript.h"
#include "support/TempDir.h"

// The commodore's, sea lord's and maelstrom's effects against the rig's fighter and crab:
// the data effects they place (on objects and on the map), timed by the lengths of data
// effects that have or have not arrived.
namespace {

using skilltest::arrive;
using skilltest::Records;

// Adds a temporary data folder to the rig. The folder is a member, so it exists before SetUp and
// is destroyed after TearDown, and the override path stays valid for the whole test.
class CommodoreSkillTest : public skilltest::ClassSkillRig {
protected:
    // The rig's SetUp has to come first: it creates the fighter and the crab that
    // listFighterAndCrab puts in the players' list.
    void SetUp() override {
        ClassSkillRig::SetUp();
        platform::DataFolder::setOverride(data.path());
        listFighterAndCrab();
    }
    void TearDown() override {
        platform::DataFolder::clearOverride();
        ClassSkillRig::TearDown();
    }
    // Built at the attacker's feet, facing right.
    std::shared_ptr<Effect_Skill> against(int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        // effectOn leaves y at the fighter's middle, 90 - 60 / 2 = 60; the next line moves it down
        // to 90.
        auto e = effectOn(id, targets);
        e->y = fighter->y;
        return e;
    }
    // The map data effects placed since the last call, as "id@x,y".
    static std::vector<std::string> mapEffects() {
        std::vector<std::string> out;
        for (const auto& d : GameScreen::vecHighDataEff) {
            out.push_back(std::to_string(d->idEff) + "@" + std::to_string(d->x) + "," + std::to_string(d->y));
        }
        // Emptying the list is what limits the next call to newer effects. Without it a placement
        // would be counted again on each later tick.
        GameScreen::vecHighDataEff.removeAllElements();
        return out;
    }
    // Ids of the data effects attached to an object, in list order. Unlike mapEffects this leaves
    // the list as it is, so a test that repeats a use must empty vecDataEff itself.
    static std::vector<int> carried(const MainObject& o) {
        std::vector<int> out;
        for (const auto& d : o.vecDataEff) out.push_back(d->idEff);
        return out;
    }
    // A further target with the rig crab's height and health, its feet on the same line y = 90.
    // The id has to differ from the fighter's 1 and the crab's 40.
    std::shared_ptr<MainObject> crabAt(int id, int x) {
        auto c = placed(id, MainObject::CAT_MONSTER, x, 90);
        c->hOne = 30;
        c->Hp = 100;
        return c;
    }
    testsupport::TempDir data;
};

// The skills of the sweep below. 10028 and 10030 have no test of their own here, so the sweep is
// their whole coverage.
const int kIds[] = {400, 401, 402, 403, 404, 405, 406, 407, 10028, 10030};

TEST_F(CommodoreSkillTest, EveryEffectEndsWithItsPackagesPresentOrAbsentAndGivesTheAttackerBack) {
    // The fixed seed repeats the same positions, directions and target counts on every run, so a
    // failing round can be played again.
    CRes::r.r.seed(40477);
    // The rounds combine three conditions: packages are absent in rounds 0 to 2 and present in 3
    // to 5, the own player is null in the odd rounds, and a target that is not on the map joins in
    // rounds 2 and 5.
    for (int round = 0; round < 6; ++round) {
        // The first rounds without any package: each length counts 0 and is asked for.
        if (round == 3) {
            // The lengths vary from 2 to 8 frames: id 14 gets 2 + 0 = 2 and id 13 gets 2 + 6 = 8.
            for (int id = 13; id <= 35; ++id) arrive(id, 2 + id % 7);
        }
        for (const int id : kIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            GameScreenState::player = round % 2 == 1 ? nullptr : fighter;
            fighter->x = CRes::random(0, 300);
            // Pose fields are put back before each use, so that the checks after the loop judge
            // this effect and not the one before.
            fighter->isTanHinh = false;
            fighter->dx = fighter->dy = 0;
            fighter->Dir = CRes::random(2) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
            std::vector<std::shared_ptr<MainObject>> targets{crab};
            crab->x = CRes::random(-100, 400);
            const int count = 1 + CRes::random(3);
            for (int n = 1; n < count; ++n) targets.push_back(crabAt(100 + n, CRes::random(0, 400)));
            auto e = against(id, targets);
            // No object carries id 9999, so the effect has to finish although one of its records
            // finds no target.
            if (round % 3 == 2)
                e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(9999, MainObject::CAT_MONSTER));
            ASSERT_TRUE(e->CreateEffectSkill());
            int n = 0;
            // The limit of 600 keeps an effect that does not stop from hanging the run; the isStop
            // check after the loop then reports it.
            for (; n < 600 && !e->isStop; ++n) {
                GameScreen::vecEffTam.removeAllElements();
                e->update();
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            // n is now the number of updates played. An effect that reaches this bound was stopped
            // by the lifetime cap, which would hide a script that fails to end.
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK + 1) << "ended by the cap, not by its script";
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_EQ(fighter->dy, 0);
            GameScreen::vecHighDataEff.removeAllElements();
            fighter->vecDataEff.removeAllElements();
        }
        if (round == 0) {
            EXPECT_GT(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 0) << "missing lengths are asked for";
        }
    }
    // Round 5 is odd and leaves the player null, so it is set again here.
    GameScreenState::player = fighter;
}

// Both the map effects and the impacts must exist right after CreateEffectSkill, before any
// update. Two targets are passed in each case: 400 strikes both, while 401 and 403 strike just the
// first.
TEST_F(CommodoreSkillTest, MaelstromStrikesPostEverythingAtSetUpAndEndInTheFirstUpdate) {
    struct Case {
        int id;
        std::vector<std::string> placed;
        std::vector<std::string> impacts;
    };
    auto second = crabAt(41, 160);
    const Case cases[] = {
        {400, {"2@100,90", "2@160,90"}, {"112/0@100,90", "112/0@160,90"}},
        {401, {"4@100,90"}, {"63/0@100,90", "110/0@100,90"}},
        {403, {"8@100,90"}, {"63/0@100,90", "110/0@100,90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id));
        GameScreen::vecEffTam.removeAllElements();
        // Drops what the previous case left in the list, since the comparison below is exact.
        mapEffects();
        // Starting from zero makes the later check show that this very use shook the screen.
        LoadMap::timeVibrateScreen = 0;
        auto e = against(c.id, {crab, second});
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(mapEffects(), c.placed);
        std::vector<std::string> impacts;
        for (const auto& p : posted()) {
            impacts.push_back(std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub) + "@" +
                              std::to_string(p->x) + "," + std::to_string(p->y));
        }
        EXPECT_EQ(impacts, c.impacts);
        EXPECT_GT(LoadMap::timeVibrateScreen, 0);
        e->update();
        EXPECT_TRUE(e->isStop);
    }
}

// Runs the same use with and without packages 16 and 17. Without them the effect ends in update 1,
// before a strike is due; with them the marks come at tick 2 and the strikes follow from tick 9.
TEST_F(CommodoreSkillTest, LightFlashTimesItsStrikeByItsPackagesOrEndsAtOnceWithoutThem) {
    struct Case {
        bool packages;
        int mark;  // tick of the map effects 17 and 18
        int end;   // the update that ends it
    };
    for (const Case c : {Case{false, 0, 1}, Case{true, 2, 13}}) {
        SCOPED_TRACE(c.packages ? "with packages" : "without");
        if (c.packages) {
            arrive(16, 12);
            arrive(17, 10);
        }
        auto e = against(404, {crab});
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(carried(*fighter), (std::vector<int>{14, 15, 16, 13}));
        std::map<int, std::vector<std::string>> placedAt;
        std::vector<int> strikes;
        int end = -1;
        mapEffects();
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            // The ending update is filed under the loop count n, the running ones under the
            // effect's own tick.
            const int f = e->isStop ? n : e->f;
            if (e->isStop) end = n;
            const auto placed = mapEffects();
            if (!placed.empty()) placedAt[f] = placed;
            for (const auto& p : posted()) {
                if (p->typeEffect == 108) strikes.push_back(f);
            }
        }
        EXPECT_EQ(placedAt, (std::map<int, std::vector<std::string>>{{c.mark, {"17@100,90", "18@100,90"}}}));
        EXPECT_EQ(end, c.end);
        // One strike is due per tick from seven ticks after the mark to the end: ticks 9 to 13
        // with packages. Without them 0 + 7 is already past the end at 1, so the list stays empty.
        std::vector<int> expected;
        for (int f = c.mark + 7; f <= c.end; ++f) expected.push_back(f);
        EXPECT_EQ(strikes, expected);
        // The fighter is shared by both cases; left in place, the first four effects would show up
        // in the second case's carried list.
        fighter->vecDataEff.removeAllElements();
    }
}

TEST_F(CommodoreSkillTest, LightRainStartsEachFurtherTargetFiveTicksLater) {
    for (int id = 19; id <= 22; ++id) arrive(id, 3);
    auto second = crabAt(41, 160);
    auto third = crabAt(42, 220);
    auto e = against(405, {crab, second, third});
    ASSERT_TRUE(e->CreateEffectSkill());
    // Marks 0, 4, 8, 12, 16.
    std::map<std::string, std::vector<int>> stages;
    mapEffects();
    for (int n = 0; n < 200 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        // Keyed by effect and position, so a stage placed twice would show as a second tick in its
        // list.
        for (const auto& p : mapEffects()) stages[p].push_back(n);
    }
    EXPECT_TRUE(e->isStop);
    // Each stage lies four ticks after the one before, and each target five after its neighbour:
    // effect 22 on the third target comes at 12 + 2 x 5 = 22.
    EXPECT_EQ(stages, (std::map<std::string, std::vector<int>>{{"19@100,90", {0}},
                                                               {"20@100,90", {4}},
                                                               {"21@100,90", {8}},
                                                               {"22@100,90", {12}},
                                                               {"19@160,90", {5}},
                                                               {"20@160,90", {9}},
                                                               {"21@160,90", {13}},
                                                               {"22@160,90", {17}},
                                                               {"19@220,90", {10}},
                                                               {"20@220,90", {14}},
                                                               {"21@220,90", {18}},
                                                               {"22@220,90", {22}}}));
}

TEST_F(CommodoreSkillTest, LureBeamsWalkToEachTargetAndAGoneOneTakesTheTimeOfTheOneBefore) {
    arrive(26, 4);
    arrive(28, 2);
    // The width is part of the walking distance, so the figures below hold for 20 only.
    fighter->wOne = 20;
    auto far = crabAt(41, 240);
    Records recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
    recs.addElement(std::make_shared<Object_Effect_Skill>(far->ID, far->typeObject));
    recs.addElement(std::make_shared<Object_Effect_Skill>(int16_t{9999}, MainObject::CAT_MONSTER));
    auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, int16_t{406}), fighter, recs);
    e->Dir = MainObject::DIR_RIGHT;
    ASSERT_TRUE(e->CreateEffectSkill());
    // (100 - 60 - 20) / 20 + 3 = 4; (240 - 60 - 20) / 20 + 3 = 11; the gone one 11 again.
    std::vector<int> walks;
    for (const auto& p : e->VecEff) walks.push_back(p->fRe);
    EXPECT_EQ(walks, (std::vector<int>{4, 11, 11}));
    // The 11 is the walk of the last two beams; the sum of 18 leaves room for the arrivals at tick
    // 14.
    EXPECT_EQ(e->fRemove, 11 + 2 + 2 + 3);
    EXPECT_EQ(carried(*fighter), (std::vector<int>{25, 26, 27}));
    std::map<int, std::vector<std::string>> arrivals;
    mapEffects();
    for (int n = 0; n < 100 && !e->isStop; ++n) {
        e->update();
        for (const auto& p : mapEffects()) {
            // Other map effects are skipped; only effect 28 marks an arrival here.
            if (p.rfind("28@", 0) == 0) arrivals[n].push_back(p);
        }
    }
    // Walking from tick 3 on, 20 px a tick: two ticks before its end the first is at 60 + 3 x 20.
    EXPECT_EQ(arrivals[5], (std::vector<std::string>{"28@120,70"}));
    // Tick 7 is the fifth step counted from tick 3, 60 + 5 x 20 = 160, and the pair lies 20 px
    // above and below the earlier height of 70.
    EXPECT_EQ(arrivals[7], (std::vector<std::string>{"28@160,50", "28@160,90"}));
    // The beam of the missing target walks along with the far one, so each placement appears
    // twice: 60 + 10 x 20 = 260 here and 60 + 12 x 20 = 300 two ticks later.
    EXPECT_EQ(arrivals[12], (std::vector<std::string>{"28@260,70", "28@260,70"}));
    EXPECT_EQ(arrivals[14], (std::vector<std::string>{"28@300,50", "28@300,90", "28@300,50", "28@300,90"}));
}

TEST_F(CommodoreSkillTest, BindingGazeTurnsOnItsMarks) {
    arrive(29, 3);
    arrive(30, 2);
    arrive(33, 5);
    auto e = against(407, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    // fRemove 1 + (3 + 1) = 5 (mark 0), + (2 + 1) = 8 (mark 1), + 5 = 13.
    EXPECT_EQ(e->mframe, (std::vector<int>{5, 8}));
    EXPECT_EQ(e->fRemove, 13);
    std::map<int, std::vector<int>> worn;
    std::map<int, std::vector<std::string>> placedAt;
    int end = -1;
    mapEffects();
    for (int n = 0; n < 100 && !e->isStop; ++n) {
        const auto before = carried(*fighter);
        e->update();
        if (e->isStop) end = n;
        // Records a tick only when the worn list changed. Effect 29 is worn from set-up, so the
        // first entry is tick 5, when 30 joins it.
        if (carried(*fighter) != before) worn[n] = carried(*fighter);
        const auto placed = mapEffects();
        if (!placed.empty()) placedAt[n] = placed;
    }
    EXPECT_EQ(worn, (std::map<int, std::vector<int>>{{5, {29, 30}}, {8, {29, 30, 31, 32}}}));
    EXPECT_EQ(placedAt, (std::map<int, std::vector<std::string>>{{8, {"33@100,90"}}}));
    // One update after fRemove, which is 13.
    EXPECT_EQ(end, 14);
}

TEST_F(CommodoreSkillTest, BurstingHoleDrawsItsSlowRingFromItsOwnBlockOnly) {
    // Five blocks of five pictures; the bursting hole draws from block 4.
    effectPicture(32, 45 * 5, 45 * 5);
    auto e = against(402, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    // Stops at tick 13, one tick after the slow ring starts, while its sparks are still young.
    while (!e->isStop && e->f < 13) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
    }
    g.clear();
    e->paint(g);
    std::vector<testsupport::DrawCall> sparks;
    for (const auto& c : g.calls) {
        if (c.image == "e32") sparks.push_back(c);
    }
    // The quick ring of tick 7 is still flying but not drawn; the slow ring of tick 12 is.
    ASSERT_EQ(sparks.size(), 20u);
    for (const auto& c : sparks) {
        // sx selects the block, 4 x 45 = 180, and sy the picture inside it: 0, 45 or 90.
        EXPECT_EQ(c.sx, 4 * 45);
        EXPECT_LE(c.sy, 2 * 45) << "a young spark flickers over the first three pictures";
    }
}

}  // namespace
