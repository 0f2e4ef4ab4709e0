/*
 * Checks the life of a notice in the server bar: setValue measures the text and decides between
 * scrolling and standing still, update moves and ages the notice, and isRemove tells when it is
 * finished. The bar width comes from the static Interface_Game::wInfoServer, so it has to be set
 * before setValue and is zeroed after each test. Expected positions are computed from the measured
 * text width, not from fixed pixels. The last test paints quick-chat lines and judges them by
 * pixel colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/mFont.h"
#include "scene/Interface_Game.h"
#include "ui/InfoShowNotify.h"

namespace {

using widgettest::Box;
using widgettest::HeadlessFrame;

const std::string kText = "Hải tặc Tomas xuất hiện tại Bến Sỏi";

class InfoShowNotifyTest : public widgettest::WidgetTextTest {
protected:
    void TearDown() override {
        Interface_Game::wInfoServer = 0;
        WidgetTextTest::TearDown();
    }
    static int textWidth() { return mFont::tahoma_7_white->getWidth(kText); }
};

// With empty text setValue only marks the notice for removal: the time stays 7 and the red font
// passed in is not taken over.
TEST_F(InfoShowNotifyTest, AnEmptyNoticeRemovesItselfAndNothingElseChanges) {
    InfoShowNotify n("", InfoShowNotify::INFO_IMP);
    n.time = 7;
    n.setValue(mFont::tahoma_7b_red);
    EXPECT_TRUE(n.isRemove);
    EXPECT_EQ(n.time, 7);
    EXPECT_EQ(n.fontpaint, mFont::tahoma_7_white);
}

// A text at least as wide as the bar scrolls from x = 0 at speed 2; a narrower one stands still at
// half its width plus half the bar. A text of 150 in a bar of 151 stands at 75 + 75 = 150. A crew
// icon adds 30 to the width before the comparison.
TEST_F(InfoShowNotifyTest, ANoticeAsWideAsTheBarScrollsANarrowerOneStandsCentred) {
    struct Case {
        const char* name;
        int bar;
        int16_t iconClan;
        int w, speed, maxtime, x;
    };
    const int tw = textWidth();
    // Keeps the bar widths derived below, such as tw - 40, well above zero.
    ASSERT_GT(tw, 100);
    const std::vector<Case> cases = {
        {"exactly the bar", tw, -1, tw, 2, 500, 0},
        {"wider than the bar", tw - 40, -1, tw, 2, 500, 0},
        {"one pixel narrower", tw + 1, -1, tw, 0, 150, tw / 2 + (tw + 1) / 2},
        {"crew icon makes room", tw + 30, 3, tw + 30, 2, 500, 0},
        {"crew icon, narrower", tw + 31, 3, tw + 30, 0, 150, (tw + 30) / 2 + (tw + 31) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interface_Game::wInfoServer = c.bar;
        InfoShowNotify n(kText, InfoShowNotify::INFO_NOR);
        n.iconClan = c.iconClan;
        // Stale values from an earlier showing, which setValue has to reset.
        n.time = 9;
        n.isRemove = true;
        n.setValue(nullptr);
        EXPECT_FALSE(n.isRemove);
        EXPECT_EQ(n.time, 0);
        EXPECT_EQ(n.w, c.w);
        EXPECT_EQ(n.speed, c.speed);
        EXPECT_EQ(n.maxtime, c.maxtime);
        EXPECT_EQ(n.x, c.x);
        EXPECT_EQ(n.y, 25);
    }
}

// A player notice ignores the text width: x is half the bar, 201 / 2 = 100, and y starts at 0
// without a slide. It outlives update 70 and goes on the 71st.
TEST_F(InfoShowNotifyTest, PlayerNoticeStandsHalfWayForSeventyUpdates) {
    Interface_Game::wInfoServer = 201;
    InfoShowNotify n(kText, InfoShowNotify::INFO_PLAYER);
    n.setValue(nullptr);
    EXPECT_EQ(n.speed, 0);
    EXPECT_EQ(n.maxtime, 70);
    EXPECT_EQ(n.x, 100);
    EXPECT_EQ(n.y, 0);
    for (int i = 0; i < 70; ++i) n.update();
    EXPECT_FALSE(n.isRemove);
    n.update();
    EXPECT_TRUE(n.isRemove);
}

TEST_F(InfoShowNotifyTest, FontComesFromTheCallerElseFromTheType) {
    struct Case {
        int type;
        std::shared_ptr<mFont>* expected;
    };
    const std::vector<Case> cases = {
        {InfoShowNotify::INFO_NOR, &mFont::tahoma_7_white},
        {InfoShowNotify::INFO_PLAYER, &mFont::tahoma_7_white},
        {InfoShowNotify::INFO_IMP, &mFont::tahoma_7b_white},
        {InfoShowNotify::INFO_FIGHT, &mFont::tahoma_7b_white},
        {InfoShowNotify::INFO_SPE, &mFont::tahoma_7b_yellow},
        // The quick-chat types keep whatever font they have.
        {InfoShowNotify::INFO_TOWER_MEM, &mFont::tahoma_7b_red},
        {InfoShowNotify::INFO_TOWER_CAPTION, &mFont::tahoma_7b_red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        InfoShowNotify n(kText, c.type);
        EXPECT_EQ(n.fontpaint, mFont::tahoma_7_white);
        // Red matches none of the defaults by type, so it shows whether setFont(nullptr) replaced
        // the font or left it alone.
        n.fontpaint = mFont::tahoma_7b_red;
        n.setFont(nullptr);
        EXPECT_EQ(n.fontpaint, *c.expected);
        n.setFont(mFont::tahoma_7b_green);
        EXPECT_EQ(n.fontpaint, mFont::tahoma_7b_green);
    }
}

TEST_F(InfoShowNotifyTest, SlidesInThenCentredNoticeLivesOneHundredFiftyUpdates) {
    Interface_Game::wInfoServer = textWidth() + 50;
    InfoShowNotify n(kText, InfoShowNotify::INFO_NOR);
    n.setValue(nullptr);
    const int x = n.x;
    std::vector<int> ys;
    for (int i = 0; i < 4; ++i) {
        n.update();
        ys.push_back(n.y);
    }
    // The slide starts at 25 and rises by 10 per update; the third step would reach -5 and is held
    // at 0.
    EXPECT_EQ(ys, (std::vector<int>{15, 5, 0, 0}));
    EXPECT_EQ(n.x, x);
    for (int i = 4; i < 150; ++i) n.update();
    EXPECT_FALSE(n.isRemove);
    n.update();
    EXPECT_TRUE(n.isRemove);
}

TEST_F(InfoShowNotifyTest, ScrollingNoticeGoesOnceTheTextHasCrossedTheBar) {
    const int bar = textWidth() - 40;
    Interface_Game::wInfoServer = bar;
    InfoShowNotify n(kText, InfoShowNotify::INFO_NOR);
    n.setValue(nullptr);
    int updates = 0;
    // The cap of 1000 ends the loop should the notice never be removed.
    while (!n.isRemove && updates < 1000) {
        n.update();
        ++updates;
    }
    // Removed on the first update that takes x past w + bar.
    EXPECT_EQ(n.x, (n.w + bar) / 2 * 2 + 2);
    EXPECT_EQ(updates, n.x / 2);
}

TEST_F(InfoShowNotifyTest, APausedNoticeNeitherMovesNorAges) {
    Interface_Game::wInfoServer = 50;
    InfoShowNotify n(kText, InfoShowNotify::INFO_NOR);
    n.setValue(nullptr);
    n.isPaint = false;
    // 600 updates exceed the scrolling maxtime of 500, so ageing would show. The pause holds x and
    // time only: y still slides from 25 to 0.
    for (int i = 0; i < 600; ++i) n.update();
    EXPECT_FALSE(n.isRemove);
    EXPECT_EQ(n.time, 0);
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
}

TEST_F(InfoShowNotifyTest, QuickChatLinesAreOutlinedAndRightAligned) {
    // The grey ground has 128 in each channel and meets none of these three colour tests, so a
    // match must come from painted text.
    const auto isWhite = [](uint32_t p) {
        return HeadlessFrame::red(p) > 230 && HeadlessFrame::green(p) > 230 && HeadlessFrame::blue(p) > 230;
    };
    const auto isYellow = [](uint32_t p) {
        return HeadlessFrame::red(p) > 220 && HeadlessFrame::green(p) > 220 && HeadlessFrame::blue(p) < 120;
    };
    const auto isDark = [](uint32_t p) { return widgettest::near(p, 0x131313, 12); };
    // A grey ground, so that the black outline shows.
    frame = std::make_unique<HeadlessFrame>(240, 160, 0xFF808080);
    struct Case {
        int type;
        bool white, yellow;
    };
    for (const Case& c :
         {Case{InfoShowNotify::INFO_TOWER_MEM, true, false}, Case{InfoShowNotify::INFO_TOWER_CAPTION, false, true}}) {
        SCOPED_TRACE(c.type);
        InfoShowNotify n("Thành viên", c.type);
        frame->clear();
        n.paintQuickChat(g, 200, 60);
        frame->grab();
        const Box lit = frame->litBox();
        ASSERT_FALSE(lit.empty());
        // The text is anchored by its right edge at x = 200; the range leaves a few pixels for the
        // outline and glyph spacing.
        EXPECT_LE(lit.x1, 202);
        EXPECT_GT(lit.x1, 195);
        EXPECT_EQ(frame->count(isWhite) > 0, c.white);
        EXPECT_EQ(frame->count(isYellow) > 0, c.yellow);
        EXPECT_GT(frame->count(isDark), 0);
    }
    // The other notice types paint nothing as quick chat.
    for (int type : {InfoShowNotify::INFO_NOR, InfoShowNotify::INFO_IMP, InfoShowNotify::INFO_SPE,
                     InfoShowNotify::INFO_FIGHT, InfoShowNotify::INFO_PLAYER}) {
        InfoShowNotify n("Thành viên", type);
        frame->clear();
        n.paintQuickChat(g, 200, 60);
        frame->grab();
        EXPECT_EQ(frame->litCount(), 0) << type;
    }
}

}  // namespace
