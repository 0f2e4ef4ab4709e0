#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "platform/Resources.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

// The backdrop of a fixture map: set-up by type, the draw calls of its paint for a seeded
// random source, its animation, the weather skies and the login and loading scenes.
namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

class BackdropTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = 100;
        MotherCanvas::h = 80;
        // A fixture map of 20 x 15 cells.
        LoadMap::mapW = 20;
        LoadMap::mapH = 15;
        LoadMap::maxWMap = 480;
        LoadMap::maxHMap = 360;
        LoadMap::limitW = 480 - 100;
        LoadMap::limitH = 360 - 80;
        LoadMap::idMap = 12;
        LoadMap::idTile = 1;
        MainScreen::cameraMain = std::make_shared<Camera>();
        cam(100, 150);
        CRes::r.r.seed(20261228);
    }
    void TearDown() override { MainScreen::cameraMain = nullptr; }

    static void cam(int x, int y) {
        MainScreen::cameraMain->xCam = x;
        MainScreen::cameraMain->yCam = y;
    }
    // Names every picture of the backdrop by its slot, so the log reads "img0", "sky", ...
    static void nameAll(RecordingGraphics& g, const MapBackGround& b) {
        for (size_t i = 0; i < b.mImg.size(); ++i) g.name(b.mImg[i], "img" + std::to_string(i));
        for (size_t i = 0; i < b.mImgCloud.size(); ++i) g.name(b.mImgCloud[i], "cloud" + std::to_string(i));
        g.name(b.imgSky, "sky");
        g.name(b.imgThunder, "thunder");
    }
    static std::vector<std::string> images(const RecordingGraphics& g) {
        std::vector<std::string> out;
        for (const auto& c : g.calls) out.push_back(c.image);
        return out;
    }

    testsupport::HeadlessFrame frame{100, 80};
};

TEST_F(BackdropTest, SetUpByTypeGivesTheBaseLineLayerTopsAndCloudLine) {
    struct Case {
        int8_t type;
        int16_t h;
        bool plain;
        int tileSet;
        int hBack;
        std::vector<int> tops;
        int cloudRows;
        int lastMap;
    };
    const std::vector<Case> cases = {
        // Layer tops are cumulative: type 2's second layer (height -5) starts 5 px lower.
        {2, 100, false, 1, 260, {188, 193}, 3, 2},
        // Type 35 measures its base line from 700, and has no clouds.
        {35, 100, false, 1, 600, {576, 504}, 0, 35},
        // A type without a row: one layer, no clouds, nothing counted as built.
        {34, 100, false, 1, 260, {164}, 0, -1},
        // Plain mode: one login layer; a tall base line moves to the map height less 280.
        {5, 300, true, 1, 80, {-16}, 0, -1},
        // Plain mode on snowy tile sets: a flat sky and no layer.
        {5, 100, true, 11, 260, {}, 0, -1},
        // A full-detail type is built normally in plain mode.
        {8, 100, true, 1, 260, {164}, 3, 8},
    };
    for (const Case& c : cases) {
        CanvasDisplay::isOffBg = c.plain;
        LoadMap::idTile = c.tileSet;
        MapBackGround back;
        back.setBackGround(c.type, c.h);
        SCOPED_TRACE("type " + std::to_string(c.type));
        EXPECT_EQ(back.hBack, c.hBack);
        EXPECT_EQ(back.mHBegin, c.tops);
        EXPECT_EQ(static_cast<int>(back.PosCloud.size()), c.cloudRows);
        EXPECT_EQ(back.lastMap, c.lastMap);
        if (c.plain && c.tileSet == 11) {
            EXPECT_EQ(back.color, 0xF2FAFA);
        }
    }
}

TEST_F(BackdropTest, CloudRowsHoldOnePointPer250PixelsAtTheirRowHeight) {
    MapBackGround back;
    back.setBackGround(2, 100);
    ASSERT_EQ(back.PosCloud.size(), 3u);
    EXPECT_EQ(back.valueMyRandom, 260 - 80);
    const int offset[3] = {-60, -25, 0};
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(back.PosCloud[row].size(), 2u);
        for (const auto& p : back.PosCloud[row]) {
            EXPECT_EQ(p->vx, -60 / (4 * row + 1));
            EXPECT_EQ(p->frame, row);
            EXPECT_LT(std::abs(p->y - (180 + offset[row])), 10);
            EXPECT_GE(p->x, 0);
            EXPECT_LT(p->x, 480 * 100);
        }
    }
}

// The draw calls of one paint of type 2, camera at (100, 150), screen 100 x 80.
TEST_F(BackdropTest, TypeTwoPaintsSkyCloudsLayersAndTheFrontSea) {
    MapBackGround back;
    back.setBackGround(2, 100);
    RecordingGraphics g;
    back.paint(g);  // the first paint loads the clouds and draws none
    g.calls.clear();
    nameAll(g, back);
    back.paint(g);
    std::vector<DrawCall> want;
    for (int k = 0; k < 5; ++k) want.push_back({"sky", 0, 0, 20, 80, 100 + 20 * k, 188 - 55, 0, 0});
    // Clouds scroll with the farthest layer (divisor 12): x / 100 + xCam - xCam / 12.
    for (const auto& row : back.PosCloud)
        for (const auto& p : row) {
            const int w = mImage::getImageWidth(back.mImgCloud[p->frame]->image);
            const int h = mImage::getImageHeight(back.mImgCloud[p->frame]->image);
            want.push_back({"cloud" + std::to_string(p->frame), 0, 0, w, h, 100 + p->x / 100 - 8, p->y, 0, 6});
        }
    // Layer 1: offset (100 / 12) mod 209 = 8, tiles at 192 and -17.
    want.push_back({"img1", 0, 0, 209, 60, 192, 193, 0, 0});
    want.push_back({"img1", 0, 0, 209, 60, -17, 193, 0, 0});
    want.push_back({"img2", 0, 0, 120, 100, 100 - 6 + 120, 260 - 112, 0, 0});
    // Layer 0: offset (100 / 4) mod 219 = 25, tiles at 175 and -44.
    want.push_back({"img0", 0, 0, 219, 72, 175, 188, 0, 0});
    want.push_back({"img0", 0, 0, 219, 72, -44, 188, 0, 0});
    EXPECT_EQ(g.calls, want);

    // The front sea strip only near the map bottom: row A at maxH - 18, row B 10 lower.
    g.calls.clear();
    back.paintLast(g);
    EXPECT_TRUE(g.calls.empty());
    cam(100, 280);
    CanvasDisplay::gameTickChia4 = 1;
    back.paintLast(g);
    ASSERT_EQ(g.calls.size(), 5u);  // 2 tiles in row A, 3 in row B
    EXPECT_EQ(g.calls[0], (DrawCall{"img3", 0, 12 * 1, 64, 12, 100 + 100 - 36, 342, 0, 0}));
    EXPECT_EQ(g.calls[1], (DrawCall{"img3", 0, 12 * 2, 64, 12, 100 + 100 - 36 - 64, 342, 0, 0}));
    EXPECT_EQ(g.calls[2], (DrawCall{"img3", 0, 12 * 3, 64, 12, 100 + 112 - 36, 352, 0, 0}));
}

// Canalport (map 191, type 13) draws its water from its own picture, cut into three rows, one
// row every three ticks.
TEST_F(BackdropTest, CanalportsWaterIsItsOwnPictureInThreeRows) {
    MapBackGround::resetStatics();
    LoadMap::idMap = 191;
    MapBackGround back;
    back.setBackGround(13, 100);
    ASSERT_TRUE(MapBackGround::fraCanalport);
    const auto water = MapBackGround::fraCanalport->imgFrame;
    ASSERT_TRUE(water && water->image) << "the water picture is there";
    const int rowHeight = mImage::getImageHeight(water->image) / 3;
    ASSERT_GT(rowHeight, 0);
    for (int tick : {0, 4, 7}) {
        MotherCanvas::gameTick = tick;
        RecordingGraphics g;
        g.name(water, "water");
        back.paint(g);
        std::vector<DrawCall> drawn;
        for (const auto& c : g.calls) {
            if (c.image == "water") drawn.push_back(c);
        }
        ASSERT_EQ(drawn.size(), 1u) << tick;
        EXPECT_EQ(drawn[0].sy, rowHeight * ((tick / 3) % 3)) << tick;
        EXPECT_EQ(drawn[0].h, rowHeight) << tick;
        EXPECT_EQ(drawn[0].w, mImage::getImageWidth(water->image)) << tick;
    }
    MapBackGround::resetStatics();
}

// The tide strip of type 8 near the map bottom, at two ticks of the sea animation.
TEST_F(BackdropTest, TheTideStripAnimatesItsFramesByTick) {
    MapBackGround back;
    back.setBackGround(8, 100);
    back.hEff = 4;
    cam(164, 250);  // within 40 px of the lowest camera position (280)
    struct Case {
        int tick;
        std::vector<int> framesA;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 1}}, {3, {3, 0}}}) {
        CanvasDisplay::gameTickChia4 = c.tick;
        RecordingGraphics g;
        nameAll(g, back);
        back.paintLast(g);
        // Row A: 2 tiles from x = 164 + 100 - 36, y = 360 - 4 - 28; row B: 3 tiles 12 px right, 16 lower.
        ASSERT_EQ(g.calls.size(), 5u) << c.tick;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(g.calls[k], (DrawCall{"img3", 0, 12 * c.framesA[k], 64, 12, 228 - 64 * k, 328, 0, 0})) << c.tick;
        EXPECT_EQ(g.calls[2], (DrawCall{"img3", 0, 12 * ((c.tick + 2) % 4), 64, 12, 240, 344, 0, 0})) << c.tick;
    }
}

// The whale scene of type 17 at three steps of the leap.
TEST_F(BackdropTest, TheWhaleSceneDrawsTheLeapByStep) {
    MapBackGround back;
    back.setBackGround(17, 100);
    cam(0, 150);
    const int T = back.mHBegin[0];
    struct Case {
        int f, x, y;
        std::vector<std::string> whale;
    };
    for (const Case& c :
         std::vector<Case>{{0, 140, 0, {"img4", "img6"}}, {22, 80, -40, {"img4", "img6"}}, {130, 160, 8, {"img4"}}}) {
        back.bigwhale->f = c.f;
        back.bigwhale->x = c.x;
        back.bigwhale->y = c.y;
        RecordingGraphics g;
        nameAll(g, back);
        back.paint(g);
        std::vector<std::string> seen;
        for (const auto& call : g.calls) {
            if (call.image == "img4") {
                EXPECT_EQ(call.x, c.x);
                EXPECT_EQ(call.y, T + c.y);
            }
            if (call.image == "img4" || call.image == "img6") seen.push_back(call.image);
        }
        EXPECT_EQ(seen, c.whale) << c.f;
    }
}

TEST_F(BackdropTest, TypeFortyPeopleGestureAndTurnTowardThePlayer) {
    MapBackGround back;
    back.setBackGround(40, 100);
    ASSERT_FALSE(back.PosObj.empty());
    for (const auto& r : back.PosObj) {
        // People left of the map's middle face the other way.
        EXPECT_EQ(r[5], r[0] < 240 ? 2 : 0);
        EXPECT_GE(r[2], 0);
        EXPECT_LT(r[2], 6);
    }
    auto me = std::make_shared<MainObject>();
    me->x = 0;
    GameScreenState::player = me;
    auto& person = back.PosObj[0];
    person[3] = 1;
    person[4] = 0;
    std::vector<int> poses;
    for (int t = 0; t < 8; ++t) {
        back.update();
        poses.push_back(person[3]);
    }
    // Pose 1 for four ticks, pose 2 for four, then rest facing the player (left of it: 0).
    EXPECT_EQ(poses, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 0}));
    EXPECT_EQ(person[5], 0);
}

TEST_F(BackdropTest, BeachPeopleOfAWideMapAreAllKept) {
    LoadMap::maxWMap = 3000;
    MapBackGround back;
    back.setBackGround(42, 100);
    // 26 cells of up to 8 people: far more than the old 100 places held, every one kept.
    EXPECT_GT(back.PosObj.size(), 100u);
    EXPECT_LE(back.PosObj.size(), 26u * 8u);
    int last = -10;
    for (const auto& r : back.PosObj) {
        EXPECT_GT(r[0], last - 8) << "records stay in map order";
        last = r[0];
        EXPECT_LT(r[0], 3000 + 120);
    }
    // A camera over the right end still finds its people.
    cam(2900, 100);
    RecordingGraphics g;
    back.paintLast(g);
    EXPECT_FALSE(g.calls.empty());
}

TEST_F(BackdropTest, TideRisesEveryPeriodAndTurns) {
    MapBackGround back;
    back.setBackGround(8, 100);
    back.valueTick = 5;
    back.valueEndTurn = 1000;
    for (MotherCanvas::gameTick = 1; MotherCanvas::gameTick <= 100; ++MotherCanvas::gameTick) back.update();
    EXPECT_EQ(back.hEff, 12) << "risen by one every 5 ticks, up to 12";
    back.valueEndTurn = 101;
    back.update();  // tick 101 turns the tide
    EXPECT_TRUE(back.isEff);
    for (int i = 0; i < 1000; ++i) {
        ++MotherCanvas::gameTick;
        back.valueEndTurn = 100000;
        back.update();
        ASSERT_GE(back.hEff, 0);
    }
    EXPECT_EQ(back.hEff, 0);
}

TEST_F(BackdropTest, SwellStaysWithinItsBounds) {
    MapBackGround back;
    back.setBackGround(2, 100);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        back.update();
        seen.insert(back.hEff);
    }
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 6);
}

TEST_F(BackdropTest, TheWhaleLeapsShakesSinksAndRestarts) {
    MapBackGround back;
    back.setBackGround(17, 100);
    ASSERT_TRUE(back.bigwhale);
    auto& w = *back.bigwhale;
    for (int t = 0; t < 20; ++t) back.update();
    EXPECT_EQ(w.x, 140 - 60);
    EXPECT_EQ(w.y, -40);
    EXPECT_EQ(LoadMap::timeVibrateScreen, 8);
    for (int t = 20; t < 116; ++t) back.update();
    EXPECT_EQ(w.x, 80 + 80);
    EXPECT_EQ(w.y, -40 + 48);
    bool restarted = false;
    for (int t = 0; t < 2000 && !restarted; ++t) {
        back.update();
        restarted = w.f == 0;
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(w.x, 140);
    EXPECT_EQ(w.y, 0);
}

TEST_F(BackdropTest, YParallaxFollowsTheCameraByType) {
    struct Case {
        int8_t type;
        int yCam;
        int yeff;
    };
    for (const Case& c : std::vector<Case>{{1, 120, 20}, {6, 120, 10}, {15, 120, 0}, {63, 120, 0}, {1, -60, 0}}) {
        MapBackGround back;
        back.setBackGround(c.type, 100);
        cam(0, c.yCam);
        back.update();
        EXPECT_EQ(back.yeff, c.yeff) << "type " << int{c.type};
    }
}

TEST_F(BackdropTest, RepeatedDragonSkiesKeepAtMostThreeBolts) {
    GameScreen::effMap = std::make_shared<Effect_Map>(Effect_Map::RAIN_THUNDER, 2);
    struct Case {
        int w;
        size_t first;
    };
    for (const Case& c : std::vector<Case>{{149, 1}, {150, 2}, {300, 3}}) {
        MotherCanvas::w = c.w;
        MapBackGround back;
        back.setBackGround(2, 100);
        back.setSkyDragon();
        EXPECT_EQ(back.mVecThunder.size(), c.first) << c.w;
        for (int i = 0; i < 6; ++i) back.setSkyDragon();
        EXPECT_EQ(back.mVecThunder.size(), 3u) << c.w;
        EXPECT_EQ(back.color, 0x77A0C2);
        EXPECT_EQ(MapBackGround::tickRanThunder, 10);
    }
    // Types that keep their own sky still get bolts and dark clouds.
    MapBackGround night;
    night.setBackGround(18, 100);
    const int before = night.color;
    night.setSkyDragon();
    EXPECT_EQ(night.color, before);
    EXPECT_FALSE(night.mVecThunder.empty());
    ASSERT_EQ(night.mImgCloud.size(), 3u);
}

TEST_F(BackdropTest, BoltsStrikeAfterTheirWaitAndFlashAfterwards) {
    MapBackGround back;
    back.setBackGround(2, 100);
    back.setSkyDragon();
    auto& bolt = *back.mVecThunder[0];
    bolt.f = 0;
    bolt.fRe = 10;
    bolt.x = 30;
    cam(100, 150);
    for (int t = 0; t < 9; ++t) back.update();
    EXPECT_EQ(bolt.x, 130) << "the screen x became a world x the tick before it strikes";
    RecordingGraphics g;
    nameAll(g, back);
    back.update();
    back.update();  // f 11: grown one step
    back.paintSky(g);
    bool drawn = false;
    for (const auto& c : g.calls) drawn = drawn || (c.image == "thunder" && c.h == 20 && c.x == 130);
    EXPECT_TRUE(drawn);
    for (int t = 0; t < 20; ++t) back.update();
    EXPECT_LT(bolt.f, 20) << "restarted after growing";
}

TEST_F(BackdropTest, SkyVariantsKeepTheSkyWhereTheMapSaysSo) {
    for (int16_t map : {int16_t{12}, int16_t{69}, int16_t{113}}) {
        LoadMap::idMap = map;
        MapBackGround back;
        back.setBackGround(2, 100);
        back.setSkySnow();
        EXPECT_EQ(back.color, map == 12 ? 0xA2C9ED : 0x7ECCE7) << map;
    }
    MapBackGround back;
    back.setBackGround(2, 100);
    back.setDark();
    EXPECT_EQ(back.color, 0x283541);
    ASSERT_EQ(back.mImgCloud.size(), 3u);
    EXPECT_FALSE(back.mImgCloud[0]) << "no weather layer: the dark clouds stay empty";
}

TEST_F(BackdropTest, NamesBuiltFromServerNumbersAreWholeDecimals) {
    std::set<std::string> asked;
    platform::Resources::setLookupObserverForTests([&](const std::string& n) { asked.insert(n); });
    LoadMap::idMap = 300;
    MapBackGround back;
    back.setBackGround(63, 100);
    platform::Resources::setLookupObserverForTests(nullptr);
    EXPECT_TRUE(asked.count("x1/bg/b298")) << "the map id less two";
    for (const auto& n : asked) EXPECT_EQ(n.find('.'), std::string::npos) << n;
    EXPECT_EQ(back.color, 0x000000);
    EXPECT_EQ(MapBackGround::stem("b", -5), "b-5");
}

TEST_F(BackdropTest, LoginSceneObjectsCloudsAndStars) {
    struct Case {
        int w;
        int8_t dayNight;
        size_t objects;
        size_t rows;
    };
    MotherCanvas::h = 320;
    for (const Case& c : std::vector<Case>{
             {300, GameCanvas::DAY, 6, 3}, {301, GameCanvas::DAY, 8, 3}, {360, GameCanvas::NIGHT, 8, 1}}) {
        MotherCanvas::w = c.w;
        GameCanvas::Day_Night = c.dayNight;
        MapBackGround back;
        back.setBGLogin();
        EXPECT_EQ(back.mPointObj.size(), c.objects) << c.w;
        ASSERT_EQ(back.PosCloud.size(), c.rows) << c.w;
        EXPECT_EQ(back.lastMap, -1);
        if (c.dayNight == GameCanvas::NIGHT) {
            EXPECT_EQ(back.PosCloud[0].size(), static_cast<size_t>(c.w / 18));
            EXPECT_EQ(back.mPointObj[0]->vx, 0) << "no ship sails at night";
            EXPECT_EQ(back.color, MapBackGround::COLOR_LOGIN_NIGHT);
        }
        MapBackGround loading;
        loading.setBGLoading();
        if (c.dayNight == GameCanvas::NIGHT) {
            EXPECT_EQ(loading.PosCloud[0].size(), static_cast<size_t>(c.w / 14));
        }
        EXPECT_EQ(loading.mPointObj.size(), 1u);
    }
    // A low screen has no clouds by day.
    MotherCanvas::h = 230;
    GameCanvas::Day_Night = GameCanvas::DAY;
    MapBackGround low;
    low.setBGLogin();
    EXPECT_TRUE(low.PosCloud.empty());
}

TEST_F(BackdropTest, TheShipBobsWithinItsRange) {
    MotherCanvas::h = 320;
    MapBackGround back;
    back.setBGLoading();
    for (int i = 0; i < 5000; ++i) {
        back.updateBoat();
        ASSERT_GE(back.mPointObj[0]->dis, -64);
        ASSERT_LE(back.mPointObj[0]->dis, 4);
    }
}

}  // namespace
