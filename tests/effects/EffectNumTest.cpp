/*
 * Steps EffectNum objects through update and compares their fields tick by tick, then paints them
 * into recorded calls that are turned back into digit frames and positions. Sheets load on the
 * first paint, which draws no digits, so the painting tests paint once before the paint they
 * check. Sideways speed and slowing depend on the numbers built earlier, so the order of
 * construction matters where those are compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "base/CRes.h"
#include "effects/EffectNum.h"
#include "effects/NumberDam.h"
#include "engine/FrameImage.h"
#include "scene/GameScreen.h"

// Floating numbers: how they rise, spread, count up and end, and the digits NumberDam draws.
namespace {

using effecttest::EffectRig;

class EffectNumTest : public EffectRig {
protected:
    // The digit sheets of kind 13 (12 x 12 frames, five to a column) and the big red set.
    void digitPictures() {
        // Sizes are whole multiples of the cells: 36 x 60 holds 3 columns of 5 cells of 12 x 12,
        // 66 x 110 the same of 22 x 22, and 32 x 42 three badges of 32 x 14. The frame numbers
        // worked out in cells() rely on this.
        effectPicture(237, 36, 60);
        effectPicture(231, 48, 80);
        effectPicture(390, 66, 110);
        effectPicture(233, 32, 42);
        effectPicture(228, 36, 60);
        effectPicture(399, 61, 48);
    }
    // Drawn digit cells as (frame, x) of a grid of w x h frames, five to a column.
    std::vector<std::pair<int, int>> cells(const std::string& picture, int w, int h) const {
        std::vector<std::pair<int, int>> out;
        for (const auto& c : g.calls) {
            // Frames run down a column before moving right. With 12 x 12 cells, a source at (24,
            // 12) is 2 * 5 + 1 = 11, the minus sign.
            if (c.image == picture) out.emplace_back(c.sx / w * 5 + c.sy / h, c.x);
        }
        return out;
    }
};

TEST_F(EffectNumTest, ADamageNumberClimbsSlowsRestsAndDropsInItsLastTicks) {
    EffectNum n(120, 0, 50, 100, EffectNum::COLOR_BIG_NUMBER_SMALL_Y);
    // The typical draw: -8 a tick, slowing from the seventh tick, a life of 28.
    n.vy = -8;
    // Set by hand because the constructor gives different numbers different slowing ticks and
    // sideways speeds; the exact list below needs them fixed.
    n.timeStop = 7;
    n.fRemove = 28;
    n.vx = 0;
    std::vector<int> rise;
    int stoppedAt = 0;
    for (int t = 1; t <= 28; ++t) {
        const int before = n.y;
        n.update();
        rise.push_back(n.y - before);
        // Keeps the first tick that ends the number; 0 means not yet, so ticks are counted from 1.
        if (n.isStop && !stoppedAt) stoppedAt = t;
    }
    // The stretches add up to the life: 7 + 1 + 1 + 14 + 5 = 28 ticks. The number climbs 56 + 4 +
    // 2 = 62 pixels and falls back 15.
    std::vector<int> expected(7, -8);
    expected.push_back(-4);
    expected.push_back(-2);
    expected.insert(expected.end(), 14, 0);
    expected.insert(expected.end(), 5, 3);
    EXPECT_EQ(rise, expected);
    EXPECT_EQ(stoppedAt, 28);
}

TEST_F(EffectNumTest, TextKindsRiseStraightForTheirLifetime) {
    struct Case {
        int kind, vy, lifeMin, lifeMax;
    };
    // Life is given as a range because the coin text's varies from 25 to 34 ticks; the other rows
    // have equal ends.
    const Case cases[] = {{EffectNum::COLOR_NORMAL, -2, 20, 20},
                          {EffectNum::COLOR_XP, -2, 16, 16},
                          {EffectNum::COLOR_XP_SKILL, -2, 16, 16},
                          {EffectNum::COLOR_EFF_COIN, -1, 25, 34},
                          {-3, -2, 20, 20}};
    for (const Case& c : cases) {
        EffectNum n("+5", 10, 40, c.kind);
        EXPECT_EQ(n.vy, c.vy) << c.kind;
        EXPECT_GE(n.fRemove, c.lifeMin) << c.kind;
        EXPECT_LE(n.fRemove, c.lifeMax) << c.kind;
        int ticks = 0;
        while (!n.isStop) {
            n.update();
            ++ticks;
        }
        EXPECT_EQ(ticks, n.fRemove);
        // With no slowing, the height is speed times life: an XP text ends at 40 - 2 * 16 = 8.
        EXPECT_EQ(n.y, 40 + c.vy * ticks) << c.kind;
        EXPECT_EQ(n.x, 10);
    }
}

TEST_F(EffectNumTest, EveryThirdNumberRisesStraightTheOthersFanOut) {
    std::vector<int> sideways, slowFrom;
    for (int i = 0; i < 9; ++i) {
        EffectNum n(1, 0, 0, 0, EffectNum::COLOR_BIG_NUMBER_SMALL_W);
        sideways.push_back(n.vx);
        slowFrom.push_back(n.timeStop);
    }
    // Only the zero in each third place is regular; the sign of the other two is not a plain
    // alternation. A damage number built before the loop would shift the zeros.
    EXPECT_EQ(sideways, (std::vector<int>{3, -3, 0, -3, -3, 0, -3, 3, 0}));
    EXPECT_EQ(slowFrom, (std::vector<int>{6, 6, 7, 7, 7, 8, 8, 8, 6}));
    // A text does not count as a damage number.
    EffectNum text("hi", 0, 0, 0);
    // Nine numbers complete three groups of three, so this one opens a new group and has to move
    // sideways.
    EffectNum next(1, 0, 0, 0, EffectNum::COLOR_BIG_NUMBER_SMALL_W);
    EXPECT_EQ(next.vx, -3);
}

TEST_F(EffectNumTest, LargeCriticalsCountUpToTheirValue) {
    struct Case {
        int value;
        int kind;
        bool counts;
        int step;
    };
    // Counting starts at 1000000, one above the first row. INT_MAX is there because adding another
    // step near it could overflow an int.
    const Case cases[] = {{999999, EffectNum::COLOR_BIG_CRI, false, 0},
                          {1000000, EffectNum::COLOR_BIG_CRI, true, 50000},
                          {4000000, EffectNum::COLOR_BIG_CRI, true, 300000},
                          {INT_MAX, EffectNum::COLOR_BIG_CRI, true, 300000},
                          {2000000, EffectNum::COLOR_HAP_THU, true, 150000}};
    for (const Case& c : cases) {
        EffectNum n(c.value, 0, 0, 0, c.kind);
        EXPECT_EQ(n.isTrieuDam, c.counts) << c.value;
        if (!c.counts) {
            EXPECT_EQ(n.valuePaintDam, c.value);
            continue;
        }
        EXPECT_EQ(n.levelPaint, 1);
        EXPECT_GE(n.fRemove, 46);
        EXPECT_EQ(n.valuePaintDam, 500000);
        int previous = n.valuePaintDam, ticks = 0;
        while (n.valuePaintDam < c.value) {
            n.update();
            ++ticks;
            const int gain = n.valuePaintDam - previous;
            // The last tick adds only what is left, so the step is checked before it. From 500000
            // to 1000000 at 50000 to 50900 a tick takes ten ticks.
            if (n.valuePaintDam < c.value) {
                EXPECT_GE(gain, c.step) << c.value;
                EXPECT_LE(gain, c.step + 900) << c.value;
            }
            ASSERT_GE(gain, 0) << c.value << " wrapped";
            previous = n.valuePaintDam;
            // Guards against a count that never arrives. INT_MAX needs at most 7157 ticks at
            // 300000 each, well under the limit.
            ASSERT_LT(ticks, 10000);
        }
        EXPECT_EQ(n.valuePaintDam, c.value);
        // Six ticks at the final value, then a slow drift up.
        for (int t = 0; t < 6; ++t) n.update();
        EXPECT_EQ(n.vy, -1);
    }
}

TEST_F(EffectNumTest, DigitsArePlacedFromTheUnitsLeftward) {
    digitPictures();
    struct Case {
        // The magnitude of INT_MIN is 2147483648, one more than an int holds, so its row checks
        // that the digits survive dropping the sign.
        int64_t value;
        std::vector<std::pair<int, int>> drawn;  // (frame, x), units first, the minus last
    };
    // The units sit at 50 + 4 * (digits - 1), and each further digit 8 to the left: ten digits run
    // from 86 to 14. A minus moves the digits 5 right and stands 10 left of the last one, so -45
    // gives 59, 51 and 41.
    const Case cases[] = {
        {0, {{0, 50}}},
        {-45, {{5, 59}, {4, 51}, {11, 41}}},
        {2000000000, {{0, 86}, {0, 78}, {0, 70}, {0, 62}, {0, 54}, {0, 46}, {0, 38}, {0, 30}, {0, 22}, {2, 14}}},
        {INT_MIN, {{8, 91}, {4, 83}, {6, 75}, {3, 67}, {8, 59}, {4, 51}, {7, 43}, {4, 35}, {1, 27}, {2, 19}, {11, 9}}},
    };
    // The first call only loads the sheet.
    NumberDam::paintSmall(g, 7, 50, 20, 13);
    EXPECT_TRUE(g.calls.empty());
    for (const Case& c : cases) {
        g.clear();
        NumberDam::paintSmall(g, c.value, 50, 20, 13);
        EXPECT_EQ(cells("e237", 12, 12), c.drawn) << c.value;
    }
    g.clear();
    NumberDam::paintSmall(g, 5, 50, 20, 99);
    NumberDam::paintStringBig(g, 5, 50, 20, 13);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(EffectNumTest, ACriticalShowsItsBadgeUntilItCountsThenTheSuperBigDigits) {
    digitPictures();
    EffectNum small(999999, 0, 100, 50, EffectNum::COLOR_BIG_CRI);
    EffectNum big(1000000, 0, 100, 50, EffectNum::COLOR_BIG_CRI);
    small.paint(g);  // loads the sheets
    g.clear();
    small.paint(g);
    EXPECT_EQ(cells("e231", 16, 16).size(), 6u);
    EXPECT_EQ(cells("e233", 32, 14).size(), 1u);
    g.clear();
    big.paint(g);
    EXPECT_EQ(cells("e231", 16, 16).size(), 6u) << "500000 while counting";
    while (big.valuePaintDam < big.valueNum) big.update();
    g.clear();
    big.paint(g);
    // The finished 1000000 has seven digits and moves to the 22 x 22 sheet.
    EXPECT_EQ(cells("e390", 22, 22).size(), 7u);
    EXPECT_TRUE(cells("e233", 32, 14).empty());
    // An absorbed hit of two million shows its value at once, with its badge.
    EffectNum absorbed(2000000, 0, 100, 50, EffectNum::COLOR_HAP_THU);
    g.clear();
    absorbed.paint(g);
    absorbed.paint(g);
    // Both paints are recorded here, so seven cells, not fourteen, also show that the first one
    // drew no digits.
    ASSERT_EQ(cells("e228", 12, 12).size(), 7u);
    // Seven digits 12 apart reach 36 either side of their middle, which is 16 right of x = 100:
    // the units at 152, the leading 2 at 152 - 6 * 12 = 80.
    EXPECT_EQ(cells("e228", 12, 12)[0], std::make_pair(0, 100 + 16 + 36));
    EXPECT_EQ(cells("e228", 12, 12)[6], std::make_pair(2, 80));
    EXPECT_EQ(cells("e399", 61, 16).size(), 1u);
}

TEST_F(EffectNumTest, ABadgeSheetWithoutWholeFramesDrawsNothing) {
    digitPictures();
    // Shorter than one badge: no frame to take, and nothing to divide by.
    effectPicture(233, 32, 10);
    EffectNum n(5000, 0, 100, 50, EffectNum::COLOR_BIG_CRI);
    n.paint(g);
    g.clear();
    n.paint(g);
    EXPECT_EQ(cells("e231", 16, 16).size(), 4u);
    EXPECT_TRUE(cells("e233", 32, 14).empty());
}

TEST_F(EffectNumTest, WantedAmountsHaveThousandsMarks) {
    auto img = drawtest::makeImage(screen.renderer(), 21, 55, [](int, int) { return 0xFFFFFFFFu; });
    g.name(img, "wanted");
    NumberDam::fraImgWanted = std::make_shared<FrameImage>(img, 7, 11, 5);
    NumberDam::paintSmallWanted(g, 12345, 40, 10);
    // Two zeros are appended, so 12345 is drawn as 1234500 with frame 10 as the mark. Digits are 8
    // apart and each mark adds 3, so the units start at 40 + 24 + 6 = 70. The poster call below
    // adds neither zeros nor marks: 999 starts at 40 + 8 = 48.
    EXPECT_EQ(cells("wanted", 7, 11),
              (std::vector<std::pair<int, int>>{
                  {0, 70}, {0, 62}, {5, 54}, {10, 51}, {4, 43}, {3, 35}, {2, 27}, {10, 24}, {1, 16}}));
    g.clear();
    NumberDam::paintSmallWantedPoster(g, 999, 40, 10);
    EXPECT_EQ(cells("wanted", 7, 11), (std::vector<std::pair<int, int>>{{9, 48}, {9, 40}, {9, 32}}));
}

TEST_F(EffectNumTest, TheGameScreenReusesTheFirstSpentPlace) {
    GameScreen::addEffectNum("a", 0, 0, 0);
    GameScreen::addEffectNumBig_NEW_AP(-30, 7, 5, 5, EffectNum::COLOR_BIG_NUMBER_SMALL_R);
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[1]->valueNum, -30);
    EXPECT_EQ(numbers()[1]->valueAP, 7);
    // A stopped number frees its place: the next one must land at index 0 and leave the size at 2.
    numbers()[0]->isStop = true;
    GameScreen::addEffectNum("b", 0, 0, 0);
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[0]->strContent, "b");
}

}  // namespace
