/*
 * Exercises TabMenu, a tab page wrapping a scrolling Menu: when the character tabs include it,
 * which rows it draws, how keys and focus act on it, and what reaches the screen. The tests act on
 * the page directly or through a tab window with key presses and painting. Layout and input depend
 * on statics such as CanvasDisplay::isTouch and MainTab::hTab, so these are set before the page or
 * the tabs are built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "items/ItemsSubsystem.h"
#include "items/TabMenu.h"
#include "ui/Menu.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"

namespace {

constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kDown = -2;

TabMenu::CommandList entries(int n) {
    TabMenu::CommandList out;
    for (int i = 0; i < n; ++i) out.addElement(std::make_shared<iCommand>("Row " + std::to_string(i), 900 + i));
    return out;
}

class TabMenuTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
    }
};

TEST_F(TabMenuTest, OnlyKeypadDevicesGetTheMenuPage) {
    struct Case {
        bool touch;
        bool hasMenu;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.touch);
        CanvasDisplay::isTouch = c.touch;
        makeCharacterTabs();
        const auto& pages = CanvasScreens::tabAllScr->vecTabs;
        // The cast gives null when the last page is of another type, which is what a touch device
        // should show.
        const auto last = std::dynamic_pointer_cast<TabMenu>(pages.elementAt(pages.size() - 1));
        EXPECT_EQ(last != nullptr, c.hasMenu);
        if (last) {
            EXPECT_EQ(last->indexIconTab, 6);
            EXPECT_EQ(last->nameTab, T::setting);
        }
    }
}

TEST_F(TabMenuTest, ALongListDrawsTheVisibleRowsAndOneAboveAndBelow) {
    TabMenu page("Settings", entries(30));
    const Menu& m = *page.menu;
    ASSERT_GE(m.sizeMenu, 1);
    int first = 0;
    int end = 0;
    page.visibleRows(first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, m.sizeMenu + 2);
    // A row is menuW high, so this scrolls six rows down. With a sizeMenu of 5 the range would be
    // 5 to 12, end excluded: rows 6 to 10 in view, one above and one below.
    page.menu->cmx = m.menuW * 6;
    page.visibleRows(first, end);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(end, 5 + m.sizeMenu + 2);
    // Forty rows is past the end of a list of thirty, so the range is pushed back to finish at 30
    // and keeps its length.
    page.menu->cmx = m.menuW * 40;
    page.visibleRows(first, end);
    EXPECT_EQ(end, 30);
    EXPECT_EQ(first, 30 - m.sizeMenu - 2);
}

TEST_F(TabMenuTest, EvenATinyPageShowsOneRow) {
    const int saved = MainTab::hTab;
    MainTab::hTab = 20;
    TabMenu page("Settings", entries(3));
    // The height counts while the page is being built, so the shared value can be put back before
    // the check.
    MainTab::hTab = saved;
    EXPECT_EQ(page.menu->sizeMenu, 1);
}

TEST_F(TabMenuTest, LeftAndRightGoBackToTheTabStripWithoutMovingTheSelection) {
    CanvasDisplay::isTouch = false;
    auto page = std::make_shared<TabMenu>("Settings", entries(5));
    auto tab = windowOf(page);
    for (int k : {kLeft, kRight}) {
        // The key before moved the focus to the strip, so each round hands it back to the page.
        tab->typeCurrent = TabScreen::INFO;
        page->menu->menuSelectedItem = 2;
        key(k);
        EXPECT_EQ(tab->typeCurrent, TabScreen::TAB);
        EXPECT_EQ(page->menu->menuSelectedItem, 2);
    }
    tab->typeCurrent = TabScreen::INFO;
    key(kDown);
    EXPECT_EQ(page->menu->menuSelectedItem, 3) << "up and down move inside the list";
}

TEST_F(TabMenuTest, GainingTheFocusTakesTheMainMenuAfresh) {
    TabMenu page("Settings", entries(40));
    // The forty rows and the scroll offset differ from a fresh menu, so the checks below can only
    // pass if beginFocus replaces both.
    page.menu->cmx = 200;
    page.beginFocus();
    EXPECT_EQ(page.menu->cmx, 0);
    EXPECT_EQ(page.menu->menuItems->size(), GameScreen::getMenu().size());
    EXPECT_EQ(page.menu->menuSelectedItem, 0);
}

TEST_F(TabMenuTest, PaintsSeparatorsAndTheSelectionAtASmallAndALargeScreen) {
    struct Size {
        int w, h;
    };
    CanvasDisplay::isTouch = false;
    for (const Size s : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(s.w);
        canvasfake::setScreen(s.w, s.h);
        frame = std::make_unique<testsupport::HeadlessFrame>(s.w, s.h);
        measure();
        auto page = std::make_shared<TabMenu>("Settings", entries(4));
        auto tab = windowOf(page);
        tab->typeCurrent = TabScreen::INFO;
        paint();
        const Menu& m = *page->menu;
        const int r = m.menuW;
        // The separator under the first row, and the highlight of the first row.
        EXPECT_TRUE(shows(m.menuX + m.wUni / 2, m.menuY + r + 2, 0xD8BA89));
        EXPECT_TRUE(shows(m.menuX + 12, m.menuY + 8, 0xFFF666));
        // The same spot one row lower.
        EXPECT_FALSE(shows(m.menuX + 12, m.menuY + r + 8, 0xFFF666)) << "one row selected";
    }
}

}  // namespace
