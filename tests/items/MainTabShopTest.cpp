/*
 * Drives an item grid page with simulated taps, keys and updates, and checks selection, buttons,
 * scrolling and painting. GridPage supplies what a concrete page provides: the actions of the
 * selected item, an optional extra command, and a callback that writes chosen commands to the log.
 * open places the page in a window, after which input reaches the page through that window; a few
 * tests build a page without one and call its methods directly. Tap positions are computed from
 * the page's own origin, less the list's scroll offset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/MainTabShop.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using tabtest::CallLog;
using tabtest::ColourItem;
using tabtest::Items;

constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kUp = -1;
constexpr int kDown = -2;
// Command numbers show up in the log: 50 is the select command and the actions start at 60, so
// "command 61" is the second action.
constexpr int kSelectIndex = 50;

// A grid page whose selected item has `actions` actions; choosing one, or the select
// command, is logged.
class GridPage : public MainTabShop {
public:
    // The log is held by reference and has to outlive the page. The commands get this page as
    // their receiver, which routes them to commandPointer.
    GridPage(CallLog& log, std::shared_ptr<Items> items, int capacity, int actions)
        : MainTabShop("Bag", std::move(items), capacity, MainTab::xTab), log(log), actions(actions) {
        cmdMenu = std::make_shared<iCommand>(T::select, kSelectIndex, this);
        for (int k = 0; k < 4; ++k) acts.push_back(std::make_shared<iCommand>("A" + std::to_string(k), 60 + k, this));
    }
    // Besides returning the actions, this makes the item at IdSelect current, so itemCur follows
    // the selection whenever the page asks for them.
    std::shared_ptr<Commands> getMenuActionItem() override {
        itemCur = vecShop->elementAt(IdSelect);
        auto v = std::make_shared<Commands>();
        for (int k = 0; k < actions; ++k) v->addElement(acts[static_cast<size_t>(k)]);
        return v;
    }
    std::shared_ptr<iCommand> getCmdLeft() override { return extra; }
    void commandPointer(int index, int subIndex) override {
        (void)subIndex;
        log.add("command " + std::to_string(index));
    }

    CallLog& log;
    int actions;
    std::vector<std::shared_ptr<iCommand>> acts;
    std::shared_ptr<iCommand> extra;
};

class MainTabShopTest : public tabtest::TabFixture {
protected:
    std::shared_ptr<GridPage> open(std::shared_ptr<Items> items, int capacity, int actions) {
        auto page = std::make_shared<GridPage>(log, std::move(items), capacity, actions);
        tab = windowOf(page);
        return page;
    }
    // The centre of cell i with the grid unscrolled.
    static int cellX(const MainTabShop& p, int i) {
        // Cells count row by row, five across: cell 7 is column 2, row 1.
        return p.xCurBegin + (i % 5) * MainTab::wItem + MainTab::wItem / 2;
    }
    static int cellY(const MainTabShop& p, int i) {
        return p.yCurBegin + (i / 5) * MainTab::wItem + MainTab::wItem / 2;
    }
    // The scroll offset is vertical in spite of the name cmx, so it comes off y.
    void tapCell(const MainTabShop& p, int i) { tap(cellX(p, i), cellY(p, i) - p.list.cmx); }

    std::shared_ptr<TabScreen> tab;
};

TEST_F(MainTabShopTest, TheGridLiesInThePageWithFiveColumnsAtThisSize) {
    auto page = open(tabtest::colourItems(7), 20, 1);
    EXPECT_EQ(MainTabShop::maxNumItemW, 5);
    EXPECT_EQ(page->wCur, 140);
    // The left edge is 48 + 112 - 70 + 10 = 100, where 70 is half the width of 140.
    EXPECT_EQ(page->xCurBegin, 48 + 112 - 70 + 10);
    EXPECT_EQ(page->yCurBegin, 53 + 32);
    EXPECT_EQ(page->hCur, 128);
    // Rows follow from the capacity, 20 / 5 = 4, not from the seven items.
    EXPECT_EQ(page->rowCount(), 4);
    // Four rows fit in the 128-pixel area: no scrolling.
    EXPECT_EQ(page->list.cmxLim, 0);
}

TEST_F(MainTabShopTest, TheFirstTapSelectsTheSecondOpensTheMenuAnotherMoves) {
    auto page = open(tabtest::colourItems(7), 20, 1);
    ASSERT_EQ(page->IdSelect, -1);  // pure touch: nothing selected at first

    tapCell(*page, 2);
    EXPECT_EQ(page->IdSelect, 2);
    EXPECT_EQ(page->itemCur, page->vecShop->elementAt(2));
    ASSERT_EQ(page->vecCmd.size(), 1);
    EXPECT_EQ(page->vecCmd.elementAt(0), page->acts[0]);
    EXPECT_FALSE(log.has("command 50"));

    tapCell(*page, 2);
    EXPECT_EQ(log.count("command 50"), 1);
    EXPECT_EQ(page->IdSelect, 2);

    // Moving to another cell leaves the count at 1: the menu opens on a second tap of the same
    // cell.
    tapCell(*page, 3);
    EXPECT_EQ(page->IdSelect, 3);
    EXPECT_EQ(log.count("command 50"), 1);

    // The action's own button at the bottom centre performs it.
    const auto& button = *page->vecCmd.elementAt(0);
    tap(button.xCmd, button.yCmd);
    EXPECT_EQ(log.count("command 60"), 1);
}

TEST_F(MainTabShopTest, ATapOnAnEmptyCellClearsTheSelectionAndTheButtons) {
    auto page = open(tabtest::colourItems(7), 20, 2);
    tapCell(*page, 2);
    ASSERT_EQ(page->vecCmd.size(), 2);
    // Cell 12 lies inside the capacity of 20 but past the seven items.
    tapCell(*page, 12);
    EXPECT_EQ(page->IdSelect, -1);
    EXPECT_EQ(page->itemCur, nullptr);
    EXPECT_EQ(page->vecCmd.size(), 0);
    EXPECT_EQ(page->okCMD, nullptr);
    EXPECT_EQ(page->menuCMD, nullptr);
    // The menu shortcut (left soft key) no longer reaches the second action of the item
    // that was selected.
    key(-6);
    EXPECT_FALSE(log.has("command 61"));
}

TEST_F(MainTabShopTest, ATapOnTheGridsRightEdgeStaysInItsRow) {
    auto page = open(tabtest::colourItems(10), 20, 1);
    // This x lies just past the fifth column and would divide to column 5, giving index 5 in the
    // next row. With ten items that is a real item, so the column has to be held at 4.
    tap(page->xCurBegin + page->wCur, cellY(*page, 0));
    EXPECT_EQ(page->IdSelect, 4);
}

TEST_F(MainTabShopTest, ActionsShowAsButtonsOrBehindTheSelectCommand) {
    struct Case {
        const char* name;
        int actions;
        bool extra;
        bool touch;
        int buttons;
        const char* center;  // the centre soft key
        const char* left;
    };
    // With touch, up to two commands get buttons and the extra counts as one of them, so two
    // actions plus an extra fall back to the select command. With keys, two actions sit on centre
    // and left, and three go behind "Select".
    const Case cases[] = {
        {"one, touch", 1, false, true, 1, nullptr, nullptr},
        {"two, touch", 2, false, true, 2, nullptr, nullptr},
        {"two and the page's extra, touch", 2, true, true, 1, nullptr, nullptr},
        {"three, touch", 3, false, true, 1, nullptr, nullptr},
        {"two, keys only", 2, false, false, 0, "A0", "A1"},
        {"three, keys only", 3, false, false, 0, "Select", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasDisplay::isTouch = c.touch;
        auto page = std::make_shared<GridPage>(log, tabtest::colourItems(7), 20, c.actions);
        page->cmdMenu->caption = "Select";
        if (c.extra) page->extra = std::make_shared<iCommand>("X", 70, page.get());
        // These pages stand in no window, so the selection is set by hand and getItemCurNew builds
        // the commands from it.
        page->IdSelect = 1;
        page->getItemCurNew();
        EXPECT_EQ(page->vecCmd.size(), c.buttons);
        const std::string center = page->center ? page->center->caption : "";
        const std::string left = page->left ? page->left->caption : "";
        EXPECT_EQ(center, c.center ? c.center : "");
        EXPECT_EQ(left, c.left ? c.left : "");
        // A single button can be the lone action or the select command; this condition picks out
        // the second case.
        if (c.touch && c.buttons == 1 && (c.actions > 2 || c.extra)) {
            EXPECT_EQ(page->vecCmd.elementAt(0), page->cmdMenu);
            EXPECT_EQ(page->okCMD, page->cmdMenu);
        }
        if (c.touch && c.buttons == 2) {
            EXPECT_EQ(page->acts[0]->xCmd, MotherCanvas::hw);
            EXPECT_EQ(page->acts[1]->xCmd, CanvasDisplay::wCommand - 3);
            EXPECT_EQ(page->acts[0]->yCmd, AvMain::dockY());
            EXPECT_EQ(page->okCMD, page->acts[0]);
            EXPECT_EQ(page->menuCMD, page->acts[1]);
        }
        EXPECT_EQ(page->acts[0]->caption, "A0");
    }
}

TEST_F(MainTabShopTest, LeftFromTheFirstColumnHandsTheFocusToTheColumn) {
    auto page = open(tabtest::colourItems(12), 20, 1);
    tapCell(*page, 7);
    ASSERT_EQ(tab->typeCurrent, TabScreen::INFO);
    key(kLeft);
    EXPECT_EQ(page->IdSelect, 6);
    EXPECT_EQ(tab->typeCurrent, TabScreen::INFO);
    key(kLeft);
    EXPECT_EQ(page->IdSelect, 5);
    // Cell 5 is column 0 of row 1. Left hands the focus out and keeps the selection, instead of
    // stepping back to cell 4 in the row above.
    key(kLeft);
    EXPECT_EQ(page->IdSelect, 5);
    EXPECT_EQ(tab->typeCurrent, TabScreen::TAB);
    EXPECT_EQ(tab->right, tab->cmdClose);
    // A tap in the grid brings the focus back inside.
    tapCell(*page, 1);
    EXPECT_EQ(tab->typeCurrent, TabScreen::INFO);
}

TEST_F(MainTabShopTest, KeysKeepTheSelectionOnTheItems) {
    auto page = open(tabtest::colourItems(7), 20, 1);
    tapCell(*page, 6);
    key(kRight);
    EXPECT_EQ(page->IdSelect, 6);  // held at the last item
    // Up takes off a row, 6 - 5 = 1; from 1 the result would be negative, so the next press
    // changes nothing.
    key(kUp);
    EXPECT_EQ(page->IdSelect, 1);
    key(kUp);
    EXPECT_EQ(page->IdSelect, 1);
    key(kDown);
    EXPECT_EQ(page->IdSelect, 6);  // 1 < 7 - 5
    tapCell(*page, 2);
    key(kDown);
    EXPECT_EQ(page->IdSelect, 2);  // 2 is not below 7 - 5
    key(kRight);
    EXPECT_EQ(page->IdSelect, 3);
    EXPECT_EQ(page->itemCur, page->vecShop->elementAt(3));
}

TEST_F(MainTabShopTest, ALastRowThatIsNotFullShowsShadedCells) {
    const int shade = 0x606060;
    AvMain::imgDelay = tabtest::solid(40, 40, tabtest::opaque(shade));
    auto items = tabtest::colourItems(23);
    auto page = open(items, 23, 1);
    // 23 items need five rows, the last one spanning cells 20 to 24, of which 23 and 24 are empty.
    EXPECT_EQ(page->rowCount(), 5);
    // Scrolled to the end, so that the last row stands whole inside the grid.
    ASSERT_EQ(page->list.cmxLim, 5 + 5 * MainTab::wItem - page->hCur);
    // Position and target are set together, so that the list is at rest at its end and has nowhere
    // left to scroll.
    page->list.cmx = page->list.cmtoX = page->list.cmxLim;
    paint();
    const int y = page->yCurBegin + 4 * MainTab::wItem + 5 - page->list.cmx;
    for (int i = 20; i < 25; ++i) {
        SCOPED_TRACE(i);
        const int x = page->xCurBegin + (i % 5) * MainTab::wItem + MainTab::wItem / 2;
        if (i < 23) {
            auto item = std::static_pointer_cast<ColourItem>(items->elementAt(i));
            EXPECT_TRUE(shows(x, y, item->colour));
        } else {
            EXPECT_TRUE(shows(x, y, shade));
        }
    }
    // Grid lines between the cells.
    EXPECT_TRUE(shows(page->xCurBegin + MainTab::wItem, y, 0xD6C7B8));
    EXPECT_TRUE(shows(page->xCurBegin + 10, page->yCurBegin + 4 * MainTab::wItem - page->list.cmx, 0xD6C7B8));
}

TEST_F(MainTabShopTest, TheSelectedCellIsFramedOnlyWhileTheFocusIsInside) {
    auto page = open(tabtest::colourItems(7), 20, 1);
    tapCell(*page, 1);
    const int x = page->xCurBegin + MainTab::wItem + 1;
    const int y = page->yCurBegin + 10;
    paint();
    EXPECT_TRUE(shows(x, y, 0xFFFFFF));
    EXPECT_TRUE(shows(x + 1, y, 0xFFFFFF));
    key(kLeft);
    key(kLeft);
    ASSERT_EQ(tab->typeCurrent, TabScreen::TAB);
    paint();
    EXPECT_FALSE(shows(x, y, 0xFFFFFF));
}

TEST_F(MainTabShopTest, ADragHidesThePanelUntilTheGridHasStoodStillFifteenUpdates) {
    auto page = open(tabtest::colourItems(40), 40, 1);
    ASSERT_GT(page->list.cmxLim, 0);
    const int panel = AvMain::colorRect[6][0];

    tapCell(*page, 0);
    // The limit of 30 ends the loop if the panel fails to appear.
    int still = 1;  // the tap's own update
    while (!page->isShowInfo && still < 30) {
        tick();
        ++still;
    }
    EXPECT_EQ(still, 15);
    paint();
    EXPECT_TRUE(shows(page->xInfo + 20, page->yInfo + 20, panel));

    const int x = cellX(*page, 7);
    press(x, 180);
    EXPECT_FALSE(page->isShowInfo);
    for (int y = 175; y >= 120; y -= 5) {
        drag(x, y);
        EXPECT_FALSE(page->isShowInfo);
    }
    paint();
    EXPECT_FALSE(shows(page->xInfo + 20, page->yInfo + 20, panel));
    release(x, 120);
    int last = page->list.cmx;
    // After the release the list may keep moving. A change of offset restarts the count, so the
    // panel returns 15 updates after the last movement and not after the release. The 1 stands for
    // the release's own update.
    int sinceMove = 1;
    for (int i = 0; i < 200 && !page->isShowInfo; ++i) {
        tick();
        if (page->list.cmx != last) {
            last = page->list.cmx;
            sinceMove = 0;
            EXPECT_FALSE(page->isShowInfo);
        } else {
            ++sinceMove;
        }
    }
    EXPECT_TRUE(page->isShowInfo);
    EXPECT_EQ(sinceMove, 15);
    EXPECT_GT(page->list.cmx, 0);
}

TEST_F(MainTabShopTest, TheInformationPanelStandsBesideTheSelectedRow) {
    auto page = open(tabtest::colourItems(7), 20, 1);
    tapCell(*page, 1);
    // Fourteen updates plus the tap's own make the fifteen the panel waits for.
    tick(14);
    ASSERT_TRUE(page->isShowInfo);
    // Anchored at the grid's left + the page width, below row 0: pushed left to fit.
    EXPECT_EQ(page->xInfo, kW - 100 - 4);
    // Cell 1 is in row 0, so the panel starts one cell height plus 4 pixels below the grid's top.
    EXPECT_EQ(page->yInfo, page->yCurBegin + MainTab::wItem + 4);
    paint();
    // The panel's box, edged in its darker shade and haloed in white, reaches 2 pixels
    // past the place on the left.
    EXPECT_TRUE(shows(page->xInfo - 1, page->yInfo + 10, AvMain::colorRect[6][0]));
    EXPECT_TRUE(shows(page->xInfo - 2, page->yInfo + 10, AvMain::colorRect[6][1]));
    EXPECT_TRUE(shows(page->xInfo - 3, page->yInfo + 10, 0xFAF3D4));
    EXPECT_TRUE(shows(page->xInfo + 102, page->yInfo + 10, AvMain::colorRect[6][0]));
}

TEST_F(MainTabShopTest, AnItemThatLeftTheBagIsDroppedAndTheSelectionHeld) {
    auto items = tabtest::colourItems(7);
    auto page = open(items, 20, 1);
    tapCell(*page, 6);
    auto gone = items->elementAt(6);
    gone->isRemove = true;
    // The item is flagged and taken out of the list from outside the page, and the next update
    // notices. Index 6 is past the six items that remain, so the selection moves to 5.
    items->removeElementAt(6);
    tick();
    EXPECT_EQ(page->IdSelect, 5);
    EXPECT_EQ(page->itemCur, items->elementAt(5));
}

TEST_F(MainTabShopTest, ABoatPurchaseSelectsTheBoatThatWasBought) {
    auto items = std::make_shared<Items>();
    for (int i = 0; i < 5; ++i) {
        auto boat = std::make_shared<ColourItem>(0x405060, static_cast<int16_t>(70 + i));
        boat->typeObject = 4;
        items->addElement(boat);
    }
    auto page = open(items, 20, 1);
    page->typeNPCShop = MainTabShop::SHOP_BOAT;
    tapCell(*page, 0);
    // This is a separate object with ID 73, so the boat cannot be found by pointer; IDs start at
    // 70, which puts it at index 3.
    MainTabShop::itemShipCur = std::make_shared<MainItem>(4, 0, 73);
    MainTabShop::isUpdateItemShip = true;
    tick();
    EXPECT_FALSE(MainTabShop::isUpdateItemShip);
    EXPECT_EQ(page->IdSelect, 3);
    EXPECT_EQ(page->itemCur, items->elementAt(3));
}

TEST_F(MainTabShopTest, TheFocusSelectsByDeviceAndSortsWhenAsked) {
    struct Case {
        const char* name;
        bool pc;
        int8_t shop;
        int select;
        int buttons;
    };
    // Touch starts with nothing selected, except in the boat shop; with keys the first item is
    // selected. The buttons follow from that: without a selection there are no actions to show.
    const Case cases[] = {
        {"touch", false, 0, -1, 0},
        {"touch, boat shop", false, MainTabShop::SHOP_BOAT, 0, 1},
        {"keys", true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMidlet::isPC = c.pc;
        auto page = std::make_shared<GridPage>(log, tabtest::colourItems(3), 20, 1);
        page->typeNPCShop = c.shop;
        page->isShowInfo = true;
        page->beginFocus();
        EXPECT_FALSE(page->isShowInfo);
        EXPECT_EQ(page->IdSelect, c.select);
        EXPECT_EQ(page->vecCmd.size(), c.buttons);
        EXPECT_EQ(page->itemCur != nullptr, c.select >= 0);
    }
    GameMidlet::isPC = false;
    auto items = tabtest::colourItems(3);
    auto page = std::make_shared<GridPage>(log, items, 20, 1);
    // The sort request is a static flag that one focus uses up, so a later focus does not sort
    // again unless asked.
    MainTabShop::isSortInven = true;
    page->beginFocus();
    EXPECT_FALSE(MainTabShop::isSortInven);
    // Sorted in place: the page goes on showing the list its owner updates.
    EXPECT_EQ(page->vecShop, items);
    EXPECT_EQ(page->vecShop->size(), 3);
}

TEST_F(MainTabShopTest, ARefreshMakesTheSelectedItemCurrent) {
    auto items = tabtest::colourItems(4);
    auto page = open(items, 20, 1);
    tapCell(*page, 1);
    tick(14);
    ASSERT_TRUE(page->isShowInfo);
    // The bag changed under the selection.
    items->setElementAt(std::make_shared<ColourItem>(0x777777, 99), 1);
    TabScreen::isRefresh = true;
    tick();
    EXPECT_EQ(page->itemCur, items->elementAt(1));
    EXPECT_FALSE(page->isShowInfo);
}

}  // namespace
