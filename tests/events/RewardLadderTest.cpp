/*
 * Delivers hand-built server messages to the reward ladders and checks the screens, button states
 * and claims that result. The top-up and spending ladders share one message layout and one row and
 * button behaviour, while the cumulative ladder has its own layout and is keyed by cost. A message
 * goes through deliver to a screen held in a static instance, whose row i and button i describe
 * the same tier; taps, keys or performed commands then drive it, and RequestCapture shows what is
 * sent back. The sliding reward strip is also tested alone, by counting updates. Touch mode and
 * screen size are shared globals that decide the layout, so the tests set them before they deliver
 * an opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "events/EventPictures.h"
#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TichTieuScreen.h"
#include "items/ItemQuaNT.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "social/InfoMemList.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::RequestCapture;
using requests::Wire;

constexpr int8_t kTopUp = Cmd_Message::TICH_LUY_NAP_THE;
constexpr int8_t kSpend = Cmd_Message::TICH_TIEU;
constexpr int8_t kCumulative = Cmd_Message::TICH_LUY_CONG_DON;

// One tier of a top-up or spending opening. Status 0 gives a view button, 1 a claim button, and 2
// or 3 the already received one. The reward count is written as given, so a test can announce zero
// or a negative number.
struct Tier {
    int id;
    int cost;
    int status;
    int rewards;
};

// The fields differ by j so a test can tell which reward it is looking at: reward 3 is named
// "Brine pearl 3" and its count j + 1 arrives as numPotion 4.
void reward(Wire& w, int j) { w.t("Brine pearl " + std::to_string(j)).b(4).s(10 + j).s(j + 1).b(2); }

// -90 or -96, op 0.
Wire ladder(int total, const std::vector<Tier>& tiers) {
    // The order is op, total, tier count, then for each tier its id, cost, status, reward count
    // and rewards. The order must match what the client reads, since nothing in the message marks
    // where a field begins. A negative reward count is sent but followed by no rewards, because
    // the loop doesn't run.
    Wire w = Wire().b(0).i(total).b(static_cast<int>(tiers.size()));
    for (const auto& t : tiers) {
        w.b(t.id).i(t.cost).b(t.status).s(t.rewards);
        for (int j = 0; j < t.rewards; ++j) reward(w, j);
    }
    return w;
}

// One tier of the cumulative ladder. It carries neither id nor status: the screen numbers the rows
// itself and starts them claimable, and cost is the key that claims and amount updates use.
struct Step {
    int cost;
    int amount;
    int rewards;
};

// -97, op 0.
Wire cumulative(const std::vector<Step>& tiers) {
    // Unlike the other opening there is no total after the op, and the amount belongs to the tier,
    // not to the whole ladder.
    Wire w = Wire().b(0).b(static_cast<int>(tiers.size()));
    for (const auto& t : tiers) {
        w.s(t.cost).i(t.amount).b(t.rewards);
        for (int j = 0; j < t.rewards; ++j) reward(w, j);
    }
    return w;
}

// The halves are stored apart from the full size, so all four must change together. At a width of
// 240, hw is 120, the middle from which the expected box positions are counted.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

// The index must be below rowCount, and the reference is good for as long as the screen keeps that
// row.
QuaNapThe& tierOf(const NapTheScreen& s, int i) { return *s.rowAt(i)->quaNapThe; }

class RewardLadderTest : public dialogtest::DialogTest {
protected:
    // The base fixture is set up first, and the size is set last so that each test here starts at
    // 240 by 240. Expected positions such as 120 - 80 depend on that size.
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        EventPictures::gI().need();
        mFont::loadmFont();
        useScreen(240, 240);
    }
};

// The strip is as wide as its cells with their gaps; only a strip wider than its window runs.
TEST(RewardStripTest, WidthDecidesTravel) {
    struct Case {
        int rewards, limit;
        bool run;
    };
    // A cell takes 32 pixels with its gap, the last gap of 3 is dropped and the window is 93 wide.
    // Three rewards give 96 - 3 - 93 = 0 and stand still, four give 128 - 96 = 32 and run, ten
    // give 224. Fewer than three are held at 0 instead of going negative.
    for (const Case c : {Case{-2, 0, false}, Case{0, 0, false}, Case{3, 0, false}, Case{4, 32, true},
                         Case{10, 10 * 32 - 3 - 93, true}}) {
        SCOPED_TRACE(c.rewards);
        const QuaNapThe tier(500, 1, static_cast<int16_t>(c.rewards));
        EXPECT_EQ(tier.limit, c.limit);
        EXPECT_EQ(tier.isRun, c.run);
        EXPECT_EQ(tier.xplus, 0);
    }
}

// Four rewards: still for 10 updates, one pixel a step to 33, 20 updates' pause, back to -1,
// 20 more, then forward again; stopping snaps it home, and a restart while returning steps
// to -1 first.
TEST(RewardStripTest, SlidesPausesAndReturns) {
    QuaNapThe tier(500, 1, 4);
    // The starting offset fills index 0, so offsets[n] is the value after n updates.
    std::vector<int> offsets{0};
    for (int step = 1; step <= 130; ++step) {
        tier.isRun = true;
        tier.update();
        offsets.push_back(tier.xplus);
    }
    struct At {
        int step, xplus;
    };
    // Updates 11 to 43 move from 1 to 33, 44 to 63 hold, 64 to 97 go back down to -1, 98 to 117
    // hold, and 118 starts forward again, reaching 12 at 130. Both ends go one pixel past the 0 to
    // 32 range, because the turn comes after the limit is passed.
    for (const At a : {At{10, 0}, At{11, 1}, At{42, 32}, At{43, 33}, At{63, 33}, At{64, 32}, At{96, 0}, At{97, -1},
                       At{117, -1}, At{118, 0}, At{130, 12}}) {
        EXPECT_EQ(offsets[static_cast<size_t>(a.step)], a.xplus) << "after " << a.step << " updates";
    }
    EXPECT_EQ(*std::min_element(offsets.begin(), offsets.end()), -1);
    EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), 33);

    QuaNapThe back(500, 1, 4);
    // Fifty updates end inside the pause at 33, where isLeftRight is already set although the
    // strip has not yet moved back.
    for (int step = 0; step < 50; ++step) back.update();
    ASSERT_TRUE(back.isLeftRight);
    // Stopping clears the offset, the timer and the delay but keeps the direction. That is why the
    // restart below goes to -1 first.
    back.isRun = false;
    back.update();
    EXPECT_EQ(back.xplus, 0);
    EXPECT_EQ(back.time, 0);
    EXPECT_FALSE(back.isDelay);
    EXPECT_TRUE(back.isLeftRight);
    back.isRun = true;
    // Ten updates of waiting and one step in the kept direction, from 0 to -1, which begins the
    // pause at that end. Twenty more hold it there, and the next one moves forward to 0.
    for (int step = 0; step < 11; ++step) back.update();
    EXPECT_EQ(back.xplus, -1);
    EXPECT_TRUE(back.isDelay);
    for (int step = 0; step < 20; ++step) back.update();
    EXPECT_EQ(back.xplus, -1);
    back.update();
    EXPECT_EQ(back.xplus, 0);
}

// At rest a strip shows its first three cells unshifted; running it shows every cell read,
// shifted left by its offset. Each cell's count badge tells which cell stands where.
TEST_F(RewardLadderTest, StripPaintsThreeAtRestAndAllWhileRunning) {
    QuaNapThe tier(500, 1, 5);
    for (int j = 0; j < 5; ++j) {
        // The counts run from 2 to 6, so a painted badge of i + 2 identifies cell i.
        tier.vecQua.push_back(std::make_shared<ItemQuaNT>("Kelp", 4, 1, static_cast<int16_t>(j + 2), 0));
    }
    tier.numQua = 7;  // announced more than came: only those read are painted
    // The offset is set by hand and no update follows, so both cases paint with the same 9 and
    // differ just in isRun.
    tier.xplus = 9;
    struct Case {
        bool run;
        int shown, shift;
    };
    // At rest the five rewards are cut to the three that fit the window. While running all five
    // are drawn, since a shifted strip can bring the later ones into view.
    for (const Case c : {Case{false, 3, 0}, Case{true, 5, 9}}) {
        SCOPED_TRACE(c.run);
        testsupport::RecordingGraphics g;
        tier.isRun = c.run;
        tier.paint(g, 100, 50);
        std::vector<std::string> counts;
        std::vector<int> xs;
        for (const auto& t : g.texts) {
            counts.push_back(t.text);
            xs.push_back(t.x);
        }
        ASSERT_EQ(static_cast<int>(counts.size()), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            EXPECT_EQ(counts[static_cast<size_t>(i)], std::to_string(i + 2));
            EXPECT_EQ(xs[static_cast<size_t>(i)] - xs[0], 32 * i);
        }
        if (c.run) {
            // The same tier painted at rest gives the unshifted position to compare with. The
            // first badge then stands 9 pixels further right, which shows that the offset is
            // ignored at rest although xplus is still 9.
            tier.isRun = false;
            testsupport::RecordingGraphics rest;
            tier.paint(rest, 100, 50);
            ASSERT_FALSE(rest.texts.empty());
            EXPECT_EQ(rest.texts[0].x - xs[0], c.shift);
        }
    }
}

TEST_F(RewardLadderTest, TopUpOpeningBuildsTiersAndButtons) {
    // Touch mode must be set before the opening is delivered, because the box width is chosen from
    // it: 160 here, against 200 in the touch test below.
    CanvasDisplay::isTouch = false;
    deliver(kTopUp, ladder(2345678, {{5, 1000, 0, 2}, {9, 1500, 1, 4}, {2, 9000, 2, 0}, {7, 0, 3, -3}}).bytes);
    const auto s = NapTheScreen::instance;
    ASSERT_TRUE(s);
    EXPECT_EQ(CanvasScreens::currentScreen, s);
    EXPECT_EQ(s->rubyDaNap, 2345678);
    ASSERT_EQ(s->rowCount(), 4);
    struct Row {
        int id, cost, rewards, index;
        std::string caption;
        int style;
    };
    // The ids 5, 9, 2, 7 are out of order to show that rows keep the order of the message. Status
    // 3 ends up like 2, and a reward count of -3 leaves an empty list like 0.
    const std::vector<Row> rows{{5, 1000, 2, 7, T::view, iCommand::BTT_NOR},
                                {9, 1500, 4, 8, T::nhanQuest, iCommand::BTT_RED},
                                {2, 9000, 0, 9, T::daNhan, iCommand::BTT_GREEN},
                                {7, 0, 0, 9, T::daNhan, iCommand::BTT_GREEN}};
    // subIndex is the row position, not the tier id. Rows are 53 apart, so the button of row 2
    // lies at ySub + 55 + 106 + 28.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& r = rows[static_cast<size_t>(i)];
        EXPECT_EQ(s->rowAt(i)->id, r.id);
        EXPECT_EQ(tierOf(*s, i).cost, r.cost);
        EXPECT_EQ(static_cast<int>(tierOf(*s, i).vecQua.size()), r.rewards);
        const auto cmd = s->vecCmd.elementAt(i);
        ASSERT_TRUE(cmd);
        EXPECT_EQ(cmd->indexMenu, r.index);
        EXPECT_EQ(cmd->subIndex, i);
        EXPECT_EQ(cmd->caption, r.caption);
        EXPECT_EQ(cmd->typeButton, r.style);
        EXPECT_EQ(cmd->xCmd, s->xSub + 150);
        EXPECT_EQ(cmd->yCmd, s->ySub + 55 + i * 53 + 28);
    }
    // The last reward of the second tier comes out right only if the two rewards of the tier
    // before it were read in full.
    EXPECT_EQ(tierOf(*s, 1).vecQua[3]->name, "Brine pearl 3");
    EXPECT_EQ(tierOf(*s, 1).vecQua[3]->numPotion, 4);
    EXPECT_EQ(s->hContent, s->hSub - 65);
    // Without touch the box is at most 160 wide, centred.
    EXPECT_EQ(s->wSub, 160);
    EXPECT_EQ(s->xSub, 120 - 80);
}

// The confirmation names a position, not the tier id; anything outside the buttons, or
// before any ladder, is dropped with a log line.
TEST_F(RewardLadderTest, ClaimedMarksThePositionOnly) {
    testsupport::LogCapture log;
    deliver(kTopUp, Wire().b(2).b(0).bytes);
    EXPECT_FALSE(NapTheScreen::instance);
    // Position and id are made to disagree: position 1 holds id 0 and no tier has id 1. A lookup
    // by id would find nothing for the confirmation of 1 below.
    deliver(kTopUp, ladder(10, {{4, 100, 1, 1}, {0, 200, 1, 1}}).bytes);
    const auto s = NapTheScreen::instance;
    ASSERT_TRUE(s);
    // One past the end, one before the start and one far outside. With the confirmation sent
    // before any ladder existed, these make the four warnings counted at the end.
    for (int bad : {2, -1, 120}) deliver(kTopUp, Wire().b(2).b(bad).bytes);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s->vecCmd.elementAt(i)->indexMenu, NapTheScreen::CMD_NHAN);
    deliver(kTopUp, Wire().b(2).b(1).bytes);
    EXPECT_EQ(s->vecCmd.elementAt(0)->indexMenu, NapTheScreen::CMD_NHAN);
    const auto marked = s->vecCmd.elementAt(1);
    EXPECT_EQ(marked->indexMenu, NapTheScreen::CMD_DA_NHAN);
    EXPECT_EQ(marked->caption, T::daNhan);
    EXPECT_EQ(marked->typeButton, iCommand::BTT_GREEN);
    // The confirmation changes the button alone; the tier keeps the status it was sent with.
    EXPECT_EQ(tierOf(*s, 1).statusNhan, 1);
    // The spending ladder is another screen: its confirmation leaves this one alone.
    deliver(kSpend, Wire().b(2).b(0).bytes);
    EXPECT_EQ(s->vecCmd.elementAt(0)->indexMenu, NapTheScreen::CMD_NHAN);
    EXPECT_GE(log.count(testsupport::LogCapture::Level::Warning, "Top-up ladder: no tier button"), 4) << log.text();
}

// A cut opening shows nothing and keeps the ladder there was; a count of 0 or less is empty.
TEST_F(RewardLadderTest, BadOpeningsKeepTheLadder) {
    CanvasDisplay::isTouch = false;
    deliver(kTopUp, ladder(10, {{1, 100, 1, 2}}).bytes);
    const auto first = NapTheScreen::instance;
    ASSERT_TRUE(first);
    Wire cut = ladder(20, {{1, 100, 1, 2}, {2, 300, 0, 3}});
    // Dropping the last four bytes leaves the final reward incomplete, although the first tier and
    // its rewards are whole. The previous screen must stay, so a partly read ladder is never
    // shown.
    cut.bytes.resize(cut.bytes.size() - 4);
    deliver(kTopUp, cut.bytes);
    EXPECT_EQ(NapTheScreen::instance, first);
    // A hundred tiers are announced and none follow.
    deliver(kTopUp, Wire().b(0).i(5).b(100).bytes);
    EXPECT_EQ(NapTheScreen::instance, first);
    // Here the tier itself is complete, but it announces 30000 rewards and the message ends there.
    Wire lying = Wire().b(0).i(5).b(1).b(1).i(100).b(1).s(30000);
    deliver(kTopUp, lying.bytes);
    EXPECT_EQ(NapTheScreen::instance, first);
    // Unlike a cut message, a count of 0 or -5 is a valid opening: it replaces the old ladder with
    // an empty one whose selection is -1.
    for (int n : {0, -5}) {
        SCOPED_TRACE(n);
        deliver(kTopUp, Wire().b(0).i(77).b(n).bytes);
        const auto empty = NapTheScreen::instance;
        ASSERT_TRUE(empty);
        EXPECT_NE(empty, first);
        EXPECT_EQ(empty->rowCount(), 0);
        EXPECT_EQ(empty->idSelect, -1);
        empty->commandPointer(0, 0);  // the function menu has nothing to hold
        EXPECT_FALSE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    }
    // Unknown ops change nothing.
    const auto last = NapTheScreen::instance;
    // Op 1 is what the client sends for a claim; coming from the server it has no effect, like the
    // unknown 7.
    deliver(kTopUp, Wire().b(1).b(0).bytes);
    deliver(kTopUp, Wire().b(7).bytes);
    EXPECT_EQ(NapTheScreen::instance, last);
}

// A claim goes out with the tier's id, from a claimable and from a claimed tier alike; a tier
// below its threshold opens its detail, sized from the ladder, with only a close command.
TEST_F(RewardLadderTest, TierButtonsClaimOrView) {
    struct Case {
        int8_t command;
        const char* name;
    };
    // Both ladders run the same steps. They differ in the command id and in the static instance
    // that holds the screen, so a claim must carry the command of the ladder it was tapped on.
    for (const Case c : {Case{kTopUp, "top-up"}, Case{kSpend, "spending"}}) {
        SCOPED_TRACE(c.name);
        CanvasDisplay::isTouch = true;
        GameMidlet::isPC = false;
        deliver(c.command, ladder(10, {{40, 100, 0, 4}, {41, 200, 1, 1}, {42, 300, 2, 1}}).bytes);
        const std::shared_ptr<NapTheScreen> s = c.command == kTopUp
                                                    ? NapTheScreen::instance
                                                    : std::static_pointer_cast<NapTheScreen>(TichTieuScreen::instance);
        ASSERT_TRUE(s);
        ASSERT_EQ(CanvasScreens::currentScreen, s);
        EXPECT_EQ(s->wSub, 200);
        // A tap on the tier button of row i, where the ladder paints and tests it.
        const auto tapTier = [&](int i) { tap(s->xSub + 150, s->rowTop(i) - s->list.cmx + 28); };
        RequestCapture cap;
        // Row 1 is claimable and row 2 already received, yet both taps send a claim. After the
        // confirmation marks row 1 as received, tapping it again sends id 41 once more, so the
        // button state doesn't hold back a request.
        tapTier(1);
        tapTier(2);
        deliver(c.command, Wire().b(2).b(1).bytes);
        ASSERT_EQ(s->vecCmd.elementAt(1)->indexMenu, NapTheScreen::CMD_DA_NHAN);
        tapTier(1);
        std::vector<std::string> bodies;
        for (const auto& sent : cap.sent()) {
            EXPECT_EQ(sent.command, c.command);
            bodies.push_back(hexOf(sent.body));
        }
        const std::string tier41 = hexOf(Wire().b(1).b(41)), tier42 = hexOf(Wire().b(1).b(42));
        EXPECT_EQ(bodies, (std::vector<std::string>{tier41, tier42, tier41})) << "claimed or not, the same claim";
        EXPECT_EQ(s->idSelect, 1);

        // Row 0 has status 0, so its button opens the detail and sends nothing: the number of
        // requests is still three further down.
        tapTier(0);
        EXPECT_EQ(s->idSelect, 0);
        const std::shared_ptr<NapTheInfo> info =
            c.command == kTopUp ? NapTheInfo::instance : std::static_pointer_cast<NapTheInfo>(TichTieuInfo::instance);
        ASSERT_TRUE(info);
        EXPECT_EQ(CanvasScreens::currentScreen, info);
        EXPECT_EQ(info->mem, s->rowAt(0));
        EXPECT_EQ(info->wSub, 180);
        EXPECT_EQ(info->hSub, s->hSub);
        ASSERT_EQ(info->vecMenu.size(), 1);
        EXPECT_EQ(info->vecMenu.elementAt(0)->caption, T::close);
        // Four reward lines of 29 pixels plus 10 make 126, and the list can scroll by whatever
        // part of that doesn't fit in hContent, never by less than 0.
        EXPECT_EQ(info->list.cmxLim, std::max(0, 4 * 29 + 10 - info->hContent));
        EXPECT_FALSE(s->rowAt(0)->quaNapThe->vecQua[0]->strShow.empty());
        EXPECT_EQ(cap.sent().size(), 3u);
        info->cmdClose->perform();
        EXPECT_EQ(CanvasScreens::currentScreen, s);
    }
}

// The detail's threshold line: the top-up ladder names its unit, the spending one ends in a
// blank; the spending ladder's rows end in the ruby word.
TEST_F(RewardLadderTest, DetailAndRowWords) {
    struct Case {
        int8_t command;
        std::string row, detail;
    };
    // The short format drops what is left below the unit, so a cost of 1500 reads "1k". The total
    // of 1200000000 keeps one decimal and reads "1,2B".
    for (const Case& c : {Case{kTopUp, T::tichLuyNap + " 1k " + T::vnd, T::tichLuyNap + " 1k " + T::vnd},
                          Case{kSpend, T::tichTieuRuby + " 1k " + T::ruby, T::tichTieuRuby + " 1k "}}) {
        SCOPED_TRACE(c.row);
        deliver(c.command, ladder(1200000000, {{3, 1500, 0, 1}}).bytes);
        auto s = c.command == kTopUp ? NapTheScreen::instance
                                     : std::static_pointer_cast<NapTheScreen>(TichTieuScreen::instance);
        testsupport::RecordingGraphics g;
        s->paint(g);
        const auto texts = g.textList();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.row), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "1,2B"), texts.end());
        s->commandPointer(NapTheScreen::CMD_VIEW, 0);
        // The cast accepts the detail of either ladder, as the spending detail is also a
        // NapTheInfo.
        auto info = std::dynamic_pointer_cast<NapTheInfo>(CanvasScreens::currentScreen);
        ASSERT_TRUE(info);
        g.clear();
        info->paint(g);
        const auto lines = g.textList();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.detail), lines.end());
    }
}

// Painted at two sizes: row bodies inside the box, the selection frame round the first row.
TEST_F(RewardLadderTest, LadderPaintsAtTwoSizes) {
    // Four rows of 53 need 212 pixels, more than the list has at either height, so the lower rows
    // are cut and the clip is really tested.
    for (int h : {190, 240}) {
        SCOPED_TRACE(h);
        useScreen(240, h);
        testsupport::HeadlessFrame big(240, h);
        PictureSet::forgetAll();
        EventPictures::gI().need();
        deliver(kTopUp, ladder(500, {{1, 100, 1, 4}, {2, 200, 0, 2}, {3, 300, 2, 3}, {4, 400, 1, 1}}).bytes);
        const auto s = NapTheScreen::instance;
        ASSERT_TRUE(s);
        ASSERT_EQ(s->idSelect, 0);
        for (int i = 0; i < 3; ++i) canvas.update();
        big.clear();
        canvas.paint(*canvas.g);
        big.grab();
        const auto boxIn = [&big](int rgb) { return big.box([rgb](uint32_t p) { return dialogtest::near(p, rgb); }); };
        const dialogtest::Box body = boxIn(0xD8BA89);
        ASSERT_FALSE(body.empty());
        EXPECT_EQ(body.x0, s->xSub + 20);
        // Nothing of the rows leaks out of the list's clip.
        EXPECT_GE(body.y0, s->ySub + 55 - 1);
        // With hContent at hSub - 65, this bound comes to ySub + hSub - 17, still inside the box.
        EXPECT_LE(body.y1, s->ySub + 55 - 1 + s->hContent - 5 - 1);
        const dialogtest::Box frameBox = boxIn(0xB62222);
        ASSERT_FALSE(frameBox.empty());
        // The frame lies one pixel outside the row body, at 19 against 20 across and 54 against 55
        // down.
        EXPECT_EQ(frameBox.x0, s->xSub + 19);
        EXPECT_EQ(frameBox.y0, s->ySub + 54);
        EXPECT_TRUE(tierOf(*s, 0).isRun);
        EXPECT_FALSE(tierOf(*s, 1).isRun);
    }
}

// The selected tier's strip runs while the ladder updates; moving the selection snaps it back.
TEST_F(RewardLadderTest, OnlyTheSelectedStripSlides) {
    deliver(kTopUp, ladder(500, {{1, 100, 1, 4}, {2, 200, 1, 5}}).bytes);
    const auto s = NapTheScreen::instance;
    ASSERT_TRUE(s);
    // The first ten updates are the strip's initial wait and the other ten move it one pixel each,
    // which gives 10. The second tier has five rewards and could run too, but stays at 0 because
    // it isn't selected.
    for (int i = 0; i < 20; ++i) {
        paintFrame();
        canvas.update();
    }
    EXPECT_EQ(tierOf(*s, 0).xplus, 10);
    EXPECT_EQ(tierOf(*s, 1).xplus, 0);
    press(dialogtest::kDown);
    EXPECT_EQ(s->idSelect, 1);
    // One more round of paint and update lets the strip that lost the selection reset its offset
    // and timer.
    paintFrame();
    canvas.update();
    EXPECT_EQ(tierOf(*s, 0).xplus, 0);
    EXPECT_EQ(tierOf(*s, 0).time, 0);
}

// Keys in the detail walk its reward lines, clamped, and fire leaves by the close command.
TEST_F(RewardLadderTest, DetailKeysWalkTheRewardsAndClose) {
    CanvasDisplay::isTouch = false;
    deliver(kTopUp, ladder(10, {{1, 100, 0, 6}}).bytes);
    const auto s = NapTheScreen::instance;
    ASSERT_TRUE(s);
    // A sub index of -1 names no row, yet the detail still opens with a tier selected.
    s->commandPointer(NapTheScreen::CMD_VIEW, -1);
    const auto info = NapTheInfo::instance;
    ASSERT_TRUE(info);
    ASSERT_EQ(CanvasScreens::currentScreen, info);
    struct Step {
        int key, line;
    };
    for (const Step k : {Step{dialogtest::kUp, 0}, Step{dialogtest::kDown, 1}, Step{dialogtest::kDown, 2},
                         Step{dialogtest::kDown, 3}, Step{dialogtest::kDown, 4}, Step{dialogtest::kDown, 5},
                         Step{dialogtest::kDown, 5}, Step{dialogtest::kUp, 4}}) {
        press(k.key);
        EXPECT_EQ(info->idSelect, k.line);
    }
    press(dialogtest::kFire);
    EXPECT_EQ(CanvasScreens::currentScreen, s);
}

TEST_F(RewardLadderTest, CumulativeLadderClaimsByCost) {
    CanvasDisplay::isTouch = true;
    GameMidlet::isPC = false;
    // Two tiers share the cost 50 on purpose, to show how updates and claims behave when the key
    // isn't unique. Reward counts of 0 and -2 are accepted as well.
    deliver(kCumulative, cumulative({{50, 500, 4}, {70, 0, 0}, {50, 1500, -2}}).bytes);
    const auto s = TichLuyCongDonScr::instance;
    ASSERT_TRUE(s);
    EXPECT_FALSE(NapTheScreen::instance);
    ASSERT_EQ(s->rowCount(), 3);
    EXPECT_EQ(s->hContent, s->hSub - 45);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The message carries no id, so the row's position serves as one.
        EXPECT_EQ(s->rowAt(i)->id, i);
        EXPECT_EQ(tierOf(*s, i).statusNhan, 1);
        const auto cmd = s->vecCmd.elementAt(i);
        EXPECT_EQ(cmd->indexMenu, NapTheScreen::CMD_NHAN);
        EXPECT_EQ(cmd->caption, T::nhanQuest);
        EXPECT_EQ(cmd->typeButton, iCommand::BTT_GREEN);
        EXPECT_EQ(cmd->yCmd, s->ySub + 35 + i * 53 + 39);
    }
    // The amount shows in the short format with K.
    testsupport::RecordingGraphics g;
    // The K is added after the short format: 500 gives "500K", while 1500 is first cut to "1k" and
    // then becomes "1kK".
    s->paint(g);
    auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "500K"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1kK"), texts.end());

    // Updates go to the first tier of that cost only; an unknown cost changes nothing.
    deliver(kCumulative, Wire().b(2).s(50).i(900).bytes);
    // Op 2 carries a cost and a new amount here, not a position as in the other ladders. The
    // search stops at the first tier of cost 50, so row 2 with the same cost keeps 1500.
    deliver(kCumulative, Wire().b(2).s(60).i(111).bytes);
    EXPECT_EQ(tierOf(*s, 0).rubyDaNap, 900);
    EXPECT_EQ(tierOf(*s, 1).rubyDaNap, 0);
    EXPECT_EQ(tierOf(*s, 2).rubyDaNap, 1500);

    // A tap in a button's box claims by cost; a tap elsewhere on a row selects it.
    RequestCapture cap;
    // The point is 5 pixels below the top of row 1 and away from its button, so the row is
    // selected and nothing is sent.
    tap(s->xSub + 30, s->ySub + 35 + 53 + 5);
    EXPECT_EQ(s->idSelect, 1);
    EXPECT_TRUE(cap.sent().empty());
    const auto b0 = s->vecCmd.elementAt(0);
    tap(b0->xCmd + b0->wimgCmd / 2 + 4, b0->yCmd + 14);
    EXPECT_EQ(s->idSelect, 0);
    // Rows 2 and 0 both cost 50, so with the tap before them the three requests have the same
    // body, and the row that was used can't be told from it.
    s->vecCmd.elementAt(2)->perform();
    s->vecCmd.elementAt(0)->perform();
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& m : sent) {
        EXPECT_EQ(m.command, kCumulative);
        EXPECT_EQ(hexOf(m.body), hexOf(Wire().b(1).s(50)));
    }
    // Still claimable after claims.
    EXPECT_EQ(s->vecCmd.elementAt(0)->indexMenu, NapTheScreen::CMD_NHAN);
}

TEST_F(RewardLadderTest, CumulativeBadInputChangesNothing) {
    testsupport::LogCapture log;
    // An amount update alone doesn't create a ladder, and its 900 isn't kept: the opening that
    // follows shows its own 500.
    deliver(kCumulative, Wire().b(2).s(50).i(900).bytes);
    EXPECT_FALSE(TichLuyCongDonScr::instance);
    deliver(kCumulative, cumulative({{50, 500, 1}}).bytes);
    const auto first = TichLuyCongDonScr::instance;
    ASSERT_TRUE(first);
    Wire cut = cumulative({{50, 500, 2}});
    // One missing byte at the end of the last reward is enough to refuse the whole opening.
    cut.bytes.resize(cut.bytes.size() - 1);
    deliver(kCumulative, cut.bytes);
    EXPECT_EQ(TichLuyCongDonScr::instance, first);
    EXPECT_EQ(tierOf(*first, 0).rubyDaNap, 500);
}

}  // namespace
