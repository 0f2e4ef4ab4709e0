#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "Manifest.h"
#include "support/ServerSheets.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectNum.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainBuff.h"

// The sky-island and agent bosses' skills with the rig's fighter as the boss (the own player at
// (60, 90), facing right) and its crab 40 px to the right.
namespace {

using skilltest::Records;

const int kIds[] = {195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205,
                    206, 207, 208, 209, 210, 211, 233, 242, 243, 244, 250};

// Every sheet these skills cut, with its frame size, as the skills ask for it.
struct Sheet {
    int id, w, h, frames;
};
const Sheet kSheets[] = {{238, 30, 73, 1}, {195, 40, 27, 2}, {225, 24, 32, 4},   {286, 50, 100, 2}, {98, 78, 70, 4},
                         {287, 76, 27, 1}, {288, 30, 30, 4}, {291, 47, 48, 1},   {292, 78, 24, 4},  {293, 50, 14, 4},
                         {295, 34, 24, 5}, {296, 36, 63, 1}, {297, 83, 47, 4},   {272, 50, 24, 1},  {224, 22, 28, 5},
                         {32, 45, 45, 5},  {305, 16, 12, 3}, {304, 10, 7, 3},    {20, 10, 10, 6},   {100, 15, 20, 5},
                         {366, 15, 20, 5}, {310, 73, 59, 1}, {311, 149, 179, 1}, {118, 62, 64, 4},  {138, 62, 64, 4},
                         {107, 50, 54, 5}};

class SkyBossTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        listFighterAndCrab();
        GameScreen::VecNum.removeAllElements();
    }
    void TearDown() override {
        MainScreen::cameraMain = nullptr;
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        GameScreen::VecNum.removeAllElements();
        fighter->vecBuffCur.removeAllElements();
        ClassSkillRig::TearDown();
    }
    void allPictures() {
        for (const Sheet& s : kSheets) effectPicture(s.id, s.w, s.h * s.frames);
        // The claw sheets are grids: three frames down each of four columns, four down one.
        effectPicture(274, 23 * 4, 74 * 3);
        effectPicture(273, 24, 24 * 4);
    }
    // An open map of 24-pixel cells, all of walk value `tile`.
    static void ground(int tile) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, static_cast<int8_t>(tile));
    }
    // The shots of a salvo that have a target.
    static int aimed(const Effect_Skill& e) {
        int n = 0;
        for (const auto& p : e.VecEff) n += p && p->obj ? 1 : 0;
        return n;
    }
    // Per frame, how many points of a list were put down in it (age 0 after the step).
    static std::vector<int> newPointsPerFrame(Effect_Skill& e, const mVector<std::shared_ptr<Point>>& list) {
        std::vector<int> out;
        for (int n = 0; n < 400 && !e.isStop; ++n) {
            e.update();
            if (e.isStop) break;
            int fresh = 0;
            for (const auto& p : list) fresh += p && p->f == 0 ? 1 : 0;
            out.push_back(fresh);
        }
        return out;
    }
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
};

TEST_F(SkyBossTest, EveryIdSetsUpEndsAndDrawsWithAndWithoutItsPicturesAndGivesTheAttackerBack) {
    CRes::r.r.seed(45125);
    auto plash = std::make_shared<Plash>();
    for (int round = 0; round < 8; ++round) {
        // Every other round the pictures have not arrived.
        ObjectData::HashImageEffClient.clear();
        const bool pictures = round % 2 == 0;
        if (pictures) allPictures();
        // Half the rounds on open ground, the others off any map (every cell blocked).
        if (round % 4 < 2) {
            ground(LoadMap::T_MAP_NORMAL);
        } else {
            LoadMap::mapType.clear();
        }
        for (const int id : kIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            MotherCanvas::lowGraphic = round % 4 == 3;
            // Every third round another player's use: its results are known and shown at the end.
            GameScreenState::player = round % 3 == 2 ? nullptr : fighter;
            MainScreen::cameraMain = round % 2 == 1 ? std::make_shared<Camera>() : nullptr;
            scatterAttacker(plash, 200);
            fighter->IdIcon = round % 4 == 1 ? 58 : 0;
            plash->isNextf = Plash::NEXT_NORMAL;
            fighter->vecBuffCur.removeAllElements();
            if (round % 3 == 1) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(int16_t{2040}));
            if (round % 3 == 2) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(int16_t{2061}));
            const int count = 1 + CRes::random(6);
            // With a record of an object that has left the map every other round.
            auto e = use(id, scatteredTargets(count, 300, round % 2 == 1));
            ASSERT_TRUE(e->CreateEffectSkill());
            g.calls.clear();
            const int n = playDrawn(*e, round % 4 == 1 ? 8 : -1, [](int tick) {
                if (MainScreen::cameraMain) MainScreen::cameraMain->xCam = tick * 3;
            });
            // The runners (201) are made of impacts only and 233 has no drawing; the rocks of the
            // ground waves only rise on open ground.
            const bool rocksOnly = id == 211 || id == 244;
            if (id == 201 || id == 233 || !pictures) {
                EXPECT_TRUE(g.calls.empty());
            } else if (!rocksOnly || round % 4 < 2) {
                EXPECT_FALSE(g.calls.empty()) << "drew nothing with its pictures there";
            }
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(n, std::max(e->fRemove, 40) + skillscript::LIFETIME_SLACK)
                << "ended by the cap, not by its script";
            EXPECT_EQ(e->VecEff.size(), 0);
            EXPECT_EQ(e->VecSubEff.size(), 0);
            expectAttackerWhole(*plash);
        }
    }
    GameScreenState::player = fighter;
}

TEST_F(SkyBossTest, TheFifthAgentEndsAtItsFirstStepAndShowsItsResults) {
    // Another player's use, whose result is known from the start.
    auto rival = placed(30, MainObject::CAT_PLAYER, 20, 90);
    rival->hOne = 60;
    Records recs;
    auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
    r->setHP(14, 86, 0);
    recs.addElement(r);
    auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, int16_t{233}), rival, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->fRemove, 20);
    ASSERT_TRUE(e->fraImgEff);
    EXPECT_EQ(e->fraImgEff->Id, 107);
    EXPECT_EQ(GameScreen::VecNum.size(), 0);
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(GameScreen::VecNum.size(), 1);
    e->paint(g);
    EXPECT_TRUE(g.calls.empty()) << "it draws nothing of its own";
}

TEST_F(SkyBossTest, TheStormCallerStrikesEveryTargetOnceThenSendsStrayBolts) {
    const auto all = crabs(3);
    auto e = effectOn(195, all);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> strikes, bolts;
    while (!e->isStop && e->f < 18) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        int n = 0;
        for (const auto& end : posted()) n += end->typeEffect == 10 ? 1 : 0;
        if (e->f >= 11) {
            strikes.push_back(n);
            bolts.push_back(e->VecEff.size());
        }
    }
    // Frames 11 .. 18: three strikes at 12, one more bolt at each of 14, 16 and 18.
    EXPECT_EQ(strikes, (std::vector<int>{0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bolts, (std::vector<int>{0, 3, 3, 4, 4, 5, 5, 6}));
    EXPECT_EQ(e->indexObjBefire, 3);
    int last = e->f;
    while (!e->isStop && e->f < 60) {
        last = e->f + 1;
        e->update();
    }
    EXPECT_TRUE(e->isStop) << "the bolts fade and the effect ends";
    EXPECT_GE(last, 20);
}

TEST_F(SkyBossTest, TheStormRingsGrowAndThePillarsStandInTurn) {
    auto e = effect(196);
    ASSERT_TRUE(e->CreateEffectSkill());
    struct Want {
        int frame, rings, pillars;
    };
    const Want want[] = {{0, 8, 0}, {2, 8, 0}, {3, 12, 0}, {9, 8, 0}, {12, 12, 0}, {15, 16, 1}, {18, 0, 2}, {19, 0, 1}};
    for (const Want& w : want) {
        stepTo(e, w.frame);
        SCOPED_TRACE(w.frame);
        EXPECT_EQ(e->VecEff.size(), w.rings);
        EXPECT_EQ(e->VecSubEff.size(), w.pillars);
    }
    stepTo(e, 24);
    EXPECT_FALSE(e->isStop);
    e->update();
    EXPECT_TRUE(e->isStop) << "ends at its end frame, 25";
}

TEST_F(SkyBossTest, TheThunderBeamGrowsFromTheHandOnTheFacingSide) {
    allPictures();
    struct Case {
        int dir;
        int tick;
        int width;
    };
    const Case cases[] = {{MainObject::DIR_RIGHT, 0, 30}, {MainObject::DIR_RIGHT, 2, 45},
                          {MainObject::DIR_RIGHT, 6, 75}, {MainObject::DIR_LEFT, 0, 30},
                          {MainObject::DIR_LEFT, 4, 60},  {MainObject::DIR_LEFT, 7, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + " tick " + std::to_string(c.tick));
        crab->x = c.dir == MainObject::DIR_RIGHT ? 100 : 20;
        auto e = use(197, recordsOf({crab}));
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_EQ(e->Dir, c.dir);
        stepTo(e, c.tick);
        g.calls.clear();
        e->paint(g);
        const auto beam = callsOf("e287");
        ASSERT_EQ(beam.size(), 1u);
        EXPECT_EQ(beam[0].w, c.width);
        EXPECT_EQ(beam[0].x, c.dir == MainObject::DIR_RIGHT ? e->x : e->x - c.width);
        EXPECT_EQ(beam[0].y, e->y - 13);
    }
}

TEST_F(SkyBossTest, ASalvoFliesAtLeastFiveShotsWhateverTheTargetCount) {
    struct Case {
        int id;
        int targets;
        int fireFrame;
        int aimed;
        int total;
    };
    const Case cases[] = {
        {198, 2, 8, 2, 5}, {198, 7, 8, 7, 7}, {201, 1, 10, 1, 5}, {202, 3, 11, 3, 5}, {202, 6, 11, 6, 6},
    };
    ground(0);
    const auto all = crabs(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.targets));
        auto e = effectOn(c.id, {all.begin(), all.begin() + c.targets});
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, c.fireFrame - 1);
        EXPECT_EQ(e->VecEff.size(), 0);
        stepTo(e, c.fireFrame);
        EXPECT_EQ(aimed(*e), c.aimed);
        EXPECT_EQ(e->VecEff.size(), c.total);
        for (const auto& p : e->VecEff) EXPECT_GE(p->fRe, p->obj && c.id == 202 ? 1 : 3);
        stepTo(e, 200);
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(SkyBossTest, AWireRunnerOnABlockedCellBurstsNotButStillKnocks) {
    struct Case {
        int tile;
        bool bursts;
    };
    const Case cases[] = {{0, true}, {2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ground(c.tile);
        const auto trace = run(effect(201));
        // The aimed runner covers the 40 px to the crab's middle at 10 px a frame.
        const auto landed = ticksOf(trace, "knock 2");
        ASSERT_EQ(landed.size(), 1u);
        EXPECT_EQ(landed.front(), 14);
        EXPECT_EQ(!ticksOf(trace, "124/0").empty(), c.bursts);
        EXPECT_EQ(!ticksOf(trace, "125/0").empty(), c.bursts);
        EXPECT_FALSE(ticksOf(trace, "66/0").empty()) << "the runners raise dust on the way";
    }
}

TEST_F(SkyBossTest, EachAttackStrikesTheCrabWhenItsShotArrives) {
    struct Case {
        int id;
        std::string hit;
        int tick;
    };
    // The crab's middle is (100, 75); the shots leave from near the boss's.
    const Case cases[] = {
        {196, "121/0@60,60", 22},   // the storm ring bursts round the boss
        {197, "42/0@100,90", 4},    // the beam strikes the crab's feet
        {200, "123/3@", 12},        // 2 steps from (90, 55)
        {202, "123/0@100,75", 19},  // held on the crab for 5 frames after landing at 13
        {204, "123/0@100,75", 20},  // the lance, thrown at 10, lands 10 frames on
    };
    ground(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, c.hit), std::vector<int>{c.tick});
        EXPECT_EQ(ticksOf(trace, "knock 2"), std::vector<int>{c.tick});
    }
}

TEST_F(SkyBossTest, TheJesterLeapsBackToItsStartAndTheSleeperStaysBesideItsTarget) {
    struct Case {
        int id;
        int endX;
        int hitTick;
        std::vector<int> hiddenTicks;
    };
    // The jester hides for its leap there and its leap back; the sleeper only for its step.
    const Case cases[] = {{199, 60, 7, {0, 1, 2, 3, 9, 10, 11, 12}}, {203, 100 - 30, 14, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        fighter->y = 90;
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, "123/"), std::vector<int>{c.hitTick});
        EXPECT_EQ(ticksOf(trace, "knock 2"), std::vector<int>{c.hitTick});
        EXPECT_EQ(ticksOf(trace, "hidden"), c.hiddenTicks);
        EXPECT_EQ(fighter->x, c.endX);
        EXPECT_EQ(fighter->y, 90);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(SkyBossTest, AJesterThatCouldNotLeapDoesNotJumpToAStartItNeverHad) {
    auto e = effect(199);
    ASSERT_TRUE(e->CreateEffectSkill());
    crab->isStop = true;  // busy when the leap is due
    stepTo(e, 3);
    crab->isStop = false;
    stepTo(e, 100);
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(fighter->x, 60);
    EXPECT_EQ(fighter->y, 90);
}

TEST_F(SkyBossTest, TheLanceAimsAtItsTargetOrAtTheStoredAimPoint) {
    struct Case {
        bool present;
        int startX, startY;
    };
    // The crab moved to x 150 before the throw; absent, the lance takes the aim of the cast.
    const Case cases[] = {{true, 150 - 240, 75 - 55}, {false, 100 - 240, 75 - 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        crab->x = 100;
        crab->isStop = false;
        auto e = effect(204);
        ASSERT_TRUE(e->CreateEffectSkill());
        crab->x = 150;
        crab->isStop = !c.present;
        stepTo(e, 10);
        ASSERT_EQ(e->VecEff.size(), 1);
        const auto lance = e->VecEff.elementAt(0);
        EXPECT_EQ(lance->x, c.startX);
        EXPECT_EQ(lance->y, c.startY);
        stepTo(e, 20);
        // Ten steps on: 240 px across and 45 px down, 10 px over the aim.
        EXPECT_EQ(lance->x, c.startX + 240);
        EXPECT_EQ(lance->y, c.startY + 45);
        stepTo(e, 100);
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(SkyBossTest, TheSwirlKnocksOnceAndDriftsForward) {
    auto e = effect(205);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> lifted;
    int last = e->f;
    for (int n = 0; n < 200 && !e->isStop; ++n) {
        crab->dy = 0;
        crab->Action = MainObject::AC_STAND;
        last = e->f + 1;
        e->update();
        if (crab->dy != 0) lifted.push_back(last);
    }
    EXPECT_EQ(lifted, std::vector<int>{20});
    EXPECT_TRUE(e->isStop);
    // Moved 20 px forward at 10, then 5 px a frame until its end, after the trail has faded.
    EXPECT_EQ(e->x, 60 + 20 + 5 * (last - 10));
    EXPECT_EQ(last, 59 + 12);
}

TEST_F(SkyBossTest, BulletsBurstOnArrivalAndTheEffectOutlivesAShortFlight) {
    struct Case {
        int crabX;
        int arrival;
        int fRemove;
    };
    // The bullet leaves 30 px ahead and 6 px up, at 16 px a frame.
    const Case cases[] = {{100, 1, 5}, {300, 13, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crabX);
        crab->x = c.crabX;
        auto e = effect(206);
        const auto trace = run(e);
        EXPECT_EQ(e->fPlayFrameSuper, c.arrival);
        EXPECT_EQ(e->fRemove, c.fRemove);
        EXPECT_EQ(ticksOf(trace, "1/0"), std::vector<int>{c.arrival});
    }
}

TEST_F(SkyBossTest, PillarsFlyOnlyAtTargetObjectsThere) {
    struct Case {
        std::vector<int> targetsX;  // x of the target objects
        std::vector<std::string> strikes;
    };
    const Case cases[] = {
        {{}, {}},
        {{100}, {"25/4 dir 2"}},
        {{100, 10}, {"25/4 dir 2", "25/4 dir 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetsX.size());
        Records recs;
        for (size_t k = 0; k < c.targetsX.size(); ++k) {
            auto t = k == 0 ? crab : placed(70 + static_cast<int>(k), MainObject::CAT_MONSTER, c.targetsX[k], 90);
            t->x = c.targetsX[k];
            t->hOne = 30;
            recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
        }
        auto skill = std::make_shared<MainSkill>(int16_t{5}, int16_t{250});
        // With no target object it comes as an area use, aimed at its caster.
        if (recs.size() == 0) skill->setTypeBuff(MainSkill::BUFF_SPEC, 0, 0);
        auto e = recs.size() == 0 ? std::make_shared<Effect_Skill>(skill, fighter, fighter->x, fighter->y)
                                  : std::make_shared<Effect_Skill>(skill, fighter, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<std::string> strikes;
        int steps = 0;
        while (!e->isStop) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            ++steps;
            for (const auto& end : posted()) {
                strikes.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + " dir " +
                                  std::to_string(end->Dir));
            }
        }
        std::sort(strikes.begin(), strikes.end());
        auto expected = c.strikes;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(strikes, expected);
        if (c.targetsX.empty()) {
            EXPECT_EQ(steps, 1) << "no pillar: it ends when f reaches its fRemove of 0";
        }
    }
}

TEST_F(SkyBossTest, PillarsWithNoTargetLeftEndAtOnce) {
    struct Case {
        bool gone;
        int endTick;
    };
    // From (60, 35) to the crab's middle (100, 75): 56 px at 20 a frame, landing at f 1; its
    // last trail point, left at f 0, fades at f 5.
    const Case cases[] = {{false, 5}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gone);
        auto e = effect(250);
        if (c.gone) GameScreenState::vecPlayers.removeElement(crab);
        const auto trace = run(e);
        EXPECT_EQ(lastTick, c.endTick);
        EXPECT_EQ(ticksOf(trace, "25/4").size(), c.gone ? 0u : 1u);
        if (c.gone) GameScreenState::vecPlayers.addElement(crab);
    }
}

TEST_F(SkyBossTest, TheClawRushTakesItsMarkFromTheFirstMarkingBuff) {
    struct Case {
        std::vector<int16_t> buffs;
        int frame;
        size_t poses;
        bool secondSheet;
        int firstAfterimages;  // afterimage points after the first step
        bool sparkles;         // the second sheet drawn under the afterimages
    };
    const Case cases[] = {
        {{}, 0, 23, false, 0, false},
        {{1003, 2040}, 1, 20, true, 2, true},
        {{2064}, 1, 20, true, 2, true},
        // The first marking buff decides: the eel's before the prowler's; the eel's mark
        // makes no column and no sparkle.
        {{2061, 2040}, 3, 20, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        allPictures();
        g.calls.clear();
        fighter->vecBuffCur.removeAllElements();
        for (const int16_t b : c.buffs) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(b));
        auto e = effect(209);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->frame, c.frame);
        EXPECT_EQ(e->mframe.size(), c.poses);
        EXPECT_EQ(e->fraImgSubEff != nullptr, c.secondSheet);
        std::vector<std::string> claws;
        bool first = true;
        while (!e->isStop) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            if (first) {
                EXPECT_EQ(e->VecEff.size(), c.firstAfterimages);
            }
            first = false;
            e->paint(g);
            for (const auto& end : posted()) {
                if (end->typeEffect == 132) claws.push_back(std::to_string(e->f) + ":" + std::to_string(end->typeSub));
            }
        }
        EXPECT_EQ(claws, std::vector<std::string>{"8:" + std::to_string(c.frame)});
        EXPECT_EQ(!callsOf("e273").empty(), c.sparkles);
        EXPECT_FALSE(callsOf("e274").empty());
    }
}

TEST_F(SkyBossTest, TheProwlersStrikePointsFollowItsLook) {
    struct Case {
        int16_t buff;  // 0: none
        std::vector<int> perFrame;
    };
    const std::vector<int> none{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> prowler{2, 1, 2, 1, 2, 1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5};
    const std::vector<int> eel{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {0, none}, {MainBuff::BUFF_PROWLER, prowler}, {MainBuff::BUFF_STAG, prowler}, {MainBuff::BUFF_EEL, eel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff);
        fighter->vecBuffCur.removeAllElements();
        if (c.buff != 0) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(c.buff));
        auto e = effect(209);
        ASSERT_TRUE(e->CreateEffectSkill());
        auto perFrame = newPointsPerFrame(*e, e->VecEff);
        ASSERT_GE(perFrame.size(), 20u);
        perFrame.resize(20);
        EXPECT_EQ(perFrame, c.perFrame);
    }
    fighter->vecBuffCur.removeAllElements();
}

TEST_F(SkyBossTest, TheProwlersChargeTopsOutWhicheverWayItRuns) {
    struct Case {
        int crabX;
        int topSpeed;
    };
    const Case cases[] = {{100, 22}, {20, -22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crabX);
        crab->x = c.crabX;
        auto e = effect(209);
        e->Dir = c.crabX > fighter->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 19);
        EXPECT_EQ(e->vx, c.topSpeed);
        stepTo(e, 100);
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(SkyBossTest, TheFirstQuakeLastsLongerForTheOwnPlayer) {
    struct Case {
        bool own;
        int endTick;
    };
    const Case cases[] = {{true, 70}, {false, 50}};
    auto watcher = placed(7, MainObject::CAT_PLAYER, 300, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        GameScreenState::player = c.own ? fighter : watcher;
        fighter->y = 90;
        const auto trace = run(effect(210));
        EXPECT_EQ(lastTick, c.endTick);
        EXPECT_EQ(ticksOf(trace, "133/0"), std::vector<int>{22});
        // The crab is struck in the first pass; strays fall round the boss after it.
        EXPECT_EQ(ticksOf(trace, "134/0@100,90"), std::vector<int>{22});
        EXPECT_EQ(ticksOf(trace, "134/"), (std::vector<int>{22, 24, 26, 28, 30, 32}));
        EXPECT_EQ(fighter->y, 93) << "the boss settles into the ground it broke";
    }
    GameScreenState::player = fighter;
}

TEST_F(SkyBossTest, TheEarthSplitShowsFromTickTwentyOneAndStaysFixedOnTheScreen) {
    allPictures();
    MainScreen::cameraMain = std::make_shared<Camera>();
    auto e = effect(210);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->fRemove, 70) << "the own player's use lasts longer";
    struct Case {
        int tick;
        int crackWidth;  // 0: nothing drawn
        int chasmWidth;
    };
    const Case cases[] = {{0, 0, 0},    {20, 0, 0},    {21, 24, 49}, {23, 24, 49},
                          {24, 36, 74}, {27, 73, 149}, {40, 73, 149}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        stepTo(e, c.tick);
        ASSERT_EQ(e->f, c.tick);
        for (const int cam : {0, 40}) {
            MainScreen::cameraMain->xCam = cam;
            MainScreen::cameraMain->yCam = cam / 2;
            g.calls.clear();
            e->paint(g);
            const auto crack = callsOf("e310");
            const auto chasm = callsOf("e311");
            if (c.crackWidth == 0) {
                EXPECT_TRUE(crack.empty() && chasm.empty());
                continue;
            }
            ASSERT_EQ(crack.size(), 1u);
            ASSERT_EQ(chasm.size(), 1u);
            EXPECT_EQ(crack[0].w, c.crackWidth);
            EXPECT_EQ(crack[0].sx, 73 / 2 - c.crackWidth / 2);
            EXPECT_EQ(chasm[0].w, c.chasmWidth);
            // Screen positions: the world position moves with the camera.
            EXPECT_EQ(crack[0].x, e->x + cam);
            EXPECT_EQ(crack[0].y, e->y + cam / 2);
            EXPECT_EQ(chasm[0].x, e->x1000 + cam);
            EXPECT_EQ(chasm[0].y, e->y1000 + cam / 2);
        }
    }
}

TEST_F(SkyBossTest, TheSecondQuakePutsItsRocksInWideningFans) {
    struct Case {
        int tile;
        std::vector<int> perFrame;  // rocks put down at f 12, 14, .., 30
    };
    const Case cases[] = {
        {0, {4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}, {2, {4, 4, 5, 5, 6, 6, 7, 7, 8, 8}}, {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ground(c.tile);
        // In the middle of the map, so that no fan reaches its edge.
        fighter->x = 400;
        fighter->y = 400;
        crab->x = 440;
        crab->y = 400;
        auto e = effect(211);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> perFrame;
        int frame = e->f;
        for (int n = 0; n < 400 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            frame = e->f + 1;  // an ended effect no longer tells its frame
            e->update();
            if (frame >= 12 && frame <= 30 && frame % 2 == 0) {
                int dust = 0;
                for (const auto& end : posted()) dust += end->typeEffect == 63 ? 1 : 0;
                perFrame.push_back(dust);
            }
        }
        EXPECT_EQ(perFrame, c.perFrame);
        EXPECT_TRUE(e->isStop);
        EXPECT_GE(frame, 30);
    }
}

// Every strip these skills cut is drawn by the art generator with the frames they read.
TEST_F(SkyBossTest, EveryStripIsGeneratedWithItsFrames) {
    auto known = [](int id) -> const Sheet* {
        for (const Sheet& s : kSheets) {
            if (s.id == id) return &s;
        }
        return nullptr;
    };
    for (const int id : kIds) {
        // With the tall pillars' icon, and with a marking buff for the claw rush's second grid.
        for (const int icon : {0, 58}) {
            fighter->IdIcon = static_cast<int16_t>(icon);
            fighter->vecBuffCur.removeAllElements();
            if (icon == 58) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_PROWLER));
            auto e = effect(id);
            ASSERT_TRUE(e->CreateEffectSkill()) << id;
            for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff}) {
                if (!sheet || sheet->Id < 0) continue;
                SCOPED_TRACE("effect " + std::to_string(id) + " sheet " + std::to_string(sheet->Id));
                // The claw grids are shared with other cuts of other widths: whole frames suffice.
                if (sheet->Id == 274 || sheet->Id == 273) {
                    testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::WholeFrames);
                    continue;
                }
                const Sheet* s = known(sheet->Id);
                ASSERT_TRUE(s);
                EXPECT_EQ(sheet->frameWidth, s->w);
                EXPECT_EQ(sheet->frameHeight, s->h);
                const artgen::Picture* p = testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::Exact);
                if (p) {
                    EXPECT_EQ(p->frames, s->frames);
                }
            }
            e->removeEff();
        }
    }
    fighter->IdIcon = 0;
}

}  // namespace
