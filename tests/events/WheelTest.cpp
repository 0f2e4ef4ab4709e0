/*
 * Drives the prize, cup and shell wheels with server messages and checks the requests they send,
 * their spin steps, their prize layout and their drawing. The helpers build message bodies that
 * begin with an operation byte, and deliver() passes them to the global handler. A wheel is opened
 * with operation 0 before its prizes or results are sent, since messages for a wheel that does not
 * exist are dropped. All three wheels keep their prizes where LuckyScreen::prize() reads them, so
 * the tests use that call for the cup and shell wheels too. Spins advance one frame for each call
 * of UpdateStepQuaySo(), without a real clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "events/LuckyScreen.h"
#include "events/MsgShowGift.h"
#include "events/QuayOcSenScreen.h"
#include "events/QuayWCScreen.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "world/Item_Drop.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

// The half sizes are stored separately from the full ones, so all four must be set together;
// positions taken from the screen's centre would otherwise belong to another size.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

// n reward entries {category, name, icon, int count, colour}, named "Barnacle 0" .. n-1.
Wire result(int op, int n) {
    // The count is written apart from the entries, which lets other tests send a count that the
    // body does not honour. Icons run from 10 and amounts from 1, so entry 2 has icon 12 and
    // amount 3.
    Wire w = Wire().b(op).b(n);
    for (int i = 0; i < n; ++i) w.b(4).t("Barnacle " + std::to_string(i)).s(10 + i).i(i + 1).b(0);
    return w;
}

Wire prizes(int op, int n) {
    Wire w = Wire().b(op).b(n);
    // Icon 30 + i makes every entry distinct, so a test can tell from the icon that a prize landed
    // in its own cell.
    for (int i = 0; i < n; ++i) w.b(4).s(30 + i);
    return w;
}

// Shell cells {id, category, icon, int amount, taken}.
Wire cells(const std::vector<int>& taken) {
    Wire w = Wire().b(1).b(static_cast<int>(taken.size()));
    // The position in the vector is the cell's id, and the amount follows from it: cell 3 gets
    // 400. A non-zero entry marks the cell as taken.
    for (size_t i = 0; i < taken.size(); ++i)
        w.b(static_cast<int>(i)).b(4).s(40).i(100 * (static_cast<int>(i) + 1)).b(taken[i]);
    return w;
}

// Works on top of the dialog fixture and sets both the PC and the touch flag, so that taps on the
// wheels' buttons can be tested.
class WheelTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        GameMidlet::isPC = true;
        CanvasDisplay::isTouch = true;
    }
    // Frames of the wheel until its step changes; a generous bound keeps a stuck machine finite.
    template <class W>
    static int framesUntilStepLeaves(W& wheel, int step) {
        // The frame that changes the step is counted too. The wheel must be in the given step on
        // entry, because a wheel already in another step would give 1 after a single update and
        // look like a very short step.
        for (int n = 1; n < 10000; ++n) {
            wheel.UpdateStepQuaySo();
            if (wheel.StepQuaySo != step) return n;
        }
        // Returning -1 for a step that never ends makes the comparisons with an expected frame
        // count fail instead of hanging the test.
        return -1;
    }
};

TEST_F(WheelTest, OpeningShowsTheWheelAndAsksForItsPrizes) {
    struct Case {
        int command;
        int askByte;
    };
    for (const Case c : {Case{Cmd_Message::QUAY_SO, 3}, Case{Cmd_Message::QUAY_WC, 3}}) {
        SCOPED_TRACE(c.command);
        RequestCapture cap;
        // Operation 0 opens the wheel, which answers with one request for its prize list. The list
        // exists at once but stays empty until the server replies.
        deliver(c.command, Wire().b(0).bytes);
        const auto sent = cap.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().b(c.askByte)));
        ASSERT_TRUE(LuckyScreen::mListItemLucky);
        EXPECT_EQ(LuckyScreen::prizeCount(), 0);
    }
    // The cup wheel was opened last in the loop, so it is the one on screen.
    EXPECT_EQ(CanvasScreens::currentScreen, QuayWCScreen::instance);
    RequestCapture cap;
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(0).t("Tidepool shells").bytes);
    ASSERT_TRUE(QuayOcSenScreen::instance);
    EXPECT_EQ(QuayOcSenScreen::instance->title, "Tidepool shells");
    ASSERT_EQ(cap.sent().size(), 1u);
    // The shell wheel asks for its cells with 1, where the other two ask for their prizes with 3.
    EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().b(1)));
}

TEST_F(WheelTest, PrizesSitOnTheOuterAndInnerRings) {
    deliver(Cmd_Message::QUAY_SO, Wire().b(0).bytes);
    deliver(Cmd_Message::QUAY_SO, prizes(3, 14).bytes);
    const auto& wheel = LuckyScreen::instance;
    ASSERT_EQ(LuckyScreen::prizeCount(), 14);
    struct Case {
        int i, angle, radius, dx;
    };
    // Cells 0 to 7 lie on the outer ring, 45 degrees apart, so cell 7 is at 315. Cells 8 to 13 lie
    // on the inner ring, 60 degrees apart from 150: cell 13 is at 150 + 5 * 60 = 450, which is 90.
    // Inner cells also sit one pixel further right.
    for (const Case c : {Case{0, 0, 66, 0}, Case{1, 45, 66, 0}, Case{7, 315, 66, 0}, Case{8, 150, 32, 1},
                         Case{9, 210, 32, 1}, Case{13, 90, 32, 1}}) {
        SCOPED_TRACE(c.i);
        const auto p = LuckyScreen::prize(c.i);
        // The sine and cosine are integers scaled by 1000, so the multiplication by the radius has
        // to come before the division; dividing first would lose nearly all of the value.
        EXPECT_EQ(p->x, wheel->xQuay + CRes::getcos(c.angle) * c.radius / 1000 + c.dx);
        EXPECT_EQ(p->y, wheel->yQuay + CRes::getsin(c.angle) * c.radius / 1000);
        EXPECT_EQ(p->idIcon, 30 + c.i);
        EXPECT_EQ(p->ID, c.i);
    }
    // The cup wheel puts each odd inner cell opposite its even neighbour.
    deliver(Cmd_Message::QUAY_WC, Wire().b(0).bytes);
    deliver(Cmd_Message::QUAY_WC, prizes(3, 14).bytes);
    const auto& cup = QuayWCScreen::instance;
    // Even cells 8, 10 and 12 are at 270, 330 and 30 degrees. Each odd cell adds 180 to the one
    // before it, so cell 11 is at 330 + 180 = 510, which is 150.
    for (const auto& [i, angle] :
         std::vector<std::pair<int, int>>{{8, 270}, {9, 90}, {10, 330}, {11, 150}, {12, 30}, {13, 210}}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LuckyScreen::prize(i)->x, cup->xQuay + CRes::getcos(angle) * 32 / 1000 + 1);
        EXPECT_EQ(LuckyScreen::prize(i)->y, cup->yQuay + CRes::getsin(angle) * 32 / 1000);
    }
}

TEST_F(WheelTest, ASpinRunsItsStepsAndShowsTheRewardsLastFirst) {
    // The operation byte is 1 in all three rounds, so the type follows from the number of rewards:
    // nine give TYPE_3, while eight and ten give TYPE_1.
    for (const auto& [n, type] : std::vector<std::pair<int, int>>{
             {9, LuckyScreen::TYPE_3}, {8, LuckyScreen::TYPE_1}, {10, LuckyScreen::TYPE_1}}) {
        SCOPED_TRACE(n);
        deliver(Cmd_Message::QUAY_SO, Wire().b(0).bytes);
        deliver(Cmd_Message::QUAY_SO, prizes(3, 14).bytes);
        // The previous round left its gift dialog open. Without this reset the check that no
        // dialog is up before the result step would fail from the second round on.
        CanvasScreens::currentDialog = nullptr;
        deliver(Cmd_Message::QUAY_SO, result(1, n).bytes);
        auto& wheel = *LuckyScreen::instance;
        EXPECT_EQ(wheel.typeQuay, type);
        EXPECT_EQ(wheel.StepQuaySo, LuckyScreen::STEP_BEGIN);
        ASSERT_EQ(wheel.mItemShow.size(), static_cast<size_t>(n));
        // Rewards are stored in reverse and numbered anew in that order: with nine, "Barnacle 8"
        // comes first and has ID 0, and "Barnacle 0" comes last.
        EXPECT_EQ(wheel.mItemShow[0].item->name, "Barnacle " + std::to_string(n - 1));
        EXPECT_EQ(wheel.mItemShow[0].item->ID, 0);
        EXPECT_EQ(wheel.mItemShow[static_cast<size_t>(n - 1)].item->name, "Barnacle 0");
        // The frame counts must be taken in step order, as each call leaves the wheel in the step
        // that the next one measures. The whole spin lasts 33 + 40 + 105 + 5 = 183 frames,
        // whatever the number of rewards.
        EXPECT_EQ(framesUntilStepLeaves(wheel, LuckyScreen::STEP_BEGIN), 33);
        EXPECT_EQ(wheel.StepQuaySo, LuckyScreen::STEP_WAIT_QUAY);
        EXPECT_EQ(framesUntilStepLeaves(wheel, LuckyScreen::STEP_WAIT_QUAY), 40);
        // Thirteen prizes vanished one by one while the hub blinked.
        EXPECT_EQ(wheel.indexOffPaint, 13);
        EXPECT_EQ(framesUntilStepLeaves(wheel, LuckyScreen::STEP_QUAY), 105);
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_EQ(framesUntilStepLeaves(wheel, LuckyScreen::STEP_KETQUA), 5);
        EXPECT_EQ(wheel.StepQuaySo, LuckyScreen::STEP_WAIT_BEGIN);
        // The gift dialog opens as the result step ends, when the wheel is already at rest again,
        // and it keeps the reversed order of the rewards.
        const auto gift = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->type, MsgShowGift::OPEN_BOX_QUAY_SO);
        ASSERT_EQ(gift->mItemgift.size(), static_cast<size_t>(n));
        EXPECT_EQ(gift->mItemgift[0].item->name, "Barnacle " + std::to_string(n - 1));
    }
}

TEST_F(WheelTest, BadWheelMessagesAreDroppedWithoutTouchingTheWheel) {
    deliver(Cmd_Message::QUAY_SO, Wire().b(0).bytes);
    // Four prizes give the loop something to lose: a bad message that cleared or partly refilled
    // the list would change the count.
    deliver(Cmd_Message::QUAY_SO, prizes(3, 4).bytes);
    // The cases fail in different ways. The cut results and prizes promise more entries than they
    // carry, and the count of -2 must not be used as a size. The last three are well formed but
    // address a wheel that was not opened, and they must not create one.
    for (const auto& [name, command, body] : std::vector<std::tuple<std::string, int, Wire>>{
             {"result cut short", Cmd_Message::QUAY_SO, Wire().b(1).b(5).b(4).t("Kelp")},
             {"negative count", Cmd_Message::QUAY_SO, Wire().b(3).b(-2)},
             {"prizes cut short", Cmd_Message::QUAY_SO, Wire().b(3).b(9).b(4).s(1)},
             {"unknown op", Cmd_Message::QUAY_SO, Wire().b(9)},
             {"cup ticket with no cup wheel", Cmd_Message::QUAY_WC, Wire().b(4).s(5).s(6).s(7)},
             {"cup result with no cup wheel", Cmd_Message::QUAY_WC, result(1, 2)},
             {"shell cells with no shell wheel", Cmd_Message::QUAY_OC_SEN, cells({0, 0})}}) {
        SCOPED_TRACE(name);
        deliver(command, body.bytes);
        EXPECT_EQ(LuckyScreen::instance->StepQuaySo, LuckyScreen::STEP_WAIT_BEGIN);
        EXPECT_EQ(LuckyScreen::prizeCount(), 4);
        EXPECT_FALSE(QuayWCScreen::instance);
    }
}

TEST_F(WheelTest, TapsWorkOnlyWhileTheWheelRests) {
    useScreen(240, 240);
    deliver(Cmd_Message::QUAY_SO, Wire().b(0).bytes);
    const auto wheel = LuckyScreen::instance;
    ASSERT_EQ(CanvasScreens::currentScreen, wheel);
    {
        RequestCapture cap;
        // At rest each button sends one request: 1 for a single spin, 4 for buying a ticket and 2
        // for the triple spin.
        tap(*wheel->cmdQuay);
        tap(*wheel->cmdBuyTicket);
        tap(*wheel->cmdQuay3Lan);
        const auto sent = cap.sent();
        ASSERT_EQ(sent.size(), 3u);
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].command, Cmd_Message::QUAY_SO);
        EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().b(1)));
        EXPECT_EQ(requests::hexOf(sent[1].body), requests::hexOf(Wire().b(4)));
        EXPECT_EQ(requests::hexOf(sent[2].body), requests::hexOf(Wire().b(2)));
    }
    // A result starts the spin, and from then on taps are ignored. This covers the close button
    // too, so the player cannot leave the wheel before the rewards have been shown.
    deliver(Cmd_Message::QUAY_SO, result(2, 1).bytes);
    RequestCapture cap;
    tap(*wheel->cmdQuay);
    tap(*wheel->cmdClose);
    EXPECT_TRUE(cap.sent().empty());
    EXPECT_EQ(CanvasScreens::currentScreen, wheel);
}

TEST_F(WheelTest, TheCupWheelShowsTheServersTicketsAndSpins) {
    deliver(Cmd_Message::QUAY_WC, Wire().b(0).bytes);
    auto& cup = *QuayWCScreen::instance;
    // Before the server has sent the tickets the count reads as 0. This wheel has no button for
    // buying tickets, which leaves three commands.
    EXPECT_EQ(cup.updateNumve(), 0);
    EXPECT_FALSE(cup.cmdBuyTicket);
    EXPECT_EQ(cup.vecCmd.size(), 3);
    // Of the three numbers, the second becomes the ticket count and the third the number of spins
    // made. The first is -1 here and must not show up as the count.
    deliver(Cmd_Message::QUAY_WC, Wire().b(4).s(-1).s(12).s(3).bytes);
    EXPECT_EQ(cup.updateNumve(), 12);
    EXPECT_EQ(cup.numLanDaQuay, 3);
    RequestCapture cap;
    cup.commandPointer(2, 1);
    cup.commandPointer(2, 2);
    ASSERT_EQ(cap.sent().size(), 2u);
    EXPECT_EQ(cap.sent()[0].command, Cmd_Message::QUAY_WC);
    EXPECT_EQ(requests::hexOf(cap.sent()[1].body), requests::hexOf(Wire().b(2)));
    // Nine rewards select TYPE_3 here as well, this time under operation 2.
    deliver(Cmd_Message::QUAY_WC, result(2, 9).bytes);
    EXPECT_EQ(cup.typeQuay, LuckyScreen::TYPE_3);
    EXPECT_EQ(cup.StepQuaySo, LuckyScreen::STEP_BEGIN);
}

TEST_F(WheelTest, TheShellWheelStopsOnTheChosenCellAndMarksItTaken) {
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(0).t("Tidepool shells").bytes);
    deliver(Cmd_Message::QUAY_OC_SEN, cells({0, 1, 0, 0, 1, 0, 0, 0}).bytes);
    auto& shell = *QuayOcSenScreen::instance;
    // Two of the eight cells arrive as taken, which leaves 6 prizes.
    EXPECT_EQ(shell.countRemainGift, 6);
    EXPECT_EQ(LuckyScreen::prize(3)->numInt, 400);
    {
        RequestCapture cap;
        shell.commandPointer(1, QuayOcSenScreen::TYPE_XOAY_OC_SEN);
        // The way of paying sets the direction of the turn: the shell ticket turns clockwise,
        // rubies the other way. The direction is set when the request goes out, before the server
        // has answered.
        EXPECT_TRUE(shell.isClockwise);
        EXPECT_EQ(shell.typeQuay, QuayOcSenScreen::TYPE_XOAY_OC_SEN);
        shell.commandPointer(1, QuayOcSenScreen::TYPE_XOAY_RUBY);
        EXPECT_FALSE(shell.isClockwise);
        EXPECT_EQ(requests::hexOf(cap.sent()[1].body), requests::hexOf(Wire().b(3)));
    }
    // The ruby request left the direction reversed, so it is put back for the spin below.
    shell.isClockwise = true;
    // A cell that is taken or outside the list starts nothing.
    for (int bad : {1, 4, 8, 100, -1}) {
        SCOPED_TRACE(bad);
        deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(2).b(bad).bytes);
        EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_WAIT_BEGIN);
        EXPECT_EQ(shell.countRemainGift, 6);
    }
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(2).b(5).bytes);
    EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_BEGIN);
    // The number of prizes left drops as soon as the spin is accepted, while the cell is marked as
    // taken only at the end.
    EXPECT_EQ(shell.countRemainGift, 5);
    // A value other than the starting one makes a restart visible: if the repeated message began
    // the spin again, the tick would not stay at 3.
    shell.tickAction = 3;
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(2).b(5).bytes);
    EXPECT_EQ(shell.tickAction, 3);
    int frames = 0;
    std::vector<int> visited;
    // The limit of 2000 frames ends the loop if the spin never reaches its last step, and the
    // assertion after it then reports the failure.
    while (shell.StepQuaySo != QuayOcSenScreen::STEP_SHOW_KETQUA && frames < 2000) {
        shell.UpdateStepQuaySo();
        ++frames;
        // Only changes of the highlighted cell are recorded, so the list holds the path of the
        // highlight and not one entry for each frame.
        if (visited.empty() || visited.back() != shell.indexShowPotion) visited.push_back(shell.indexShowPotion);
    }
    ASSERT_EQ(shell.StepQuaySo, QuayOcSenScreen::STEP_SHOW_KETQUA);
    EXPECT_EQ(shell.indexShowPotion, 5);
    // The highlight has to jump over the taken cells during the whole run, not only when it stops.
    for (int v : visited) EXPECT_FALSE(v == 1 || v == 4) << v;
    EXPECT_EQ(framesUntilStepLeaves(shell, QuayOcSenScreen::STEP_SHOW_KETQUA), 70);
    EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_WAIT_BEGIN);
    EXPECT_TRUE(shell.isTaken(5));
    // Once its prize has been shown, cell 5 is taken, so the highlight must have moved on to
    // another cell.
    EXPECT_NE(shell.indexShowPotion, 5);
}

TEST_F(WheelTest, TheShellWheelsLastPrizeSkipsTheLongRun) {
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(0).t("Tidepool shells").bytes);
    // Only cell 2 is free. Choosing it brings the prizes left from 1 to 0, and with no other cell
    // to run through, the first update goes straight from the beginning to the result step.
    deliver(Cmd_Message::QUAY_OC_SEN, cells({1, 1, 0, 1}).bytes);
    auto& shell = *QuayOcSenScreen::instance;
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(2).b(2).bytes);
    EXPECT_EQ(shell.countRemainGift, 0);
    shell.UpdateStepQuaySo();
    EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_KETQUA);
    EXPECT_GT(framesUntilStepLeaves(shell, LuckyScreen::STEP_KETQUA), 0);
    EXPECT_EQ(shell.StepQuaySo, QuayOcSenScreen::STEP_SHOW_KETQUA);
    EXPECT_EQ(shell.indexShowPotion, 2);
}

TEST_F(WheelTest, AShellSpinThatCannotReachItsCellEndsInsteadOfHoldingInput) {
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(0).t("Tidepool shells").bytes);
    deliver(Cmd_Message::QUAY_OC_SEN, cells({0, 0, 0, 0}).bytes);
    auto& shell = *QuayOcSenScreen::instance;
    deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(2).b(3).bytes);
    // The cells change under the spin: the chosen one is now taken.
    deliver(Cmd_Message::QUAY_OC_SEN, cells({0, 0, 0, 1}).bytes);
    const int frames = framesUntilStepLeaves(shell, LuckyScreen::STEP_BEGIN) +
                       framesUntilStepLeaves(shell, LuckyScreen::STEP_WAIT_QUAY) +
                       framesUntilStepLeaves(shell, LuckyScreen::STEP_QUAY);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_KETQUA);
    // The highlight skips taken cells and so can never stop on cell 3. The result step gives up
    // after STEP_STOP_LIMIT frames and returns to rest without showing a prize, which lets the
    // player use the buttons again.
    EXPECT_EQ(framesUntilStepLeaves(shell, LuckyScreen::STEP_KETQUA), QuayOcSenScreen::STEP_STOP_LIMIT);
    EXPECT_EQ(shell.StepQuaySo, LuckyScreen::STEP_WAIT_BEGIN);
}

TEST_F(WheelTest, TheWheelPaintsItsRingsHubAndPrizesAtTwoSizes) {
    for (const auto& [sw, sh] : {std::pair{240, 240}, std::pair{400, 300}}) {
        SCOPED_TRACE(sw);
        useScreen(sw, sh);
        deliver(Cmd_Message::QUAY_SO, Wire().b(0).bytes);
        deliver(Cmd_Message::QUAY_SO, prizes(3, 14).bytes);
        auto& wheel = *LuckyScreen::instance;
        ASSERT_EQ(LuckyScreen::mImgVongquay.size(), 6u);
        testsupport::RecordingGraphics rec;
        for (int i = 0; i < 6; ++i)
            rec.name(LuckyScreen::mImgVongquay[static_cast<size_t>(i)], "wheel" + std::to_string(i));
        // Looks for an exactly equal call anywhere in the recording, so the checks do not depend
        // on the order of drawing.
        const auto has = [&rec](const testsupport::DrawCall& c) {
            for (const auto& d : rec.calls)
                if (d == c) return true;
            return false;
        };
        // The centre is 30 left of the screen's middle and 12 below it: (90, 132) on the 240 by
        // 240 screen and (170, 162) on the 400 by 300 one.
        const int xq = sw / 2 - 30, yq = sh / 2 + 12;
        wheel.paint(rec);
        // The outer ring is one half picture drawn twice, the second time mirrored. The left half
        // starts at xq - 94 and is 95 wide, so it ends on column xq, where the right half begins,
        // and no gap shows between them.
        EXPECT_TRUE(has({"wheel0", 0, 0, 95, 190, xq - 94, yq - 94, 0, 0}));
        EXPECT_TRUE(has({"wheel0", 0, 0, 95, 190, xq, yq - 94, 2, 0}));
        EXPECT_TRUE(has({"wheel1", 0, 0, 99, 99, xq, yq, 0, 3}));
        EXPECT_TRUE(has({"wheel3", 0, 0, 33, 33, xq, yq, 0, 3}));
        // In the spin the hub is pressed and the rings turn by their tables.
        wheel.StepQuaySo = LuckyScreen::STEP_QUAY;
        wheel.tickVongQuay = 3;
        // The search covers every recorded call. Without clearing, the resting hub from the first
        // paint would still be found and the last check would fail.
        rec.clear();
        wheel.paint(rec);
        // At tick 3 the outer ring is cut from the second column of its picture, at x 95, and the
        // inner ring from the second row of its own, at y 99. The positions on screen stay the
        // same.
        EXPECT_TRUE(has({"wheel0", 95, 0, 95, 190, xq - 94, yq - 94, 0, 0}));
        EXPECT_TRUE(has({"wheel1", 0, 99, 99, 99, xq, yq, 0, 3}));
        EXPECT_TRUE(has({"wheel4", 0, 0, 33, 33, xq, yq, 0, 3}));
        EXPECT_FALSE(has({"wheel3", 0, 0, 33, 33, xq, yq, 0, 3}));
    }
}

}  // namespace
