/*
 * Steps a Point_Focus toward its target and checks its speed, its path and the moment update()
 * reports arrival. Tests set toX, toY and maxdis first, then call update() until it returns true;
 * update_Vx_Vy() is the plain step without steering.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "ui/Point_Focus.h"

namespace {

// Both axes are 3 away, under the reach of 4, so the point keeps its place and only its speeds are
// cleared.
TEST(Point_FocusTest, WithinReachArrivesAtOnceWithoutMoving) {
    Point_Focus p(100, 50);
    p.toX = 103;
    p.toY = 47;
    p.maxdis = 4;
    p.vx = 3;
    p.vy = -2;
    EXPECT_TRUE(p.update());
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
}

TEST(Point_FocusTest, SpeedsRampByOneAndStayWithinFour) {
    Point_Focus p;
    p.toX = 1000;
    p.toY = -1000;
    p.maxdis = 5;
    std::vector<int> vx, vy, x;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(p.update());
        vx.push_back(p.vx);
        vy.push_back(p.vy);
        x.push_back(p.x);
    }
    EXPECT_EQ(vx, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_EQ(vy, (std::vector<int>{-1, -2, -3, -4, -4, -4}));
    // Each move uses the speed just raised: 0 + 1, 1 + 2, 3 + 3, 6 + 4.
    EXPECT_EQ(x, (std::vector<int>{1, 3, 6, 10, 14, 18}));
    EXPECT_EQ(p.y, -18);
}

TEST(Point_FocusTest, SteersOntoItsTargetAndStops) {
    struct Case {
        int x, y, toX, toY;
    };
    // The second case starts with x already on target.
    for (const Case& c : {Case{200, 10, -33, 90}, Case{5, 5, 5, 200}}) {
        SCOPED_TRACE(c.toX);
        Point_Focus p(c.x, c.y);
        p.toX = c.toX;
        p.toY = c.toY;
        p.maxdis = 5;
        int calls = 0;
        while (!p.update() && calls < 2000) ++calls;
        ASSERT_LT(calls, 2000);
        EXPECT_LT(std::abs(p.x - c.toX), 5);
        EXPECT_LT(std::abs(p.y - c.toY), 5);
        // Arrival is stable: a further call still reports it.
        EXPECT_TRUE(p.update());
    }
}

TEST(Point_FocusTest, WhenTheAxesNeverSettleTogetherItCirclesCloseToTheTarget) {
    Point_Focus p(0, 0);
    p.toX = 100;
    p.toY = 50;
    p.maxdis = 5;
    // The approach is left unchecked; the bounds below hold only once the point is near.
    for (int i = 0; i < 200; ++i) p.update();
    for (int i = 0; i < 1000; ++i) {
        p.update();
        ASSERT_LE(std::abs(p.x - 100), 10);
        ASSERT_LE(std::abs(p.y - 50), 10);
        ASSERT_LE(std::abs(p.vx), 4);
        ASSERT_LE(std::abs(p.vy), 4);
    }
}

TEST(Point_FocusTest, FarApartPointsDoNotOverflowTheDistance) {
    Point_Focus p(INT_MIN + 10, 0);
    // The gap is 4294967275, more than a 32-bit int can hold. A wrapped difference could look
    // small or negative, giving a false arrival or a step the wrong way.
    p.toX = INT_MAX - 10;
    p.maxdis = 5;
    EXPECT_FALSE(p.update());
    EXPECT_EQ(p.x, INT_MIN + 11);
}

TEST(Point_FocusTest, PlainStepMovesByItsSpeedAndCountsTheFrame) {
    Point_Focus p(10, 20);
    p.vx = -3;
    p.vy = 4;
    p.update_Vx_Vy();
    p.update_Vx_Vy();
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 28);
    EXPECT_EQ(p.f, 2);
}

}  // namespace
