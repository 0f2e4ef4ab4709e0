#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/HuyHieuClanScreen.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using requests::deliver;
using requests::hex;
using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;
using W = HuyHieuClanScreen;

constexpr int kWheel = 3;
constexpr int kCoinId = 232;

using tabtest::dialogSays;

class BadgeRunTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CanvasDisplay::isTouch = true;
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        if (W::instance) W::instance->lastScreen.reset();
        W::instance.reset();
        TabFixture::TearDown();
    }
    std::shared_ptr<W> open(int coins) {
        deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(0).s(kCoinId).s(coins).b(4).s(77).bytes);
        return W::instance;
    }
    static void nothing(int coinsLeft) {
        deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(1).s(coinsLeft).s(-1).bytes);
    }
    static void badge(int coinsLeft) {
        deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(1).s(coinsLeft).s(905).b(9).bytes);
    }
    // Taps the spin button's command and confirms the typed count.
    void ask(const std::shared_ptr<W>& wheel, const std::string& typed) {
        wheel->commandPointer(1, 0);
        ASSERT_TRUE(wheel->input);
        ASSERT_EQ(CanvasScreens::subDialog, wheel->input);
        wheel->input->tfInput->text = typed;
        wheel->commandPointer(2, 0);
    }
    // The wheel's own frames until the reveal of the running spin has happened.
    static void toReveal(const std::shared_ptr<W>& wheel) {
        for (int i = 0; i < 1000 && !(wheel->StepQuaySo == W::STEP_KETQUA && wheel->tickAction >= W::REVEAL_TICK);
             ++i) {
            wheel->update();
        }
        ASSERT_EQ(wheel->StepQuaySo, W::STEP_KETQUA);
    }
    int spinsSent() {
        int n = 0;
        const auto sent = requests.sent();
        for (size_t i = from; i < sent.size(); ++i) {
            const auto& s = sent[i];
            if (s.command != C::HUY_HIEU_CLAN_VIP) continue;
            EXPECT_EQ(hexOf(s.body), hexOf(hex("03 01 00 E8")));
            ++n;
        }
        return n;
    }
    // Requests before this index belong to an earlier case of a table.
    size_t from = 0;
};

TEST_F(BadgeRunTest, OneSpinPassesEachStepAtItsFrameAndComesBackToRest) {
    const auto wheel = open(5);
    nothing(4);
    // Frames counted from the result: 33 to the wind-up, 20 more to the turn, 105 turning,
    // 100 in the result with the reveal at 36.
    struct Mark {
        int frames;
        int step;
    };
    const Mark marks[] = {{32, W::STEP_BEGIN},   {33, W::STEP_WAIT_QUAY},  {52, W::STEP_WAIT_QUAY},
                          {53, W::STEP_QUAY},    {157, W::STEP_QUAY},      {158, W::STEP_KETQUA},
                          {257, W::STEP_KETQUA}, {258, W::STEP_WAIT_BEGIN}};
    int done = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.frames);
        for (; done < m.frames; ++done) wheel->update();
        EXPECT_EQ(wheel->StepQuaySo, m.step);
        if (m.frames == 157) {
            EXPECT_FALSE(Interface_Game::isPaintInfoServer) << "the ticker waits for the reveal";
        }
    }
    EXPECT_TRUE(Interface_Game::isPaintInfoServer);
    EXPECT_EQ(spinsSent(), 0) << "a single result with no run asks for nothing";
}

TEST_F(BadgeRunTest, TheTypedCountDecidesHowManySpinsRun) {
    struct Case {
        const char* typed;
        int coins;
        int spins;  // requests sent over the whole run; -1: refused
    };
    const Case cases[] = {
        {"3", 10, 3},     {"", 10, 1},   {"abc", 10, 1}, {"50", 2, 2},
        {"65539", 10, 3}, {"0", 10, -1}, {"-4", 10, -1}, {"65536", 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        from = requests.sent().size();
        CanvasScreens::end_Dialog();
        const auto wheel = open(c.coins);
        ask(wheel, c.typed);
        if (c.spins < 0) {
            EXPECT_FALSE(W::isRunningOpenXu);
            EXPECT_TRUE(dialogSays(T::checkNumber));
            EXPECT_EQ(spinsSent(), 0);
            continue;
        }
        int coins = c.coins;
        for (int guard = 0; guard < 20 && W::isRunningOpenXu; ++guard) {
            nothing(--coins);
            toReveal(wheel);
            wheel->update();
        }
        EXPECT_FALSE(W::isRunningOpenXu);
        EXPECT_EQ(spinsSent(), c.spins);
    }
}

TEST_F(BadgeRunTest, ABadgeEndsTheRunWithSpinsLeft) {
    const auto wheel = open(10);
    ask(wheel, "5");
    nothing(9);
    toReveal(wheel);
    EXPECT_TRUE(W::isRunningOpenXu);
    badge(8);
    toReveal(wheel);
    EXPECT_FALSE(W::isRunningOpenXu);
    EXPECT_FALSE(wheel->isContinue);
    EXPECT_EQ(W::numXuInput, 3);
    for (int i = 0; i < 200; ++i) wheel->update();
    EXPECT_EQ(spinsSent(), 2);
    EXPECT_EQ(wheel->StepQuaySo, W::STEP_WAIT_BEGIN);
}

TEST_F(BadgeRunTest, CoinsRunningOutEndTheRunWithANote) {
    const auto wheel = open(1);
    ask(wheel, "4");
    nothing(0);
    toReveal(wheel);
    EXPECT_FALSE(W::isRunningOpenXu);
    EXPECT_EQ(W::numXuInput, 0);
    EXPECT_TRUE(dialogSays(T::notEnoughXuHanhTrinh));
    EXPECT_EQ(spinsSent(), 1);

    // With no coins the spin button only says so.
    CanvasScreens::end_Dialog();
    wheel->commandPointer(1, 0);
    EXPECT_TRUE(dialogSays(T::noXuHanhTrinh));
    EXPECT_EQ(CanvasScreens::subDialog, nullptr);
}

TEST_F(BadgeRunTest, ATapOnTheSpinButtonStopsTheRunInAnyStep) {
    for (int step : {W::STEP_BEGIN, W::STEP_QUAY, W::STEP_KETQUA}) {
        SCOPED_TRACE(step);
        from = requests.sent().size();
        CanvasScreens::end_Dialog();
        const auto wheel = open(10);
        ask(wheel, "5");
        ASSERT_EQ(spinsSent(), 1);
        nothing(9);
        for (int i = 0; i < 400 && wheel->StepQuaySo != step; ++i) wheel->update();
        ASSERT_EQ(wheel->StepQuaySo, step);
        // The button shows it is running; the tap goes through the real canvas.
        paint();
        EXPECT_EQ(wheel->cmdQuay->frameCmd, 1);
        tap(wheel->cmdQuay->xCmd, wheel->cmdQuay->yCmd);
        EXPECT_FALSE(W::isRunningOpenXu);
        EXPECT_EQ(CanvasScreens::subDialog, nullptr) << "the stop tap opens no count dialog";
        // The spin already asked for still plays; nothing follows it.
        for (int i = 0; i < 400 && wheel->StepQuaySo != W::STEP_WAIT_BEGIN; ++i) wheel->update();
        EXPECT_EQ(wheel->StepQuaySo, W::STEP_WAIT_BEGIN);
        EXPECT_EQ(spinsSent(), 1);
    }
}

TEST_F(BadgeRunTest, ClosingTheWheelEndsTheRun) {
    const auto wheel = open(10);
    ask(wheel, "5");
    nothing(9);
    wheel->cmdClose->perform();
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    EXPECT_FALSE(W::isRunningOpenXu);
    // The wheel opened again is at rest, and its spin button starts a new run.
    const auto again = open(9);
    tick();
    paint();
    EXPECT_EQ(again->cmdQuay->frameCmd, 0);
    toReveal(wheel);
    EXPECT_EQ(spinsSent(), 1);
}

TEST_F(BadgeRunTest, TheWheelPaintsInsideItsPanelAtTwoSizes) {
    loadFonts();
    for (const auto& size : {std::pair{320, 240}, std::pair{480, 320}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<testsupport::HeadlessFrame>(size.first, size.second);
        // The drawing context takes the new size, as it does when the canvas starts.
        CanvasDisplay::resetTrans(*canvas->g);
        measure();
        const auto wheel = open(7);
        for (int i = 0; i < 60; ++i) wheel->update();
        paint();
        EXPECT_EQ(wheel->w, 280);
        // Up to 230 high and centred; on a screen too low for the title 20 above the panel (its
        // outline 2 more) the panel gives way to it.
        const int centred = size.second / 2 - std::min(size.second, 230) / 2;
        EXPECT_EQ(wheel->h, centred < 22 ? size.second - 44 : std::min(size.second, 230));
        EXPECT_GE(wheel->y, 22);
        EXPECT_EQ(wheel->x, size.first / 2 - 140);
        // The spin button lies in the panel, under the coin.
        EXPECT_GT(wheel->cmdQuay->yCmd, wheel->yButton);
        EXPECT_LT(wheel->cmdQuay->yCmd, wheel->y + wheel->h);
        // The wheel's own pixels: those that differ from the world painted alone beneath it.
        const std::vector<uint32_t> withWheel = frame->grab();
        const auto shown = CanvasScreens::currentScreen;
        CanvasScreens::currentScreen = CanvasScreens::gameScr;
        paint();
        CanvasScreens::currentScreen = shown;
        const std::vector<uint32_t>& world = frame->grab();
        ASSERT_EQ(world.size(), withWheel.size());
        testsupport::HeadlessFrame::Box lit{size.first, size.second, -1, -1};
        for (size_t i = 0; i < world.size(); ++i) {
            if (world[i] == withWheel[i]) continue;
            const int px = static_cast<int>(i) % size.first, py = static_cast<int>(i) / size.first;
            lit = {std::min(lit.x0, px), std::min(lit.y0, py), std::max(lit.x1, px), std::max(lit.y1, py)};
        }
        ASSERT_FALSE(lit.empty());
        // Drawn from the panel's left part to its right part.
        EXPECT_GE(lit.x0, wheel->x - 1);
        EXPECT_LE(lit.x0, wheel->xQuay);
        EXPECT_GE(lit.x1, wheel->xButton);
    }
}

}  // namespace
