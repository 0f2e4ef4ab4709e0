/*
 * Checks how screens replace each other, how the back key closes what lies on top of them, and
 * where a sub-window puts its command buttons. The current screen, the dialogs and the menu are
 * static members of CanvasScreens, so the fixture resets the canvas around every test, and the
 * loops over Show and keyBack do so for every case too. Screens refer back to one another through
 * lastScreen with shared pointers, which the teardown has to cut. The button tests lay commands
 * out in a sub-window of known size and compare the resulting positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/GameCanvas.h"
#include "support/CanvasFakes.h"
#include "ui/MainScreen.h"
#include "ui/SubScreen.h"
#include "ui/iCommand.h"

namespace {

using canvasfake::CallLog;

class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override { canvasfake::resetCanvas(); }
    void TearDown() override {
        // Screens that point at each other would keep each other alive.
        for (auto* s : {&game, &tab, &other}) (*s)->lastScreen.reset();
        canvasfake::resetCanvas();
    }

    std::shared_ptr<canvasfake::Dialog> dialog(const std::string& name) {
        return std::make_shared<canvasfake::Dialog>(log, name);
    }
    // Puts something into each place that showing a screen should clear: both dialogs, the menu,
    // and keys held as well as pressed.
    void openEverything() {
        CanvasScreens::currentDialog = dialog("dialog");
        CanvasScreens::subDialog = dialog("sub");
        CanvasScreens::menuCur->isShowMenu = true;
        MotherCanvas::keyMyHold[5] = MotherCanvas::keyMyPressed[5] = true;
        MotherCanvas::keyMyPressed[22] = true;
    }

    // Must stay declared above the screens: members are initialised in declaration order and each
    // screen is built with this log.
    CallLog log;
    std::shared_ptr<canvasfake::Screen> game = std::make_shared<canvasfake::Screen>(log, "game");
    std::shared_ptr<canvasfake::Screen> tab = std::make_shared<canvasfake::Screen>(log, "tab");
    std::shared_ptr<canvasfake::Screen> other = std::make_shared<canvasfake::Screen>(log, "other");
};

TEST_F(MainScreenTest, ShowingClosesTheDialogsAndClearsTheKeys) {
    struct Case {
        const char* name;
        bool withLast;
        bool menuStaysOpen;
    };
    // The two forms differ in what they leave alone. Show () also closes the menu and resets the
    // old screen's command, while Show (last) keeps the menu open and leaves that command's
    // timeSelect at 5.
    const Case cases[] = {{"Show ()", false, false}, {"Show (last)", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        // Makes game the current screen, so that the change to tab has an old screen whose command
        // can be watched.
        game->Show();
        game->left = std::make_shared<iCommand>("L", 1);
        game->left->timeSelect = 5;
        tab->center = std::make_shared<iCommand>("C", 2);
        tab->center->timeSelect = 3;
        // 9 is an arbitrary start that differs from the 2 expected after showing, so the check
        // fails if the offsets are not set.
        CanvasDisplay::xPlus12 = CanvasDisplay::yPlus12 = 9;
        openEverything();
        if (c.withLast) {
            tab->Show(game);
        } else {
            tab->Show();
        }
        EXPECT_EQ(CanvasScreens::currentScreen, tab);
        EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
        EXPECT_EQ(CanvasScreens::subDialog, nullptr);
        EXPECT_FALSE(GameCanvas::AnyKey());
        EXPECT_EQ(CanvasScreens::menuCur->isShowMenu, c.menuStaysOpen);
        EXPECT_EQ(tab->center->timeSelect, 0);
        EXPECT_EQ(CanvasDisplay::xPlus12, 2);
        EXPECT_EQ(CanvasDisplay::yPlus12, 2);
        // Show () ends the dialogs while the old screen is still current.
        EXPECT_EQ(game->left->timeSelect, c.withLast ? 5 : 0);
        game->left.reset();
        tab->center.reset();
    }
}

TEST_F(MainScreenTest, ReturnTargets) {
    game->Show(other);
    EXPECT_EQ(game->lastScreen, other);
    tab->Show(game);
    EXPECT_EQ(tab->lastScreen, game);
    // A null target does not erase the one already stored, and neither does Show () without an
    // argument.
    tab->Show(nullptr);
    EXPECT_EQ(tab->lastScreen, game);
    tab->Show();
    EXPECT_EQ(tab->lastScreen, game);

    // Closing the tab screen returns to the game screen, which keeps its own return target.
    tab->lastScreen->Show(tab->lastScreen->lastScreen);
    // Game was shown with its own lastScreen as the argument, so its target is written again with
    // the same value. Passing tab instead would make the two screens return to each other for
    // ever.
    EXPECT_EQ(CanvasScreens::currentScreen, game);
    EXPECT_EQ(game->lastScreen, other);
}

TEST_F(MainScreenTest, ScreenMustBeOwnedToBeShown) {
    canvasfake::Screen onStack(log, "stack");
    // Show needs a shared pointer to the screen itself, which an object on the stack cannot give,
    // so the standard library throws.
    EXPECT_THROW(onStack.Show(), std::bad_weak_ptr);
}

TEST_F(MainScreenTest, BackKeyClosesDialogsThenTheMenu) {
    struct Case {
        const char* name;
        bool dialog, dialogIsBack, sub, subIsBack, menu;
        bool taken, dialogsClosed, menuOpen;
    };
    // One press deals with one layer. A main dialog decides alone: with isBack it closes together
    // with the sub-dialog, whatever that one says, and without isBack both stay. The sub-dialog is
    // asked only when there is no main dialog, and the menu only when there is neither. The key
    // counts as taken even when a dialog refuses to close; only the last case, with nothing open,
    // leaves it untaken.
    const Case cases[] = {
        {"dialog with back", true, true, true, false, true, true, true, true},
        {"dialog without back", true, false, true, true, true, true, false, true},
        {"sub-dialog with back", false, false, true, true, true, true, true, true},
        {"sub-dialog without back", false, false, true, false, false, true, false, false},
        {"menu", false, false, false, false, true, true, true, false},
        {"nothing", false, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        game->Show();
        if (c.dialog) {
            CanvasScreens::currentDialog = dialog("dialog");
            CanvasScreens::currentDialog->isBack = c.dialogIsBack;
        }
        if (c.sub) {
            CanvasScreens::subDialog = dialog("sub");
            CanvasScreens::subDialog->isBack = c.subIsBack;
        }
        CanvasScreens::menuCur->isShowMenu = c.menu;
        EXPECT_EQ(game->keyBack(), c.taken);
        // Also true when no dialog was open to begin with, as in the last two cases.
        EXPECT_EQ(!CanvasScreens::currentDialog && !CanvasScreens::subDialog, c.dialogsClosed);
        EXPECT_EQ(CanvasScreens::menuCur->isShowMenu, c.menuOpen);
    }
}

class ButtonRowsTest : public MainScreenTest {
protected:
    struct Place {
        int x, y;
        // Lets gtest compare whole vectors of places with one EXPECT_EQ.
        bool operator==(const Place& o) const { return x == o.x && y == o.y; }
    };
    // A sub-window of 200 × 120 at (20, 10).
    std::vector<Place> layout(int n, int yplus, bool dockLine) {
        // A local object is enough here, because the sub-window is only measured and never shown.
        SubScreen screen(0);
        screen.xSub = 20;
        screen.ySub = 10;
        screen.wSub = 200;
        screen.hSub = 120;
        mVector<std::shared_ptr<iCommand>> cmds;
        for (int i = 0; i < n; ++i) {
            auto c = std::make_shared<iCommand>("B" + std::to_string(i), i);
            // Set beforehand so that the check below proves the layout clears the selection.
            c->isSelect = true;
            cmds.addElement(c);
        }
        // yplus reaches setPosCmdNew only; the dock line has a fixed height, and its callers pass
        // 0.
        if (dockLine) {
            screen.setPosVecMenu(cmds);
        } else {
            screen.setPosCmdNew(yplus, cmds);
        }
        std::vector<Place> out;
        for (const auto& c : cmds) {
            EXPECT_FALSE(c->isSelect);
            EXPECT_EQ(c->wimgCmd, 70);
            EXPECT_EQ(c->himgCmd, 30);
            out.push_back({c->xCmd, c->yCmd});
        }
        return out;
    }
};

TEST_F(ButtonRowsTest, CommandsStandInRowsOfTwoAtTheBottomOfTheSubWindow) {
    struct Case {
        int n, yplus;
        std::vector<Place> places;
    };
    // Columns at 80 and 160 (centred with a 10-pixel gap), a single button at the centre 120;
    // the last row stands on y 107, rows 35 apart.
    const std::vector<Case> cases = {
        {1, 0, {{120, 107}}},
        {2, 0, {{80, 107}, {160, 107}}},
        {3, 0, {{80, 77}, {160, 77}, {120, 112}}},
        {4, 0, {{80, 77}, {160, 77}, {80, 112}, {160, 112}}},
        {5, 0, {{80, 47}, {160, 47}, {80, 82}, {160, 82}, {80, 117}}},
        {2, 6, {{80, 113}, {160, 113}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " commands, yplus " + std::to_string(c.yplus));
        EXPECT_EQ(layout(c.n, c.yplus, false), c.places);
    }
    EXPECT_TRUE(layout(0, 0, false).empty());
}

TEST_F(ButtonRowsTest, CommandsOnTheScreensDockLine) {
    // 240 × 160 screen: the dock line is y 147.
    EXPECT_EQ(layout(1, 0, true), (std::vector<Place>{{120, 147}}));
    // There is one row only, so the third command goes to the middle between the two columns.
    EXPECT_EQ(layout(3, 0, true), (std::vector<Place>{{80, 147}, {160, 147}, {120, 147}}));
    // With four the columns repeat on the same line, and the third and fourth get the places of
    // the first and second.
    EXPECT_EQ(layout(4, 0, true), (std::vector<Place>{{80, 147}, {160, 147}, {80, 147}, {160, 147}}));
}

}  // namespace
