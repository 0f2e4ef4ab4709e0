/*
 * Tests how AvMain turns held keys and taps into soft-key commands, where it paints those keys,
 * and its helpers for placing commands, limiting a selection and drawing buttons. A command
 * without a listener ends in the commandTab of the shown recording screen, so a case holds a slot
 * or taps, runs an update and compares the call log. The paint tests draw into a HeadlessFrame and
 * compare the box of lit pixels. Key, pointer and dialog state is static, so the fixture resets
 * the canvas before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mGraphics.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "ui/AvMain.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"

namespace {

using canvasfake::CallLog;
using Lines = std::vector<std::string>;
using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;

// The half sizes are stored apart from the full ones, so all four change together: 160 x 120 gives
// 80 and 60.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

class AvMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasfake::resetCanvas();
        screen = std::make_shared<canvasfake::Screen>(log, "screen");
        screen->Show();
    }
    void TearDown() override { canvasfake::resetCanvas(); }

    // A command without listener: performing it reaches the current screen's commandTab.
    static std::shared_ptr<iCommand> cmd(int index) { return std::make_shared<iCommand>("", index); }
    // Sets both flags of the slot; the soft key test reads keyMyHold back to see which slot the
    // update used up.
    static void hold(int slot) { MotherCanvas::keyMyHold[slot] = MotherCanvas::keyMyPressed[slot] = true; }
    // Press and release at one point make the tap; the command comes from the updatePointer call a
    // test makes afterwards.
    void tap(int x, int y) {
        canvas.onPointerPressed(x, y);
        canvas.onPointerReleased(x, y);
    }

    // Declared before the screen that writes into it, so the fixture lets go of the screen first.
    CallLog log;
    std::shared_ptr<canvasfake::Screen> screen;
    GameCanvas canvas;
};

// The first held slot in the order 5, 12, 13 decides alone. If its command exists, it runs and
// that slot's hold is cleared; if not, nothing runs and the hold stays. With 5 and 12 held and no
// center command, the left command is therefore not performed.
TEST_F(AvMainTest, HeldSoftKeysPerformTheFirstHeldKeysCommand) {
    struct Case {
        const char* name;
        std::vector<int> held;
        bool center, left, right;
        Lines performed;
        std::vector<int> stillHeld;
    };
    const std::vector<Case> cases = {
        {"fire takes center", {5, 12, 13}, true, true, true, {"screen.commandTab 3 -1"}, {12, 13}},
        {"fire without center blocks the rest", {5, 12}, false, true, true, {}, {5, 12}},
        {"left soft key", {12, 13}, true, true, true, {"screen.commandTab 1 -1"}, {13}},
        {"right soft key", {13}, true, true, true, {"screen.commandTab 2 -1"}, {}},
        {"right without command", {13}, true, true, false, {}, {13}},
        {"no soft key held", {41, 40}, true, true, true, {}, {40, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases leave slots held on purpose, as the first does with 12 and 13; those must not
        // decide the next case.
        GameCanvas::clearAll();
        // The indexes 3, 1 and 2 tell center, left and right apart in the log.
        screen->center = c.center ? cmd(3) : nullptr;
        screen->left = c.left ? cmd(1) : nullptr;
        screen->right = c.right ? cmd(2) : nullptr;
        for (int slot : c.held) hold(slot);
        log.clear();
        // The qualified call runs AvMain's own version, past any override in the recording screen.
        screen->AvMain::updatekey();
        EXPECT_EQ(log.lines, c.performed);
        std::vector<int> still;
        // Asked in ascending order, so the case that holds 41 and then 40 expects {40, 41}.
        for (int slot : {5, 12, 13, 40, 41}) {
            if (MotherCanvas::keyMyHold[slot]) still.push_back(slot);
        }
        EXPECT_EQ(still, c.stillHeld);
    }
}

// Slots 5, 40 and 41 perform ok, menu and back; 12 and 13 also give menu and back, but only with
// isTouch on. The text field variant leaves 40 and 41 alone and still takes the other three.
TEST_F(AvMainTest, ShortcutKeysPerformOkMenuAndBack) {
    struct Case {
        const char* name;
        int slot;
        bool touch;
        bool forTextField;
        std::string performed;  // "" for none
    };
    const std::vector<Case> cases = {
        {"fire", 5, true, false, "ok"},
        {"desktop left", 40, true, false, "menu"},
        {"left soft key on touch", 12, true, false, "menu"},
        {"left soft key without touch", 12, false, false, ""},
        {"desktop right", 41, true, false, "back"},
        {"right soft key on touch", 13, true, false, "back"},
        {"right soft key without touch", 13, false, false, ""},
        {"fire beside a text field", 5, true, true, "ok"},
        {"desktop left is the text field's", 40, true, true, ""},
        {"desktop right is the text field's", 41, true, true, ""},
        {"left soft key beside a text field", 12, true, true, "menu"},
        {"right soft key beside a text field", 13, true, true, "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCanvas::clearAll();
        CanvasDisplay::isTouch = c.touch;
        screen->okCMD = cmd(7);
        screen->menuCMD = cmd(8);
        screen->backCMD = cmd(9);
        hold(c.slot);
        log.clear();
        // The key stays down over two updates, so a hold that was not cleared would log a second
        // line.
        for (int i = 0; i < 2; ++i) {
            if (c.forTextField) {
                screen->updatekeyPCForTField();
            } else {
                screen->updatekeyPC();
            }
        }
        // When nothing is expected this falls through to "9", which goes unused because the check
        // below then picks the empty list.
        const std::string index = c.performed == "ok" ? "7" : c.performed == "menu" ? "8" : "9";
        // Performed once however long the key is held: the key that fired is cleared.
        EXPECT_EQ(log.lines, c.performed.empty() ? Lines{} : Lines{"screen.commandTab " + index + " -1"});
        // A key that performed nothing keeps its hold, so UseKey still finds it.
        EXPECT_EQ(GameCanvas::UseKey(c.slot), c.performed.empty());
    }
}

// Both slots lead to the menu command, yet one update performs it once and leaves 12 held.
TEST_F(AvMainTest, DesktopKeyWinsOverTheSoftKeyAndOnlyItIsCleared) {
    screen->menuCMD = cmd(8);
    hold(40);
    hold(12);
    screen->updatekeyPC();
    EXPECT_EQ(log.count("screen.commandTab 8 -1"), 1);
    EXPECT_FALSE(GameCanvas::UseKey(40));
    EXPECT_TRUE(GameCanvas::UseKey(12));
}

// Dock edges count as inside, even x 240 and y 165, which lie past the screen's last pixel. The
// left and centre docks meet at x 80, where only the left command runs.
TEST_F(AvMainTest, TapsOnTheSoftKeyDocks) {
    // 240 × 160 screen, soft keys 40 wide, bar 25 high: docks span y 130..165.
    struct Case {
        const char* name;
        int x, y;
        Lines performed;
    };
    const std::vector<Case> cases = {
        {"left dock corner", 0, 130, {"screen.commandTab 1 -1"}},
        {"right dock far corner", 240, 165, {"screen.commandTab 2 -1"}},
        {"centre dock", 120, 150, {"screen.commandTab 3 -1"}},
        {"shared edge fires the first dock only", 80, 140, {"screen.commandTab 1 -1"}},
        {"above the docks", 120, 129, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->left = cmd(1);
        screen->right = cmd(2);
        screen->center = cmd(3);
        tap(c.x, c.y);
        log.clear();
        screen->AvMain::updatePointer();
        EXPECT_EQ(log.lines, c.performed);
        // A performed command uses up the tap by clearing isPointerSelect; a tap above the docks
        // leaves it set.
        EXPECT_EQ(GameCanvas::isPointerSelect, c.performed.empty());
    }
}

// A place of its own takes the key out of its dock: the tap at (5, 140), inside the left dock,
// performs nothing, while the one at (0, 50) does.
TEST_F(AvMainTest, PositionedSoftKeyTakesItsOwnTapsNotTheDocks) {
    screen->left = cmd(1);
    // At x 0 it still counts as positioned.
    screen->left->setPosXY(0, 50);
    screen->left->wimgCmd = 20;
    screen->left->himgCmd = 20;
    tap(5, 140);
    screen->AvMain::updatePointer();
    EXPECT_TRUE(log.lines.empty());
    tap(0, 50);
    screen->AvMain::updatePointer();
    EXPECT_EQ(log.lines, Lines{"screen.commandTab 1 -1"});

    // With isTouch off, the same tap on the same key performs nothing.
    CanvasDisplay::isTouch = false;
    log.clear();
    tap(0, 50);
    screen->AvMain::updatePointer();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AvMainTest, SoftKeysArePaintedAtTheirDocksOrWhereTheirOwnPlaceTakesTheirTaps) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{160, 120}, Size{600, 300}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        canvasfake::resetCanvas();
        useScreen(size.w, size.h);
        HeadlessFrame frame(size.w, size.h);
        // A screen of its own, painted over the recording one, which its commands reach.
        auto plain = std::make_shared<MainScreen>();
        // Only this screen is shown, so the commands held by plain end in its log.
        screen->Show();
        // Drawn buttons are 68 × 24 around their centre; the docks stand on y = h - 13.
        const int y = size.h - 13;
        // Each entry refers to plain's own pointer, so assigning k.field puts the command into
        // plain.
        struct Key {
            std::shared_ptr<iCommand>& field;
            int x;
        };
        const Key keys[] = {{plain->left, 37}, {plain->right, size.w - 37}, {plain->center, size.w / 2}};
        for (const Key& k : keys) {
            // One key at a time: at width 160 the left button covers x 3 to 70 and the center one
            // 46 to 113, so their lit boxes would merge.
            plain->left = plain->right = plain->center = nullptr;
            k.field = cmd(1);
            frame.clear();
            plain->paint(*canvas.g);
            frame.grab();
            EXPECT_EQ(frame.litBox(), (Box{k.x - 34, y - 12, k.x + 33, y + 11}));
            // With a place of its own a key is drawn there, where its taps are taken (left
            // only when both coordinates are at least 1).
            k.field->setPosXY(60, 40);
            frame.clear();
            plain->paint(*canvas.g);
            frame.grab();
            EXPECT_EQ(frame.litBox(), (Box{60 - 34, 40 - 12, 60 + 33, 40 + 11}));
            log.clear();
            tap(60, 40);
            plain->AvMain::updatePointer();
            EXPECT_EQ(log.lines.size(), 1u);
        }
    }
}

// The place is the button's centre: 68 x 24 around (100, 60) covers x 66 to 133 and y 48 to 71,
// both ends included.
TEST_F(AvMainTest, LeftSoftKeyWithItsOwnPlaceIsPaintedThere) {
    HeadlessFrame frame(240, 160);
    screen->left = cmd(1);
    screen->left->setPosXY(100, 60);
    screen->AvMain::paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{66, 48, 133, 71}));
}

// Each pass opens one thing and closes the other two: the current dialog, the sub dialog, then the
// menu. The center command is set every time, so a dark frame means it was held back, not that
// there was nothing to paint.
TEST_F(AvMainTest, NoSoftKeysWhileADialogOrTheMenuShows) {
    HeadlessFrame frame(240, 160);
    for (int open = 0; open < 3; ++open) {
        SCOPED_TRACE(open);
        CanvasScreens::currentDialog = open == 0 ? std::make_shared<canvasfake::Dialog>(log, "d") : nullptr;
        CanvasScreens::subDialog = open == 1 ? std::make_shared<canvasfake::Dialog>(log, "s") : nullptr;
        CanvasScreens::menuCur->isShowMenu = open == 2;
        screen->center = cmd(1);
        frame.clear();
        screen->AvMain::paint(*canvas.g);
        frame.grab();
        EXPECT_EQ(frame.litCount(), 0);
    }
}

// The side docks are centred 37 pixels from their edge, or 42 with isTaiTho set: 240 - 37 = 203
// and 240 - 42 = 198. The centre dock ignores the flag, and y is 160 - 13 = 147 throughout.
TEST_F(AvMainTest, DockPlacementOfCommands) {
    struct Case {
        int pos;
        bool notched;
        int x;
    };
    const Case cases[] = {
        {AvMain::POS_LEFT, false, 37},  {AvMain::POS_LEFT, true, 42},     {AvMain::POS_RIGHT, false, 203},
        {AvMain::POS_RIGHT, true, 198}, {AvMain::POS_CENTER, false, 120}, {AvMain::POS_CENTER, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + (c.notched ? " notched" : ""));
        CanvasDisplay::isTaiTho = c.notched;
        auto placed = std::make_shared<iCommand>("OK", 1);
        EXPECT_EQ(AvMain::setPosCMD(placed, c.pos), placed);
        EXPECT_EQ(placed->xCmd, c.x);
        EXPECT_EQ(placed->yCmd, 147);
        EXPECT_TRUE(placed->isPosCmd());
        EXPECT_EQ(placed->wimgCmd, 70);
        EXPECT_EQ(placed->himgCmd, 30);
        EXPECT_EQ(placed->caption, "OK");
    }
    // Position 3 is no dock, so the command comes back without a place; a null command comes back
    // as null.
    auto untouched = std::make_shared<iCommand>("OK", 1);
    EXPECT_EQ(AvMain::setPosCMD(untouched, 3), untouched);
    EXPECT_FALSE(untouched->isPosCmd());
    EXPECT_EQ(AvMain::setPosCMD(nullptr, AvMain::POS_LEFT), nullptr);
}

// The second argument is the last valid index, not a count. With 4, wrapping takes -1 to 4 and 5
// to 0; without it, -1 and -7 stop at 0 and 5 stops at 4.
TEST_F(AvMainTest, SelectionStaysInRange) {
    struct Case {
        int select;
        bool wrap;
        int result;
    };
    const Case cases[] = {{-1, true, 4}, {5, true, 0},  {-1, false, 0}, {5, false, 4},
                          {0, true, 0},  {4, false, 4}, {2, true, 2},   {-7, false, 0}};
    for (const Case& c : cases) EXPECT_EQ(AvMain::resetSelect(c.select, 4, c.wrap), c.result) << c.select << c.wrap;
}

TEST_F(AvMainTest, ButtonOfOddWidthIsDrawnAsTheNextEvenWidth) {
    HeadlessFrame frame(240, 160);
    for (int w : {41, 42}) {
        frame.clear();
        AvMain::paintImgButton(*canvas.g, 10, 20, w, 20, 0);
        frame.grab();
        // Box ends are inclusive, so x 10 to 51 is 42 pixels for both widths.
        EXPECT_EQ(frame.litBox(), (Box{10, 20, 51, 39})) << w;
    }
    // A shade row beyond the table uses the last row.
    frame.clear();
    AvMain::paintImgButton(*canvas.g, 10, 20, 42, 20, 2);
    frame.grab();
    const uint32_t lastRow = frame.at(30, 24);
    // Without this clear, a call that drew nothing would leave the earlier pixel and still match.
    frame.clear();
    AvMain::paintImgButton(*canvas.g, 10, 20, 42, 20, 9);
    frame.grab();
    EXPECT_EQ(frame.at(30, 24), lastRow);
}

}  // namespace
