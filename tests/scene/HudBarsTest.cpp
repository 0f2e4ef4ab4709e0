/*
 * Paints single HUD bars into a 100 by 12 off-screen frame and reads row 5 back, then checks the
 * number and time texts, which need no frame. The bar tests call PaintHPMP, and columns() turns
 * the painted row into letters, so a failure shows where the fill ends. The shine positions and
 * the game tick are static and outlast a paint, so a test sets them before the paint that depends
 * on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/Interface_Game.h"
#include "support/HeadlessFrame.h"

namespace {

using IG = Interface_Game;
using testsupport::HeadlessFrame;

constexpr int kBack = 0x532E20, kFill = 0xD00020;

// Which colour each column of row 5 shows: 'F' fill, 'B' background, 'K' black, '.' other.
std::string columns(HeadlessFrame& frame, int width, int fill = kFill, int back = kBack) {
    frame.grab();
    std::string out;
    for (int x = 0; x < width; ++x) {
        const uint32_t p = frame.at(x, 5);
        // Colours match within 3 a channel, and a column matching none of the three becomes '.',
        // which no wanted string contains.
        if (HeadlessFrame::near(p, fill, 3)) {
            out += 'F';
        } else if (HeadlessFrame::near(p, back, 3)) {
            out += 'B';
        } else if (HeadlessFrame::near(p, 0x000000, 3)) {
            out += 'K';
        } else {
            out += '.';
        }
    }
    return out;
}

std::string run(char c, int n) { return std::string(static_cast<size_t>(n), c); }

class HudBarsTest : public ::testing::Test {
protected:
    HeadlessFrame frame{100, 12, 0xFF808080};
    mGraphics g;
};

TEST_F(HudBarsTest, FillWidthIsScaledClampedAndNeverOverflows) {
    struct Case {
        const char* name;
        int cur, max, hpEff;
        bool flip;
        std::string want;
    };
    // The bar is 100 wide, so a column is one percent: 25 of 100 fills columns 0 to 24 and a trail
    // of 50 blackens 25 to 49. 1 of 100000 would come to 0 columns and is raised to 1, while a
    // true 0 stays empty.
    const Case cases[] = {
        {"half", 50, 100, 0, false, run('F', 50) + run('B', 50)},
        // Server data above the maximum fills the bar and stops there.
        {"current above maximum", 150, 100, 0, false, run('F', 100)},
        {"far above maximum", INT_MAX, 1000, 0, false, run('F', 100)},
        {"large values scale by thousands", 1050000000, 2100000000, 0, false, run('F', 50) + run('B', 50)},
        {"maximum 0 shows the background", 10, 0, 0, false, run('B', 100)},
        {"value 0 shows the background", 0, 100, 0, false, run('B', 100)},
        {"a sliver is at least a pixel", 1, 100000, 0, false, "F" + run('B', 99)},
        {"mirrored grows from the right", 25, 100, 0, true, run('B', 75) + run('F', 25)},
        {"damage trail shows black", 25, 100, 50, false, run('F', 25) + run('K', 25) + run('B', 50)},
        {"damage trail above maximum is capped", 25, 100, INT_MAX, false, run('F', 25) + run('K', 75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.clear();
        IG::PaintHPMP(g, 1, c.cur, c.max, 0, 0, 0, 10, 100, -1, c.flip, c.hpEff, false, 0);
        EXPECT_EQ(columns(frame, 100), c.want);
    }
    // The value is about twice the maximum, so the result is the full 66; multiplying it by 66
    // first would overflow 64 bits.
    EXPECT_EQ(IG::barFill(INT64_MAX / 2, INT64_MAX / 4, 66), 66);
    EXPECT_EQ(IG::barFill(-5, 100, 66), 0);
}

TEST_F(HudBarsTest, ShineStaysInsideTheFillAndTravelsTwoPixelsAPaint) {
    IG::vEffHP = 0;
    // A fill narrower than the band draws none, but the band still moves.
    IG::PaintHPMP(g, 1, 9, 100, 0, 0, 0, 10, 60, -1, false, 0, true, 0);
    EXPECT_EQ(IG::vEffHP, 2);
    frame.clear();
    IG::vEffHP = 10;
    IG::PaintHPMP(g, 1, 50, 100, 0, 0, 0, 10, 100, -1, false, 0, true, 0);
    frame.grab();
    // The band starts at the column held in vEffHP, here 10, and is over by 17. The paint draws at
    // the old position and adds 2 afterwards.
    EXPECT_TRUE(HeadlessFrame::near(frame.at(10, 5), IG::mcolorEffHp[0], 3));
    EXPECT_TRUE(HeadlessFrame::near(frame.at(15, 5), IG::mcolorEffHp[2], 3));
    EXPECT_TRUE(HeadlessFrame::near(frame.at(17, 5), kFill, 3));
    EXPECT_EQ(IG::vEffHP, 12);
    // Past the end of the bar it starts again; MP bars move their own band.
    IG::vEffHP = 92;
    IG::PaintHPMP(g, 1, 100, 100, 0, 0, 0, 10, 100, -1, false, 0, true, 0);
    EXPECT_EQ(IG::vEffHP, 0);
    IG::vEffMP = 0;
    IG::PaintHPMP(g, 2, 100, 100, 0, 0, 0, 10, 100, -1, false, 0, true, 0);
    EXPECT_EQ(IG::vEffMP, 2);
}

TEST_F(HudBarsTest, HeartBarsBlinkBelowATenthInTwoOfFiveFrames) {
    int blinks = 0;
    for (int tick = 0; tick < 5; ++tick) {
        MotherCanvas::gameTick = tick;
        frame.clear();
        IG::PaintHPMP(g, 102, 5, 100, 0, 0, 0, 10, 100, -1, false, 0, false, 35);
        frame.grab();
        // 5 of 100 fills columns 0 to 4, so column 2 shows the fill in its current colour and
        // column 50 the background, which does not blink.
        if (HeadlessFrame::near(frame.at(2, 5), IG::colorHPHeart[3][2], 3)) ++blinks;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(50, 5), IG::colorHPHeart[3][1], 3));
    }
    EXPECT_EQ(blinks, 2);
    // A tenth in whole numbers: 1 of 15 is not below 15 / 10.
    MotherCanvas::gameTick = 0;
    frame.clear();
    // 15 / 10 is 1 and 1 is not below 1, so there is no blink; 1 of 15 still fills 6 columns,
    // enough to cover column 2.
    IG::PaintHPMP(g, 102, 1, 15, 0, 0, 0, 10, 100, -1, false, 0, false, 35);
    frame.grab();
    EXPECT_TRUE(HeadlessFrame::near(frame.at(2, 5), IG::colorHPHeart[3][0], 3));
}

TEST(HudNumberTextTest, BarTextsAndShortNumbersAndTimes) {
    EXPECT_EQ(IG::barMaxText(1500000), "1,5M");
    EXPECT_EQ(IG::barMaxText(1000000), "1000k");
    EXPECT_EQ(IG::barMaxText(2100000000), "2,1B");
    EXPECT_EQ(IG::barMaxText(99999), "99999");
    EXPECT_EQ(IG::barCurText(99999), "99999");
    EXPECT_EQ(IG::barCurText(123456), "123k");
    struct Num {
        int n;
        const char* text;
    };
    // Digits are cut, not rounded, and a zero after the comma stays: 1050000 gives 1,05M. Negative
    // numbers are written unscaled.
    for (const Num& c : {Num{999, "999"}, Num{1000, "1k"}, Num{12345, "12k"}, Num{1000000, "1,00M"},
                         Num{1050000, "1,05M"}, Num{1234567, "1,23M"}, Num{2100000000, "2,1B"}, Num{-5000, "-5000"}}) {
        EXPECT_EQ(IG::ConvertNumToStr(c.n), c.text) << c.n;
    }
    // 3661 is 3600 + 60 + 1. Negative times show as zero, and hours grow past two digits instead
    // of rolling over.
    for (const Num& c : {Num{3661, "01:01:01"}, Num{0, "00:00:00"}, Num{-1, "00:00:00"}, Num{360000, "100:00:00"}}) {
        EXPECT_EQ(IG::ConvertTimeToStr(c.n), c.text) << c.n;
    }
}

}  // namespace
