/*
 * Loads hand-built item blobs through LoadMap::load_ItemMap and checks where the game screen
 * paints each item and which type and light the placed objects carry. SetUp fills the static map
 * size, camera, picture cache and item templates that loading and painting share, so it has to run
 * before a blob is loaded. Each test picture is one solid colour, which lets a painted item be
 * found again by searching the captured frame for that colour. The second test paints nothing and
 * walks the placed items in LoadMap::mItemMap instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/ItemMap.h"
#include "world/MainItemMap.h"

// The scenery a map's item blob places, painted by the game screen in a headless frame.
namespace {

using testsupport::HeadlessFrame;

constexpr int kW = 240;
constexpr int kH = 160;
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00, kGateOwn = 0xFFFFFF00;

class MapItemsPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = kW;
        MotherCanvas::h = kH;
        // These sizes have to agree: 10 columns of 24 px make 240, 6 rows make 144, and mapType
        // holds 10 * 6 = 60 cells.
        LoadMap::wTile = 24;
        LoadMap::mapW = 10;
        LoadMap::mapH = 6;
        LoadMap::maxWMap = 240;
        LoadMap::maxHMap = 144;
        LoadMap::mapType.assign(60, LoadMap::T_MAP_NORMAL);
        LoadMap::isOnlineMap = true;
        LoadMap::idTile = -1;
        MainScreen::cameraMain = std::make_shared<Camera>();
        MotherCanvas::lowGraphic = false;
        GameScreen::isOpenDao = false;
        // The four colours must stay clearly apart, because boxOf tells the pictures from each
        // other by colour alone.
        picture(40, 12, 16, kRed);
        picture(41, 10, 10, kBlue);
        picture(ItemMap::GATE_RIGHT, 8, 8, kGateOwn);
        // The closed gate differs from the gate's own 8 x 8 picture in size as well as colour, so
        // the box shows which of the two was drawn.
        ItemMap::imgGate = mImage::createImage(testsupport::pngArray(20, 12, kGreen), 0, 0);
        // Template 4: picture 40 drawn 16 px above its cell, over the objects; 5: picture 41
        // among the objects; 6: the right gate picture, which blocks its own cell.
        template_(4, 40, 0, -16, {}, 4);
        template_(5, 41, 2, 2, {}, 3);
        template_(6, ItemMap::GATE_RIGHT, 0, 0, {{0, 0}}, 2);
    }
    void TearDown() override {
        MainScreen::cameraMain = nullptr;
        ItemMap::resetStatics();
    }
    // Puts a solid picture into the cache under the decimal text of its id, for example "40".
    static void picture(int id, int w, int h, uint32_t argb) {
        ObjectData::HashImageItemMap.put(std::to_string(id), std::make_shared<MainImage>(mImage::createImage(
                                                                 testsupport::pngArray(w, h, argb), 0, 0)));
    }
    // dx and dy shift the picture in pixels from its cell, while block lists cells relative to the
    // item's own, so {0, 0} is the cell it stands on.
    static void template_(int id, int image, int dx, int dy, std::vector<std::pair<int, int>> block, int layer) {
        LoadMap::hashMapItem.put(std::to_string(id),
                                 std::make_shared<MainItemMap>(id, image, dx, dy, std::move(block), layer));
    }
    // The records (template, column, row), then no decorations.
    static sbyteArray blob(const std::vector<std::array<int, 3>>& records) {
        auto out = std::make_shared<std::vector<int8_t>>();
        // Appends a 16-bit value with the high byte first: 300 becomes 1, 44. Bits above the low
        // 16 are lost, so counts, ids and cells must fit a short.
        const auto s = [&](int v) {
            out->push_back(static_cast<int8_t>(v >> 8));
            out->push_back(static_cast<int8_t>(v));
        };
        // The record count comes first and the zero at the end is the decoration count. Three
        // records give 1 + 9 + 1 shorts, 22 bytes.
        s(static_cast<int>(records.size()));
        for (const auto& r : records) {
            s(r[0]);
            s(r[1]);
            s(r[2]);
        }
        s(0);
        return out;
    }
    // Clears before painting so that a second call in one test does not see the earlier pixels,
    // and grabs last because boxOf searches the grabbed frame.
    void paintWorld() {
        frame.clear();
        mGraphics g;
        g.reset();
        GameScreen screen;
        screen.paintNormal(g);
        frame.grab();
    }
    HeadlessFrame::Box boxOf(uint32_t argb) const {
        // The alpha byte is masked off, and a tolerance of 8 allows small colour differences in
        // the frame.
        const int rgb = static_cast<int>(argb & 0xFFFFFF);
        return frame.box([rgb](uint32_t p) { return HeadlessFrame::near(p, rgb, 8); });
    }
    HeadlessFrame frame{kW, kH};
};

TEST_F(MapItemsPaintTest, AMapWithItemsPaintsThemWhereTheirCellsAndOffsetsPutThem) {
    // Cells are multiplied by 24 and box corners are inclusive: the item at (2, 3) starts at x 48
    // and y 72 - 16 = 56, and its 12 px width ends at 59.
    ASSERT_TRUE(LoadMap::load_ItemMap(blob({{4, 2, 3}, {5, 6, 1}, {6, 8, 4}})));
    paintWorld();
    // Picture 40 at cell (2, 3), 16 px up: (48, 56) to (59, 71).
    EXPECT_EQ(boxOf(kRed), (HeadlessFrame::Box{48, 56, 59, 71}));
    // Picture 41 at cell (6, 1) moved by (2, 2): (146, 26) to (155, 35).
    EXPECT_EQ(boxOf(kBlue), (HeadlessFrame::Box{146, 26, 155, 35}));
    // The gate stays shut: the closed-gate picture stands where the gate's own would.
    EXPECT_EQ(boxOf(kGreen), (HeadlessFrame::Box{192, 96, 211, 107}));
    EXPECT_TRUE(boxOf(kGateOwn).empty());
    // Cells are stored row by row, so column 8 of row 4 is index 48.
    EXPECT_EQ(LoadMap::mapType[static_cast<size_t>(8 + 4 * 10)], LoadMap::T_MAP_STAND);

    // Once the island gate opens, its own picture shows.
    GameScreen::isOpenDao = true;
    // The blob is not loaded again, so the gate's picture is chosen after loading, from the
    // current value of isOpenDao.
    paintWorld();
    EXPECT_TRUE(boxOf(kGreen).empty());
    EXPECT_EQ(boxOf(kGateOwn), (HeadlessFrame::Box{192, 96, 199, 103}));
}

TEST_F(MapItemsPaintTest, EveryPlacedItemIsAStaticItemAndLampPostsCarryTheirLights) {
    template_(7, 312, 0, -30, {}, 2);
    // Record 2 is no lamp, which separates counting records from counting lamps: the fourth lamp
    // is record 4 and blinks, while counting lamps would make the fifth one blink.
    ASSERT_TRUE(LoadMap::load_ItemMap(blob({{7, 1, 1}, {7, 2, 1}, {4, 3, 3}, {7, 3, 1}, {7, 4, 1}, {7, 5, 1}})));
    std::vector<int> lights;
    for (const auto& layer : LoadMap::mItemMap) {
        for (const auto& item : layer) {
            // The cast gives null for an item of another class, and the assert then ends the test
            // before placed is used.
            const auto placed = std::dynamic_pointer_cast<ItemMap>(item);
            ASSERT_TRUE(placed) << "item " << item->IDItem << " would paint nothing";
            EXPECT_EQ(placed->ySort, placed->y);
            if (placed->IDImage == 312) lights.push_back(placed->typeEff);
        }
    }
    // Records 0 and 4 blink (multiples of 4 in the blob), the other lamps burn steadily.
    EXPECT_EQ(lights, (std::vector<int>{ItemMap::LIGHT_1, ItemMap::LIGHT_0, ItemMap::LIGHT_0, ItemMap::LIGHT_1,
                                        ItemMap::LIGHT_0}));
}

}  // namespace
