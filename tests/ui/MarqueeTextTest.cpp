/*
 * Steps a marquee text update by update and compares the horizontal shifts it passes through, for
 * the one-way run and for the back-and-forth one. A marquee gets its box width when built; setdata
 * then starts it over with a text and a font and decides whether it runs. Whole sequences are
 * compared, so a change of pause, speed or turning point shows at the exact update where it
 * happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/mFont.h"
#include "ui/MarqueeText.h"

namespace {

const std::string kName = "Nhiệm vụ: Tiêu diệt hải tặc";

class MarqueeTextTest : public widgettest::WidgetTextTest {
protected:
    int width() const { return mFont::tahoma_7b_black->getWidthExactOf(kName); }
    // A marquee one pixel narrower than the text: limit 21.
    MarqueeText running() const {
        MarqueeText m(width() - 1);
        m.setdata(kName, mFont::tahoma_7b_black);
        return m;
    }
    // The marquee is taken by reference, so it stays advanced for the caller's next checks.
    static std::vector<int> shifts(MarqueeText& m, int updates, bool backAndForth) {
        std::vector<int> out;
        for (int i = 0; i < updates; ++i) {
            backAndForth ? m.update2() : m.update();
            out.push_back(m.xplus);
        }
        return out;
    }
};

TEST_F(MarqueeTextTest, RunsOnlyWhenWiderThanTheBox) {
    ASSERT_GT(width(), 50);
    MarqueeText exact(width());
    exact.setdata(kName, mFont::tahoma_7b_black);
    EXPECT_FALSE(exact.isRun);
    MarqueeText narrower = running();
    EXPECT_TRUE(narrower.isRun);
    EXPECT_EQ(narrower.limit, 21);
    EXPECT_EQ(narrower.speed, 2);

    MarqueeText noFont(10);
    noFont.setdata(kName, nullptr);
    EXPECT_FALSE(noFont.isRun);
}

TEST_F(MarqueeTextTest, OneWayPausesSlidesAndRestartsWithAnotherPause) {
    MarqueeText m = running();
    const std::vector<int> pause(10, 0);
    std::vector<int> expected = pause;
    // Ten paused updates, then steps of 2: 20 is the last shift within the limit of 21.
    for (int s = 2; s <= 20; s += 2) expected.push_back(s);
    // Reaching 22 (past the limit) jumps back at once, then the pause again.
    expected.push_back(0);
    expected.insert(expected.end(), pause.begin(), pause.end());
    expected.push_back(2);
    EXPECT_EQ(shifts(m, static_cast<int>(expected.size()), false), expected);
}

TEST_F(MarqueeTextTest, NewTextStartsOverAndAShortTextStaysStill) {
    MarqueeText m = running();
    // Ten updates of pause and five steps leave the shift at 10, so a missed reset would show.
    shifts(m, 15, false);
    ASSERT_GT(m.xplus, 0);
    m.setdata("Ngắn", mFont::tahoma_7b_black);
    EXPECT_EQ(m.xplus, 0);
    EXPECT_EQ(m.time, 0);
    EXPECT_FALSE(m.isRun);
    EXPECT_EQ(shifts(m, 20, false), std::vector<int>(20, 0));
    EXPECT_EQ(shifts(m, 20, true), std::vector<int>(20, 0));
}

TEST_F(MarqueeTextTest, BackAndForthTurnsPastEachEndWithoutFurtherPauses) {
    MarqueeText m = running();
    std::vector<int> expected(10, 0);
    for (int s = 2; s <= 22; s += 2) expected.push_back(s);
    // The turns come at 22 and -12, and neither holds the shift for an extra update.
    for (int s = 20; s >= -12; s -= 2) expected.push_back(s);
    for (int s = -10; s <= 22; s += 2) expected.push_back(s);
    expected.push_back(20);
    EXPECT_EQ(shifts(m, static_cast<int>(expected.size()), true), expected);
}

}  // namespace
