#include <gtest/gtest.h>

#include <vector>

#include "ui/ScrollGesture.h"

namespace {

// A pointer as an owner reads it for one update, driven by hand.
struct FakePointer {
    bool held = false;
    bool released = false;
    bool tapped = false;
    int pos = 0;
};

// The smallest owner: a press anywhere starts a drag, a release ends it; the owner's update
// runs the camera first, then the pointer. Returns whether the release was a tap.
class Owner {
public:
    explicit Owner(int limit) { g.cmxLim = limit; }

    bool update(const FakePointer& p) {
        g.moveCamera();
        bool tap = false;
        if (p.held) {
            if (!g.pointerIsDowning) {
                g.beginDrag(p.pos);
            } else {
                g.pointerDownTime++;
                g.dragTo(p.pos);
            }
        }
        if (p.released && g.pointerIsDowning) {
            tap = g.isTap(p.pos, p.tapped);
            if (tap) {
                g.pin();
            } else if (!g.isDownWhenRunning) {
                g.springOrFling(p.pos);
            }
            g.endDrag();
        }
        return tap;
    }
    void press(int at) { update({true, false, false, at}); }
    void moveTo(int at) { update({true, false, false, at}); }
    bool release(int at, bool tapped = true) { return update({false, true, tapped, at}); }
    void idle(int n = 1) {
        for (int i = 0; i < n; ++i) update({});
    }

    ScrollGesture g;
};

TEST(ScrollGestureTest, DragFollowsTheFingerAndAtHalfSpeedPastTheEnds) {
    Owner o(100);
    o.press(150);
    EXPECT_TRUE(o.g.pointerIsDowning);
    o.moveTo(130);
    EXPECT_EQ(o.g.cmx, 20);
    EXPECT_EQ(o.g.cmtoX, 20);
    EXPECT_EQ(o.g.pointerDownLastX[0], 130);
    EXPECT_EQ(o.g.pointerDownLastX[1], 150);
    EXPECT_EQ(o.g.pointerDownLastX[2], 150);
    // Back past the start: the first step reaches -10, then the content moves half as far.
    o.moveTo(160);
    EXPECT_EQ(o.g.cmx, -10);
    EXPECT_EQ(o.g.cmtoX, 0);
    o.moveTo(180);
    EXPECT_EQ(o.g.cmx, -20);
    // A slow release springs back to the start and eases there.
    o.release(180, false);
    EXPECT_FALSE(o.g.pointerIsDowning);
    EXPECT_EQ(o.g.cmtoX, 0);
    EXPECT_EQ(o.g.cmRun, 0);
    o.idle(30);
    EXPECT_EQ(o.g.cmx, 0);
}

TEST(ScrollGestureTest, AQuickFlickFlingsEightyOnePixelsOverTwentyTwoUpdates) {
    Owner o(500);
    o.press(150);
    o.moveTo(130);
    o.moveTo(110);
    o.release(110, false);
    EXPECT_EQ(o.g.cmRun, ScrollGesture::FlingSpeed);
    const int start = o.g.cmtoX;
    std::vector<int> steps;
    for (int i = 0; i < 30 && o.g.cmRun != 0; ++i) {
        const int before = o.g.cmtoX;
        o.idle();
        steps.push_back(o.g.cmtoX - before);
        // Inside the limits the offset follows the fling exactly.
        EXPECT_EQ(o.g.cmx, o.g.cmtoX);
    }
    EXPECT_EQ(steps, (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(o.g.cmtoX - start, 81);
}

TEST(ScrollGestureTest, FlingStartsBeyondTenPixelsOverTheLastTwoSamplesAndStopsAtTheEnd) {
    const struct {
        int lastMove;  // movement over the last two samples, finger coordinates
        int run;
    } cases[] = {{-10, 0}, {-11, ScrollGesture::FlingSpeed}, {10, 0}, {11, -ScrollGesture::FlingSpeed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastMove);
        Owner o(500);
        o.g.cmx = o.g.cmtoX = 200;
        o.press(200);
        o.moveTo(200 + c.lastMove / 2);
        o.moveTo(200 + c.lastMove);
        o.release(200 + c.lastMove, false);
        EXPECT_EQ(o.g.cmRun, c.run);
    }
    // A fling that reaches an end stops there.
    Owner o(500);
    o.g.cmx = o.g.cmtoX = 495;
    o.g.cmRun = ScrollGesture::FlingSpeed;
    o.idle();
    EXPECT_EQ(o.g.cmtoX, 500);
    o.idle(40);
    EXPECT_EQ(o.g.cmRun, 0);
    EXPECT_EQ(o.g.cmx, 500);
}

TEST(ScrollGestureTest, TapIsAReleaseLessThanTwentyPixelsFromThePressAndTheLastSample) {
    const struct {
        int moved;    // from the press to the last sample
        int release;  // from the last sample to the release
        bool tapped;  // the canvas's tap flag
        bool tap;
    } cases[] = {
        {19, 0, true, true},  {20, 0, true, false},  {-19, 0, true, true}, {-20, 0, true, false}, {0, 19, true, true},
        {0, 20, true, false}, {0, -20, true, false}, {10, 9, true, true},  {10, 10, true, false}, {0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.moved << " " << c.release << " " << c.tapped);
        Owner o(500);
        o.g.cmx = o.g.cmtoX = 100;
        o.press(200);
        o.moveTo(200 + c.moved);
        EXPECT_EQ(o.release(200 + c.moved + c.release, c.tapped), c.tap);
        if (c.tap) {
            // A tap pins the list where it stands.
            EXPECT_EQ(o.g.cmtoX, o.g.cmx);
            EXPECT_EQ(o.g.cmRun, 0);
        }
    }
}

TEST(ScrollGestureTest, APressDuringAFlingStopsItAndItsReleaseIsNoTapAndNoFling) {
    Owner o(500);
    o.g.cmx = o.g.cmtoX = 100;
    o.g.cmRun = ScrollGesture::FlingSpeed;
    o.press(200);
    EXPECT_EQ(o.g.cmRun, 0);
    EXPECT_TRUE(o.g.isDownWhenRunning);
    o.moveTo(190);
    o.moveTo(170);
    EXPECT_FALSE(o.release(170));
    EXPECT_EQ(o.g.cmRun, 0);
    // The next press is an ordinary one again.
    o.press(50);
    EXPECT_FALSE(o.g.isDownWhenRunning);
    EXPECT_TRUE(o.release(50));
}

TEST(ScrollGestureTest, HeldStillCountsUpdatesAtTheFirstSample) {
    Owner o(500);
    o.press(80);
    for (int i = 0; i < 5; ++i) o.moveTo(80);
    EXPECT_TRUE(o.g.heldStill(80, 4));
    EXPECT_FALSE(o.g.heldStill(80, 5));
    EXPECT_FALSE(o.g.heldStill(81, 4));
    o.g.isDownWhenRunning = true;
    EXPECT_FALSE(o.g.heldStill(80, 4));
}

TEST(ScrollGestureTest, EasingClosesAQuarterOfTheGapCarryingTheFraction) {
    ScrollGesture g;
    g.cmxLim = 1000;
    g.setToX(100);
    std::vector<int> at;
    for (int i = 0; i < 4; ++i) {
        g.moveCamera();
        at.push_back(g.cmx);
    }
    EXPECT_EQ(at, (std::vector<int>{25, 43, 58, 68}));
    // The target is held within the limits; a drag holds the easing.
    g.setToX(2000);
    EXPECT_EQ(g.cmtoX, 1000);
    g.setToX(-5);
    EXPECT_EQ(g.cmtoX, 0);
    g.pointerIsDowning = true;
    const int before = g.cmx;
    g.moveCamera();
    EXPECT_EQ(g.cmx, before);
}

}  // namespace
