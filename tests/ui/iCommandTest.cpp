/*
 * Checks the command button: who receives its command, how its size and hit box come about, how
 * taps and drags act on it and what it paints. The base fixture shows a fake screen that writes
 * the calls it gets to a log, and the tests compare that log with the expected lines. Painting
 * tests make a headless frame, paint through the canvas graphics, then grab the frame before
 * reading pixels. Ticks, clock and pointer flags are statics that the tests set directly, so the
 * canvas is reset before each test. A derived fixture adds the real fonts for tests that depend on
 * caption text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/CountDownTicket.h"
#include "engine/DrawingTestSupport.h"
#include "engine/FrameImage.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "social/MainEvent.h"
#include "social/SocialPictures.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

namespace {

using canvasfake::CallLog;
using Lines = std::vector<std::string>;
using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;

// Written as alpha, red, green, blue with full alpha, so they can be compared for equality with
// the pixels of a frame.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// Takes a colour without alpha and allows a difference of 2; it serves the themed button faces,
// while the solid test pictures are compared exactly.
bool near(uint32_t pixel, int rgb) { return HeadlessFrame::near(pixel, rgb, 2); }

class iCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasfake::resetCanvas();
        screen = std::make_shared<canvasfake::Screen>(log, "screen");
        screen->Show();
    }
    // Press and release at one point with no update between. This leaves
    // GameCanvas::isPointerSelect set until a command uses the tap up.
    void tap(int x, int y) {
        canvas.onPointerPressed(x, y);
        canvas.onPointerReleased(x, y);
    }
    // A picture of frames stacked top to bottom, each w × h in one colour.
    std::shared_ptr<FrameImage> sheet(HeadlessFrame& frame, int w, int h, std::vector<uint32_t> colours) {
        // The image is h times the number of colours high, and y / h picks the colour: with h =
        // 10, rows 0 to 9 take the first and rows 10 to 19 the second.
        auto img = drawtest::makeImage(frame.renderer(), w, h * static_cast<int>(colours.size()),
                                       [h, colours](int, int y) { return colours[static_cast<size_t>(y / h)]; });
        return std::make_shared<FrameImage>(img, w, h);
    }

    // Declared before the screen that writes to it, so it is destroyed after that screen member.
    CallLog log;
    std::shared_ptr<canvasfake::Screen> screen;
    GameCanvas canvas;
};

// The form with a sub-index keeps 200 as it is. The others wrap the index to a signed byte: 200 -
// 256 = -56 and 130 - 256 = -126.
TEST_F(iCommandTest, IndexIsASignedByteExceptWithTheSubIndexForm) {
    iCommand three("a", 200, screen.get());
    iCommand four("a", 200, 7, screen.get());
    iCommand two("a", 130);
    iCommand one("a");
    three.perform();
    four.perform();
    EXPECT_EQ(log.lines, (Lines{"screen.commandPointer -56 -1", "screen.commandPointer 200 7"}));
    EXPECT_EQ(two.indexMenu, -126);
    EXPECT_EQ(one.indexMenu, 0);
    // The command named four is left out, since its sub-index is 7 and not the default -1.
    for (const iCommand* c : {&three, &two, &one}) {
        EXPECT_EQ(c->subIndex, -1);
        EXPECT_FALSE(c->isPosCmd());
        EXPECT_EQ(c->idIconClan, -1);
        EXPECT_EQ(c->timeCount.timeCountDown, 0);
    }
}

// Each row takes away the receiver that won the row before, which proves the order: listener,
// current dialog, chat line, sub-dialog, current screen. The listener is called through
// commandPointer, the rest through commandTab. Only the listener and the current dialog cause the
// pending input to be cleared.
TEST_F(iCommandTest, PerformReachesTheListenerOrElseTheTopmostReceiver) {
    struct Case {
        const char* name;
        bool listener, dialog, chat, sub;
        std::string receiver;
        bool clearsInput;
    };
    const std::vector<Case> cases = {
        {"listener first", true, true, true, true, "screen.commandPointer 4 9", true},
        {"current dialog", false, true, true, true, "dialog.commandTab 4 9", true},
        {"chat line", false, false, true, true, "chat.commandTab 4 9", false},
        {"sub-dialog", false, false, false, true, "sub.commandTab 4 9", false},
        {"current screen", false, false, false, false, "screen.commandTab 4 9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the dialogs and the chat line of the previous row; the screen is then shown again
        // so that the last row has a receiver.
        canvasfake::resetCanvas();
        screen->Show();
        if (c.dialog) CanvasScreens::currentDialog = std::make_shared<canvasfake::Dialog>(log, "dialog");
        if (c.sub) CanvasScreens::subDialog = std::make_shared<canvasfake::Dialog>(log, "sub");
        if (c.chat) {
            ChatTextField::instance = std::make_shared<canvasfake::Chat>(log, "chat");
            ChatTextField::isShow = true;
        }
        iCommand cmd("x", 4, 9, c.listener ? screen.get() : nullptr);
        // Keys and pointer are set beforehand, so that a clearing can be told from input that was
        // never there.
        MotherCanvas::keyMyHold[5] = MotherCanvas::keyMyPressed[6] = true;
        GameCanvas::isPointerSelect = true;
        // Removes whatever the preparation logged, leaving just the call made by perform.
        log.clear();
        cmd.perform();
        EXPECT_EQ(log.lines, Lines{c.receiver});
        // This counter gives the press highlight its five paints.
        EXPECT_EQ(cmd.timeSelect, 5);
        EXPECT_EQ(GameCanvas::isPointerSelect, !c.clearsInput);
        EXPECT_EQ(GameCanvas::AnyKey(), !c.clearsInput);
    }
}

// A picture button is at least 28 on each side, so 20 x 40 becomes 28 x 40. The hit box adds 5 on
// every side. Each levelSmall step takes 6 off the hit width, 80 - 3 * 6 = 62, while wimgCmd stays
// 70.
TEST_F(iCommandTest, ButtonAndHitSizes) {
    HeadlessFrame frame(240, 160);
    struct Case {
        const char* name;
        std::shared_ptr<FrameImage> picture;
        bool special;
        int levelSmall;
        int w, h, hitW, hitH;
    };
    const std::vector<Case> cases = {
        {"20 x 40 picture", sheet(frame, 20, 40, {kRed}), false, 0, 28, 40, 38, 50},
        {"40 x 10 picture", sheet(frame, 40, 10, {kRed}), false, 0, 40, 28, 50, 38},
        {"drawn button", nullptr, false, 0, 70, 30, 80, 40},
        {"special button", nullptr, true, 0, 70, 46, 80, 56},
        {"narrowed three levels", nullptr, false, 3, 70, 30, 62, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iCommand cmd("x", 1);
        if (c.special) cmd.setTypeSpec();
        cmd.levelSmall = c.levelSmall;
        cmd.setPos(100, 80, c.picture, "x");
        EXPECT_EQ(cmd.wimgCmd, c.w);
        EXPECT_EQ(cmd.himgCmd, c.h);
        const auto box = cmd.hitBox();
        EXPECT_EQ(box.w, c.hitW);
        EXPECT_EQ(box.h, c.hitH);
        // Taking 10 off hitW gives the width without its margins, narrowing included. Three levels
        // give 100 - 52 / 2 - 5 = 69, where the full button gives 100 - 70 / 2 - 5 = 60.
        EXPECT_EQ(box.x, 100 - (c.hitW - 10) / 2 - 5);
        EXPECT_EQ(box.y, 80 - c.h / 2 - 5);
    }
}

// The frame height is the image height divided by the count: 90 / 3 = 30 and 90 / 2 = 45. A count
// of 0 gives height 0 instead of a division by zero, and -1 gives -90; for both, the button height
// falls back to the minimum of 28.
TEST_F(iCommandTest, PictureCutFromAWholeImage) {
    HeadlessFrame frame(240, 160);
    auto img = drawtest::makeImage(frame.renderer(), 30, 90, [](int, int) { return kRed; });
    struct Case {
        int nframe;
        int frameHeight;
        int himgCmd;
    };
    for (const Case& c : {Case{3, 30, 30}, Case{2, 45, 45}, Case{0, 0, 28}, Case{-1, -90, 28}}) {
        SCOPED_TRACE(c.nframe);
        iCommand cmd("x", 1);
        cmd.setPos(50, 50, img, "y", c.nframe);
        // An ASSERT, because the next lines dereference the pointer.
        ASSERT_NE(cmd.fraImageCmd, nullptr);
        EXPECT_EQ(cmd.fraImageCmd->frameWidth, 30);
        EXPECT_EQ(cmd.fraImageCmd->frameHeight, c.frameHeight);
        EXPECT_EQ(cmd.himgCmd, c.himgCmd);
        EXPECT_EQ(cmd.caption, "y");
    }
}

TEST_F(iCommandTest, TapOnTheHitBoxEdgesPerforms) {
    // A 70 × 30 button at (100, 80): hit box x 60..140, y 60..100.
    struct Case {
        int x, y;
        bool performs;
    };
    // The far edges belong to the box: 60 + 80 = 140 still performs and 141 does not. Each failing
    // point misses on one axis only.
    const Case cases[] = {{60, 60, true}, {140, 100, true}, {141, 100, false}, {140, 101, false}, {59, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        iCommand cmd("x", 1, screen.get());
        cmd.setPos(100, 80, nullptr, "x");
        tap(c.x, c.y);
        // Cleared after the tap, so that just the calls caused by updatePointer are counted.
        log.clear();
        cmd.updatePointer();
        EXPECT_EQ(log.lines.size(), c.performs ? 1u : 0u);
        // A performed tap is used up.
        EXPECT_EQ(GameCanvas::isPointerSelect, !c.performs);
        // With the pointer already released, the pressed look is off whether the tap performed or
        // not.
        EXPECT_EQ(cmd.frameCmd, 0);
    }
}

// The pressed state is worked out anew at each updatePointer from where the pointer is, so it goes
// off and comes back with a drag. Performing needs a tap, and a press that has been dragged away
// no longer is one.
TEST_F(iCommandTest, PressedWhileThePointerRestsOnIt) {
    iCommand cmd("x", 1, screen.get());
    cmd.setPos(100, 80, nullptr, "x");
    canvas.onPointerPressed(100, 80);
    cmd.updatePointer();
    EXPECT_TRUE(cmd.isSelect);
    EXPECT_EQ(cmd.frameCmd, 1);
    canvas.onPointerDragged(200, 80);
    cmd.updatePointer();
    EXPECT_FALSE(cmd.isSelect);
    EXPECT_EQ(cmd.frameCmd, 0);
    // Dragged back on and released: a drag is no tap.
    canvas.onPointerDragged(100, 80);
    cmd.updatePointer();
    EXPECT_TRUE(cmd.isSelect);
    canvas.onPointerReleased(100, 80);
    cmd.updatePointer();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(iCommandTest, PointerInAScrolledListAndAtAPaintedPlace) {
    iCommand cmd("x", 1, screen.get());
    cmd.setPos(100, 80, nullptr, "x");
    // Scrolled up by 30: the box spans y 30..70.
    tap(100, 30);
    cmd.updatePointerInList(30);
    EXPECT_EQ(log.lines.size(), 1u);
    // This point lies on the bottom edge of the unscrolled box, y 60 to 100, but outside the
    // scrolled one, so it would perform if the offset were ignored.
    tap(100, 100);
    cmd.updatePointerInList(30);
    EXPECT_EQ(log.lines.size(), 1u);

    // Painted at (50, 50): box x 10..90, y 35..65; pressed only while held still.
    canvas.onPointerPressed(50, 35);
    cmd.updatePointerNapThe(50, 50);
    EXPECT_TRUE(cmd.isSelect);
    // One pixel of movement still counts as held still. The later drag to (50, 55) stays inside
    // the box but is 20 away from the press, and that ends the pressed state.
    canvas.onPointerDragged(51, 36);
    cmd.updatePointerNapThe(50, 50);
    EXPECT_TRUE(cmd.isSelect);
    canvas.onPointerDragged(50, 55);
    cmd.updatePointerNapThe(50, 50);
    EXPECT_FALSE(cmd.isSelect);
    // The far corner of the painted box, which still belongs to it.
    tap(90, 65);
    cmd.updatePointerNapThe(50, 50);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(GameCanvas::isPointerSelect);
}

TEST_F(iCommandTest, RegionCommandUsesItsRectangleAndDrawsNoButton) {
    HeadlessFrame frame(240, 160);
    iCommand region("", 3, screen.get());
    // The rectangle starts at (10, 10) and is 20 wide and high, so the tap at (30, 30) below hits
    // its far corner, edges included.
    region.setTypeNone(10, 10, 20, 20);
    region.paintXY(*canvas.g, 20, 20);
    frame.grab();
    EXPECT_EQ(frame.litCount(), 0);
    tap(30, 30);
    region.updatePointer();
    EXPECT_EQ(log.lines, Lines{"screen.commandPointer 3 -1"});
    // Without pointer input nothing reacts.
    CanvasDisplay::isTouch = false;
    // Well inside the rectangle, so the touch flag alone can be what stops the command.
    tap(15, 15);
    region.updatePointer();
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(iCommandTest, DrawnButtonSizeAndItsPressHighlight) {
    HeadlessFrame frame(240, 160);
    iCommand cmd("", 1);
    cmd.levelSmall = 3;
    cmd.paintXY(*canvas.g, 120, 80);
    frame.grab();
    // 70 - 18 - 2 = 50 wide, 24 high.
    EXPECT_EQ(frame.litBox(), (Box{95, 68, 144, 91}));
    // Column 2 of the colour table is the face sampled near the top of the button; the caption is
    // empty and cannot cover it.
    const int idleFace = AvMain::colorButton[0][2];
    EXPECT_TRUE(near(frame.at(120, 72), idleFace));

    // Performed: the next five paints show the press shade of the tick, then it is idle again.
    MotherCanvas::gameTick = 10;
    cmd.perform();
    // Each paint uses up one step of the highlight started by perform, so paints 1 to 5 are
    // pressed and the sixth is idle, although the tick never moves.
    for (int paint = 1; paint <= 6; ++paint) {
        SCOPED_TRACE(paint);
        frame.clear();
        cmd.paintXY(*canvas.g, 120, 80);
        frame.grab();
        EXPECT_TRUE(near(frame.at(120, 72), paint <= 5 ? AvMain::colorButton[2][2] : idleFace));
    }
    // Shade by the tick while pressed: 0..3 row 0, 4..7 row 1, 8..19 row 2.
    cmd.isSelect = true;
    // The ticks sit on both sides of each change of shade; 20 wraps round to 0 and so gives row 0
    // again.
    for (int tick : {3, 4, 7, 8, 19, 20}) {
        MotherCanvas::gameTick = tick;
        EXPECT_EQ(cmd.pressFrame(), tick % 20 < 4 ? 0 : tick % 20 < 8 ? 1 : 2) << tick;
    }
}

TEST_F(iCommandTest, PictureButtonFramesAndPlayFrame) {
    HeadlessFrame frame(240, 160);
    iCommand cmd("", 1);
    cmd.setPos(50, 50, sheet(frame, 10, 10, {kRed, kBlue}), "");
    struct Case {
        bool play;
        int frameCmd;
        int tick;
        uint32_t colour;
    };
    // While playing, the frame changes every 8 ticks: 7 / 8 = 0 is red, 8 / 8 = 1 is blue and 16 /
    // 8 = 2 wraps to red. Without playing, tick 8 changes nothing. With frameCmd 1 the second
    // frame shows even at tick 0.
    const Case cases[] = {
        {false, 0, 8, kRed}, {true, 0, 7, kRed}, {true, 0, 8, kBlue}, {true, 0, 16, kRed}, {true, 1, 0, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.play) + " " + std::to_string(c.frameCmd) + " " + std::to_string(c.tick));
        cmd.isPlayframe = c.play;
        cmd.frameCmd = c.frameCmd;
        MotherCanvas::gameTick = c.tick;
        frame.clear();
        cmd.paint(*canvas.g, 0, 0);
        frame.grab();
        EXPECT_EQ(frame.at(50, 50), c.colour);
        // Painted with offset 0, the picture is centred on the place given to setPos, in the same
        // box for either frame.
        EXPECT_EQ(frame.litBox(), (Box{45, 45, 54, 54}));
    }
}

TEST_F(iCommandTest, OneFrameButtonDrawsItsPictureOrAPressedButton) {
    HeadlessFrame frame(240, 160);
    iCommand cmd("", 1);
    cmd.setPos(100, 50, sheet(frame, 10, 10, {kRed, kBlue}), "");
    cmd.paintCmd1Frame(*canvas.g, 0, 0);
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{95, 45, 104, 54}));
    EXPECT_EQ(frame.at(100, 50), kRed);
    // The pressed state replaces the picture by a drawn button, 52 wide and 20 high, around the
    // same centre (100, 50). The second, blue frame is not used here.
    cmd.frameCmd = 1;
    frame.clear();
    cmd.paintCmd1Frame(*canvas.g, 0, 0);
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{74, 40, 125, 59}));
}

TEST_F(iCommandTest, AnimatedCaptionIconSteps) {
    HeadlessFrame frame(240, 160);
    iCommand cmd("", 1);
    cmd.setFraCaption(sheet(frame, 10, 10, {kRed, kGreen, kBlue}));
    EXPECT_EQ(cmd.nframe, 3);
    EXPECT_EQ(cmd.wimgCaption, 10);
    struct Case {
        int nframe, beginframe, quarterTick;
        uint32_t colour;
    };
    // The frame is beginframe plus the quarter tick modulo nframe: 5 % 3 = 2 is blue, and 1 + 3 %
    // 2 = 2 is blue as well. The last two rows cover counts that are not positive: -1 stays on
    // beginframe, here 2, and 0 must not divide by zero and shows frame 1 at quarter tick 1.
    const Case cases[] = {{3, 0, 0, kRed},  {3, 0, 1, kGreen}, {3, 0, 5, kBlue}, {2, 1, 2, kGreen},
                          {2, 1, 3, kBlue}, {-1, 2, 7, kBlue}, {0, 0, 1, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nframe) + " " + std::to_string(c.quarterTick));
        cmd.nframe = c.nframe;
        cmd.beginframe = c.beginframe;
        CanvasDisplay::gameTickChia4 = c.quarterTick;
        frame.clear();
        cmd.paintOnlyCaption(*canvas.g, 100, 50);
        frame.grab();
        // Centred left of the (empty) text, lifted by half its height less one pixel.
        EXPECT_EQ(frame.litBox(), (Box{94, 49, 103, 58}));
        EXPECT_EQ(frame.at(99, 54), c.colour);
    }
    frame.clear();
    cmd.nframe = 3;
    cmd.beginframe = 0;
    cmd.paintOnlyImage(*canvas.g, 30, 30, 4);
    frame.grab();
    EXPECT_EQ(frame.at(30, 30), kGreen);
}

TEST_F(iCommandTest, MenuEntryNewMarkBlinks) {
    HeadlessFrame frame(240, 160);
    // Loaded first, so that the inbox pictures set here stay.
    SocialPictures::gI().need();
    // A solid red picture takes the place of the mark, so that finding any pure red pixel means
    // the mark was painted.
    MainEvent::imgNew = drawtest::makeImage(frame.renderer(), 6, 6, [](int, int) { return kRed; });
    iCommand entry("Inbox", 1);
    entry.hardcodeEvent = true;
    struct Case {
        int unread, tick;
        bool selected;
        bool mark;
    };
    // The mark needs an unread message, the lit part of the blink and an entry that is not
    // selected. Tick 7 is still lit and tick 8 is dark.
    const Case cases[] = {{1, 7, false, true}, {1, 8, false, false}, {0, 7, false, false}, {3, 17, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unread) + " " + std::to_string(c.tick));
        GameScreenState::numMess = c.unread;
        MotherCanvas::gameTick = c.tick;
        frame.clear();
        entry.paintCaptionImageMenu(*canvas.g, 100, 50, 0, c.selected);
        frame.grab();
        EXPECT_EQ(frame.count([](uint32_t p) { return p == kRed; }) > 0, c.mark);
    }
    frame.clear();
    // With an empty caption the entry paints nothing at all, not even the mark, though a message
    // is unread and the tick is 0.
    iCommand blank("", 1);
    blank.hardcodeEvent = true;
    GameScreenState::numMess = 1;
    MotherCanvas::gameTick = 0;
    blank.paintCaptionImageMenu(*canvas.g, 100, 50, 0, false);
    frame.grab();
    EXPECT_EQ(frame.litCount(), 0);
}

// Adds a frame and the real fonts to the base fixture. The frame is made before the fonts are
// loaded, so a renderer exists by then.
class iCommandTextTest : public iCommandTest {
protected:
    void SetUp() override {
        iCommandTest::SetUp();
        frame = std::make_unique<HeadlessFrame>(240, 160);
        ScaleGUI::initScaleGUI();
        mFont::loadmFont();
    }
    void TearDown() override {
        // The screen size is static, so it is put back to 0 for tests that run after this one
        // without setting up a scale.
        ScaleGUI::WIDTH = 0;
        ScaleGUI::HEIGHT = 0;
        iCommandTest::TearDown();
    }
    // Returns the pixels of the whole frame. Each command is painted at the same place, so two
    // results can be compared directly and differ only through the look of the commands.
    std::vector<uint32_t> painted(iCommand& cmd) {
        frame->clear();
        cmd.paintXY(*canvas.g, 120, 80);
        return frame->grab();
    }
    std::unique_ptr<HeadlessFrame> frame;
};

TEST_F(iCommandTextTest, RunningCountdownShowsItsTimeInPlaceOfTheCaption) {
    MotherCanvas::timeNow = 1'000'000;
    iCommand timed("Go", 1);
    timed.setTime(65);
    iCommand asTime(CountDownTicket::timeShow(65), 1);
    iCommand asCaption("Go", 1);
    const auto withTime = painted(asTime);
    const auto withCaption = painted(asCaption);
    // Without this the comparisons below would prove nothing, since they could pass with time and
    // caption looking alike.
    ASSERT_NE(withTime, withCaption);
    EXPECT_EQ(painted(timed), withTime);
    // The clock counts milliseconds: 70'000 is 5 seconds more than the 65 that were set, so the
    // countdown is over and the caption returns.
    MotherCanvas::timeNow += 70'000;
    EXPECT_EQ(painted(timed), withCaption);
}

TEST_F(iCommandTextTest, CaptionColourByStyle) {
    // Needs one strong and one weak channel, so white, grey and yellow ink count neither as red
    // nor as green.
    auto reddish = [](uint32_t p) { return HeadlessFrame::red(p) > 150 && HeadlessFrame::green(p) < 100; };
    auto greenish = [](uint32_t p) { return HeadlessFrame::green(p) > 150 && HeadlessFrame::red(p) < 100; };
    iCommand red("Go", 1);
    red.setTypeRed();
    // The returned pixels are not needed, because count reads the frame that painted has just
    // grabbed.
    painted(red);
    EXPECT_GT(frame->count(reddish), 0);
    EXPECT_EQ(frame->count(greenish), 0);
    iCommand green("Go", 1);
    green.setTypeGreen();
    painted(green);
    EXPECT_GT(frame->count(greenish), 0);
    EXPECT_EQ(frame->count(reddish), 0);
    iCommand plain("Go", 1);
    painted(plain);
    EXPECT_EQ(frame->count(reddish) + frame->count(greenish), 0);
}

// Ticks 15 and 16 lie on the two sides of the change. In the hidden phase the button has to match
// one with an empty caption pixel for pixel, which shows that the button itself stays and just the
// text goes.
TEST_F(iCommandTextTest, BlinkingCaptionIsHiddenFourTicksInTwenty) {
    iCommand blinking("Go", 1);
    blinking.isEffText = true;
    iCommand blank("", 1);
    MotherCanvas::gameTick = 16;
    const auto hidden = painted(blinking);
    EXPECT_EQ(hidden, painted(blank));
    MotherCanvas::gameTick = 15;
    EXPECT_NE(painted(blinking), hidden);
}

}  // namespace
