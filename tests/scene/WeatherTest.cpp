/*
 * Drives Effect_Map, the layer behind snow, rain, leaves and sea waves, step by step and checks
 * its particle lists and its draw calls. The fixture sets the screen and map sizes, the camera and
 * the random seed that the layer works from. Painting goes to a RecordingGraphics, so tests
 * compare calls with particle fields instead of pixels. The last two tests send raw message bodies
 * through PaintMessages and read the result from static screen state, where each message builds on
 * what the one before it left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "scene/PaintMessages.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

// The weather layer and the sea-wave layer, and the weather message.
namespace {

using testsupport::RecordingGraphics;

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = 320;
        MotherCanvas::h = 240;
        LoadMap::mapW = 20;
        LoadMap::mapH = 15;
        // The pixel sizes have to agree with the cell counts: 20 * 24 = 480 and 15 * 24 = 360.
        LoadMap::maxWMap = 480;
        LoadMap::maxHMap = 360;
        MainScreen::cameraMain = std::make_shared<Camera>();
        // A fixed seed makes the random particle positions the same on each run.
        CRes::r.r.seed(20261228);
    }
    void TearDown() override { MainScreen::cameraMain = nullptr; }

    // Copies the body into a buffer of its own, so a test can pass a braced list that dies after
    // the call.
    static std::shared_ptr<Message> message(int8_t cmd, const std::vector<int8_t>& body) {
        return std::make_shared<Message>(cmd, std::make_shared<std::vector<int8_t>>(body));
    }

    testsupport::HeadlessFrame frame{64, 64};
};

// For kind 1 on the same screen, level 2 gives 25 particles and level 4 gives 50. A 10 by 10
// screen at level 0 still gets one.
TEST_F(WeatherTest, ParticleCountFollowsScreenAreaAndLevel) {
    struct Case {
        int kind, level, w, h, count;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 320, 240, 6},
                                           {1, 2, 320, 240, 25},
                                           {1, 4, 320, 240, 50},
                                           {3, 2, 320, 240, 38},
                                           {8, 2, 320, 240, 51},
                                           {0, 2, 320, 240, 9},
                                           {0, 3, 320, 240, 13},
                                           {0, 0, 10, 10, 1}}) {
        EXPECT_EQ(Effect_Map::particleCount(c.kind, c.level, c.w, c.h), c.count) << c.kind << "/" << c.level;
    }
    // The constructor takes its count from the 320 by 240 screen of the fixture, hence the same 6
    // as in the first row above.
    EXPECT_EQ(Effect_Map(Effect_Map::SNOW, 0).vecEff.size(), 6u);
    EXPECT_TRUE(Effect_Map(Effect_Map::DARK, 2).vecEff.empty());
    EXPECT_TRUE(Effect_Map(Effect_Map::SEA, 2).vecEff.empty());
    // A sea layer reports type 0 and starts empty; its waves come later, from updateSea.
    EXPECT_EQ(Effect_Map(Effect_Map::SEA, 2).type, 0);
}

TEST_F(WeatherTest, AFlakeLeavingOnTheLeftComesBackWithItsStepCount) {
    Effect_Map snow(Effect_Map::SNOW, 0);
    auto& p = *snow.vecEff[0];
    // One pixel beyond the margin of 30 on the left, which makes setPos place the flake anew.
    p.x = -31;
    p.y = 50;
    p.f = 17;
    snow.setPos();
    EXPECT_EQ(p.f, 17);
    // The new place is drawn at random: either in the strip right of the screen or in the one
    // above it, so both are accepted.
    const bool right = p.x >= 320 && p.x < 350 && p.y >= -30 && p.y < 210;
    const bool top = p.x >= 30 && p.x < 350 && p.y > -30 && p.y <= 0;
    EXPECT_TRUE(right || top) << p.x << "," << p.y;
    // Pushed beyond the right edge by a camera jump, it moves left by w + Plus.
    p.x = 400;
    p.y = 50;
    snow.setPos();
    // Width 320 plus the margin of 30 is 350, which leaves the flake at x = 50.
    EXPECT_EQ(p.x, 400 - 350);
}

// Seeded draw calls of the weather kinds: every particle drawn once per paint, in order.
TEST_F(WeatherTest, KindsPaintTheirParticlesFromTheirSheets) {
    struct Case {
        int8_t kind;
        int fw, fh;
    };
    for (const Case& c : std::vector<Case>{{Effect_Map::SNOW, 7, 7},
                                           {Effect_Map::FLOWER, 9, 10},
                                           {Effect_Map::GREEN_LEAF, 11, 11},
                                           {Effect_Map::PHAO, 7, 7}}) {
        Effect_Map layer(c.kind, 0);
        // Thirty steps move the particles away from their starting state, so the comparison covers
        // positions and frames that update has changed.
        for (int t = 0; t < 30; ++t) layer.update();
        RecordingGraphics g;
        g.name(layer.fraImg->imgFrame, "sheet");
        layer.paintLast(g);
        // Equal counts come first because the loop below pairs call i with particle i.
        ASSERT_EQ(g.calls.size(), layer.vecEff.size()) << int{c.kind};
        for (size_t i = 0; i < g.calls.size(); ++i) {
            const auto& call = g.calls[i];
            const auto& p = *layer.vecEff[i];
            EXPECT_EQ(call.image, "sheet");
            EXPECT_EQ(call.w, c.fw);
            EXPECT_EQ(call.h, c.fh);
            EXPECT_EQ(call.anchor, 3);
            EXPECT_EQ(call.x, p.x);
            EXPECT_EQ(call.y, p.y);
            // The other kinds take their sheet row straight from the particle's frame; the leaf's
            // row is left out of the comparison.
            if (c.kind != Effect_Map::GREEN_LEAF) {
                EXPECT_EQ(call.sy, p.frame * c.fh);
            }
        }
    }
}

TEST_F(WeatherTest, RainLandsAsSplashesThatLiveSevenSteps) {
    CanvasScreens::mapBack = std::make_shared<MapBackGround>();
    // The backdrop's lower edge at 300 and the map height of 360 bound where a drop may land.
    CanvasScreens::mapBack->hBack = 300;
    Effect_Map rain(Effect_Map::RAIN, 2);
    std::vector<int> counts;
    for (int t = 0; t < 200; ++t) {
        rain.update();
        for (const auto& s : rain.vecEffSub) {
            ASSERT_GE(s->y, 300);
            ASSERT_LT(s->y, 360);
            // The step count is checked after each update, so a splash that outlived its seven
            // steps would be caught still in the list.
            ASSERT_LE(s->f, 7);
        }
    }
    EXPECT_FALSE(rain.vecEffSub.empty());
    EXPECT_EQ(rain.vecEff.size(), 38u) << "drops are re-seeded, never added";
    for (const auto& p : rain.vecEff) {
        EXPECT_EQ(p->vy, 5);
        EXPECT_GE(p->h, 1);
        EXPECT_LT(p->h, 5);
    }
    // Without a backdrop a splash lands at 201.
    CanvasScreens::mapBack = nullptr;
    // A hundred steps are far more than a splash lives, so those that landed with the backdrop are
    // gone by the end.
    for (int t = 0; t < 100; ++t) rain.update();
    bool at201 = false;
    for (const auto& s : rain.vecEffSub) at201 = at201 || s->y == 201;
    EXPECT_TRUE(at201);
}

TEST_F(WeatherTest, SeaWavesLiveTwentyOneStepsOnShallowWater) {
    LoadMap::maxX = 14;
    LoadMap::maxY = 11;
    LoadMap::mapType.assign(20 * 15, LoadMap::T_MAP_NORMAL);
    // Turns row 5 of the map into shallow water, the one place where a wave can start; its pixel
    // line is 5 * 24 = 120.
    for (int c = 0; c < 20; ++c) LoadMap::mapType[static_cast<size_t>(5 * 20 + c)] = LoadMap::T_MAP_SLOW;
    Effect_Map sea(Effect_Map::SEA, 0);
    // Waves start at random and by the game tick, so the tick itself is the loop counter, with 400
    // as the bound should none come.
    for (MotherCanvas::gameTick = 0; MotherCanvas::gameTick < 400 && sea.vecEff.empty(); ++MotherCanvas::gameTick)
        sea.updateSea();
    ASSERT_FALSE(sea.vecEff.empty());
    // Holding the pointer keeps the wave alive after the layer drops it, so the search by pointer
    // at the end cannot hit a new wave at a reused address.
    const auto wave = sea.vecEff[0];
    EXPECT_EQ(wave->y, 5 * 24);
    EXPECT_EQ(wave->x % 24, 0);
    EXPECT_EQ(wave->fRe, 21);
    std::vector<int> framesShown;
    for (int t = 0; t < 21; ++t) {
        RecordingGraphics g;
        g.name(sea.fraImgSub[0]->imgFrame, "sea");
        g.name(sea.fraImgSub[1]->imgFrame, "sea");
        sea.paintSea(g);
        // Other waves may be drawn too, so calls are matched by the wave's place. Frames are 24
        // pixels high, which makes sy / 24 the frame number, and repeats are noted once: 21 steps
        // show seven frames.
        for (const auto& c : g.calls)
            if (c.x == wave->x && c.y == wave->y && (framesShown.empty() || framesShown.back() != c.sy / 24))
                framesShown.push_back(c.sy / 24);
        sea.updateSea();
    }
    EXPECT_EQ(framesShown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    bool gone = true;
    for (const auto& p : sea.vecEff) gone = gone && p != wave;
    EXPECT_TRUE(gone);
}

TEST_F(WeatherTest, TheWeatherMessageSetsTheLayerAndTheSky) {
    // The body is the kind and then the level, one byte each.
    const auto send = [&](const std::vector<int8_t>& body) {
        PaintMessages::setWeather(message(Cmd_Message::SET_WEATHER, body));
    };
    // Kind 9 without a backdrop: an empty layer, the super-boss darkness unset.
    send({9, 2});
    ASSERT_TRUE(GameScreen::effMap);
    EXPECT_TRUE(GameScreen::effMap->vecEff.empty());
    EXPECT_FALSE(LoadMapScreen::isSuperBoss);
    // A negative kind ends the weather.
    send({-1, 0});
    EXPECT_FALSE(GameScreen::effMap);
    // Snow with a backdrop brings the snow sky.
    LoadMap::idMap = 12;
    CanvasScreens::mapBack = std::make_shared<MapBackGround>();
    CanvasScreens::mapBack->setBackGround(2, 100);
    send({1, 2});
    EXPECT_EQ(GameScreen::effMap->type, Effect_Map::SNOW);
    EXPECT_EQ(CanvasScreens::mapBack->color, 0xA2C9ED);
    // A cut message changes nothing.
    send({8});
    EXPECT_EQ(GameScreen::effMap->type, Effect_Map::SNOW);
    // Kind 9 with a backdrop darkens it, and later messages are ignored until the next map.
    send({9, 2});
    EXPECT_TRUE(LoadMapScreen::isSuperBoss);
    EXPECT_EQ(CanvasScreens::mapBack->color, 0x283541);
    send({1, 2});
    EXPECT_EQ(GameScreen::effMap->type, Effect_Map::DARK);
    // Low graphics reads nothing.
    LoadMapScreen::isSuperBoss = false;
    MotherCanvas::lowGraphic = true;
    send({3, 2});
    EXPECT_EQ(GameScreen::effMap->type, Effect_Map::DARK);
}

TEST_F(WeatherTest, TheTintMessageSetsTheClearRectangle) {
    // The handler writes into the current game screen, so one has to exist before the first
    // message.
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    auto& s = *CanvasScreens::gameScr;
    const auto send = [&](const std::vector<int8_t>& body) {
        PaintMessages::vongsinhtu(message(Cmd_Message::VONG_SINH_TU, body));
    };
    // After the sub-command come x, y, width and height as two bytes each, high byte first, and
    // the colour as four bytes: 0, 0x12, 0x34, 0x56 read as 0x123456.
    send({0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 0x12, 0x34, 0x56});
    EXPECT_EQ(s.xRec, 10);
    EXPECT_EQ(s.hRec, 40);
    EXPECT_EQ(s.colorRec, 0x123456);
    EXPECT_FALSE(s.isFullScreen);
    // Both sizes 0: the whole map; width 0 alone: nothing is tinted.
    send({0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(s.isFullScreen);
    send({0, 0, 1, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1});
    EXPECT_FALSE(s.isFullScreen);
    EXPECT_EQ(s.wRec, 0);
    // Another sub-command changes nothing; a cut message keeps what it read.
    send({1, 0, 9});
    EXPECT_EQ(s.xRec, 1);
    // Fields are stored as they are read, so a body that ends after y changes x and y and leaves
    // the others as they were.
    send({0, 0, 7, 0, 8});
    EXPECT_EQ(s.xRec, 7);
    EXPECT_EQ(s.yRec, 8);
    EXPECT_EQ(s.wRec, 0);
    s.resetRecAlpha();
    EXPECT_EQ(s.xRec + s.yRec + s.wRec + s.hRec + s.colorRec, 0);
}

}  // namespace
