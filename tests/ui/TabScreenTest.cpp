/*
 * Tests a window of tab pages by driving the canvas with keys and taps and reading back what its
 * pages were asked to do. The pages are RecordingPage objects that write each call into the shared
 * log, so cases clear the log before the step they look at. The focus lies either on the icon
 * column (TabScreen::TAB) or on the page (TabScreen::INFO), and key(kLeft) moves it to the column
 * because the recording page does so itself. Each key or tap runs canvas ticks, whereas paint only
 * draws, which lets a case set a counter and paint at exactly that value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TabTestSupport.h"
#include "effects/EffectNum.h"
#include "scene/GameScreen.h"
#include "social/MainEvent.h"
#include "social/SocialPictures.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"

namespace {

using tabtest::RecordingPage;
using Pages = mVector<std::shared_ptr<MainTab>>;

// Key codes of the arrows and the right soft key.
constexpr int kUp = -1;
constexpr int kDown = -2;
constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kSoftRight = -7;

// Builds the pages and repeats the column's layout arithmetic, so that taps land on known cells.
// If the window places its column differently, columnTop and columnX have to change with it.
class TabScreenTest : public tabtest::TabFixture {
protected:
    Pages pages(int n) {
        Pages v;
        for (int i = 0; i < n; ++i) {
            // Names run on across calls, icons start at 0 in each.
            const std::string name = "p" + std::to_string(all.size());
            auto page = std::make_shared<RecordingPage>(log, name, static_cast<int8_t>(i));
            all.push_back(page);
            v.addElement(page);
        }
        return v;
    }
    // Where the column puts its cells for n pages: the top of the first and the spacing.
    static int columnTop(int n) {
        const int h = MainTab::hItemTab;
        // The first cell is placed so that its centre lies 36 below the page top. If n cells would
        // run past the bottom edge, the column is centred on the page's height instead.
        int y0 = MainTab::yTab - h / 2 + 36;
        if (y0 + n * h > MainTab::yTab + MainTab::hTab) y0 = MainTab::yTab + MainTab::hTab / 2 - n * h / 2;
        return y0;
    }
    static int columnX() { return MainTab::xTab + 22; }
    // The centre of the close button.
    static int closeX(const TabScreen& tab) { return tab.cmdClose->xCmd; }
    static int closeY(const TabScreen& tab) { return tab.cmdClose->yCmd; }

    // Keeps the pages by their own type in order of creation: all[i] is the page logged as "p"
    // followed by i, and cases can set its endCmd without a cast.
    std::vector<std::shared_ptr<RecordingPage>> all;
};

TEST_F(TabScreenTest, OpensWithThePageFocusedAndTheCloseButtonBesideTheColumn) {
    auto tab = characterWindow(pages(3));
    EXPECT_EQ(CanvasScreens::currentScreen, tab);
    EXPECT_EQ(tab->lastScreen, CanvasScreens::gameScr);
    EXPECT_EQ(tab->typeCurrent, TabScreen::INFO);
    EXPECT_EQ(tab->tabCurrent, all[0]);
    EXPECT_EQ(log.count("p0.beginFocus"), 1);
    // The close command is a single object held in both right and backCMD. The right soft key and
    // a tap on its centre therefore lead to the same action.
    EXPECT_EQ(tab->right, tab->cmdClose);
    EXPECT_EQ(tab->backCMD, tab->cmdClose);
    // 320 × 240: the page is 225 wide at x 48, so the button stands at 255, 15 below the top.
    EXPECT_EQ(closeX(*tab), 255);
    EXPECT_EQ(closeY(*tab), MainTab::yTab + 15);
}

TEST_F(TabScreenTest, UpFromTheTopPageWrapsToTheLastAndRestartsTheBlink) {
    auto tab = characterWindow(pages(6));
    key(kLeft);  // the page hands the focus to the column
    ASSERT_EQ(tab->typeCurrent, TabScreen::TAB);
    // A start value other than 0 makes the reset visible: without it the tick would leave 38.
    MainTab::timenhapnhay = 37;
    log.clear();

    key(kUp);
    EXPECT_EQ(tab->idSelect, 5);
    EXPECT_EQ(tab->tabCurrent, all[5]);
    EXPECT_EQ(log.count("p5.beginFocus"), 1);
    // Reset by the move, then advanced once by the same tick's update.
    EXPECT_EQ(MainTab::timenhapnhay, 1);
    EXPECT_EQ(tab->typeCurrent, TabScreen::TAB);

    // Down from the last page, 5, wraps to 0 in the same way as Up from 0 went to 5.
    key(kDown);
    EXPECT_EQ(tab->idSelect, 0);
    key(kRight);
    EXPECT_EQ(tab->typeCurrent, TabScreen::INFO);
    EXPECT_EQ(tab->idSelect, 0);
}

TEST_F(TabScreenTest, GivingTheFocusBackShowsThePagesColumnCommand) {
    auto p = pages(2);
    all[0]->endCmd = std::make_shared<iCommand>("end", 9);
    auto tab = characterWindow(p);
    // These stand for commands left over from the page. Moving to the column must replace left
    // with the page's endCmd and empty center, while right keeps the close command.
    tab->left = std::make_shared<iCommand>("stale", 3);
    tab->center = std::make_shared<iCommand>("stale", 4);

    key(kLeft);
    EXPECT_EQ(tab->typeCurrent, TabScreen::TAB);
    EXPECT_EQ(tab->left, all[0]->endCmd);
    EXPECT_EQ(tab->center, nullptr);
    EXPECT_EQ(tab->right, tab->cmdClose);
}

TEST_F(TabScreenTest, ATapOnAPageIsUsedUpAndOneBelowTheColumnReachesThePage) {
    auto tab = characterWindow(pages(3));
    const int h = MainTab::hItemTab;
    const int y0 = columnTop(3);
    ASSERT_EQ(y0, MainTab::yTab - h / 2 + 36);  // three pages fit below the title

    // Opening the window already logged a beginFocus for p0, so the log is emptied to count only
    // what the taps cause.
    log.clear();
    tap(columnX(), y0 + h + h / 2);
    EXPECT_EQ(tab->idSelect, 1);
    EXPECT_EQ(tab->tabCurrent, all[1]);
    EXPECT_EQ(log.count("p1.beginFocus"), 1);
    // The window switches to p1 within the tick of the tap. If the tap stayed set, p1 would
    // receive it as its own in the same tick.
    EXPECT_EQ(log.count("p1.tap"), 0);

    // The bottom edge of the column is the first pixel of a fourth page that does not exist.
    log.clear();
    tap(columnX(), y0 + 3 * h);
    EXPECT_EQ(tab->idSelect, 1);
    EXPECT_EQ(log.count("p1.tap"), 1);
    EXPECT_EQ(log.count("p1.beginFocus"), 0);
}

TEST_F(TabScreenTest, ATapOnTheColumnTakesTheFocusFromTheColumn) {
    auto tab = characterWindow(pages(3));
    key(kLeft);
    ASSERT_EQ(tab->typeCurrent, TabScreen::TAB);
    // This hits the cell of the page that is already selected: the index stays 0, yet the focus
    // still goes to the page.
    tap(columnX(), columnTop(3) + 2);
    EXPECT_EQ(tab->typeCurrent, TabScreen::INFO);
    EXPECT_EQ(tab->idSelect, 0);
}

TEST_F(TabScreenTest, ClosingReturnsToTheScreenItWasOpenedFrom) {
    struct Case {
        const char* name;
        bool byKey;
    };
    for (const Case& c : {Case{"close button", false}, Case{"right soft key", true}}) {
        SCOPED_TRACE(c.name);
        auto tab = characterWindow(pages(2));
        auto game = CanvasScreens::gameScr;
        ASSERT_EQ(game->lastScreen, nullptr);
        if (c.byKey) {
            key(kSoftRight);
        } else {
            tap(closeX(*tab), closeY(*tab));
        }
        EXPECT_EQ(CanvasScreens::currentScreen, game);
        // Returning must not record the closed window as the game screen's own return target, or
        // the two screens would refer to each other.
        EXPECT_EQ(game->lastScreen, nullptr);
        // The next round puts a new window into tabAllScr, and TearDown unlinks only the windows
        // it finds in the statics, so this one is unlinked here.
        tab->lastScreen.reset();
    }
}

TEST_F(TabScreenTest, ClosingWithoutAScreenToReturnToShowsTheGameScreen) {
    auto tab = std::make_shared<TabScreen>(MainTab::xTab, 0);
    tab->addVecTab(pages(2));
    CanvasScreens::tabAllScr = tab;
    // characterWindow is not used because it passes the game screen as the return target. Show
    // without an argument leaves lastScreen null, and closing has to fall back to the game screen.
    tab->Show();
    ASSERT_EQ(CanvasScreens::currentScreen, tab);
    ASSERT_EQ(tab->lastScreen, nullptr);
    // Show () leaves out the focus set-up.
    EXPECT_EQ(log.count("p0.beginFocus"), 0);

    tap(closeX(*tab), closeY(*tab));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

TEST_F(TabScreenTest, ReopenedFromItselfItKeepsItsReturnTarget) {
    auto tab = characterWindow(pages(2));
    // If the window took itself as its return target, closing it would lead back to the same
    // window.
    tab->Show(tab);
    EXPECT_EQ(tab->lastScreen, CanvasScreens::gameScr);
    tap(closeX(*tab), closeY(*tab));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

TEST_F(TabScreenTest, TwoTabScreensOpenedFromEachOtherPaintAndUpdateWithoutEnd) {
    auto a = characterWindow(pages(1));
    auto b = std::make_shared<TabScreen>(MainTab::xTab, 0);
    b->addVecTab(pages(1));
    b->Show(a);
    // Closes the loop by hand: b returns to a and a to b. A window also updates and paints the
    // screen behind it, so following lastScreen without a stop would not end. The counts of 1 show
    // that each page is reached exactly once.
    a->lastScreen = b;
    log.clear();
    tick();
    paint();
    EXPECT_EQ(log.count("p0.update"), 1);
    EXPECT_EQ(log.count("p1.update"), 1);
    EXPECT_EQ(log.count("p0.paint"), 1);
    EXPECT_EQ(log.count("p1.paint"), 1);
    // The two windows own each other through lastScreen, so without these resets neither would be
    // freed.
    a->lastScreen.reset();
    b->lastScreen.reset();
}

TEST_F(TabScreenTest, RefreshRunsOnceOnTheCurrentPage) {
    characterWindow(pages(3));
    TabScreen::isRefresh = true;
    tick(4);
    EXPECT_EQ(log.count("p0.updateInfo"), 1);
    EXPECT_EQ(log.count("p1.updateInfo") + log.count("p2.updateInfo"), 0);
    EXPECT_FALSE(TabScreen::isRefresh);
    // The refresh does not replace the normal update: one of the four ticks does both, and the
    // flag is cleared so that the others only update.
    EXPECT_EQ(log.count("p0.update"), 4);
}

TEST_F(TabScreenTest, MarketDataGoesToThePageWithThatMarketIndex) {
    auto tab = characterWindow(pages(3));
    all[0]->indexMarket = 2;
    all[1]->indexMarket = 1;
    // Two pages share index 1, and only the first of them, p1, gets the data.
    all[2]->indexMarket = 1;
    tabtest::Items market;
    // Null items are enough, since the recording page logs only how many it received.
    market.addElement(nullptr);
    market.addElement(nullptr);
    struct Case {
        int index;
        const char* expected;  // the page that gets the data, or none
    };
    // 200 is -56 as a signed byte; 3 is not below the page count.
    const Case cases[] = {{200, nullptr}, {-1, nullptr}, {3, nullptr}, {1, "p1.setData 2"}, {2, "p0.setData 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        log.clear();
        tab->updateVecDataMarket(c.index, market);
        int delivered = 0;
        // Deliveries are counted over the whole log and not just for the expected page, so a
        // second delivery to p2 would show.
        for (const auto& line : log.lines) delivered += line.find(".setData") != std::string::npos;
        EXPECT_EQ(delivered, c.expected ? 1 : 0);
        if (c.expected) {
            EXPECT_TRUE(log.has(c.expected));
        }
    }
}

TEST_F(TabScreenTest, WithoutPagesItStillPaintsUpdatesAndTakesTaps) {
    auto tab = std::make_shared<TabScreen>(MainTab::xTab, 0);
    CanvasScreens::tabAllScr = tab;
    CanvasScreens::gameScr->Show();
    tab->Show(CanvasScreens::gameScr);
    EXPECT_EQ(tab->tabCurrent, nullptr);
    // Without a page there is nothing to refresh, and Up has no last page to wrap to. The tick,
    // key and tap must cope with a null tabCurrent.
    TabScreen::isRefresh = true;
    tap(columnX(), columnTop(0) + 1);
    key(kUp);
    tick();
    paint();
    EXPECT_TRUE(shows(MainTab::xTab + MainTab::wTab / 2, MainTab::yTab + MainTab::hTab / 2, MainTab::COLOR_NEN));
    tap(closeX(*tab), closeY(*tab));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

TEST_F(TabScreenTest, PaintsOverTheScreenBehindWithTheColumnAndTheSelectedIcon) {
    const int behind = 0x203040;
    auto back = std::make_shared<canvasfake::Screen>(log, "back");
    back->box = {0, 0, kW, kH, behind};
    auto tab = std::make_shared<TabScreen>(MainTab::xTab, 0);
    tab->addVecTab(pages(3));
    CanvasScreens::tabAllScr = tab;
    back->Show();
    tab->Show(back);
    const int icons[3] = {0x30C030, 0x3030C0, 0xC03030};
    // A page with icon i is drawn from the cached picture 200 + i, and the highlighted cell from
    // 230. Distinct flat colours tell them apart at a single pixel.
    for (int i = 0; i < 3; ++i) cacheIcon(200 + i, icons[i]);
    const int highlight = 0xE0E020;
    cacheIcon(230, highlight);

    paint();
    EXPECT_TRUE(log.has("back.paint"));
    // x = 5 lies left of the page, so the screen behind must still be visible there.
    EXPECT_TRUE(shows(5, kH / 2, behind));
    EXPECT_TRUE(shows(MainTab::xTab + 60, MainTab::yTab + 100, MainTab::COLOR_NEN));
    // Icon centres stand 36 below the page top, one spacing apart; the selected one is
    // highlighted while the page has the focus.
    const int x = MainTab::xTab + 22;
    const int y0 = MainTab::yTab + 36;
    EXPECT_TRUE(shows(x, y0, highlight));
    EXPECT_TRUE(shows(x, y0 + MainTab::hItemTab, icons[1]));
    EXPECT_TRUE(shows(x, y0 + 2 * MainTab::hItemTab, icons[2]));
    // The title band in the focused colour.
    EXPECT_TRUE(shows(MainTab::xTab + 60, MainTab::yTab + 8, AvMain::LOR_NEN_TIEU_DE));

    // On the column the highlight blinks: shown while the counter is at 0..6 of 16.
    key(kLeft);
    ASSERT_EQ(tab->typeCurrent, TabScreen::TAB);
    // No tick runs between setting the counter and painting, because an update would advance it
    // and blur the border between 6 and 7.
    MainTab::timenhapnhay = 6;
    paint();
    EXPECT_TRUE(shows(x, y0, highlight));
    MainTab::timenhapnhay = 7;
    paint();
    EXPECT_TRUE(shows(x, y0, icons[0]));
    EXPECT_TRUE(shows(MainTab::xTab + 60, MainTab::yTab + 8, AvMain::colorMenu[4]));
    tab->lastScreen.reset();
}

TEST_F(TabScreenTest, TheNewMarksBlinkOnTheirTabs) {
    const int mark = 0xF020F0;
    // Loaded first, so that the inbox pictures set here stay.
    SocialPictures::gI().need();
    MainEvent::imgNew = tabtest::solid(6, 6, tabtest::opaque(mark));
    auto p = pages(5);  // icons 0..4: information is 2, skills 3, quests 4
    characterWindow(p);
    const int x = MainTab::xTab + 32;
    const int y0 = MainTab::yTab + 36;
    // The mark is looked for 10 pixels to the right of the icon's centre and 10 above it, in the
    // frame last painted.
    auto markAt = [&](int i) { return shows(x, y0 + i * MainTab::hItemTab - 10, mark); };

    Player::pointAttribute = 1;
    TabQuest::isNewQuest = true;
    // The marks show at tick 7 and are gone at tick 8. Setting the tick directly hits both sides
    // of that change.
    MotherCanvas::gameTick = 7;
    paint();
    EXPECT_TRUE(markAt(2));
    EXPECT_FALSE(markAt(3));
    EXPECT_TRUE(markAt(4));
    EXPECT_FALSE(markAt(1));
    MotherCanvas::gameTick = 8;
    paint();
    EXPECT_FALSE(markAt(2));
    MainEvent::imgNew.reset();
}

TEST_F(TabScreenTest, EffectsReuseStoppedSlotsAndSkipFinishedOnes) {
    characterWindow(pages(1));
    auto running = std::make_shared<tabtest::CountingEffect>();
    auto stopped = std::make_shared<tabtest::CountingEffect>();
    stopped->isStop = true;
    auto removed = std::make_shared<tabtest::CountingEffect>();
    removed->isStop = true;
    removed->isRemove = true;
    // The removed effect comes first on purpose: a search that looked only at isStop would take
    // its slot, index 0, instead of index 2.
    TabScreen::vecEff.addElement(removed);
    TabScreen::vecEff.addElement(running);
    TabScreen::vecEff.addElement(stopped);

    tick();
    paint();
    EXPECT_EQ(running->updates, 1);
    EXPECT_EQ(running->paints, 1);
    EXPECT_EQ(stopped->updates + stopped->paints + removed->updates + removed->paints, 0);

    TabScreen::addEffectNumImage("+5", 10, 20, 1, nullptr, 0);
    ASSERT_EQ(TabScreen::vecEff.size(), 3);
    EXPECT_EQ(TabScreen::vecEff.elementAt(0), removed);
    auto added = std::dynamic_pointer_cast<EffectNum>(TabScreen::vecEff.elementAt(2));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->strContent, "+5");
    EXPECT_EQ(added->x, 10);
    EXPECT_EQ(added->y, 20);
    // The slot at index 2 now holds a running effect and the one at 0 is not reusable, so this
    // effect is appended and the list grows from 3 to 4.
    TabScreen::addEffectNumImage("+6", 0, 0, 1, nullptr, 0);
    EXPECT_EQ(TabScreen::vecEff.size(), 4);
}

}  // namespace
