/*
 * Checks text that is typed out line by line, two characters per update, and painted as far as it
 * has come. startDialogChain splits and wraps the text, updateDlg advances it, nextDlgStep skips
 * ahead, and paintText draws the current state. dlgRunY counts the finished lines and dlgRunX the
 * characters typed in the line after them, so the text is complete when dlgRunY equals the number
 * of lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/mFont.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/RunWord.h"

namespace {

using widgettest::Box;

class RunWordTest : public widgettest::WidgetTextTest {
protected:
    std::shared_ptr<mFont> font() const { return mFont::tahoma_7_white; }
    // Clears the frame first, so the box covers this painting alone; grab has to come before the
    // pixels are read.
    Box painted(RunWord& r, int anchor) {
        frame->clear();
        r.paintText(g, anchor);
        frame->grab();
        return frame->litBox();
    }
};

TEST_F(RunWordTest, TypesTwoCharactersPerUpdateLineByLine) {
    RunWord r;
    r.startDialogChain("a\nbcde\nĐăng", 0, 10, 20, 200, font());
    ASSERT_EQ(r.dlgChainInfo, (std::vector<std::string>{"a", "bcde", "Đăng"}));
    EXPECT_TRUE(r.showDlg);
    struct Step {
        int runX, runY;
    };
    // A one-character line is done after one update; "Đăng" is four characters, not bytes.
    const std::vector<Step> steps = {{0, 1}, {2, 1}, {0, 2}, {2, 2}, {0, 3}, {0, 3}};
    // "bcde" shows the pattern: 2 typed, then 4, which ends the line and leaves runX at 0 with
    // runY one higher. After the last line a further update changes nothing.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        r.updateDlg();
        EXPECT_EQ(r.dlgRunX, steps[i].runX);
        EXPECT_EQ(r.dlgRunY, steps[i].runY);
    }
}

TEST_F(RunWordTest, NextStepFirstCompletesThenRewinds) {
    RunWord r;
    r.startDialogChain("one\ntwo\nthree", 0, 10, 20, 200, font());
    r.updateDlg();
    // False means the text was unfinished and has only been completed. True means it was complete
    // already, and the position goes back to the start.
    EXPECT_FALSE(r.nextDlgStep());
    EXPECT_EQ(r.dlgRunY, 3);
    EXPECT_EQ(r.dlgRunX, 0);
    EXPECT_TRUE(r.nextDlgStep());
    EXPECT_EQ(r.dlgRunY, 0);
    EXPECT_EQ(r.dlgRunX, 0);
}

TEST_F(RunWordTest, WidthIsLimitedToTheScreenMinusTen) {
    RunWord r;
    const std::string text =
        "Chào mừng thuyền trưởng đến với hòn đảo của chúng tôi, hãy nghỉ ngơi trước khi ra khơi lần nữa";
    r.startDialogChain(text, 0, 5, 20, 1000, font());
    // The requested 1000 is cut to the screen width less 10, and the wrapping below must keep to
    // the cut width.
    EXPECT_EQ(r.dlgW, MotherCanvas::w - 10);
    ASSERT_GT(r.dlgChainInfo.size(), 1u);
    for (const auto& line : r.dlgChainInfo) EXPECT_LE(font()->getWidthExactOf(line), r.dlgW) << line;
    EXPECT_EQ(r.dlgX, 5);
    EXPECT_EQ(r.dlgFocusY, 20);

    RunWord narrow;
    narrow.startDialogChain(text, 0, 5, 20, 120, font());
    EXPECT_EQ(narrow.dlgW, 120);
}

TEST_F(RunWordTest, PaintsWholeLinesAndThePartTypedSoFar) {
    CanvasDisplay::hText = 15;
    RunWord r;
    r.startDialogChain("WWWWWWWW\nWWWWWWWW", 0, 20, 30, 200, font());
    const Box nothing = painted(r, 0);
    EXPECT_TRUE(nothing.empty());

    r.updateDlg();
    const Box twoChars = painted(r, 0);
    ASSERT_FALSE(twoChars.empty());
    EXPECT_LT(twoChars.y1, 30 + 15);

    // Eight characters take four updates. One has run, so three more finish the first line and
    // leave the second untouched.
    for (int i = 0; i < 3; ++i) r.updateDlg();
    const Box firstLine = painted(r, 0);
    EXPECT_EQ(firstLine.x0, twoChars.x0);
    EXPECT_GT(firstLine.x1, twoChars.x1 + 10);
    EXPECT_LT(firstLine.y1, 30 + 15);

    r.updateDlg();
    const Box secondStarted = painted(r, 0);
    EXPECT_GE(secondStarted.y1, 30 + 15);
    // Two characters of the second line are narrower than the full first line, so the right edge
    // stays put.
    EXPECT_EQ(secondStarted.x1, firstLine.x1);

    // Completes both lines, so the two anchors are compared on the same full text.
    r.nextDlgStep();
    const Box left = painted(r, 0);
    const Box centred = painted(r, 2);
    EXPECT_NEAR((centred.x0 + centred.x1) / 2.0, 20 + r.dlgW / 2, 2);
    EXPECT_EQ(centred.x1 - centred.x0, left.x1 - left.x0);
    EXPECT_EQ(centred.y0, left.y0);
}

TEST_F(RunWordTest, WithoutAFontNothingIsPaintedAndTypingStillAdvances) {
    RunWord r;
    r.startDialogChain("ab\ncd", 0, 20, 30, 200, nullptr);
    // Two characters finish "ab" in one update; counting them needs no font.
    r.updateDlg();
    EXPECT_EQ(r.dlgRunY, 1);
    EXPECT_TRUE(painted(r, 0).empty());
}

// A talk box as owners drive it: typing each update, a tap or fire steps the text.
struct TalkBox {
    RunWord run;
    bool closed = false;
    void update() {
        run.updateDlg();
        if (GameCanvas::isPointerSelect || MotherCanvas::keyMyPressed[GameCanvas::NEW_CENTER]) {
            // Tap and key are used up here. Left set, they would step the text again on the next
            // update, and one tap would both complete it and close the box.
            GameCanvas::isPointerSelect = false;
            GameCanvas::clearKeyPressed();
            if (run.nextDlgStep()) closed = true;
        }
    }
};

TEST_F(RunWordTest, TapCompletesTheTextAndTheNextTapOrFireMovesOn) {
    GameCanvas canvas;
    TalkBox box;
    box.run.startDialogChain("Ra khơi thôi!\nGió đang lên.", 0, 10, 20, 200, font());
    box.update();
    ASSERT_EQ(box.run.dlgRunY, 0);

    // A drag is no tap: typing goes on.
    canvas.onPointerPressed(50, 50);
    canvas.onPointerDragged(90, 50);
    canvas.onPointerReleased(90, 50);
    box.update();
    EXPECT_EQ(box.run.dlgRunY, 0);
    EXPECT_FALSE(box.closed);

    canvas.onPointerPressed(50, 50);
    canvas.onPointerReleased(50, 50);
    box.update();
    EXPECT_EQ(box.run.dlgRunY, 2);
    EXPECT_FALSE(box.closed);

    canvas.keyPressed(-5);
    box.update();
    EXPECT_TRUE(box.closed);
}

}  // namespace
