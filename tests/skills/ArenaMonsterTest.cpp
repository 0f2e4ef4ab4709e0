/*
 * Runs the effects of ids 10001 to 10027 against the rig's fighter and crab, checking when each
 * one ends, what it posts and draws, and how it leaves its caster. A use is built by areaUse (a
 * lifetime and positions, no targets) or useOn (result records for given targets). Tests may then
 * change its direction or aim, but must do so before CreateEffectSkill, and frame afterwards plays
 * one step at a time. The clock, the posted impacts, the damage numbers and the player pointer are
 * shared globals, so tests clear or restore what they count on. Time moves only when frame is
 * given milliseconds, which separates endings by clock from endings by tick.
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

// The arena gladiators' and the special monsters' skills, with the rig's fighter as the caster.
class ArenaMonsterTest : public skilltest::ClassSkillRig {
protected:
    // Starts the lifetime at the current clock, so a test reaches the end by passing exactly
    // lifetimeMs through frame. The value is narrowed to int16_t and must stay at or below 32767;
    // the longest used here is 30000.
    std::shared_ptr<Effect_Skill> areaUse(int id, int lifetimeMs, std::vector<std::pair<int, int>> spots = {}) {
        auto skill = std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id));
        skill->setTypeBuff(MainSkill::BUFF_SPEC, 0, static_cast<int16_t>(lifetimeMs));
        skill->timeBegin = MotherCanvas::timeNow;
        mVector<std::shared_ptr<Point>> points;
        for (const auto& [px, py] : spots) points.addElement(std::make_shared<Point>(px, py));
        // Sent at the caster's middle, played facing right.
        skill->setPos(fighter->x, fighter->y - fighter->hOne / 2, points, MainObject::DIR_RIGHT);
        return std::make_shared<Effect_Skill>(skill, fighter, skill->x, skill->y);
    }
    // Gives each target one record with the same fixed result. No lifetime is set here. Dir starts
    // out facing right, and tests that need the other side overwrite it before the set-up.
    std::shared_ptr<Effect_Skill> useOn(int id, const std::vector<std::shared_ptr<MainObject>>& targets,
                                        std::vector<std::pair<int, int>> spots = {}) {
        Records recs;
        for (const auto& t : targets) {
            auto r = std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject);
            r->setHP(7, 93, 0);
            recs.addElement(r);
        }
        auto skill = std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id));
        for (const auto& [px, py] : spots) skill->vecPos.addElement(std::make_shared<Point>(px, py));
        auto e = std::make_shared<Effect_Skill>(skill, fighter, recs);
        e->Dir = MainObject::DIR_RIGHT;
        return e;
    }
    // One frame, the clock moving on by `ms`: the impacts it posted.
    std::vector<std::shared_ptr<Effect_End>> frame(Effect_Skill& e, int ms = 0) {
        // Emptied first so that the return value holds this step's impacts alone. This also drops
        // whatever CreateEffectSkill posted, so a test interested in those must read posted()
        // before its first frame. The clock moves ahead of update so the step already sees the new
        // time.
        GameScreen::vecEffTam.removeAllElements();
        MotherCanvas::timeNow += ms;
        e.update();
        return posted();
    }
    // Every sheet these skills load, each with four frames.
    void loadSheets() {
        // Each row is picture id, frame width and frame height. The four frames are stacked, so
        // picture 173 is registered as 70 by 168.
        const int sheets[][3] = {{173, 70, 42}, {172, 60, 43}, {76, 32, 70},  {129, 40, 80}, {77, 64, 75},
                                 {174, 40, 40}, {26, 40, 40},  {118, 62, 64}, {175, 13, 11}, {178, 70, 65},
                                 {83, 14, 14},  {51, 9, 9},    {52, 5, 5},    {179, 54, 25}, {180, 32, 63},
                                 {8, 40, 47},   {189, 37, 62}, {181, 47, 63}, {188, 9, 16},  {182, 56, 80}};
        for (const auto& s : sheets) effectPicture(s[0], s[1], s[2] * 4);
    }
    // The caster is whole: shown, on its feet, legs drawn, not running on.
    void expectCasterWhole() {
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
        EXPECT_EQ(fighter->dx, 0);
        EXPECT_EQ(fighter->vx, 0);
        // The height offset is not checked for a caster in AC_AVA; in every other action it must
        // be back at zero.
        if (fighter->Action != MainObject::AC_AVA) {
            EXPECT_EQ(fighter->dy, 0);
        }
    }
};

std::vector<int> allIds() {
    std::vector<int> ids;
    for (int id = 10001; id <= 10027; ++id) ids.push_back(id);
    return ids;
}

TEST_F(ArenaMonsterTest, EveryIdSetsUpRunsToItsEndAndDrawsWithAndWithoutItsSheets) {
    // A fixed seed, so a failing id and round can be run again with the same draws.
    std::mt19937 pick(10029);
    // The pass without sheets has to come first: nothing here unloads the pictures once loadSheets
    // has run.
    for (const bool sheets : {false, true}) {
        if (sheets) loadSheets();
        for (int round = 0; round < 4; ++round) {
            for (const int id : allIds()) {
                SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round) +
                             (sheets ? " with sheets" : " without sheets"));
                listFighterAndCrab();
                crab->x = 10 + static_cast<int>(pick() % 280);
                crab->y = 20 + static_cast<int>(pick() % 150);
                // The caster is put back by hand because the previous use may have moved it, and
                // the ids share one fighter.
                fighter->x = 90;
                fighter->y = 90;
                fighter->vx = 0;
                fighter->dy = 0;
                fighter->Action = MainObject::AC_STAND;
                MotherCanvas::lowGraphic = pick() % 4 == 0;
                std::vector<std::pair<int, int>> spots;
                for (int k = 0; k < static_cast<int>(pick() % 4); ++k) spots.emplace_back(pick() % 300, pick() % 150);
                // Either kind of use may meet any id, so each script must cope with missing
                // targets as well as missing positions. An area use lasts 2999 ms at most, which
                // 75 frames of 40 ms cover, far inside the cap of 400.
                auto e = pick() % 2 ? areaUse(id, static_cast<int>(pick() % 3000), spots) : useOn(id, {crab}, spots);
                e->Dir = pick() % 2 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
                ASSERT_TRUE(e->CreateEffectSkill());
                g.calls.clear();
                int n = 0;
                for (; n < 400 && !e->isStop; ++n) {
                    frame(*e, 40);
                    // The loop applies the caster's speed itself, since the fighter's own update
                    // is not called; a charge would otherwise be drawn from a caster standing
                    // still.
                    fighter->x += fighter->vx;
                    e->paint(g);
                }
                EXPECT_TRUE(e->isStop) << "still running after " << n << " frames";
                expectCasterWhole();
                // With no picture loaded the paint must skip its drawing altogether, not record a
                // call with an empty image.
                if (!sheets) {
                    EXPECT_TRUE(g.calls.empty());
                }
            }
        }
    }
}

TEST_F(ArenaMonsterTest, TimedIdsEndWhenTheirTimeIsUpWhateverTheirTickCount) {
    const int timed[] = {10001, 10003, 10005, 10006, 10008, 10010, 10011, 10013,
                         10017, 10018, 10020, 10021, 10022, 10024, 10026};
    for (const int id : timed) {
        SCOPED_TRACE(id);
        auto e = areaUse(id, 1000);
        ASSERT_TRUE(e->CreateEffectSkill());
        // With the clock standing still the use goes on past any tick it counts to.
        for (int i = 0; i < 60; ++i) frame(*e);
        EXPECT_FALSE(e->isStop);
        // Pins the limit to the millisecond: at 999 of 1000 the use still runs, and at exactly
        // 1000 it stops.
        frame(*e, 999);
        EXPECT_FALSE(e->isStop);
        frame(*e, 1);
        EXPECT_TRUE(e->isStop);
        expectCasterWhole();
    }
}

TEST_F(ArenaMonsterTest, TheEnergyDrainEndsAtOnceWhenItsCasterIsGone) {
    // The long lifetime and a clock that stands still rule out an ending by time, so the caster's
    // death is the only thing that changes between the two frames.
    auto e = areaUse(10005, 30000);
    ASSERT_TRUE(e->CreateEffectSkill());
    frame(*e);
    ASSERT_FALSE(e->isStop);
    fighter->Action = MainObject::AC_DIE;
    frame(*e);
    EXPECT_TRUE(e->isStop);
}

TEST_F(ArenaMonsterTest, TheLobbedBoltsFlightDependsOnHowFarBelowItsAimIs) {
    // The caster's middle is at y 60.
    struct Case {
        int toY;
        int ticks;
    };
    // The lob rises 84 px above the caster's middle, to y -24, so the fall covers toY + 24 px:
    // nothing at -24, 1 px at -23 (already a sixth tick), 84 px at 60 and 94 px at 70. An aim out
    // of reach falls back to the shortest flight of 5.
    const Case cases[] = {
        {-30, 5},             // well above: the shortest lob
        {-24, 5},             // just level with the lob's height
        {-23, 6}, {60, 11},   // level with the caster: the fall must cover 84 px
        {70, 12}, {7100, 5},  // farther below than any lob reaches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toY);
        auto e = useOn(10012, {crab});
        // The aim is replaced before the set-up because CreateEffectSkill already settles the
        // flight time, which is read from fRemove right after it.
        e->toX = 200;
        e->toY = c.toY;
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->fRemove, c.ticks);
        std::vector<std::pair<int, std::pair<int, int>>> lands;
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            for (const auto& end : frame(*e)) {
                if (end->typeEffect == 68) lands.push_back({e->f, {end->x, end->y}});
            }
        }
        EXPECT_TRUE(e->isStop);
        // Comparing the whole list also catches a second impact or one on the wrong tick. The
        // impact sits 10 px under the aim: for toY 60 it is a single one at (200, 70) on tick 11.
        EXPECT_EQ(lands, (std::vector<std::pair<int, std::pair<int, int>>>{{c.ticks, {200, c.toY + 10}}}));
    }
}

TEST_F(ArenaMonsterTest, TheDreadnoughtsHitOnlyIdsShowTheirResultsAtTheirFirstStep) {
    loadSheets();
    for (const int id : {10014, 10016}) {
        SCOPED_TRACE(id);
        GameScreen::VecNum.removeAllElements();
        GameScreenState::player = nullptr;  // another's use: its results come with it
        auto e = useOn(id, {crab});
        // The set-up must leave the effect where it was built, and nothing may be drawn even
        // though the sheets are loaded. The single result number appears with the first update,
        // which also ends the use.
        const int fx = e->x, fy = e->y;
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->x, fx);
        EXPECT_EQ(e->y, fy);
        EXPECT_FALSE(e->isStop);
        g.calls.clear();
        e->paint(g);
        EXPECT_TRUE(g.calls.empty());
        EXPECT_TRUE(numbers().empty());
        frame(*e);
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(numbers().size(), 1u);
        GameScreenState::player = fighter;
    }
}

TEST_F(ArenaMonsterTest, TheDrainsFeedFromEveryPositionAndFromNoneWithoutOne) {
    struct Case {
        std::vector<std::pair<int, int>> spots;
        std::vector<std::pair<int, int>> beams;
    };
    const Case cases[] = {
        {{}, {}},
        {{{30, 100}}, {{30, 70}}},
        {{{30, 100}, {250, 40}}, {{30, 70}, {250, 10}}},
    };
    for (const int id : {10020, 10021, 10022, 10026, 10027}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("id " + std::to_string(id) + " spots " + std::to_string(c.spots.size()));
            // The beams are posted by the set-up itself, so the list is emptied before it and read
            // without a frame in between. Each beam starts 30 px above its position, in the order
            // given: (30, 100) gives (30, 70).
            GameScreen::vecEffTam.removeAllElements();
            auto e = areaUse(id, 2000, c.spots);
            ASSERT_TRUE(e->CreateEffectSkill());
            std::vector<std::pair<int, int>> beams;
            for (const auto& end : posted()) {
                if (end->typeEffect == 22) beams.emplace_back(end->x, end->y);
            }
            EXPECT_EQ(beams, c.beams);
        }
    }
}

TEST_F(ArenaMonsterTest, TheChargeRunsItsCasterAheadForEightTicksThenStopsIt) {
    struct Case {
        int dir;
        int speed;
    };
    for (const Case& c : {Case{MainObject::DIR_RIGHT, 15}, Case{MainObject::DIR_LEFT, -15}}) {
        SCOPED_TRACE(c.dir);
        auto e = useOn(10019, {crab});
        e->Dir = static_cast<int8_t>(c.dir);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(fighter->Dir, c.dir);
        std::vector<int> speeds;
        while (!e->isStop) {
            frame(*e);
            speeds.push_back(fighter->vx);
        }
        // Nine frames in all: eight at full speed, then the one that ends the use and must already
        // have zeroed the speed, or the caster would slide on.
        std::vector<int> want(8, c.speed);
        want.push_back(0);
        EXPECT_EQ(speeds, want);
    }
}

TEST_F(ArenaMonsterTest, TheBombLeavesOnTheAimsSideOfItsThrowerAndBurstsOnTheAim) {
    struct Case {
        int aimX;
        int ahead;
    };
    for (const Case& c : {Case{100, 15}, Case{20, -15}}) {
        SCOPED_TRACE(c.aimX);
        crab->x = c.aimX;
        auto e = useOn(10025, {crab});
        // Faced away from the aim: the throw turns toward it whatever the use said.
        e->Dir = static_cast<int8_t>(c.ahead > 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
        const int startX = e->x;
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->x, startX + c.ahead);
        // The starting height takes half the target's height off the thrower's feet, not half the
        // thrower's own.
        EXPECT_EQ(e->y, fighter->y - crab->hOne / 2);
        // Keyed by loop count, with the first update as 0. The expected map has the one key 10, so
        // the burst comes in the eleventh frame, once, and no other frame may post one.
        std::map<int, std::vector<std::pair<int, int>>> bursts;
        for (int n = 0; n < 40 && !e->isStop; ++n) {
            for (const auto& end : frame(*e)) {
                if (end->typeEffect == 57) bursts[n].emplace_back(end->x, end->y);
            }
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(bursts, (std::map<int, std::vector<std::pair<int, int>>>{{10, {{e->toX, e->toY}}}}));
    }
}

TEST_F(ArenaMonsterTest, GuardsGlowOnTheirCasterAndTheFieldBurstsInFourQuarters) {
    loadSheets();
    // The glow picks its frame from the global tick, so the tick is pinned. Frame 2 is 7 / 3
    // rounded down; on sheet e180, with frames 63 px high, that means a source row of 126.
    MotherCanvas::gameTick = 7;
    struct Case {
        int id;
        const char* sheet;
        int lift;   // how far above the caster's feet the glow sits
        int frame;  // gameTick / ticks per frame, over four frames
    };
    const Case cases[] = {
        {10017, "e180", 15, 2}, {10020, "e189", 30, 2}, {10021, "e181", 30, 2},
        {10022, "e181", 30, 2}, {10026, "e182", 30, 3}, {10010, "e178", 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = areaUse(c.id, 2000);
        ASSERT_TRUE(e->CreateEffectSkill());
        g.calls.clear();
        e->paint(g);
        ASSERT_EQ(g.calls.size(), 1u);
        EXPECT_EQ(g.calls[0].image, c.sheet);
        EXPECT_EQ(g.calls[0].x, fighter->x);
        EXPECT_EQ(g.calls[0].y, fighter->y - c.lift);
        EXPECT_EQ(g.calls[0].anchor, mGraphics::HCENTER | mGraphics::VCENTER);
        EXPECT_EQ(g.calls[0].sy, c.frame * g.calls[0].h);
    }
    // The field: one quarter picture drawn four ways at each position.
    auto e = areaUse(10006, 2000, {{40, 50}});
    ASSERT_TRUE(e->CreateEffectSkill());
    g.calls.clear();
    e->paint(g);
    std::vector<int> transforms;
    // Other pictures may be drawn along with the field, so only e172 is kept. The order of the
    // four transforms is part of the check.
    for (const auto& c : g.calls) {
        if (c.image == "e172") transforms.push_back(c.transform);
    }
    EXPECT_EQ(transforms, (std::vector<int>{mGraphics::TRANS_NONE, mGraphics::TRANS_MIRROR,
                                            mGraphics::TRANS_MIRROR_ROT180, mGraphics::TRANS_ROT180}));
}

}  // namespace
