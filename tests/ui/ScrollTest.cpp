/*
 * Checks the scroll bar from list offset to painted pixels. setInfo places the track and derives
 * the thumb's travel, setYScrool turns an offset into a thumb position and an overshoot, and paint
 * draws the result. The thumb height is static and shared by all bars, so it has to be set before
 * a bar is placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WidgetTestSupport.h"
#include "ui/Scroll.h"

namespace {

using widgettest::Box;

constexpr int kColour = 0x866C4E;

class ScrollTest : public widgettest::WidgetTest {
protected:
    void TearDown() override {
        // Two tests change these shared heights, and the other tests count on a thumb of 24.
        Scroll::hRectScroll = Scroll::maxRectScroll = 24;
        WidgetTest::TearDown();
    }
    // Rows of a column that show the bar's colour.
    std::vector<int> litRows(int x) const {
        std::vector<int> rows;
        for (int y = 0; y < frame->height(); ++y) {
            if (shows(x, y, kColour)) rows.push_back(y);
        }
        return rows;
    }
    static std::vector<int> rows(int from, int to) {
        std::vector<int> r;
        for (int y = from; y <= to; ++y) r.push_back(y);
        return r;
    }
    // Column 49 of a bar at x 50, track 10..109: the caps at rows 9 and 109 and the thumb.
    static std::vector<int> centreColumn(int thumbTop, int thumbH) {
        std::vector<int> r{9};
        for (int y = thumbTop; y < thumbTop + thumbH; ++y) {
            // A thumb at the end of the track covers row 109, as 86 + 24 does, and that cap row is
            // already in the list.
            if (y != 9 && y != 109) r.push_back(y);
        }
        r.push_back(109);
        std::sort(r.begin(), r.end());
        return r;
    }
    void paint(Scroll& bar) {
        frame->clear();
        bar.paint(g);
        frame->grab();
    }
};

TEST_F(ScrollTest, ListOffsetMapsOntoThumbTravelAndOverscrollSqueezes) {
    struct Case {
        const char* name;
        int yS, yMax;
        int yScroll, hEffScroll;
    };
    // Track 100 high, thumb 24: 76 of travel. With yMax 76 an offset is the thumb offset.
    const std::vector<Case> cases = {
        {"list at its start", 0, 200, 0, 0},
        {"list at its limit", 200, 200, 76, 0},
        {"half way, truncated", 101, 200, 38, 0},
        {"just past the bottom", 76 + 17, 76, 76, 0},
        {"one step past the bottom", 76 + 18, 76, 76, 1},
        {"36 past the bottom", 76 + 36, 76, 76, 2},
        {"far past the bottom", 76 + 100000, 76, 76, 12},
        {"just past the top", -17, 76, 0, 0},
        {"36 past the top", -36, 76, 0, -2},
        {"far past the top", -100000, 76, 0, -12},
        {"product beyond 32 bits", 2000000000, 1000000000, 76, 4},
        {"negative product beyond 32 bits", -2000000000, 1000000000, 0, -8},
    };
    // The thumb offset is yS * 76 / yMax, truncated: 101 * 76 / 200 gives 38. What lies beyond 0
    // or 76 is divided by 18 for the squeeze, which stops at 12. The overshoot is counted in thumb
    // pixels, not list pixels: 2000000000 of 1000000000 maps to 152, so 76 over gives 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scroll bar;
        bar.setInfo(50, 10, 100, kColour);
        bar.setYScrool(c.yS, c.yMax);
        EXPECT_EQ(bar.yScroll, c.yScroll);
        EXPECT_EQ(bar.hEffScroll, c.hEffScroll);
    }
}

TEST_F(ScrollTest, WithoutAScrollableRangeTheThumbStaysWhereItWas) {
    Scroll bar;
    bar.setInfo(50, 10, 100, kColour);
    // Leaves recognisable values behind, 76 and 54 / 18 = 3, to show that the calls below change
    // neither.
    bar.setYScrool(76 + 54, 76);
    for (int yMax : {0, -5}) {
        bar.setYScrool(10, yMax);
        EXPECT_EQ(bar.yScroll, 76);
        EXPECT_EQ(bar.hEffScroll, 3);
    }
}

TEST_F(ScrollTest, PaintsTrackOutlineAndThumbPressedAgainstTheEndItOvershoots) {
    struct Case {
        const char* name;
        int yS;
        int thumbTop, thumbH;
    };
    // Past the bottom the thumb loses height at its top: two shorter means rows 88 to 109, still
    // ending with the track. Past the top it keeps row 10 and shortens from below.
    const std::vector<Case> cases = {
        {"at the top", 0, 10, 24},
        {"in the middle", 38, 48, 24},
        {"at the limit ends at the track bottom", 76, 86, 24},
        {"36 past the bottom: two shorter, still at the bottom", 76 + 36, 88, 22},
        {"far past the bottom", 76 + 5000, 98, 12},
        {"far past the top: 12 high at the top", -5000, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scroll bar;
        bar.setInfo(50, 10, 100, kColour);
        bar.setYScrool(c.yS, 76);
        paint(bar);
        EXPECT_EQ(litRows(49), centreColumn(c.thumbTop, c.thumbH));
        EXPECT_EQ(litRows(48), litRows(49));
        EXPECT_EQ(litRows(50), litRows(49));
        // The two outer columns carry only the outline, so they look the same wherever the thumb
        // is.
        EXPECT_EQ(litRows(47), rows(10, 108));
        EXPECT_EQ(litRows(51), rows(10, 108));
        EXPECT_EQ(frame->litBox(), (Box{47, 9, 51, 109}));
    }
}

TEST_F(ScrollTest, SmallScreenThumbIsSixteenHighAndTravelsTheRest) {
    // What the canvas start-up does on a screen below 200 logical pixels.
    Scroll::hRectScroll = Scroll::maxRectScroll = 16;
    Scroll bar;
    bar.setInfo(50, 10, 100, kColour);
    EXPECT_EQ(bar.hScroll, 84);
    bar.setYScrool(300, 300);
    paint(bar);
    // At the limit the thumb starts at 10 + 84 = 94 and again ends on row 109.
    EXPECT_EQ(litRows(49), centreColumn(94, 16));
    bar.setYScrool(0, 300);
    paint(bar);
    EXPECT_EQ(litRows(49), centreColumn(10, 16));
}

TEST_F(ScrollTest, PlacingABarTakesTheSharedThumbHeight) {
    Scroll::maxRectScroll = 16;
    Scroll::hRectScroll = 24;
    Scroll bar;
    bar.setInfo(5, 6, 70, kColour);
    // setInfo copies maxRectScroll into hRectScroll before working out the travel, 70 - 16 = 54;
    // the old 24 would have given 46.
    EXPECT_EQ(Scroll::hRectScroll, 16);
    EXPECT_EQ(bar.hScroll, 54);
}

}  // namespace
