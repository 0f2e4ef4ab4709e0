#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "support/ClientRun.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/ReferenceShot.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

// One headless picture of each backdrop family, drawn with the generated art, against a
// stored picture. CORVESSA_UPDATE_REFERENCE=1 stores the new pictures instead.
namespace {

constexpr int kW = 240;
constexpr int kH = 240;

std::string referencePath(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path() / "reference" / (name + ".png")).string();
}

class BackdropScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = kW;
        MotherCanvas::h = kH;
        LoadMap::mapW = 20;
        LoadMap::mapH = 13;
        LoadMap::maxWMap = 480;
        LoadMap::maxHMap = 300;
        LoadMap::limitW = 480 - kW;
        LoadMap::limitH = 300 - kH;
        LoadMap::idMap = 12;
        LoadMap::idTile = 1;
        MainScreen::cameraMain = std::make_shared<Camera>();
        MainScreen::cameraMain->xCam = 120;
        MainScreen::cameraMain->yCam = 60;
        GameCanvas::gameTick = 40;
        GameCanvas::gameTickChia4 = 10;
        CRes::r.r.seed(20261228);
    }
    void TearDown() override { MainScreen::cameraMain = nullptr; }

    // Paints twice (the first paint loads the clouds), in world coordinates under the camera.
    void expectLooksLike(const std::string& name, const std::function<void(mGraphics&)>& paint, bool world = true) {
        mGraphics g;
        for (int i = 0; i < 2; ++i) {
            frame.clear();
            g.reset();
            if (world) g.translate(-MainScreen::cameraMain->xCam, -MainScreen::cameraMain->yCam);
            paint(g);
        }
        const auto& got = frame.grab();
        testsupport::expectLooksLikeStored(referencePath(name), got, kW, kH, name);
    }
    // A map backdrop of that type, its front strip after the tiles.
    void expectMap(const std::string& name, int8_t type, const std::function<void(MapBackGround&)>& prepare = {}) {
        auto back = std::make_shared<MapBackGround>();
        back->setBackGround(type, 60);
        if (prepare) prepare(*back);
        expectLooksLike(name, [&](mGraphics& g) {
            back->paint(g);
            back->paintLast(g);
        });
    }

    testsupport::HeadlessFrame frame{kW, kH};
};

TEST_F(BackdropScreenshotTest, HillsWithCloudsScrollSlowerThanTheWorld) { expectMap("hills", 1); }

TEST_F(BackdropScreenshotTest, TheCoastShowsItsSwellingFrontSea) {
    expectMap("coast", 2, [](MapBackGround& b) { b.hEff = 3; });
}

TEST_F(BackdropScreenshotTest, TheBeachShowsTheTideAndItsPeople) {
    expectMap("beach", 40, [](MapBackGround& b) {
        b.hEff = 6;
        b.PosObj[1][3] = 2;
    });
}

TEST_F(BackdropScreenshotTest, TheArenaShowsItsSpectators) {
    expectMap("arena", 15, [](MapBackGround& b) {
        for (size_t i = 0; i < b.mVecKhangia.size(); i += 2) b.mVecKhangia[i]->frame = 1;
    });
}

TEST_F(BackdropScreenshotTest, TheWhaleBayShowsTheWhaleMidLeap) {
    MainScreen::cameraMain->xCam = 40;
    expectMap("whale", 17, [](MapBackGround& b) {
        b.bigwhale->f = 15;
        b.bigwhale->x = 110;
        b.bigwhale->y = -24;
    });
}

TEST_F(BackdropScreenshotTest, TheDesertNightShowsCactiAndTheMoon) { expectMap("desert", 18); }

TEST_F(BackdropScreenshotTest, TheDragonSkyShowsStrikingBolts) {
    GameScreen::effMap = std::make_shared<Effect_Map>(Effect_Map::RAIN_THUNDER, 2);
    expectMap("dragon", 2, [](MapBackGround& b) {
        b.setSkyDragon();
        for (const auto& bolt : b.mVecThunder) {
            bolt->x += 120;
            bolt->y = 30;
            bolt->f = bolt->fRe + 7;
        }
    });
}

TEST_F(BackdropScreenshotTest, PlainModeShowsOneLayerOverTheSky) {
    GameCanvas::isOffBg = true;
    expectMap("plain", 2);
}

TEST_F(BackdropScreenshotTest, TheLoginSceneByDay) {
    MotherCanvas::h = kH;
    GameCanvas::Day_Night = GameCanvas::DAY;
    MapBackGround back;
    back.setBGLogin();
    expectLooksLike(
        "login-day",
        [&](mGraphics& g) {
            back.paintBgLogin(g);
            back.paintObjFristLogin(g);
            back.paintObjLastLogin(g);
        },
        false);
}

TEST_F(BackdropScreenshotTest, OnATallScreenTheLoginAndLoadingSkiesRunOnFromTheirFillWithoutASeam) {
    // Taller than the scenes' art: the fill colour shows above the sky strip.
    constexpr int kTall = 360;
    testsupport::HeadlessFrame tall(kW, kTall);
    MotherCanvas::h = kTall;
    struct Case {
        const char* name;
        int dayNight;
        bool login;
        int stripTop;  // where the sky strip starts: 275 or 215 above the bottom
    };
    const Case cases[] = {
        {"login by day", GameCanvas::DAY, true, kTall - 275},
        {"login at night", GameCanvas::NIGHT, true, kTall - 275},
        {"loading by day", GameCanvas::DAY, false, kTall - 215},
        {"loading at night", GameCanvas::NIGHT, false, kTall - 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCanvas::Day_Night = c.dayNight;
        MapBackGround back;
        if (c.login) {
            back.setBGLogin();
        } else {
            back.setBGLoading();
        }
        // No cloud or star across the line looked at.
        back.PosCloud.clear();
        mGraphics g;
        for (int i = 0; i < 2; ++i) {
            tall.clear();
            g.reset();
            c.login ? back.paintBgLogin(g) : back.paintBgLoading(g);
        }
        tall.grab();
        for (int x = 0; x < kW; x += 20) {
            const uint32_t above = tall.at(x, c.stripTop - 1), below = tall.at(x, c.stripTop);
            for (int shift : {16, 8, 0}) {
                EXPECT_LE(std::abs(static_cast<int>((above >> shift) & 0xFF) - static_cast<int>((below >> shift) & 0xFF)), 6)
                    << "x " << x << ": " << std::hex << above << " then " << below;
            }
        }
    }
}

TEST_F(BackdropScreenshotTest, TheLoadingSceneAtNight) {
    GameCanvas::Day_Night = GameCanvas::NIGHT;
    MapBackGround back;
    back.setBGLoading();
    for (int i = 0; i < 3; ++i) back.updateCloudLogin();
    expectLooksLike(
        "loading-night",
        [&](mGraphics& g) {
            back.paintBgLoading(g);
            back.paintObjLoading(g);
        },
        false);
}

}  // namespace
