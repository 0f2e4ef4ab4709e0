/*
 * Paints an item's information panel into a headless frame and reads the pixels back to check text
 * colours, marks, sockets, icons and scrolling. Each test builds an item with itemWithLines, draws
 * it through paintPanel, then searches for colours with rows or probes single points with shows.
 * Pictures are replaced by flat colours, so one pixel tells which picture, or which cell of it,
 * was drawn. The scroll clock lives in the static MainTab::xRun and MainTab::timeRun, which
 * outlast a paint, so the scrolling tests set both first and then count paints as clock steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TabTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/infoShow.h"
#include "world/MainObject.h"

namespace {

using tabtest::Box;
using tabtest::HeadlessFrame;
using tabtest::opaque;

constexpr int kX = 60;
constexpr int kY = 40;

// The panel is 120 by 40 and nothing here makes it scroll; tests that need an overflow raise hInfo
// and hRunInfo themselves. colorMain stays -1 for ordinary lines, while the set and compare tests
// pass an infoShow constant that changes how the line is painted.
std::shared_ptr<MainItem> itemWithLines(int lines, int colour, int colorMain = -1) {
    auto item = std::make_shared<MainItem>();
    item->namepaint = "Sword";
    item->wInfo = 120;
    item->hInfo = 40;
    for (int i = 0; i < lines; ++i) {
        item->vecInfo.addElement(std::make_shared<infoShow>(-1, 0, "Line " + std::to_string(i), colour, colorMain));
    }
    return item;
}

// Strong text pixels of the plain fonts' colours.
bool greenText(uint32_t p) {
    // The three colour tests exclude each other: green needs red below 150, red needs green below
    // 70, and yellow needs both above 200. All of them demand a low blue, so white pixels match
    // none.
    return HeadlessFrame::green(p) > 170 && HeadlessFrame::red(p) < 150 && HeadlessFrame::blue(p) < 110;
}
bool redText(uint32_t p) {
    return HeadlessFrame::red(p) > 200 && HeadlessFrame::green(p) < 70 && HeadlessFrame::blue(p) < 70;
}
bool yellowText(uint32_t p) {
    return HeadlessFrame::red(p) > 200 && HeadlessFrame::green(p) > 200 && HeadlessFrame::blue(p) < 120;
}

class ItemInfoPanelTest : public tabtest::TabFixture {
protected:
    // Every call is exactly one step of the shared scroll clock, so a loop of calls plays the
    // animation forward. The frame is cleared first, which keeps pixels of an earlier paint out of
    // the next check.
    void paintPanel(const std::shared_ptr<MainItem>& item, const MainTab::InfoLines* compare = nullptr,
                    const std::shared_ptr<MainObject>& wearer = nullptr) {
        frame->clear();
        MainTab::paintInfoEveryWhere(*canvas->g, item, compare, 0, kX, kY, 0, 0, false, wearer, 0);
        frame->grab();
    }
    // What matches within the rows from y0 to y1.
    Box rows(const std::function<bool(uint32_t)>& match, int y0, int y1) const {
        // The box starts inside out, with its minimum at the frame's size and its maximum at -1,
        // so it stays empty when no pixel matches. Both y0 and y1 are included and neither is
        // clamped, so callers keep them within 0 to kH - 1.
        Box b{kW, kH, -1, -1};
        for (int y = y0; y <= y1; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!match(frame->at(x, y))) continue;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
        }
        return b;
    }
};

TEST_F(ItemInfoPanelTest, OverflowingLinesStandScrollPauseAndStartAgain) {
    struct Case {
        const char* name;
        int kickAn;
        int pause;
    };
    for (const Case& c : {Case{"usual pause", 0, 100}, Case{"negative special attack", -1, 40}}) {
        SCOPED_TRACE(c.name);
        // The clock is static and would carry over from the previous case. From -1 the first paint
        // already gives xRun 0.
        MainTab::xRun = -1;
        MainTab::timeRun = 0;
        auto item = itemWithLines(6, AvMain::COLOR_WHITE);
        item->hInfo = 70;
        item->hRunInfo = 30;  // with hText 15 the end is reached when (2 x xRun) / 3 > 37
        item->valueKickAn = static_cast<int8_t>(c.kickAn);
        std::vector<int> steps;
        // One full round is the pause, 57 steps of scrolling and 60 paints at the end; the 5 extra
        // paints reach into the next round.
        for (int i = 0; i < c.pause + 57 + 60 + 5; ++i) {
            paintPanel(item);
            steps.push_back(MainTab::xRun);
        }
        const int p = c.pause;
        for (int i = 0; i < p; ++i) ASSERT_EQ(steps[static_cast<size_t>(i)], 0) << i;
        // xRun grows by one per paint up to 57, the first value past the limit: (2 x 56) / 3 is
        // 37, still not above 37, while (2 x 57) / 3 is 38.
        for (int i = p; i < p + 57; ++i) ASSERT_EQ(steps[static_cast<size_t>(i)], i - p + 1) << i;
        // This range starts on the paint that first reaches 57, which the loop above checks too,
        // so the 60 paints at the end include it. With a pause of 100 they are paints 156 to 215,
        // and paint 216 is back at 0.
        for (int i = p + 56; i < p + 56 + 60; ++i) ASSERT_EQ(steps[static_cast<size_t>(i)], 57) << i;
        EXPECT_EQ(steps[static_cast<size_t>(p + 116)], 0);
        EXPECT_EQ(steps[static_cast<size_t>(p + 120)], 0);
    }
}

TEST_F(ItemInfoPanelTest, AnItemThatFitsStopsTheSharedClock) {
    // Values from the middle of a run, as a longer item shown just before would leave them. If
    // they survived, the next overflowing item would start part of the way through its scroll.
    MainTab::xRun = 12;
    MainTab::timeRun = 140;
    auto item = itemWithLines(2, AvMain::COLOR_WHITE);
    paintPanel(item);
    EXPECT_EQ(MainTab::xRun, -1);
    EXPECT_EQ(MainTab::timeRun, 0);
}

// The overflowing panel is checked against a reference: the same five lines are first painted
// unclipped and their text rows recorded, then each row of the scrolled panel must equal the
// reference row that lies shift pixels lower.
TEST_F(ItemInfoPanelTest, LinesThatFitAreNotClippedOverflowingOnesScrollInsideThePanel) {
    loadFonts();
    const int hText = CanvasDisplay::hText;
    // Which rows show line text.
    auto textRows = [&]() {
        std::vector<bool> r(kH, false);
        for (int y = 0; y < kH; ++y) r[static_cast<size_t>(y)] = !rows(greenText, y, y).empty();
        return r;
    };
    // Five lines below a 15-pixel name row in a 40-pixel panel reach past its bottom.
    auto fits = itemWithLines(5, AvMain::COLOR_GREEN);
    paintPanel(fits);
    const Box open = rows(greenText, 0, kH - 1);
    ASSERT_FALSE(open.empty());
    EXPECT_GT(open.y1, kY + 40 + 4);
    const std::vector<bool> unclipped = textRows();

    auto over = itemWithLines(5, AvMain::COLOR_GREEN);
    over->hInfo = 70;
    over->hRunInfo = 30;
    MainTab::xRun = -1;
    MainTab::timeRun = 0;
    // With hText 15 the window runs from row 53 up to, but not including, row 78. It is as high as
    // the 40 visible pixels less the name row.
    const int top = kY + hText - 2;
    const int bottom = top + (40 - hText);
    // The first paint stands at the top; 130 paints in, the lines are (2 x 30) / 3 = 20 higher.
    for (int shift : {0, 20}) {
        SCOPED_TRACE(shift);
        // The second pass goes on from the first without resetting the clock, so 1 + 129 paints
        // make 130. The pause uses up 100 of them and leaves xRun at 30, so the order of the
        // shifts matters.
        const int paints = shift == 0 ? 1 : 129;
        for (int i = 0; i < paints; ++i) paintPanel(over);
        const std::vector<bool> shown = textRows();
        for (int y = 0; y < kH; ++y) {
            const bool inside = y >= top && y < bottom;
            const int from = y + shift;
            // Testing from against kH comes before the lookup, because the lowest rows plus a
            // shift of 20 would index past the end of the vector.
            const bool expected = inside && from < kH && unclipped[static_cast<size_t>(from)];
            EXPECT_EQ(shown[static_cast<size_t>(y)], expected) << "row " << y;
        }
    }
}

TEST_F(ItemInfoPanelTest, LockAndClassMarksStandBesideTheName) {
    loadFonts();
    const int lock = 0x30F0F0;
    AvMain::imgInfoLock = tabtest::solid(6, 8, opaque(lock));
    const int classColours[5] = {0x802080, 0xF08020, 0x2080F0, 0x80F020, 0xF02080};
    // Five cells of 15 rows, each in its own colour, so the colour found names the cell. None of
    // these colours, nor the lock's, passes yellowText, so the marks cannot widen the box measured
    // for the name.
    AvMain::imgInfoClass = tabtest::picture(15, 75, [&](int, int y) { return opaque(classColours[y / 15]); });
    struct Case {
        const char* name;
        int typelock;
        int charClass;
        int nameShift;
        int lockShift;   // from the name's left end; 0 for none
        int classShift;  // from the name's right end; 0 for none
    };
    // The shifts count from a name centred without marks. A single mark pushes the name 4 pixels
    // away from itself and stands 4 pixels beyond the old end, so its middle is 8 from the painted
    // name; with both marks the name stays centred and each mark moves out by 8.
    const Case cases[] = {
        {"locked", 1, 0, 4, -4, 0}, {"class mark", 0, 2, -4, 0, 4},        {"both", 1, 3, 0, -8, 8},
        {"neither", 0, 0, 0, 0, 0}, {"class out of range", 0, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = itemWithLines(0, AvMain::COLOR_WHITE);
        item->namepaint = "Cutlass of the Deep";
        item->colorName = AvMain::COLOR_YELLOW;
        item->typelock = static_cast<int8_t>(c.typelock);
        item->charClass = static_cast<int8_t>(c.charClass);
        paintPanel(item);
        const int W = mFont::tahoma_7b_white->getWidth(item->namepaint);
        const int centre = kX + item->wInfo / 2;

        const Box name = rows(yellowText, kY - 6, kY + 14);
        ASSERT_FALSE(name.empty());
        EXPECT_NEAR((name.x0 + name.x1) / 2.0, centre + c.nameShift, 2.0);

        const Box lockBox = rows([&](uint32_t p) { return tabtest::near(p, lock); }, 0, kH - 1);
        if (c.lockShift == 0) {
            EXPECT_TRUE(lockBox.empty());
        } else {
            EXPECT_NEAR((lockBox.x0 + lockBox.x1) / 2.0, centre - W / 2 + c.lockShift, 1.0);
            EXPECT_NEAR((lockBox.y0 + lockBox.y1) / 2.0, kY + 5, 1.0);
        }
        bool anyClass = false;
        for (int k = 0; k < 5; ++k) {
            const Box mark = rows([&](uint32_t p) { return tabtest::near(p, classColours[k]); }, 0, kH - 1);
            if (mark.empty()) continue;
            anyClass = true;
            // charClass counts from 1 and the cells from 0: class 2 shows cell 1. Class 0 and
            // class 6 have no cell and show nothing.
            EXPECT_EQ(k, c.charClass - 1);
            EXPECT_NEAR((mark.x0 + mark.x1) / 2.0, centre + W / 2 + c.classShift, 1.0);
        }
        EXPECT_EQ(anyClass, c.classShift != 0);
    }
}

TEST_F(ItemInfoPanelTest, SocketsAreSpreadAroundTheCentreTheLastOnesInTheSecondCell) {
    const int first = 0x7070F0, second = 0xF07070, star = 0xF0F070;
    // The upper cell is the ordinary socket and the lower one the kind counted by numHoleDaDuc.
    // With 3 sockets and 1 of that kind, only the rightmost takes the lower cell.
    AvMain::imgDaKham = tabtest::picture(20, 40, [&](int, int y) { return opaque(y < 20 ? first : second); });
    AvMain::imgInfoStar = tabtest::solid(8, 8, opaque(star));
    for (bool perfect : {false, true}) {
        SCOPED_TRACE(perfect ? "perfect" : "plain");
        auto item = itemWithLines(0, AvMain::COLOR_WHITE);
        item->numLoKham = 3;
        item->numHoleDaDuc = 1;
        item->isHoanMy = perfect ? 1 : 0;
        // Fewer gems than sockets: the empty sockets just show their picture.
        item->mDaKham = std::make_shared<std::vector<int16_t>>(std::vector<int16_t>{5});
        paintPanel(item);
        const int cx = kX + item->wInfo / 2;
        // A perfect item has a star row under the name, which pushes the sockets down by 14: their
        // row starts at 55 without it and at 69 with it, for hText 15.
        const int rowTop = kY + CanvasDisplay::hText + (perfect ? 14 : 0);
        // Three sockets 22 apart around the centre 120 stand at 98, 120 and 142. The probe at 76
        // is where one more on the left would be.
        EXPECT_TRUE(shows(cx - 22, rowTop + 10, first));
        EXPECT_TRUE(shows(cx, rowTop + 10, first));
        EXPECT_TRUE(shows(cx + 22, rowTop + 10, second));
        EXPECT_FALSE(shows(cx - 44, rowTop + 10, first));
        EXPECT_EQ(shows(cx, kY + CanvasDisplay::hText + 4, star), perfect);
    }
}

TEST_F(ItemInfoPanelTest, SetLinesLightUpForAWearerWithEnoughPieces) {
    loadFonts();
    struct Case {
        const char* name;
        int pieces;  // -1: no wearer
        bool green;
    };
    const Case cases[] = {{"three pieces", 3, true}, {"two pieces", 2, false}, {"no wearer", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line's own colour is red, so red means the set bonus is not active. Having no wearer
        // must count as not active and must not stop the painting.
        auto item = itemWithLines(1, AvMain::COLOR_RED, infoShow::HARDCODE_CHECK_FULLSET_3);
        std::shared_ptr<MainObject> wearer;
        if (c.pieces >= 0) {
            wearer = std::make_shared<MainObject>();
            wearer->indexFullSet = static_cast<int8_t>(c.pieces);
        }
        paintPanel(item, nullptr, wearer);
        const int lineTop = kY + CanvasDisplay::hText - 4;
        EXPECT_EQ(!rows(greenText, lineTop, lineTop + 18).empty(), c.green);
        EXPECT_EQ(!rows(redText, lineTop, lineTop + 18).empty(), !c.green);
    }
}

TEST_F(ItemInfoPanelTest, ComparedBaseLinesShowTheOtherValueAfterTheText) {
    loadFonts();
    auto item = itemWithLines(1, AvMain::COLOR_RED, infoShow::HARDCODE_INFO_CO_BAN);
    item->vecInfo.elementAt(0)->strShow = "Attack 120";
    MainTab::InfoLines other;
    other.addElement(std::make_shared<infoShow>(-1, 0, "(+15)", AvMain::COLOR_GREEN, -1));
    paintPanel(item, &other);
    const int lineTop = kY + CanvasDisplay::hText - 4;
    const Box red = rows(redText, lineTop, lineTop + 18);
    const Box green = rows(greenText, lineTop, lineTop + 18);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(green.empty());
    // The other value begins 7 pixels after the measured end of the line's own text, so the gap
    // holds for whatever text stands there.
    const int textEnd = kX + mFont::tahoma_7_red->getWidth("Attack 120") + 7;
    EXPECT_NEAR(green.x0, textEnd, 2);
    EXPECT_LT(red.x1, green.x0);

    // A compare list without that line adds nothing.
    MainTab::InfoLines none;
    paintPanel(item, &none);
    EXPECT_TRUE(rows(greenText, lineTop, lineTop + 18).empty());
}

TEST_F(ItemInfoPanelTest, ASpecialAttackPutsItsIconBeforeTheFirstLine) {
    const int icon = 0x40E040;
    // The icon is looked up by a string key, and valueKickAn 5 has to lead to "405". A different
    // value in the item needs a different key here.
    ObjectData::hashImageSkillSmall.put("405", std::make_shared<MainImage>(tabtest::solid(10, 10, opaque(icon))));
    auto item = itemWithLines(2, AvMain::COLOR_WHITE);
    item->valueKickAn = 5;
    paintPanel(item);
    // The same x is probed one text row further down as well, to show that the icon belongs to the
    // first line alone.
    EXPECT_TRUE(shows(kX + 6, kY + CanvasDisplay::hText + 5, icon));
    EXPECT_FALSE(shows(kX + 6, kY + 2 * CanvasDisplay::hText + 5, icon));
}

}  // namespace
