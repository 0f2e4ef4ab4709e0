/*
 * Checks the tab window: its measurements for different screens, the place and delay of the
 * information panel, and the painting of the paper, the money box and the column of tabs. The
 * measurements are static members of MainTab that measure derives from the screen size; a new page
 * copies its content area from them, and the painting reads them too. Painted results are checked
 * by probing single pixels, with pictures replaced by flat colours. Because so much state is
 * static, some tests set it by hand and put it back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TabTestSupport.h"
#include "engine/FrameImage.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "items/MainTabShop.h"
#include "ui/TabScreen.h"

namespace {

using tabtest::near;
using tabtest::opaque;

class MainTabTest : public tabtest::TabFixture {};

TEST_F(MainTabTest, MetricsFollowTheScreen) {
    struct Case {
        const char* name;
        int w, h;
        bool shortH;
        int wTab, hTab, xTab, yTab, wItem, hItemTab, columns;
    };
    // The window is centred: on a width of 320 it is 225 wide and starts at 160 - 112 = 48. On 200
    // it takes the full width and starts at 0.
    const Case cases[] = {
        {"320 x 240", 320, 240, false, 225, 160, 48, 53, 28, 26, 5},
        {"480 x 320, big", 480, 320, false, 260, 240, 110, 53, 32, 30, 6},
        {"200 wide", 200, 240, false, 200, 160, 0, 53, 28, 26, 5},
        // Short: 30 more than fits, and 10 instead of 25 below the centre.
        {"320 x 200, short", 320, 200, true, 225, 150, 48, 23, 28, 25, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::setScreen(c.w, c.h);
        CanvasDisplay::isShortH = c.shortH;
        // Has to come after the screen size and isShortH are set, since the measurements are
        // worked out from both.
        measure();
        EXPECT_EQ(MainTab::wTab, c.wTab);
        EXPECT_EQ(MainTab::hTab, c.hTab);
        EXPECT_EQ(MainTab::xTab, c.xTab);
        EXPECT_EQ(MainTab::yTab, c.yTab);
        EXPECT_EQ(MainTab::wItem, c.wItem);
        EXPECT_EQ(MainTab::hItemTab, c.hItemTab);
        EXPECT_EQ(MainTabShop::maxNumItemW, c.columns);
    }
}

TEST_F(MainTabTest, ANewPageTakesTheContentAreaFromTheMetrics) {
    MainTab page;
    // The expected values are written as sums over the 320 x 240 measurements: 155 wide and 128
    // high, starting at x 93 and y 85.
    EXPECT_EQ(page.wCur, 225 - 70);
    EXPECT_EQ(page.hCur, 160 - 32);
    EXPECT_EQ(page.xCurBegin, 225 / 2 + 48 - (225 - 70) / 2 + 10);
    EXPECT_EQ(page.yCurBegin, 53 + 32);
    EXPECT_EQ(page.indexMarket, -1);
    EXPECT_TRUE(page.isShowInfo);
    EXPECT_FALSE(page.isBigScreen);
    EXPECT_EQ(MainTab::xMoney, kW - 77);
}

TEST_F(MainTabTest, TheInformationPanelIsKeptOnScreen) {
    struct Case {
        const char* name;
        int w, h, hRun;
        int ax, ay;
        int x, y;
    };
    // 320 × 240, hCommand 25: y from 53 + 25 = 78 to 240 - 25 - 8 - h.
    const Case cases[] = {
        {"room enough", 100, 40, 0, 150, 100, 100, 100},
        {"pushed left to end 4 before the edge", 100, 40, 0, 300, 100, 216, 100},
        {"never left of 8", 330, 40, 0, 150, 100, 8, 100},
        {"not above the page top", 100, 40, 0, 150, 20, 100, 78},
        {"lifted above the soft keys", 100, 40, 0, 150, 190, 100, 167},
        {"only the visible part counts", 100, 70, 30, 150, 190, 100, 167},
    };
    MainTab page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = std::make_shared<MainItem>();
        item->wInfo = c.w;
        item->hInfo = c.h;
        item->hRunInfo = c.hRun;
        page.setPosInfo(item, c.ax, c.ay);
        EXPECT_EQ(page.xInfo, c.x);
        EXPECT_EQ(page.yInfo, c.y);
    }
    // Without an item the page's default 100 × 40.
    page.setPosInfo(nullptr, 300, 300);
    EXPECT_EQ(page.xInfo, 216);
    EXPECT_EQ(page.yInfo, 167);
}

TEST_F(MainTabTest, ThePanelShowsAfterFifteenStillUpdates) {
    MainTab page;
    // Starting the focus hides the panel and restarts the count, so moving on to another cell
    // delays the panel again.
    page.beginFocus();
    ASSERT_FALSE(page.isShowInfo);
    // Fourteen updates leave it hidden and the fifteenth shows it. One more update finds the panel
    // open and must leave the counter at 0.
    for (int i = 1; i < 15; ++i) {
        page.updateShowInfo();
        EXPECT_FALSE(page.isShowInfo) << i;
    }
    page.updateShowInfo();
    EXPECT_TRUE(page.isShowInfo);
    page.updateShowInfo();
    EXPECT_EQ(page.timeShowInfo, 0);
}

TEST_F(MainTabTest, TheFocusSelectsTheFirstCellOnlyOnDevicesWithKeys) {
    MainTab page;
    page.beginFocus();
    // -1 means that nothing is selected, which is how a device without keys begins.
    EXPECT_EQ(page.IdSelect, -1);
    GameMidlet::isPC = true;
    page.beginFocus();
    EXPECT_EQ(page.IdSelect, 0);
}

TEST_F(MainTabTest, PaperEdgesAreMirroredOnTheLeftAndCutToTheRestAtTheBottom) {
    const int A = 0xC02020, B = 0x20C020, C = 0x2020C0, D = 0xC0C020, corner = 0xF0F0F0, cornerRest = 0x404040;
    // Each quarter of the edge picture has its own colour, A and B on the left, C and D on the
    // right, so one pixel tells both the half and whether it was mirrored. In the corner picture
    // only the first pixel differs, which reveals how it was turned.
    MainTab::mImgTab = {
        tabtest::picture(20, 40, [&](int x, int y) { return opaque(x < 10 ? (y < 20 ? A : B) : (y < 20 ? C : D)); }),
        tabtest::picture(9, 3, [&](int x, int y) { return opaque(x == 0 && y == 0 ? corner : cornerRest); }),
    };
    const int x = 40, y = 50, w = 200, h = 100;
    frame->clear();
    MainTab::paintPaperTab(*canvas->g, x, y, w, h);
    frame->grab();

    EXPECT_TRUE(shows(x + w / 2, y + h / 2, MainTab::COLOR_NEN));
    // Left: mirrored, whole 40-pixel pieces at 0 and 40, then the top 20 rows at 80.
    EXPECT_TRUE(shows(x + 2, y + 5, C));
    EXPECT_TRUE(shows(x + 2, y + 25, D));
    EXPECT_TRUE(shows(x + 2, y + 45, C));
    // The last piece has only 20 rows left, which is the upper half of the picture, so C goes down
    // to row 99 and D does not appear again.
    EXPECT_TRUE(shows(x + 2, y + 85, C));
    EXPECT_TRUE(shows(x + 2, y + 99, C));
    EXPECT_TRUE(shows(x + 12, y + 5, A));
    // Right: as the picture, ending at x + w.
    EXPECT_TRUE(shows(x + w - 18, y + 5, A));
    EXPECT_TRUE(shows(x + w - 18, y + 25, B));
    EXPECT_TRUE(shows(x + w - 18, y + 85, A));
    EXPECT_TRUE(shows(x + w - 1, y + 5, C));
    EXPECT_FALSE(shows(x + w - 18, y + h, A));
    // Edge lines above and below, between the corners.
    EXPECT_TRUE(shows(x + 9, y - 1, MainTab::COLOR_BORDER));
    EXPECT_TRUE(shows(x + w - 10, y + h, MainTab::COLOR_BORDER));
    // The line ends one pixel earlier, and this pixel already belongs to the 9-pixel corner.
    EXPECT_FALSE(shows(x + w - 9, y - 1, MainTab::COLOR_BORDER));
    // Corners: the picture's first pixel lands where each transform puts it.
    EXPECT_TRUE(shows(x + 8, y - 1, corner));
    // A corner's first pixel always faces the page: the bottom right corner is painted as it is,
    // the bottom left one mirrored, the top right one upside down and the top left one both.
    EXPECT_TRUE(shows(x + w - 9, y - 1, corner));
    EXPECT_TRUE(shows(x + 8, y + h, corner));
    EXPECT_TRUE(shows(x + w - 9, y + h, corner));
    EXPECT_TRUE(shows(x, y - 3, cornerRest));
}

TEST_F(MainTabTest, TheMoneyBoxShowsItsRowsByKind) {
    // Frame k of the money strip is coloured k.
    auto colour = [](int k) { return 0x101010 * (k + 1) + 0x000080; };
    // Ten frames of 12 x 12 stacked in one strip, so a row of the picture divided by 12 gives its
    // frame number.
    AvMain::fraMoney = std::make_shared<FrameImage>(
        tabtest::picture(12, 120, [&](int, int y) { return opaque(colour(y / 12)); }), 12, 12);
    struct Case {
        const char* name;
        int kind;  // 0 player, 1 crew, 2 the auction box
        std::vector<int> frames;
    };
    // The player and auction boxes differ only in the fourth icon, 9 against 8. The crew box stops
    // after two rows.
    const Case cases[] = {{"player", 0, {0, 1, 7, 9}}, {"crew", 1, {0, 1}}, {"auction", 2, {0, 1, 7, 8}}};
    const int x = 100, y = 60;
    // The rows are 13 apart, and the icons of the lower two stand one pixel further left.
    const int centres[4][2] = {{x + 13, y + 7}, {x + 13, y + 20}, {x + 12, y + 33}, {x + 12, y + 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->clear();
        if (c.kind == 2) {
            MainTab::paintMoney(*canvas->g, x, y);
        } else {
            MainTab::paintMoney(*canvas->g, x, y, c.kind == 1);
        }
        frame->grab();
        EXPECT_TRUE(shows(x + 50, y + 20, AvMain::colorRect[2][0]));
        for (size_t row = 0; row < 4; ++row) {
            const int* at = centres[row];
            if (row < c.frames.size()) {
                EXPECT_TRUE(shows(at[0], at[1], colour(c.frames[row]))) << row;
            } else {
                // Frames 7 and 9 are what the player's box would paint in these rows, so neither
                // colour may appear in the crew's.
                EXPECT_FALSE(shows(at[0], at[1], colour(7)) || shows(at[0], at[1], colour(9))) << row;
            }
        }
        // The separators under the rows.
        EXPECT_TRUE(shows(x + 40, y + 13, 0x7B634A));
        EXPECT_TRUE(shows(x + 40, y + 26, 0x7B634A));
        // The third line goes with the third row, so the crew box has none.
        EXPECT_EQ(shows(x + 40, y + 39, 0x7B634A), c.kind != 1);
    }
}

TEST_F(MainTabTest, OnAShortScreenOnlyTheShortPlayerPanelIsPainted) {
    CanvasDisplay::isShortH = true;
    frame->clear();
    MainTab::paintInfo_Money_Player(*canvas->g, false, mVector<std::shared_ptr<MainTab>>());
    frame->grab();
    // Only the one-line strip at the top (15 high from y 3, and its outline); no money box
    // under it.
    const auto lit = frame->litBox();
    EXPECT_FALSE(lit.empty());
    EXPECT_LE(lit.y1, 3 + 15 + 1);
    // A point inside the place of the money box, which begins at x kW - 78 and y 4; its background
    // colour must be missing.
    EXPECT_FALSE(shows(kW - 78 + 50, 4 + 20, AvMain::colorRect[2][0]));

    // Except on a screen that holds the shop of kind 118.
    auto shop = std::make_shared<MainTabShop>("shop", nullptr, 10, MainTab::xTab);
    shop->typeNPCShop = 118;
    mVector<std::shared_ptr<MainTab>> pages;
    pages.addElement(shop);
    // The whole box moves down by this offset, so the probe goes from y 24 to y 36. It is static
    // and is set back to 0 at the end, or later tests would look in the wrong place.
    GameScreenState::h12plus = 12;
    frame->clear();
    MainTab::paintInfo_Money_Player(*canvas->g, false, pages);
    frame->grab();
    EXPECT_TRUE(shows(kW - 78 + 50, 12 + 4 + 20, AvMain::colorRect[2][0]));
    GameScreenState::h12plus = 0;
}

TEST_F(MainTabTest, EachTabScreenAsksItsOwnPagesForTheFullPanel) {
    CanvasDisplay::isShortH = true;
    GameScreenState::h12plus = 12;
    // The exchange shop with the own bag beside it, then the character screen's bag, built
    // later and alive at the same time.
    auto shop = std::make_shared<MainTabShop>("shop", nullptr, 10, MainTab::xTab);
    shop->typeNPCShop = 118;
    auto shopBag = std::make_shared<MainTabShop>("bag", nullptr, 10, MainTab::xTab);
    auto shopScreen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> shopPages;
    // The shop of kind 118 is the second page, so looking at the first page alone would not find
    // it.
    shopPages.addElement(shopBag);
    shopPages.addElement(shop);
    shopScreen->addVecTab(shopPages);
    auto bag = std::make_shared<MainTabShop>("bag", nullptr, 10, MainTab::xTab);
    auto charScreen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> charPages;
    charPages.addElement(bag);
    charScreen->addVecTab(charPages);

    const int boxX = kW - 78 + 50;
    const int boxY = 12 + 4 + 20;
    struct Case {
        const char* name;
        std::shared_ptr<TabScreen> screen;
        bool moneyBox;
    };
    // The shop screen is painted before and after the character screen. If the answer were kept in
    // shared state, by the last screen built or the last one painted, one of the three cases would
    // fail.
    for (const Case& c : {Case{"the shop screen", shopScreen, true}, Case{"the character screen", charScreen, false},
                          Case{"the shop screen again", shopScreen, true}}) {
        SCOPED_TRACE(c.name);
        frame->clear();
        c.screen->paint(*canvas->g);
        frame->grab();
        EXPECT_EQ(shows(boxX, boxY, AvMain::colorRect[2][0]), c.moneyBox);
    }
    GameScreenState::h12plus = 0;
}

TEST_F(MainTabTest, ManyTabsAreCentredOnThePageAndTapsFindThem) {
    // 12 tabs 28 apart in a 194-high page do not fit below the title.
    MainTab::hTab = 194;
    MainTab::hItemTab = 28;
    MainTab::yTab = 100;
    mVector<std::shared_ptr<MainTab>> pages;
    for (int i = 0; i < 12; ++i) {
        auto page = std::make_shared<MainTab>();
        page->indexIconTab = static_cast<int8_t>(i);
        pages.addElement(page);
    }
    // Page i finds its icon under 200 + i. The colours step through eight values and then change
    // slightly, so all twelve differ.
    for (int i = 0; i < 12; ++i) cacheIcon(200 + i, 0x102030 + 0x100000 * (i % 8) + 0x10 * (i / 8));
    auto tab = characterWindow(pages);
    // The page's middle is 100 + 97 = 197. Half the column, 168, is taken off and half a tab, 14,
    // added to reach the middle of the first icon: 43, well above the top of the page at 100.
    const int y0 = 100 + 97 + 14 - 12 * 28 / 2;
    EXPECT_EQ(MainTab::columnFirstY(12), y0);
    paint();
    const int x = MainTab::xTab + 22;
    EXPECT_TRUE(shows(x, y0 + 28, 0x102030 + 0x100000));
    // The fourth icon is three steps below the first, at 43 + 84 = 127. The tap goes to the same
    // point, so painting and tapping must agree on the column's start.
    EXPECT_TRUE(shows(x, y0 + 3 * 28, 0x102030 + 0x300000));
    // A tap on the fourth icon picks the fourth page.
    tap(x, y0 + 3 * 28);
    EXPECT_EQ(tab->idSelect, 3);
}

}  // namespace
