/*
 * Feeds hand-built byte blobs to LoadMap::loadmap and checks the static map state it leaves
 * behind: sizes, walk values, paint values and the sky flag. A walk value comes from the cell
 * number and the tileset's pair of thresholds in mLockMap, which the fixture refills before each
 * test; getTile then looks it up by pixel position. The last test carries the loaded cells on to
 * LoadMap::paint and compares pixels of a headless frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "world/Boat.h"
#include "scene/GameScreen.h"
#include "world/MainObject.h"

namespace {

// A tile blob: width, height, tileset, then the cells.
sbyteArray blob(int w, int h, int tileset, const std::vector<int>& cells) {
    auto b = newSbyteArray();
    // Each header value is one signed byte, so 127 is the largest size that survives the cast; 128
    // arrives as -128.
    b->push_back(static_cast<int8_t>(w));
    b->push_back(static_cast<int8_t>(h));
    b->push_back(static_cast<int8_t>(tileset));
    for (int c : cells) b->push_back(static_cast<int8_t>(c));
    return b;
}

class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        MotherCanvas::w = 200;
        MotherCanvas::h = 120;
        // Tileset 0: water from 10, blocking from 20; tileset 1: water from 5, blocking from 8.
        LoadMap::mLockMap = {10, 20, 5, 8};
    }
};

// With thresholds 10 and 20, cell 12 is water (2), 25 blocks (1) and 9 is open (0). Cell 0 blocks
// as well, while the negative -5 stays open and keeps its sign in mapPaint.
TEST_F(TileMapTest, CellsTakeTheirWalkValueFromTheTilesetThresholds) {
    ASSERT_TRUE(LoadMap::loadmap(blob(3, 2, 0, {1, 0, 12, -5, 25, 9})));
    EXPECT_EQ(LoadMap::mapW, 3);
    EXPECT_EQ(LoadMap::maxWMap, 72);
    // The map is narrower than the screen, so the limit is negative: -128.
    EXPECT_EQ(LoadMap::limitW, 72 - 200);
    const std::vector<int8_t> walk = {0, 1, 2, 0, 1, 0};
    EXPECT_EQ(LoadMap::mapType, walk);
    EXPECT_EQ(LoadMap::mapPaint[3], -5);
    EXPECT_EQ(LoadMap::getTile(0, 0), 0);
    EXPECT_EQ(LoadMap::getTile(-1, 0), 1);
    EXPECT_EQ(LoadMap::getTile(LoadMap::maxWMap, 0), 1);
    // Pixel 49 falls in column 49 / 24 = 2, the water cell.
    EXPECT_EQ(LoadMap::getTile(49, 0), 2);
}

TEST_F(TileMapTest, AnEmptyMapBlocksEverywhere) {
    ASSERT_TRUE(LoadMap::loadmap(blob(0, 5, 0, {})));
    EXPECT_EQ(LoadMap::limitMap, 0);
    // Width 0 leaves no cell to look up, so even pixel 0, 0 has to count as outside the map.
    EXPECT_EQ(LoadMap::getTile(0, 0), 1);
    EXPECT_EQ(LoadMap::getTile(10, 10), 1);
}

TEST_F(TileMapTest, TheLargestMapLoads) {
    ASSERT_TRUE(LoadMap::loadmap(blob(127, 127, 0, std::vector<int>(127 * 127, 1))));
    EXPECT_EQ(LoadMap::limitMap, 127 * 127);
    // This is the last cell, index 126 * 127 + 126 = 16128 of 16129.
    EXPECT_EQ(LoadMap::getTile(126 * 24, 126 * 24), 0);
}

TEST_F(TileMapTest, FaultyBlobsChangeNothing) {
    // A good 2 by 1 map goes in first, so a rejected blob that had overwritten the size or the
    // cells would show.
    ASSERT_TRUE(LoadMap::loadmap(blob(2, 1, 0, {1, 1})));
    struct Case {
        const char* what;
        sbyteArray b;
    };
    const std::vector<Case> cases = {
        {"no blob", nullptr},
        {"header cut", std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{2, 1})},
        {"width of 128 reads negative", blob(128, 1, 0, std::vector<int>(128, 1))},
        {"fewer cells than the size names", blob(10, 10, 0, std::vector<int>(99, 1))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(LoadMap::loadmap(c.b)) << c.what;
        EXPECT_EQ(LoadMap::mapW, 2) << c.what;
        EXPECT_EQ(LoadMap::mapType.size(), 2u) << c.what;
    }
}

TEST_F(TileMapTest, ThresholdsStayWhileTheTilesetStaysAndATilesetBeyondTheTableIsChecked) {
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, 1, {6})));
    EXPECT_EQ(LoadMap::mapType[0], 2);
    LoadMap::mLockMap = {0, 1, 0, 1};
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, 1, {6})));
    // The same tileset came again, so its thresholds are not read anew and 6 still lies between 5
    // and 8. Under the new pair 0 and 1 it would have blocked.
    EXPECT_EQ(LoadMap::fWater, 5);
    EXPECT_EQ(LoadMap::mapType[0], 2);
    // Tileset 40 indexes past the four-entry table: no thresholds, every tile blocks.
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, 40, {6})));
    EXPECT_EQ(LoadMap::mapType[0], 1);
    // A negative tileset has no pair in the table either and gets the same treatment.
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, -3, {6})));
    EXPECT_EQ(LoadMap::mapType[0], 1);
}

TEST_F(TileMapTest, SkyTilesetsSetTheSkyFlag) {
    // Forty entries make twenty pairs, so tileset 11 finds its own at 22 and 23.
    LoadMap::mLockMap.assign(40, 10);
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, 11, {1})));
    EXPECT_EQ(LoadMapScreen::isMapSky, 1);
    ASSERT_TRUE(LoadMap::loadmap(blob(1, 1, 2, {1})));
    EXPECT_EQ(LoadMapScreen::isMapSky, 0);
}

}  // namespace

namespace {

// Sheet pixel colour of tile index i: columns of ten tiles, 24 pixels each.
uint32_t tileColour(int i) {
    // Index 0 gives 0xFF101010 and index 11 gives 0xFF602020, both distinct from the black the
    // frame is cleared to.
    return 0xFF000000u | static_cast<uint32_t>(0x101010 * (i % 10 + 1) + 0x400000 * (i / 10));
}

TEST_F(TileMapTest, PaintDrawsEachCellsTileOrTheSandFillWhileTheSheetIsMissing) {
    testsupport::HeadlessFrame screen(200, 120, 0xFF000000);
    mGraphics g;
    mGraphics::zoomLevel = 1;
    MainScreen::cameraMain = std::make_shared<Camera>();
    LoadMap::maxX = 200 / 24 + 1;
    LoadMap::maxY = 120 / 24 + 1;
    MotherCanvas::lowGraphic = true;
    ASSERT_TRUE(LoadMap::loadmap(blob(3, 1, 0, {1, 12, 0})));

    LoadMap::imgTile = nullptr;
    screen.clear();
    LoadMap::paint(g);
    screen.grab();
    // The drawing context keeps colours at 8 bits less a rounding step.
    const auto sand = [](uint32_t p) {
        return std::abs(static_cast<int>((p >> 16) & 255) - 0xEB) <= 2 &&
               std::abs(static_cast<int>((p >> 8) & 255) - 0xAD) <= 2 &&
               std::abs(static_cast<int>(p & 255) - 0x54) <= 2;
    };
    EXPECT_TRUE(sand(screen.at(5, 5)));
    // This point lies outside the 72 by 24 pixel map, so the fill has to cover the whole screen
    // and not just the cells.
    EXPECT_TRUE(sand(screen.at(190, 110)));

    // The sheet is two columns of ten tiles: x / 24 picks the column and y / 24 the row, so index
    // 11 is the second tile of the second column.
    const auto png = testsupport::encodePng(48, 240, [](int x, int y) { return tileColour((x / 24) * 10 + y / 24); });
    auto bytes = std::make_shared<std::vector<int8_t>>(png.begin(), png.end());
    LoadMap::imgTile = std::make_shared<MainImage>();
    LoadMap::imgTile->img = mImage::createImage(bytes, 0, 0);
    ASSERT_TRUE(LoadMap::imgTile->img && LoadMap::imgTile->img->image);
    screen.clear();
    LoadMap::paint(g);
    screen.grab();
    // Cell 0 holds tile 1 (sheet index 0), cell 1 tile 12 (index 11), cell 2 no tile.
    EXPECT_EQ(screen.at(12, 12), tileColour(0));
    EXPECT_EQ(screen.at(36, 12), tileColour(11));
    EXPECT_EQ(screen.at(60, 12), 0xFF000000u);
    // The flag is static and SetUp does not touch it, so it is put back for later tests.
    MotherCanvas::lowGraphic = false;
}

}  // namespace
