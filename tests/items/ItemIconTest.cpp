/*
 * Pins down how an item cell is drawn: which picture, which frame of a strip, where it lands and
 * in what order. SetUp fills the static picture slots with plain images registered by name, so
 * each recorded DrawCall tells which picture was used. Animation depends on the static
 * MotherCanvas::gameTick, which the tests set by hand before painting. Gem groups, border colours
 * and dots are also checked directly as values, and one test paints on the real renderer and reads
 * pixels back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/Effect_UpLv_Item.h"
#include "items/Item.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;
using Dot = Effect_UpLv_Item::Dot;
// With this anchor the x and y of a call name the middle of the picture; an anchor of 0 in the
// expected calls names its top left corner.
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

class ItemIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zoom, tick and cell width are static and outlive a test, so they are set again each time
        // to keep results independent of the order in which tests run.
        mGraphics::zoomLevel = 1;
        MotherCanvas::gameTick = 0;
        MainTab::wItem = 24;
        spinner = strip("spinner", 16, 8);
        AvMain::imgLoadImage = std::make_shared<FrameImage>(spinner, 16, 16);
        AvMain::fraUniform = std::make_shared<FrameImage>(strip("marks", 8, 3), 8, 8);
        // The two gem sheets differ in cell size, 7 and 9, so a recorded call shows which sheet
        // was used by size as well as by name.
        AvMain::fraEffItem = std::make_shared<FrameImage>(strip("gems", 7, 14), 7, 7);
        AvMain::fraEffItem2 = std::make_shared<FrameImage>(strip("gems2", 9, 14), 9, 9);
        AvMain::imgLock = picture("lock", 12, 14);
        AvMain::imgBgnum = picture("plate", 30, 12);
    }
    // Every picture is a flat 0x406080, the colour the pixel test at the end looks for in the
    // middle of the cell.
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF406080u; });
        g.name(img, name);
        return img;
    }
    // Frames are square and stacked downwards, so frame n starts at source y = n * side.
    std::shared_ptr<mImage> strip(const std::string& name, int side, int frames) {
        return picture(name, side, side * frames);
    }
    // An item icon in the equipment pictures.
    void icon(int id, int w, int h) {
        ObjectData::hashImageItem.put(std::to_string(id), std::make_shared<MainImage>(picture("icon", w, h)));
    }
    // With no upgrade, lock, mark or gems set, painting this item gives a single draw call, which
    // the tests use as their starting point.
    std::shared_ptr<Item> equipment(int iconId) { return std::make_shared<Item>(3, 1, iconId, "Cutlass", 0); }

    // Declared first and therefore destroyed last, after the spinner picture and the recorder
    // below it.
    testsupport::HeadlessFrame frame{64, 64};
    std::shared_ptr<mImage> spinner;
    RecordingGraphics g;
};

TEST_F(ItemIconTest, MissingPictureShowsTheSpinnerFrameOfTheTick) {
    MotherCanvas::gameTick = 11;
    // No picture was stored under 99, so the spinner takes its place. Tick 11 runs past the
    // strip's 8 frames and lands on frame 3, source y 48.
    equipment(99)->paint(g, 40, 30, 24);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0], (DrawCall{"spinner", 0, 16 * 3, 16, 16, 40, 30, 0, kCentre}));
}

TEST_F(ItemIconTest, AStripIconAnimatesWithAPauseOnItsLastFrame) {
    icon(5, 20, 60);
    auto item = equipment(5);
    std::vector<int> shown;
    // A lap takes 4 + 4 + 16 = 24 ticks, so 48 ticks cover two laps and also show the step from
    // the last frame back to the first.
    for (int tick = 0; tick < 48; ++tick) {
        MotherCanvas::gameTick = tick;
        g.clear();
        item->paint(g, 40, 30, 24);
        ASSERT_EQ(g.calls.size(), 1u);
        // Each frame is 20 high, so the source y divided by 20 is the frame number.
        shown.push_back(g.calls[0].sy / 20);
    }
    // Frames 0 and 1 four ticks each, frame 2 sixteen, then round again.
    std::vector<int> want;
    for (int lap = 0; lap < 2; ++lap) {
        want.insert(want.end(), 4, 0);
        want.insert(want.end(), 4, 1);
        want.insert(want.end(), 16, 2);
    }
    EXPECT_EQ(shown, want);
    // A still picture, and one of no width, draw whole.
    icon(6, 20, 20);
    // A frame count taken as height over width would divide by zero for this picture, so it has to
    // be drawn as a still one.
    icon(7, 0, 40);
    for (int id : {6, 7}) {
        g.clear();
        equipment(static_cast<int16_t>(id))->paint(g, 40, 30, 24);
        ASSERT_EQ(g.calls.size(), 1u) << id;
        EXPECT_EQ(g.calls[0].image, "icon");
        EXPECT_EQ(g.calls[0].sy, 0);
    }
}

TEST_F(ItemIconTest, MarksLockAndGemsAroundTheCell) {
    icon(5, 20, 20);
    auto item = equipment(5);
    item->indexUniform = 1;
    item->typelock = 1;
    // Each gem has its own place around the cell. The last one, 30, belongs to no group and its
    // place stays empty.
    item->mDaKham = std::make_shared<std::vector<int16_t>>(std::vector<int16_t>{250, 50, 370, 30});
    MotherCanvas::gameTick = 5;
    item->paint(g, 100, 100, 24);
    // The order counts as well as the positions, since later calls cover earlier ones: icon, mark,
    // lock, then gems. The cell spans 88 to 112 both ways, which puts the mark at the lower left
    // and the lock at the upper right. Each gem group has two frames, so group 6 at this tick uses
    // frame 6 * 2 + 1 = 13.
    const std::vector<DrawCall> want = {
        {"icon", 0, 0, 20, 20, 100, 100, 0, kCentre},
        {"marks", 0, 8, 8, 8, 90, 103, 0, 0},
        {"lock", 0, 0, 12, 14, 103, 90, 0, 0},
        // Gem 250: second sheet group 1, frame 2 + 1 at the tick; gem 50: first sheet group 1.
        {"gems2", 0, 9 * 3, 9, 9, 93, 93, 0, kCentre},
        {"gems", 0, 7 * 3, 7, 7, 107, 107, 0, kCentre},
        {"gems2", 0, 9 * 13, 9, 9, 102, 93, 0, kCentre},
    };
    EXPECT_EQ(g.calls, want) << "gem 30 has no group";
    // An index of -1 means no mark; 0 is the first frame of the strip and would be drawn.
    item->indexUniform = -1;
    item->typelock = 0;
    item->mDaKham.reset();
    g.clear();
    item->paint(g, 100, 100, 24);
    EXPECT_EQ(g.calls.size(), 1u);
}

TEST_F(ItemIconTest, GemGroupsAndSheets) {
    struct Case {
        int id, tick, group;
        bool second;
    };
    // The group alone does not tell the sheet: 370 and 365 are both group 6 but come from
    // different sheets. Gem 325 changes group with the tick, from 0 to 5 at tick 25. A negative
    // group, as for 30, means nothing is drawn.
    const std::vector<Case> cases = {
        {250, 0, 1, true}, {50, 0, 1, false},  {325, 0, 0, false}, {325, 25, 5, false},
        {370, 0, 6, true}, {365, 0, 6, false}, {30, 0, -2, false}, {650, 0, 6, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainItem::gemGroup(static_cast<int16_t>(c.id), c.tick), c.group) << c.id;
        EXPECT_EQ(MainItem::gemUsesSecondSheet(static_cast<int16_t>(c.id)), c.second) << c.id;
    }
}

TEST_F(ItemIconTest, CountBadges) {
    mFont::loadmFont();
    icon(5, 20, 20);
    struct Case {
        int count, need;
        std::string text;
        std::shared_ptr<mFont> font;
    };
    // These entries copy the static font pointers, so loadmFont has to run before the table is
    // built. A single item without a need shows no badge; with a need the badge reads "have/need",
    // red while short and yellow once reached.
    const std::vector<Case> cases = {
        {1, 0, "", nullptr},
        {2, 0, "2", mFont::tahoma_7_yellow},
        {3, 5, "3/5", mFont::tahoma_7_red},
        {5, 5, "5/5", mFont::tahoma_7_yellow},
    };
    for (const Case& c : cases) {
        auto stack = std::make_shared<MainItem>(3, 5, 1);
        stack->numPotion = static_cast<int16_t>(c.count);
        stack->numPotionNeed = static_cast<int16_t>(c.need);
        g.clear();
        stack->paintPotion(g, 100, 100, 24);
        if (c.text.empty()) {
            EXPECT_TRUE(g.calls.empty() && g.texts.empty()) << c.count;
            continue;
        }
        ASSERT_EQ(g.calls.size(), 1u) << c.count;
        // The cell's lower edge is at 112, so the plate's middle lies 6 above it and 1 right of
        // the centre.
        EXPECT_EQ(g.calls[0], (DrawCall{"plate", 0, 0, 30, 12, 101, 106, 0, kCentre}));
        ASSERT_EQ(g.texts.size(), 1u);
        EXPECT_EQ(g.texts[0].text, c.text);
        const auto& col = c.font->color1;
        // The font keeps its colour as fractions from 0 to 1, while the recorder holds 0xRRGGBB.
        // Adding 0.5 before the cast rounds to the nearest step, so 1.0 gives 255.
        const int rgb = (static_cast<int>(col.r * 255.0f + 0.5f) << 16) |
                        (static_cast<int>(col.g * 255.0f + 0.5f) << 8) | static_cast<int>(col.b * 255.0f + 0.5f);
        EXPECT_EQ(g.texts[0].rgb, rgb) << c.text;
    }
    auto one = std::make_shared<MainItem>(3, 5, 1);
    one->numPotion = 1;
    one->paintNumPotionQuay(g, 100, 100, 24, 1);
    // The recorder still holds "5/5" from the last case, so this check fails if the wheel draws no
    // text.
    EXPECT_EQ(g.texts.back().text, "1") << "the wheel always shows its count";
}

TEST_F(ItemIconTest, CellsFromTheKindsPictureShowTheLevelOrTheCount) {
    mFont::loadmFont();
    icon(5, 20, 20);
    auto item = equipment(5);
    item->LvUpgrade = 3;
    item->paintHotkey(g, 50, 50, 24, 9);
    EXPECT_EQ(g.textList(), std::vector<std::string>{"Lv.3"});
    // Category 4 takes its icon from the potion pictures, whereas the category 3 item above used
    // the equipment pictures.
    ObjectData::hashImagePotion.put("8", std::make_shared<MainImage>(picture("potion", 20, 20)));
    auto stack = std::make_shared<MainItem>(4, 8, 2);
    stack->numPotion = 6;
    g.clear();
    stack->paintAllItem(g, 50, 50, 24, 0, 0);
    EXPECT_EQ(g.calls.front().image, "potion");
    EXPECT_EQ(g.textList(), std::vector<std::string>{"6"});
    g.clear();
    // numPotion is still 6 here, so the empty result comes from the 1 passed as the last argument.
    stack->paintAllItem_Num1(g, 50, 50, 24, 0, 0, 1);
    EXPECT_TRUE(g.textList().empty()) << "a count of one shows no badge";
}

TEST_F(ItemIconTest, RaritySquareOnlyWhenTheStripHoldsTheRow) {
    MainItem::imgColorItem = picture("rarity", 32, 32 * 10);
    auto item = equipment(5);
    item->colorName = 3;
    item->paintColor(g, 50, 50, 24);
    ASSERT_EQ(g.calls.size(), 1u);
    // Rows are 32 high, so colour 3 starts at 96, and only the 24 by 24 needed for the cell is
    // taken from the row.
    EXPECT_EQ(g.calls[0], (DrawCall{"rarity", 0, 96, 24, 24, 50, 50, 0, kCentre}));
    // Row 9 starts at 288, and a cell of 40 would reach 328 in a strip only 320 high, so nothing
    // may be drawn.
    item->colorName = 9;
    g.clear();
    item->paintColor(g, 50, 50, 40);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(ItemIconTest, BorderTiersColoursAndDots) {
    struct Case {
        int upgrade, tick, tier, border;
        size_t maxDots;
    };
    // Up to +10 the border has one fixed colour and at most 12 dots. Above that it changes with
    // the tick and allows 16: at +11 it is grey at tick 0, green at 6 and grey again at 30. Tier 5
    // holds for +15 as well as +40.
    const std::vector<Case> cases = {
        {1, 0, 0, 0xA0A0A0, 12},   {4, 0, 1, 0x26992B, 12},  {9, 0, 3, 0xAAAB29, 12},
        {10, 0, 4, 0xAC0327, 12},  {11, 0, 1, 0xA0A0A0, 16}, {11, 6, 1, 0x26992B, 16},
        {11, 30, 1, 0xA0A0A0, 16}, {15, 0, 5, 0xA0A0A0, 16}, {40, 12, 5, 0x7D5AB0, 16},
    };
    for (const Case& c : cases) {
        // A new painter for each case, so a tier left in lv by the case before cannot satisfy the
        // last check.
        Effect_UpLv_Item painter;
        EXPECT_EQ(Effect_UpLv_Item::getValueUpgrade(c.upgrade), c.tier) << c.upgrade;
        EXPECT_EQ(Effect_UpLv_Item::borderColor(c.upgrade, c.tick), c.border) << c.upgrade << " at " << c.tick;
        const auto dots = painter.dots(50, 50, c.upgrade, 20, 0, c.tick + 7);
        EXPECT_LE(dots.size(), c.maxDots);
        ASSERT_FALSE(dots.empty());
        EXPECT_EQ(dots[0].rgb, Effect_UpLv_Item::colorBorder[c.tier][0]) << c.upgrade;
        // dots() stores the tier in lv as a side effect, so this has to be read after the call
        // above.
        EXPECT_EQ(painter.lv, c.tier);
    }
    Effect_UpLv_Item painter;
    EXPECT_TRUE(painter.dots(50, 50, 0, 20, 0, 3).empty());
    EXPECT_TRUE(painter.dots(50, 50, 5, 0, 0, 3).empty()) << "a border of no width draws nothing";
    // The head of the first stream runs along the top edge: at tick 5 it is 5 in from the corner.
    const auto dots = painter.dots(50, 50, 3, 20, 2, 5);
    // Works out to x 42 and y 38, with size 2.
    EXPECT_EQ(dots[0], (Dot{38 + 5 - 1, 38 + 0 - 1 + 1, 2, 0x28F736}));
}

TEST_F(ItemIconTest, SpecialItemsBorderByTheirLevelsLastDigit) {
    struct Case {
        int upgrade, border;
    };
    // The last digit counts, so 37 gives 7 and 100 gives 0, but 120 gives the full 10 instead of
    // 0. All the values fit the int8_t they are cast to.
    for (const Case c : {Case{37, 7}, Case{100, 0}, Case{120, 10}, Case{9, 9}}) {
        auto item = equipment(Item::ICON_HEART);
        item->setDataItem(1, 0, 0, 0, 0, static_cast<int8_t>(c.upgrade), 0, nullptr, 0, 0, -1);
        EXPECT_EQ(item->borderLevel(), c.border) << c.upgrade;
    }
}

// On the real renderer the outline of a +10 item is red and surrounds the icon.
TEST_F(ItemIconTest, TheBorderIsDrawnOnTheFrame) {
    // A plain mGraphics paints on the headless frame instead of recording calls, so the result has
    // to be read as pixels, after grab().
    mGraphics real;
    icon(5, 16, 16);
    auto item = equipment(5);
    item->LvUpgrade = 10;
    frame.clear();
    item->paint(real, 32, 32, 24);
    frame.grab();
    // Compares red, green and blue separately, each within 3 steps, and ignores alpha.
    auto near = [](uint32_t px, int rgb) {
        const int dr = static_cast<int>((px >> 16) & 0xFF) - ((rgb >> 16) & 0xFF);
        const int dg = static_cast<int>((px >> 8) & 0xFF) - ((rgb >> 8) & 0xFF);
        const int db = static_cast<int>(px & 0xFF) - (rgb & 0xFF);
        return std::abs(dr) <= 3 && std::abs(dg) <= 3 && std::abs(db) <= 3;
    };
    // The outline square is 20 wide with its corner at (22, 22); its left edge below the dots.
    EXPECT_TRUE(near(frame.at(22, 30), 0xAC0327)) << std::hex << frame.at(22, 30);
    // Keeps the last red column found from 38 to 45. If there is none it stays -1 and the lower
    // bound below fails.
    int right = -1;
    for (int x = 38; x < 46; ++x) {
        if (near(frame.at(x, 36), 0xAC0327)) right = x;
    }
    EXPECT_GE(right, 41) << "the right edge";
    EXPECT_LE(right, 42) << "the right edge";
    EXPECT_TRUE(near(frame.at(32, 32), 0x406080)) << "the icon inside";
}

}  // namespace
