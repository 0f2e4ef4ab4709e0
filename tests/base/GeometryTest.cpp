/*
 * Checks the starting state of Point and the motion of Point and Line. The motion tests walk a
 * table of cases, call update() a set number of times and compare positions with start plus steps
 * times speed. Both types are also expected to count their updates in f.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/Line.h"
#include "base/Point.h"

namespace {

TEST(GeometryTest, NewPointIsEmpty) {
    Point p;
    // A failure here prints the value and not the field, so look through the whole list when it
    // fires.
    for (int v : {p.x,  p.y,  p.g,   p.v,   p.w, p.h,   p.color, p.limitY,   p.vx,     p.vy,         p.x2,     p.y2,
                  p.x0, p.y0, p.dir, p.dis, p.f, p.fRe, p.frame, p.maxframe, p.fSmall, p.levelPaint, p.subType})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(p.vecEffPoint.size(), 0);
    EXPECT_TRUE(p.name.empty());
    EXPECT_FALSE(p.isRemove);
    EXPECT_FALSE(p.isSmall);
    EXPECT_EQ(p.fraImgEff, nullptr);
    EXPECT_EQ(p.obj, nullptr);
}

TEST(GeometryTest, PointStepsBySpeed) {
    struct Case {
        int x, y, vx, vy, steps, ex, ey;
    };
    // First row: x goes 10 + 2 * 3 = 16 and y goes 20 - 2 * 1 = 18.
    const std::vector<Case> cases = {
        {10, 20, 3, -1, 2, 16, 18},
        {0, 0, 0, 0, 5, 0, 0},
        {-5, 7, -2, 4, 3, -11, 19},
        {INT_MAX, INT_MIN, 1, -1, 1, INT_MIN, INT_MAX},  // wraps like the game's ints
    };
    for (const auto& c : cases) {
        Point p(c.x, c.y);
        p.vx = c.vx;
        p.vy = c.vy;
        for (int i = 0; i < c.steps; i++) p.update();
        EXPECT_EQ(p.x, c.ex);
        EXPECT_EQ(p.y, c.ey);
        EXPECT_EQ(p.f, c.steps);
        EXPECT_EQ(p.vx, c.vx);
        EXPECT_EQ(p.vy, c.vy);
    }
}

TEST(GeometryTest, LineMovesWithoutChangingShape) {
    struct Case {
        int x0, y0, x1, y1, vx, vy;
        bool two;
    };
    const std::vector<Case> cases = {
        {0, 0, 10, 5, 3, -2, false},
        {-4, 8, -4, 30, 0, 7, true},
        {5, 5, 5, 5, -1, -1, false},
    };
    for (const auto& c : cases) {
        Line l;
        // Set before setLine() so that the checks after the loop show that neither setLine() nor
        // update() changes them.
        l.fRe = 4;
        l.idColor = 0xFF0000;
        l.type = 2;
        l.setLine(c.x0, c.y0, c.x1, c.y1, c.vx, c.vy, c.two);
        EXPECT_EQ(l.is2Line, c.two);
        EXPECT_EQ(l.f, 0);
        for (int i = 1; i <= 3; i++) {
            l.update();
            EXPECT_EQ(l.x1 - l.x0, c.x1 - c.x0);
            EXPECT_EQ(l.y1 - l.y0, c.y1 - c.y0);
            // One x and one y are enough here, since the two checks above tie the other end to
            // them.
            EXPECT_EQ(l.x0, c.x0 + i * c.vx);
            EXPECT_EQ(l.y1, c.y1 + i * c.vy);
            EXPECT_EQ(l.f, i);
        }
        EXPECT_EQ(l.fRe, 4);
        EXPECT_EQ(l.idColor, 0xFF0000);
        EXPECT_EQ(l.type, 2);
    }
}

}  // namespace
