#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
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
        MotherCanvas::gameTick = 40;
        CanvasDisplay::gameTickChia4 = 10;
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

// The backdrop of a map as the game screen paints it: behind the tiles, under the camera. The
// local world's maps carry backdrops 0, 1 and 2 (harbour, forest, cape and the valleys) and 18
// (the cactus night).
TEST_F(BackdropScreenshotTest, TheGameScreenPaintsTheServedBackdropsBehindTheTiles) {
    constexpr uint32_t kTile = 0xFF8B5A2Bu;
    // Seven rows of open sky (no tile), then six rows of ground.
    auto blob = std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{20, 13, 0});
    for (int cy = 0; cy < 13; ++cy)
        for (int cx = 0; cx < 20; ++cx) blob->push_back(static_cast<int8_t>(cy < 7 ? 0 : 1));
    LoadMap::idTile = -1;
    LoadMap::mLockMap = {50, 60};
    LoadMap::isOnlineMap = true;
    LoadMap::maxX = kW / 24 + 1;
    LoadMap::maxY = kH / 24 + 1;
    ASSERT_TRUE(LoadMap::loadmap(blob));
    const auto png = testsupport::encodePng(24, 24, kTile);
    LoadMap::imgTile = std::make_shared<MainImage>();
    LoadMap::imgTile->img = mImage::createImage(std::make_shared<std::vector<int8_t>>(png.begin(), png.end()), 0, 0);
    ASSERT_TRUE(LoadMap::imgTile->img && LoadMap::imgTile->img->image);
    MainScreen::cameraMain->setAll(LoadMap::limitW, LoadMap::limitH, 120, 40);
    GameScreen screen;
    for (const int8_t type : {int8_t{0}, int8_t{1}, int8_t{2}, int8_t{18}}) {
        SCOPED_TRACE("backdrop " + std::to_string(type));
        CanvasScreens::mapBack = std::make_shared<MapBackGround>();
        // The base line where the ground starts, as on the world's maps.
        CanvasScreens::mapBack->setBackGround(type, 13 * 24 - 7 * 24);
        mGraphics g;
        const auto shoot = [&](const std::function<void()>& paint) {
            frame.clear();
            g.reset();
            paint();
            return frame.grab();
        };
        const auto alone = [&] {
            g.translate(-MainScreen::cameraMain->xCam, -MainScreen::cameraMain->yCam);
            CanvasScreens::mapBack->paint(g);
        };
        shoot(alone);  // the clouds' pictures load on the first paint
        const auto backdrop = shoot(alone);
        const auto game = shoot([&] { screen.paint(g); });
        // Over the sky rows the picture is the backdrop's, every pixel of it.
        const int skyRows = 7 * 24 - MainScreen::cameraMain->yCam;
        int differing = 0;
        for (int y = 0; y < skyRows; ++y)
            for (int x = 0; x < kW; ++x)
                differing += backdrop[static_cast<size_t>(y * kW + x)] != game[static_cast<size_t>(y * kW + x)];
        EXPECT_EQ(differing, 0);
        // The sky is the scenery's art, not one fill, and the ground rows are the tiles.
        std::set<uint32_t> colours(game.begin(), game.begin() + skyRows * kW);
        EXPECT_GT(colours.size(), 8u);
        EXPECT_EQ(frame.at(10, skyRows + 10), kTile);
    }
    CanvasScreens::mapBack = nullptr;
    LoadMap::imgTile = nullptr;
    LoadMap::idTile = -1;
}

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
    CanvasDisplay::isOffBg = true;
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
                EXPECT_LE(
                    std::abs(static_cast<int>((above >> shift) & 0xFF) - static_cast<int>((below >> shift) & 0xFF)), 6)
                    << "x " << x << ": " << std::hex << above << " then " << below;
            }
        }
    }
}

// Below its sea strip the loading scene shows its band colour with the near shore's water
// over it, from the sea's foot to the bottom: on the narrow window's 355 rows no row stands
// apart from the one above it, by day or at night.
TEST_F(BackdropScreenshotTest, BelowItsSeaTheLoadingSceneRunsOnWithoutABand) {
    constexpr int kNarrow = 355;
    testsupport::HeadlessFrame narrow(kW, kNarrow);
    MotherCanvas::h = kNarrow;
    for (int dayNight : {GameCanvas::DAY, GameCanvas::NIGHT}) {
        SCOPED_TRACE(dayNight == GameCanvas::DAY ? "by day" : "at night");
        GameCanvas::Day_Night = dayNight;
        MapBackGround back;
        back.setBGLoading();
        mGraphics g;
        for (int i = 0; i < 2; ++i) {
            narrow.clear();
            g.reset();
            back.paintBgLoading(g);
        }
        narrow.grab();
        // The sea strip is 20 rows from 136 above the bottom.
        for (int x = 0; x < kW; x += 20) {
            for (int y = kNarrow - 115; y < kNarrow; ++y) {
                const uint32_t above = narrow.at(x, y - 1), here = narrow.at(x, y);
                int worst = 0;
                for (int shift : {16, 8, 0}) {
                    worst = std::max(worst, std::abs(static_cast<int>((above >> shift) & 0xFF) -
                                                     static_cast<int>((here >> shift) & 0xFF)));
                }
                ASSERT_LE(worst, 6) << "x " << x << ", row " << y << ": " << std::hex << above << " then " << here;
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
