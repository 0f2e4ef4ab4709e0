/*
 * Drives a scrolling list with simulated presses, drags and releases and checks where its camera
 * ends up. The canvas turns each pointer call into shared static state, and step lets the list
 * read that state once per tick. In the list, cmx is the position shown, cmtoX the target it eases
 * towards and cmRun the speed of a fling. A drag moves the content with the finger; its release
 * may start a fling, pin the list where it is, or let an ease go on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/GameCanvas.h"
#include "support/CanvasFakes.h"
#include "ui/ListNew.h"

namespace {

// The list is driven as an owner drives it: once per tick the camera moves, then the pointer
// is handled; the canvas ends the tick's tap and release.
class ListNewTest : public ::testing::Test {
protected:
    void SetUp() override { canvasfake::resetCanvas(); }
    void TearDown() override { canvasfake::resetCanvas(); }

    // Runs n whole ticks. The click and select flags are cleared after each one, or a single tap
    // would be handled again in every following tick. As moveCamera comes first, a fling started
    // by a release moves the list only from the next tick on.
    void step(ListNew& list, int n = 1, bool horizontal = false) {
        for (int i = 0; i < n; ++i) {
            list.moveCamera();
            if (horizontal) {
                list.updatePos_LEFT_RIGHT();
            } else {
                list.update_Pos_UP_DOWN();
            }
            GameCanvas::isPointerClick = false;
            GameCanvas::isPointerSelect = false;
        }
    }
    // A quick upward flick from y 150 over two updates, released while still moving.
    void flick(ListNew& list) {
        // The finger travels 40 pixels at 20 per update. An update between the pointer calls lets
        // the list see each position separately, which its speed is taken from.
        canvas.onPointerPressed(50, 150);
        step(list);
        canvas.onPointerDragged(50, 130);
        step(list);
        canvas.onPointerDragged(50, 110);
        step(list);
        canvas.onPointerReleased(50, 110);
        step(list);
    }
    // Both values are set together so that no ease is pending when the test begins.
    static void scrollTo(ListNew& list, int v) { list.cmx = list.cmtoX = v; }

    GameCanvas canvas;
};

TEST_F(ListNewTest, NegativeLimitIsZeroOnlyWhenAsked) {
    ListNew lim0(0, 0, 100, 200, 20, 3, -40, true);
    EXPECT_EQ(lim0.cmxLim, 0);
    lim0.setToX(30);
    EXPECT_EQ(lim0.cmtoX, 0);

    ListNew pinned(0, 0, 100, 200, 20, 3, -40, false);
    EXPECT_EQ(pinned.cmxLim, -40);
    EXPECT_EQ(pinned.itemH, 20);
    EXPECT_EQ(pinned.maxSize, 3);
    // With the limit below the start, the limit has the last word: even -100, which lies under it,
    // comes out as -40.
    for (int v : {-100, 0, 30}) {
        pinned.setToX(v);
        EXPECT_EQ(pinned.cmtoX, -40) << v;
    }
    // A drag pins the target there too.
    pinned.cmtoX = 0;
    canvas.onPointerPressed(50, 100);
    step(pinned);
    canvas.onPointerDragged(50, 120);
    step(pinned);
    EXPECT_EQ(pinned.cmtoX, -40);

    ListNew empty;
    EXPECT_EQ(empty.cmxLim, 0);
    EXPECT_EQ(empty.cmx, 0);
}

TEST_F(ListNewTest, QuickFlickFlingsEightyOnePixelsOverTwentyTwoUpdates) {
    ListNew list(0, 0, 100, 200, 20, 30, 500, true);
    scrollTo(list, 100);
    flick(list);
    // Only the drag has moved the list so far, 100 + 40; the fling is set but has not run yet.
    EXPECT_EQ(list.cmx, 140);
    EXPECT_EQ(list.cmRun, 1000);
    std::vector<int> steps;
    for (int i = 0; i < 30; ++i) {
        const int before = list.cmtoX;
        step(list);
        EXPECT_EQ(list.cmx, list.cmtoX) << "the camera follows a fling exactly";
        if (list.cmtoX != before) steps.push_back(list.cmtoX - before);
    }
    // The steps fit a speed that moves the list by a hundredth of itself and then loses a tenth:
    // 1000, 900, 810 give 10, 9, 8. They add up to 81, and the remaining 8 of the 30 updates must
    // not move it at all.
    EXPECT_EQ(steps, (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(list.cmx, 140 + 81);
    EXPECT_EQ(list.cmRun, 0);
}

TEST_F(ListNewTest, FlingStopsAtTheEndAndDownwardFlickScrollsBack) {
    // The fling would carry the list to 221, so the limit of 150 has to cut it short.
    ListNew list(0, 0, 100, 200, 20, 30, 150, true);
    scrollTo(list, 100);
    flick(list);
    step(list, 40);
    EXPECT_EQ(list.cmtoX, 150);
    EXPECT_EQ(list.cmx, 150);

    // Downward: the content follows the finger towards the start.
    canvas.onPointerPressed(50, 50);
    step(list);
    canvas.onPointerDragged(50, 70);
    step(list);
    canvas.onPointerDragged(50, 90);
    step(list);
    canvas.onPointerReleased(50, 90);
    step(list);
    EXPECT_EQ(list.cmRun, -1000);
    step(list, 40);
    // 150 less the 40 of the drag and the 81 of the fling leaves 29, still inside the range, so
    // the start does not cut the fling.
    EXPECT_EQ(list.cmx, 150 - 40 - 81);
}

TEST_F(ListNewTest, SlowDragStopsWhereReleased) {
    ListNew list(0, 0, 100, 200, 20, 30, 500, true);
    scrollTo(list, 100);
    canvas.onPointerPressed(50, 150);
    step(list);
    // Four drags of 5 pixels each move the list from 100 to 120, too slowly for the release to
    // start a fling.
    for (int y = 145; y >= 130; y -= 5) {
        canvas.onPointerDragged(50, y);
        step(list);
    }
    canvas.onPointerReleased(50, 130);
    step(list);
    EXPECT_EQ(list.cmRun, 0);
    step(list, 30);
    EXPECT_EQ(list.cmx, 120);
    EXPECT_EQ(list.cmtoX, 120);
    EXPECT_FALSE(list.pointerIsDowning);
}

TEST_F(ListNewTest, BeyondEitherEndTheContentMovesAtHalfSpeedAndEasesBack) {
    struct Case {
        const char* name;
        int start;
        int dy;
        std::vector<int> cmx;
        int end;
    };
    // The first 10 pixels count in full because the list is still at its end when they arrive;
    // after that, each 10 pixels of the finger move it by 5. The target stays on the end
    // throughout, which is what brings the list back.
    const std::vector<Case> cases = {
        {"above the start", 0, 10, {-10, -15, -20}, 0},
        {"past the end", 100, -10, {110, 115, 120}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListNew list(0, 0, 100, 200, 20, 30, 100, true);
        scrollTo(list, c.start);
        int y = 100;
        canvas.onPointerPressed(50, y);
        step(list);
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            y += c.dy;
            canvas.onPointerDragged(50, y);
            step(list);
            seen.push_back(list.cmx);
            EXPECT_EQ(list.cmtoX, c.end);
        }
        EXPECT_EQ(seen, c.cmx);
        canvas.onPointerReleased(50, y);
        step(list);
        EXPECT_EQ(list.cmRun, 0) << "no fling beyond the ends";
        int last = list.cmx;
        for (int i = 0; i < 20; ++i) {
            step(list);
            // Eases back without overshooting.
            EXPECT_LE(std::abs(list.cmx - c.end), std::abs(last - c.end));
            last = list.cmx;
        }
        EXPECT_EQ(list.cmx, c.end);
    }
}

TEST_F(ListNewTest, PressDuringAFlingStopsItAndItsReleaseIsNeitherFlingNorTap) {
    ListNew list(0, 0, 100, 200, 20, 30, 500, true);
    scrollTo(list, 100);
    flick(list);
    step(list, 2);
    ASSERT_NE(list.cmRun, 0);
    canvas.onPointerPressed(50, 100);
    step(list);
    EXPECT_EQ(list.cmRun, 0);
    EXPECT_TRUE(list.isDownWhenRunning);
    // Read only after the press has been handled, since moveCamera still runs the fling once at
    // the start of that tick.
    const int stopped = list.cmx;
    canvas.onPointerReleased(50, 100);
    ASSERT_TRUE(GameCanvas::isPointerSelect) << "the canvas saw a tap";
    step(list);
    EXPECT_EQ(list.cmRun, 0);
    // The field keeps the press position along the scroll axis, here y 100. An ordinary release
    // sets it to -1000, as the next test shows.
    EXPECT_EQ(list.pointerDownFirstX, 100) << "not taken as a tap";
    EXPECT_FALSE(list.pointerIsDowning);
    step(list, 30);
    EXPECT_EQ(list.cmx, stopped);
}

TEST_F(ListNewTest, ATapPinsAnEaseButALongStillPressIsNoTap) {
    struct Case {
        int holdUpdates;
        bool tap;
    };
    for (const Case c : {Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.holdUpdates);
        canvasfake::resetCanvas();
        ListNew list(0, 0, 100, 200, 20, 30, 500, true);
        list.setToX(200);
        step(list);
        // One update covers a quarter of the way to 200, so the press arrives in the middle of an
        // ease.
        ASSERT_EQ(list.cmx, 50);
        canvas.onPointerPressed(50, 100);
        step(list);
        const int pressedAt = list.cmx;
        step(list, c.holdUpdates);
        EXPECT_EQ(list.cmx, pressedAt) << "no easing while held";
        canvas.onPointerReleased(50, 100);
        step(list);
        EXPECT_EQ(list.pointerDownFirstX, -1000);
        step(list, 40);
        // A tap makes the current position the new target, while after a longer hold the old
        // target is kept and the ease runs on to 200. Five held updates after the press still make
        // a tap, six do not.
        if (c.tap) {
            EXPECT_EQ(list.cmtoX, pressedAt);
            EXPECT_EQ(list.cmx, pressedAt);
        } else {
            EXPECT_EQ(list.cmx, 200);
        }
    }
}

TEST_F(ListNewTest, ReleaseOutsideTheBoxEndsTheDragNormally) {
    ListNew list(0, 0, 100, 200, 20, 30, 500, true);
    scrollTo(list, 100);
    canvas.onPointerPressed(50, 150);
    step(list);
    // x 150 is outside the 100-pixel box, but a drag that began inside keeps following y.
    canvas.onPointerDragged(150, 120);
    step(list);
    canvas.onPointerDragged(150, 90);
    step(list);
    canvas.onPointerReleased(150, 90);
    step(list);
    EXPECT_FALSE(list.pointerIsDowning);
    EXPECT_EQ(list.pointerDownTime, 0);
    // The same speed as in flick, although the finger moved 30 pixels per update here and 20
    // there.
    EXPECT_EQ(list.cmRun, 1000);

    // A press outside the box starts nothing.
    ListNew idle(0, 0, 100, 200, 20, 30, 500, true);
    canvas.onPointerPressed(150, 150);
    step(idle);
    EXPECT_FALSE(idle.pointerIsDowning);
}

TEST_F(ListNewTest, TheHorizontalTwinFollowsX) {
    ListNew strip(0, 0, 200, 20, 40, 10, 300, true);
    canvas.onPointerPressed(150, 10);
    step(strip, 1, true);
    canvas.onPointerDragged(120, 10);
    step(strip, 1, true);
    canvas.onPointerDragged(90, 10);
    step(strip, 1, true);
    // The finger went left from 150 to 90, so the content has advanced by those 60 pixels.
    EXPECT_EQ(strip.cmx, 60);
    EXPECT_EQ(strip.value, -1);
    canvas.onPointerReleased(90, 10);
    step(strip, 1, true);
    EXPECT_EQ(strip.cmRun, 1000);
}

}  // namespace
