#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "Manifest.h"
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
const Sheet kSheets[] = {{238, 30, 73, 1}, {195, 40, 27, 2},  {225, 24, 32, 4},  {286, 50, 100, 2}, {98, 78, 70, 4},
                         {287, 76, 27, 1}, {288, 30, 30, 4},  {291, 47, 48, 1},  {292, 78, 24, 4},  {293, 50, 14, 4},
                         {295, 34, 24, 5}, {296, 36, 63, 1},  {297, 83, 47, 4},  {272, 50, 24, 1},  {224, 22, 28, 5},
                         {32, 45, 45, 5},  {305, 16, 12, 3},  {304, 10, 7, 3},   {20, 10, 10, 6},   {100, 15, 20, 5},
                         {366, 15, 20, 5}, {310, 73, 59, 1},  {311, 149, 179, 1}, {118, 62, 64, 4}, {138, 62, 64, 4},
                         {107, 50, 54, 5}};

class SkyBossTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        GameScreen::vecPlayers.removeAllElements();
        GameScreen::vecPlayers.addElement(fighter);
        GameScreen::vecPlayers.addElement(crab);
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
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
    static std::vector<std::string> flat(const std::map<int, skilltest::Tick>& trace, const std::string& what) {
        std::vector<std::string> out;
        for (const auto& [tick, events] : trace) {
            for (const auto& ev : events) {
                if (ev.rfind(what, 0) == 0) out.push_back(std::to_string(tick) + ":" + ev);
            }
        }
        return out;
    }
};

TEST_F(SkyBossTest, EveryIdSetsUpEndsAndDrawsWithAndWithoutItsPicturesAndGivesTheAttackerBack) {
    CRes::r.r.seed(45125);
    auto plash = std::make_shared<Plash>();
    for (int round = 0; round < 8; ++round) {
        // Every other round the pictures have not arrived.
        ObjectData::HashImageEffClient.clear();
        if (round % 2 == 0) allPictures();
        for (const int id : kIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            MotherCanvas::lowGraphic = round % 4 == 3;
            // Every third round another player's use: its results are known and shown at the end.
            GameScreen::player = round % 3 == 2 ? nullptr : fighter;
            MainScreen::cameraMain = round % 2 == 1 ? std::make_shared<Camera>() : nullptr;
            fighter->x = CRes::random(0, 200);
            fighter->y = CRes::random(40, 140);
            fighter->dx = fighter->dy = 0;
            fighter->isTanHinh = false;
            fighter->type_left_right = CRes::random(3);
            fighter->IdIcon = round % 4 == 1 ? 58 : 0;
            fighter->plashNow = plash;
            plash->isNextf = Plash::NEXT_NORMAL;
            fighter->vecBuffCur.removeAllElements();
            if (round % 3 == 1) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(int16_t{2040}));
            if (round % 3 == 2) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(int16_t{2061}));
            const int count = 1 + CRes::random(6);
            // With a record of an object that has left the map every other round.
            Records recs = scatteredTargets(count, 300, round % 2 == 1);
            auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id)),
                                                    fighter, recs);
            ASSERT_TRUE(e->CreateEffectSkill());
            const bool targetLeaves = round % 4 == 1;
            int n = 0;
            for (; n < 400 && !e->isStop; ++n) {
                GameScreen::vecEffTam.removeAllElements();
                if (targetLeaves && n == 8) GameScreen::vecPlayers.removeElement(crab);
                if (MainScreen::cameraMain) MainScreen::cameraMain->xCam = n * 3;
                e->update();
                e->paint(g);
            }
            if (targetLeaves) GameScreen::vecPlayers.addElement(crab);
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(n, std::max(e->fRemove, 40) + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_EQ(e->VecEff.size(), 0);
            EXPECT_EQ(e->VecSubEff.size(), 0);
            expectAttackerWhole(*plash);
        }
    }
    GameScreen::player = fighter;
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

TEST_F(SkyBossTest, GroundBallsDrawNothingAndOnlyTheirImpactsShow) {
    struct Case {
        int tile;
        bool landingMarks;
    };
    for (const Case c : {Case{LoadMap::T_MAP_NORMAL, true}, Case{LoadMap::T_MAP_STAND, false}}) {
        SCOPED_TRACE(c.tile);
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, c.tile);
        allPictures();
        g.calls.clear();
        auto e = effect(201);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, skilltest::Tick> trace;
        while (!e->isStop) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            e->paint(g);
            for (const auto& end : posted()) trace[e->f].push_back(std::to_string(end->typeEffect));
        }
        EXPECT_TRUE(g.calls.empty());
        // One crab: it takes one ball, four fly off free; each ball marks its odd ticks.
        EXPECT_FALSE(flat(trace, "66").empty());
        EXPECT_EQ(flat(trace, "124").size(), c.landingMarks ? 5u : 0u);
        EXPECT_EQ(flat(trace, "125").size(), c.landingMarks ? 5u : 0u);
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
        // The first marking buff decides: the wolf's before the leopard's; the wolf's mark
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
    const Case cases[] = {{0, 0, 0}, {20, 0, 0}, {21, 24, 49}, {23, 24, 49}, {24, 36, 74}, {27, 73, 149}, {40, 73, 149}};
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
        auto e = std::make_shared<Effect_Skill>(skill, fighter, recs);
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

TEST_F(SkyBossTest, TheThunderBeamGrowsFromTheHandOnTheFacingSide) {
    allPictures();
    struct Case {
        int dir;
        int tick;
        int width;
    };
    const Case cases[] = {{MainObject::DIR_RIGHT, 0, 30}, {MainObject::DIR_RIGHT, 2, 45}, {MainObject::DIR_RIGHT, 6, 75},
                          {MainObject::DIR_LEFT, 0, 30},  {MainObject::DIR_LEFT, 4, 60},  {MainObject::DIR_LEFT, 7, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + " tick " + std::to_string(c.tick));
        crab->x = c.dir == MainObject::DIR_RIGHT ? 100 : 20;
        Records recs;
        recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, int16_t{197}), fighter, recs);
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

TEST_F(SkyBossTest, StrikesLandOnTheirTicksAndTheVanishingBossHidesUntilItsStep) {
    struct Case {
        int id;
        std::string strike;
        std::vector<int> strikeTicks;
        std::vector<int> knockTicks;
        std::vector<int> hiddenTicks;
    };
    const Case cases[] = {
        {196, "121/0", {22}, {22}, {}},
        {197, "42/0", {4}, {4}, {}},
        {199, "123/0", {7}, {7}, {0, 1, 2, 3, 4}},
        {203, "123/0", {14}, {14}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // The arrow sticks in the crab at tick 12 and strikes five ticks later.
        {202, "123/0", {17}, {17}, {}},
        // The rider starts at tick 10 and strikes at its tenth tick.
        {204, "123/0", {20}, {20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        crab->x = 100;
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, c.strike), c.strikeTicks);
        EXPECT_EQ(ticksOf(trace, "knock 2"), c.knockTicks);
        EXPECT_EQ(ticksOf(trace, "hidden"), c.hiddenTicks);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

// Every strip these skills cut is drawn by the art generator with the frames they read.
TEST_F(SkyBossTest, EveryStripIsGeneratedWithItsFrames) {
    static const std::vector<artgen::Picture> all = artgen::serverPictures();
    auto find = [](int id) -> const artgen::Picture* {
        const std::string path = "/" + std::to_string(24000 + id) + ".png";
        for (const auto& p : all) {
            if (p.path == path) return &p;
        }
        return nullptr;
    };
    auto known = [](int id) -> const Sheet* {
        for (const Sheet& s : kSheets) {
            if (s.id == id) return &s;
        }
        return nullptr;
    };
    fighter->IdIcon = 58;
    for (const int id : kIds) {
        for (const int icon : {0, 58}) {
            fighter->IdIcon = static_cast<int16_t>(icon);
            auto e = effect(id);
            ASSERT_TRUE(e->CreateEffectSkill()) << id;
            for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff}) {
                // The claw grids are the leopard dash's own sheets.
                if (!sheet || sheet->Id < 0 || sheet->Id == 274 || sheet->Id == 273) continue;
                SCOPED_TRACE("effect " + std::to_string(id) + " sheet " + std::to_string(sheet->Id));
                const Sheet* s = known(sheet->Id);
                ASSERT_TRUE(s);
                EXPECT_EQ(sheet->frameWidth, s->w);
                EXPECT_EQ(sheet->frameHeight, s->h);
                const artgen::Picture* p = find(sheet->Id);
                ASSERT_TRUE(p) << "not generated";
                EXPECT_EQ(p->fw, s->w);
                EXPECT_EQ(p->fh, s->h);
                EXPECT_EQ(p->frames, s->frames);
            }
            e->removeEff();
        }
    }
    fighter->IdIcon = 0;
}

}  // namespace
