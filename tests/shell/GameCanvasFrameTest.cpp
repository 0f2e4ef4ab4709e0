/*
 * Drives a GameCanvas by hand through its update, paint, key and pointer calls and checks who
 * receives input, what is drawn and which static values change. Most of the state lives in
 * statics, so the fixture resets them around each case and a case sets them before it calls the
 * canvas. Fake screens, dialogs, menus and chat lines write their calls into one shared log, which
 * gives receiver and order. Drawing is checked by reading pixels back after grab, and failures by
 * counting the error entries the canvas logs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DrawingTestSupport.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/ReconnectController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace canvasframe {

// A screen that watches for a tap and then fails.
class TapThenFailScreen : public canvasfake::FailingScreen {
public:
    using FailingScreen::FailingScreen;
    // Runs before the failing update of the same tick, so the log shows that the tap did reach the
    // screen before the failure.
    void updatePointer() override {
        if (GameCanvas::isPointerSelect) log.add("saw tap");
    }
};

}  // namespace canvasframe

namespace {

using canvasfake::CallLog;
using Lines = std::vector<std::string>;
using Level = platform::EngineLog::Level;
using testsupport::HeadlessFrame;

// Pixels read back carry an opaque alpha in the top byte, while the boxes given to the fakes are
// plain 0xRRGGBB values. Exact comparisons with a frame's pixels need the alpha.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The plain colour a pixel shows (channels drawn as value / 256 come out one below 255).
std::string colour(uint32_t p) {
    // The two thresholds leave a gap on purpose: a channel from 30 to 200 counts as neither on nor
    // off, so a blended pixel ends as "other" instead of passing for a plain colour. A channel
    // drawn as 254 instead of 255 still counts as on.
    const bool r = HeadlessFrame::red(p) > 200, g = HeadlessFrame::green(p) > 200, b = HeadlessFrame::blue(p) > 200;
    const bool r0 = HeadlessFrame::red(p) < 30, g0 = HeadlessFrame::green(p) < 30, b0 = HeadlessFrame::blue(p) < 30;
    if (r && g && b) return "white";
    if (r && g && b0) return "yellow";
    if (r && g0 && b0) return "red";
    if (r0 && g && b0) return "green";
    if (r0 && g0 && b) return "blue";
    if (r0 && g0 && b0) return "black";
    return "other";
}

// GoogleTest builds a new fixture for each case, but the statics behind the canvas survive from
// one case to the next. Member order matters too: capture is built from dir's path, so dir has to
// be declared first and is destroyed after it.
class GameCanvasFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasfake::resetCanvas();
        platform::DataFolder::setOverride(dir.path());
    }
    // Runs before the members are destroyed. The fakes left in the statics write to log, so they
    // are let go while log still exists.
    void TearDown() override {
        // What the case left in the statics goes while its data folder is still in place.
        canvasfake::resetCanvas();
        platform::DataFolder::clearOverride();
    }

    // The result may be dropped, as many cases do: the shown screen goes on receiving calls. Keep
    // it only to set its box or other fields.
    std::shared_ptr<canvasfake::Screen> showScreen(const std::string& name = "screen") {
        auto screen = std::make_shared<canvasfake::Screen>(log, name);
        screen->Show();
        return screen;
    }
    // Only builds the dialog. It takes part once the caller stores it in currentDialog or
    // subDialog, and that choice decides its rank for input and painting.
    std::shared_ptr<canvasfake::Dialog> dialog(const std::string& name) {
        return std::make_shared<canvasfake::Dialog>(log, name);
    }
    int reports(const std::string& context) const { return capture.count(Level::Error, "EXCEPTION " + context); }
    // Press and release come with no update between them, so the next update finds a finished tap.
    void tap(int x, int y) {
        canvas.onPointerPressed(x, y);
        canvas.onPointerReleased(x, y);
    }

    testsupport::TempDir dir;
    testsupport::LogCapture capture{dir.path()};
    CallLog log;
    GameCanvas canvas;
};

TEST_F(GameCanvasFrameTest, TickWrapsAfter12000AndQuarterFollows) {
    showScreen();
    // Starts two ticks short of the limit so that the wrap falls inside the four updates.
    MotherCanvas::gameTick = 11998;
    std::vector<int> ticks, quarters;
    for (int i = 0; i < 4; ++i) {
        canvas.update();
        ticks.push_back(MotherCanvas::gameTick);
        quarters.push_back(CanvasDisplay::gameTickChia4);
    }
    EXPECT_EQ(ticks, (std::vector<int>{11999, 12000, 0, 1}));
    // The quarter is the integer division of the tick by four: 11999 / 4 = 2999, 12000 / 4 = 3000,
    // and both 0 and 1 give 0. It therefore wraps together with the tick.
    EXPECT_EQ(quarters, (std::vector<int>{2999, 3000, 0, 0}));

    std::set<int> seen;
    // A full cycle has 12001 values, 0 to 12000 inclusive, so this runs two of them. The set's
    // size shows that no value is skipped, and its largest element that none lies above the limit.
    for (int i = 0; i < 12001 * 2; ++i) {
        canvas.update();
        seen.insert(MotherCanvas::gameTick);
    }
    EXPECT_EQ(seen.size(), 12001u);
    EXPECT_EQ(*seen.rbegin(), 12000);
}

TEST_F(GameCanvasFrameTest, ClockRefreshesOnlyAtEveryFifthTick) {
    showScreen();
    std::atomic<int64_t> ms{1'000'000};
    // The source counts in units of 100 nanoseconds, hence 10000 for a millisecond. The lambda
    // reads ms at each call, so the loop moves the clock simply by assigning to it.
    platform::Clock::setSourceForTests([&ms] { return ms.load() * 10000; });
    std::vector<int64_t> seen;
    for (int tick = 1; tick <= 11; ++tick) {
        ms = 1'000'000 + tick * 17;
        canvas.update();
        seen.push_back(MotherCanvas::timeNow);
    }
    const int64_t at5 = 1'000'000 + 5 * 17, at10 = 1'000'000 + 10 * 17;
    // The source moves 17 ms at every tick, yet timeNow stays 0 for four ticks, then holds 1000085
    // from tick 5 and 1000170 from tick 10. A refresh at any tick in between would show up as an
    // extra value.
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 0, 0, 0, at5, at5, at5, at5, at5, at10, at10}));
}

TEST_F(GameCanvasFrameTest, ExactlyOneReceiverTakesTheInputAndTheScreenAlwaysUpdates) {
    struct Case {
        const char* name;
        bool dialog, menu, sub, chat;
        Lines expected;
    };
    // Each row removes the receiver that won the row before, which spells out the rank for input
    // in update: dialog, menu, sub-dialog, chat line, screen. The screen's own update comes last
    // in every row, but its key and pointer handlers run only when nothing is open above it.
    const std::vector<Case> cases = {
        {"everything open", true, true, true, true, {"dialog.update", "screen.update"}},
        {"menu over a sub-dialog", false, true, true, true, {"menu.updateMenu", "menu.updateMenuKey", "screen.update"}},
        {"sub-dialog", false, false, true, true, {"sub.update", "screen.update"}},
        {"chat line", false, false, false, true, {"chat.updatekey", "chat.updatePointer", "screen.update"}},
        {"screen alone", false, false, false, false, {"screen.updatekey", "screen.updatePointer", "screen.update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        showScreen();
        if (c.dialog) CanvasScreens::currentDialog = dialog("dialog");
        if (c.sub) CanvasScreens::subDialog = dialog("sub");
        if (c.menu) CanvasScreens::menuCur = std::make_shared<canvasfake::ShownMenu>(log, "menu");
        if (c.chat) {
            ChatTextField::instance = std::make_shared<canvasfake::Chat>(log, "chat");
            ChatTextField::isShow = true;
        }
        tap(5, 5);
        // The whole log is compared below, so entries from setting up and from the tap itself must
        // go first.
        log.clear();
        canvas.update();
        EXPECT_EQ(log.lines, c.expected);
        // Nobody used the tap; it is gone at the end of the tick all the same.
        EXPECT_FALSE(GameCanvas::isPointerSelect);
        EXPECT_FALSE(GameCanvas::isPointerClick);
    }
}

// A direction key pressed and let go between two frames is kept for the screen's player; one
// that a menu, a dialog or the chat line took in that frame is dropped with the frame.
TEST_F(GameCanvasFrameTest, ADirectionTappedWhileAMenuOrDialogHasTheKeysIsNotKeptForThePlayer) {
    struct Case {
        const char* name;
        bool menu, dialog, chat, kept;
    };
    const std::vector<Case> cases = {
        {"a talk menu", true, false, false, false},
        {"a dialog", false, true, false, false},
        {"the chat line", false, false, true, false},
        {"the screen", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        showScreen();
        if (c.menu) CanvasScreens::menuCur = std::make_shared<canvasfake::ShownMenu>(log, "menu");
        if (c.dialog) CanvasScreens::currentDialog = dialog("dialog");
        if (c.chat) {
            ChatTextField::instance = std::make_shared<canvasfake::Chat>(log, "chat");
            ChatTextField::isShow = true;
        }
        // The key is already up when update runs, so its held state can't carry the step. Only a
        // remembered tap can, and that is what takeMoveTap hands out.
        canvas.keyPressed('d');
        canvas.keyReleased('d');
        canvas.update();
        // The menu, dialog or line closes: the next frame's player finds no step waiting.
        CanvasScreens::menuCur = nullptr;
        CanvasScreens::currentDialog = nullptr;
        ChatTextField::isShow = false;
        EXPECT_EQ(GameCanvas::takeMoveTap(2), c.kept);
    }
}

TEST_F(GameCanvasFrameTest, KeyPressReachesExactlyOneReceiverAndReleasesReachNone) {
    struct Case {
        const char* name;
        bool dialog, sub, chat, menu;
        std::string expected;
    };
    // The rank for a key press differs from the one in update: a shown menu doesn't take the
    // press, which still goes to the screen. The menu gets its keys from updateMenuKey during the
    // tick instead.
    const std::vector<Case> cases = {
        {"dialog", true, true, true, false, "dialog.keypress -1"},
        {"sub-dialog", false, true, true, false, "sub.keypress -1"},
        {"chat line", false, false, true, false, "chat.keyPressed -1"},
        {"screen", false, false, false, false, "screen.keyPress -1"},
        {"screen under a menu", false, false, false, true, "screen.keyPress -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        showScreen();
        if (c.dialog) CanvasScreens::currentDialog = dialog("dialog");
        if (c.sub) CanvasScreens::subDialog = dialog("sub");
        if (c.menu) CanvasScreens::menuCur = std::make_shared<canvasfake::ShownMenu>(log, "menu");
        if (c.chat) {
            ChatTextField::instance = std::make_shared<canvasfake::Chat>(log, "chat");
            ChatTextField::isShow = true;
        }
        log.clear();
        canvas.keyPressed(-1);
        // Comparing the whole log, not just looking for the entry, also proves that no second
        // receiver saw the key.
        EXPECT_EQ(log.lines, Lines{c.expected});
        // The slots are marked whoever took the key.
        EXPECT_TRUE(MotherCanvas::keyMyHold[2]);
        log.clear();
        canvas.keyReleased(-1);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_FALSE(MotherCanvas::keyMyHold[2]);
    }
}

TEST_F(GameCanvasFrameTest, FailingScreenUpdateIsReportedOnceAndItsTapDoesNotComeBack) {
    auto screen = std::make_shared<canvasframe::TapThenFailScreen>(log, "failing");
    screen->Show();
    // Both counters start above zero so that a countdown would be visible. They keep 3 and 2 below
    // because the failure ends the tick before it gets to them.
    GameScreen::timeResetCam = 3;
    GameCanvas::tickSelectChar = 2;
    tap(10, 10);

    canvas.update();
    // The report names the screen by its qualified class name. That is why the class sits in a
    // named namespace: inside the unnamed one its name would not have this plain form.
    EXPECT_EQ(reports("GameCanvas.update screen=canvasframe::TapThenFailScreen"), 1);
    EXPECT_EQ(log.count("saw tap"), 1);
    EXPECT_EQ(MotherCanvas::gameTick, 1);
    EXPECT_FALSE(GameCanvas::isPointerSelect);
    EXPECT_FALSE(GameCanvas::isPointerClick);
    // The rest of the tick is skipped.
    EXPECT_EQ(GameScreen::timeResetCam, 3);
    EXPECT_EQ(GameCanvas::tickSelectChar, 2);

    // The screen's update fails again and the tick still advances, so one failure doesn't stop the
    // canvas. The count of "saw tap" stays at 1 because the flags were cleared even though the
    // first tick was cut short.
    canvas.update();
    EXPECT_EQ(log.count("saw tap"), 1);
    EXPECT_EQ(log.count("failing.update"), 2);
    EXPECT_EQ(MotherCanvas::gameTick, 2);
}

TEST_F(GameCanvasFrameTest, MissingScreenIsReportedByUpdateAndPaint) {
    HeadlessFrame frame(240, 160);
    // No screen was shown after the reset. The error ends in the log and not in the caller, and
    // the tick has already been counted by then.
    canvas.update();
    EXPECT_EQ(reports("GameCanvas.update screen=null"), 1);
    EXPECT_EQ(MotherCanvas::gameTick, 1);
    canvas.paint(*canvas.g);
    EXPECT_EQ(reports("GameCanvas.paint"), 1);
}

TEST_F(GameCanvasFrameTest, TimersOfTheTick) {
    showScreen();
    GameScreen::timeResetCam = 2;
    GameScreen::isMoveCamera = true;
    GameCanvas::tickSelectChar = 1;
    GameCanvas::tickAction = 2;
    canvas.update();
    EXPECT_EQ(GameScreen::timeResetCam, 1);
    EXPECT_TRUE(GameScreen::isMoveCamera);
    EXPECT_EQ(GameCanvas::tickSelectChar, 0);
    EXPECT_EQ(GameCanvas::tickAction, 1);
    // Three updates in all, more than any timer needs: tickSelectChar goes 1, 0, 0, 0 and
    // tickAction 2, 1, 0, 0, so neither drops below zero. The camera flag outlives the first
    // update and is off once timeResetCam has run out.
    canvas.update();
    canvas.update();
    EXPECT_EQ(GameScreen::timeResetCam, 0);
    EXPECT_FALSE(GameScreen::isMoveCamera);
    EXPECT_EQ(GameCanvas::tickSelectChar, 0);
    EXPECT_EQ(GameCanvas::tickAction, 0);
}

TEST_F(GameCanvasFrameTest, BlackCurtainCoversEverythingUntilItRunsDown) {
    HeadlessFrame frame(240, 160);
    auto screen = showScreen();
    // The screen fills the frame with red, so a gap in the curtain would show as a pixel that
    // isn't black.
    screen->box = {0, 0, 240, 160, 0xFF0000};
    GameCanvas::hLoad = MotherCanvas::h / 4 * 3;
    int curtainTicks = 0;
    // Each round paints before it updates, so the curtain is checked at every height it has above
    // zero. Only update lowers hLoad; painting alone would never end the loop.
    while (GameCanvas::hLoad > 0) {
        frame.clear();
        canvas.paint(*canvas.g);
        frame.grab();
        EXPECT_EQ(frame.count([](uint32_t p) { return p != kBlack; }), 0);
        canvas.update();
        ++curtainTicks;
    }
    EXPECT_EQ(curtainTicks, 8);
    canvas.paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(colour(frame.at(120, 80)), "red");
}

TEST_F(GameCanvasFrameTest, PaintOrderScreenSubDialogThenDialogOrMenuOrChat) {
    struct Case {
        const char* name;
        bool dialog, menu, chat;
        std::string overlap;  // where the top layers overlap the sub-dialog
        bool menuPainted, chatPainted;
    };
    const std::vector<Case> cases = {
        {"dialog hides menu and chat", true, true, true, "blue", false, false},
        {"menu over the sub-dialog", false, true, true, "yellow", true, false},
        {"chat line over the sub-dialog", false, false, true, "white", false, true},
        {"sub-dialog alone", false, false, false, "green", false, false},
    };
    HeadlessFrame frame(240, 160);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        auto screen = showScreen();
        screen->box = {0, 0, 240, 160, 0xFF0000};
        auto sub = dialog("sub");
        // The boxes are laid out so that one pixel tells one layer: (5, 5) lies in the screen
        // alone, (20, 20) also in the sub-dialog, and (80, 80) in the sub-dialog and in the top
        // layers, which begin at 60.
        sub->box = {10, 10, 100, 100, 0x00FF00};
        CanvasScreens::subDialog = sub;
        if (c.dialog) {
            auto top = dialog("dialog");
            top->box = {60, 60, 100, 80, 0x0000FF};
            CanvasScreens::currentDialog = top;
        }
        if (c.menu) {
            auto menu = std::make_shared<canvasfake::ShownMenu>(log, "menu");
            menu->box = {60, 60, 100, 80, 0xFFFF00};
            CanvasScreens::menuCur = menu;
        }
        if (c.chat) {
            auto chat = std::make_shared<canvasfake::Chat>(log, "chat");
            chat->box = {60, 60, 100, 80, 0xFFFFFF};
            ChatTextField::instance = chat;
            ChatTextField::isShow = true;
        }
        log.clear();
        frame.clear();
        canvas.paint(*canvas.g);
        frame.grab();
        EXPECT_EQ(colour(frame.at(5, 5)), "red");
        EXPECT_EQ(colour(frame.at(20, 20)), "green");
        EXPECT_EQ(colour(frame.at(80, 80)), c.overlap);
        EXPECT_EQ(log.lines.front(), "screen.paint");
        EXPECT_EQ(log.lines.at(1), "sub.paint");
        // The overlap colour alone can't tell a layer that was skipped from one that was painted
        // over, so the log is asked as well.
        EXPECT_EQ(log.has("menu.paintMenu"), c.menuPainted);
        EXPECT_EQ(log.has("chat.paint"), c.chatPainted);
    }
}

TEST_F(GameCanvasFrameTest, NotchedScreenStartsEachFrameBlack) {
    HeadlessFrame frame(240, 160, kWhite);
    showScreen();
    canvas.paint(*canvas.g);
    frame.grab();
    // The fake screen has no box here and paints nothing visible, so the white start colour
    // survives. This makes the black of the second frame the work of isTaiTho alone.
    EXPECT_EQ(frame.at(120, 80), kWhite);
    CanvasDisplay::isTaiTho = true;
    canvas.paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(frame.count([](uint32_t p) { return p != kBlack; }), 0);
}

TEST_F(GameCanvasFrameTest, PaintingStartsFromTheWholeScreenAfterAScreenThatTranslatesAndClips) {
    HeadlessFrame frame(240, 160);
    class Clipping : public canvasfake::Screen {
    public:
        using Screen::Screen;
        // Leaves both a shifted origin and a 10 by 10 clip behind. If they leaked into the next
        // layer, the sub-dialog would miss the corners checked below.
        void paint(mGraphics& g) override {
            g.translate(50, 50);
            g.setClip(0, 0, 10, 10);
        }
    };
    auto screen = std::make_shared<Clipping>(log, "clipping");
    screen->Show();
    auto sub = dialog("sub");
    sub->box = {0, 0, 240, 160, 0x00FF00};
    CanvasScreens::subDialog = sub;
    canvas.paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(colour(frame.at(0, 0)), "green");
    EXPECT_EQ(colour(frame.at(239, 159)), "green");
}

TEST_F(GameCanvasFrameTest, AgeRatingBandWithItsPictureAndText) {
    HeadlessFrame frame(240, 160, kWhite);
    ScaleGUI::initScaleGUI();
    mFont::loadmFont();
    auto screen = showScreen();
    screen->box = {0, 0, 240, 160, 0xFF0000};
    T::plus12 = "Play less";
    GameScreenState::h12plus = 12;

    // Until the picture is there the band is drawn without it.
    canvas.paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(frame.at(2, 2), kBlack);
    // Row 12 already shows the screen, while row 11 is still black further down, so the band ends
    // between them.
    EXPECT_EQ(colour(frame.at(2, 12)), "red");

    AvMain::imgPlus12_2 = drawtest::makeImage(frame.renderer(), 8, 10, [](int, int) { return 0xFFFF00FFu; });
    frame.clear();
    canvas.paint(*canvas.g);
    frame.grab();
    // The box's corners are inclusive: a picture 8 wide and 10 high at the origin spans 0 to 7 and
    // 0 to 9.
    EXPECT_EQ(frame.box([](uint32_t p) { return p == 0xFFFF00FF; }), (HeadlessFrame::Box{0, 0, 7, 9}));
    EXPECT_EQ(frame.at(10, 11), kBlack);
    // Red and green both being high singles out the text: the screen's red and the picture's
    // magenta have no green, and the band is black.
    const auto text =
        frame.box([](uint32_t p) { return HeadlessFrame::red(p) > 128 && HeadlessFrame::green(p) > 128; });
    ASSERT_FALSE(text.empty());
    EXPECT_GE(text.x0, 10);
    EXPECT_LT(text.y0, 12);

    GameScreenState::h12plus = 0;
    frame.clear();
    canvas.paint(*canvas.g);
    frame.grab();
    EXPECT_EQ(colour(frame.at(2, 2)), "red");
    ScaleGUI::WIDTH = 0;
    ScaleGUI::HEIGHT = 0;
}

TEST_F(GameCanvasFrameTest, FailingPaintIsReportedAndTheRestOfTheFrameSkipped) {
    HeadlessFrame frame(240, 160);
    auto screen = std::make_shared<canvasfake::FailingScreen>(log, "failing");
    screen->failPaint = true;
    screen->Show();
    auto top = dialog("dialog");
    // The dialog would be painted after the screen, so its absence from the log shows that the
    // frame stopped at the failure.
    CanvasScreens::currentDialog = top;
    canvas.paint(*canvas.g);
    EXPECT_EQ(reports("GameCanvas.paint"), 1);
    EXPECT_FALSE(log.has("dialog.paint"));
}

TEST_F(GameCanvasFrameTest, AnyKeyOrPointerPressIsPlayerActivity) {
    struct Case {
        const char* name;
        void (*press)(GameCanvas&);
    };
    const Case cases[] = {
        {"key", [](GameCanvas& c) { c.keyPressed(-5); }},
        {"pointer", [](GameCanvas& c) { c.onPointerPressed(3, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        showScreen();
        Player::isAFK = true;
        Player::StepAutoRe = 5;
        MsgDialog::isAuroReconect = true;
        ReconnectController::active = true;
        c.press(canvas);
        EXPECT_EQ(GameCanvas::tickAction, 4500);
        EXPECT_FALSE(Player::isAFK);
        // A press takes StepAutoRe from 5 to 4, but the second press below leaves 6 alone, so this
        // is not a plain countdown.
        EXPECT_EQ(Player::StepAutoRe, 4);
        EXPECT_FALSE(MsgDialog::isAuroReconect);
        EXPECT_FALSE(ReconnectController::active);

        Player::StepAutoRe = 6;
        c.press(canvas);
        EXPECT_EQ(Player::StepAutoRe, 6);
    }
    // Releases are no activity.
    GameCanvas::tickAction = 7;
    canvas.keyReleased(-5);
    canvas.onPointerReleased(3, 3);
    EXPECT_EQ(GameCanvas::tickAction, 7);
}

TEST_F(GameCanvasFrameTest, DialogAndMenuPredicates) {
    struct Case {
        bool dialog, sub, menu;
        bool showing;
    };
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true}, {false, true, false, true},
        {false, false, true, true},   {true, true, true, true},
    };
    for (const Case& c : cases) {
        canvasfake::resetCanvas();
        if (c.dialog) CanvasScreens::currentDialog = dialog("d");
        if (c.sub) CanvasScreens::subDialog = dialog("s");
        // After the reset menuCur already points at a menu, so it is isShowMenu, not the pointer,
        // that says whether one is open.
        CanvasScreens::menuCur->isShowMenu = c.menu;
        EXPECT_EQ(CanvasScreens::isDialogOrMenuShow(), c.showing);
        EXPECT_EQ(CanvasScreens::getShowCmd(), !c.showing);
    }
}

TEST_F(GameCanvasFrameTest, DeviceKindPredicates) {
    struct Case {
        int8_t device;
        bool ios, android, store;
    };
    const Case cases[] = {
        {GameMidlet::JAVA, false, false, false},    {GameMidlet::ANDROID, false, true, false},
        {GameMidlet::PC, false, false, false},      {GameMidlet::IOS, true, false, false},
        {GameMidlet::WP, false, false, true},       {GameMidlet::ANDROID_STORE, false, true, true},
        {GameMidlet::IOS_STORE, true, false, true},
    };
    const int8_t built = GameMidlet::DEVICE;
    for (const Case& c : cases) {
        // An int8_t would be streamed as a character, so the cast makes the trace show the
        // device's number.
        SCOPED_TRACE(static_cast<int>(c.device));
        GameMidlet::DEVICE = c.device;
        EXPECT_EQ(CanvasDisplay::isIos(), c.ios);
        EXPECT_EQ(CanvasDisplay::isAndroid(), c.android);
        EXPECT_EQ(CanvasDisplay::isDeviceStore(), c.store);
    }
    // Arena maps count as low graphics on WP phones only.
    for (int8_t spec : {0, 2, 6}) {
        LoadMap::specMap = spec;
        GameMidlet::DEVICE = GameMidlet::WP;
        // On WP each non-zero specMap counts; on PC the map makes no difference and only the
        // lowGraphic flag does.
        EXPECT_EQ(CanvasDisplay::isLowGraOrWP_PvP(), spec != 0);
        GameMidlet::DEVICE = GameMidlet::PC;
        EXPECT_FALSE(CanvasDisplay::isLowGraOrWP_PvP());
        MotherCanvas::lowGraphic = true;
        EXPECT_TRUE(CanvasDisplay::isLowGraOrWP_PvP());
        MotherCanvas::lowGraphic = false;
    }
    LoadMap::specMap = 0;
    GameMidlet::DEVICE = built;
}

TEST_F(GameCanvasFrameTest, KeyboardPredicates) {
    struct Case {
        bool qwerty, pc, focus, touch;
        bool touchAndKey, touchNoOrPC;
    };
    // With touch on, any one of the three key sources makes both predicates true, and with none
    // both are false. The last row tells them apart: without touch, touchNoOrPC is true and
    // touchAndKey false.
    const Case cases[] = {
        {false, false, false, true, false, false}, {true, false, false, true, true, true},
        {false, true, false, true, true, true},    {false, false, true, true, true, true},
        {false, false, false, false, false, true},
    };
    const bool wasPC = GameMidlet::isPC;
    for (const Case& c : cases) {
        TField::isQwerty = c.qwerty;
        GameMidlet::isPC = c.pc;
        GameScreen::isShowFocusTK = c.focus;
        CanvasDisplay::isTouch = c.touch;
        EXPECT_EQ(CanvasDisplay::isTouchAndKey(), c.touchAndKey);
        EXPECT_EQ(CanvasDisplay::isTouchNoOrPC(), c.touchNoOrPC);
    }
    GameMidlet::isPC = wasPC;
}

TEST_F(GameCanvasFrameTest, HourAndTimeTextAtUtcPlus7) {
    struct Case {
        int64_t utcSeconds;
        int hour;
        const char* text;
    };
    const Case cases[] = {
        {2 * 3600 + 5 * 60, 9, "9h 5'"},
        {17 * 3600 + 59 * 60 + 59, 0, "0h 59'"},
        {23 * 3600, 6, "6h 0'"},
    };
    // A whole number of days, so only utcSeconds decides the time of day. For example 17:59:59
    // plus seven hours passes midnight and gives hour 0, and 23:00 gives 6. Minutes are written
    // without a leading zero, as in 9h 5'.
    const int64_t day = 20000LL * 86400;
    for (const Case& c : cases) {
        const int64_t ticks = (day + c.utcSeconds) * 10'000'000;
        platform::Clock::setSourceForTests([ticks] { return ticks; });
        EXPECT_EQ(GameCanvas::getHourTime(), c.hour);
        EXPECT_EQ(GameCanvas::getTextTime(), c.text);
    }
}

TEST_F(GameCanvasFrameTest, ResetTransRemovesTranslationAndClipsToTheScreen) {
    // The clip is kept in scaled pixels. At zoom 1 a forgotten factor would go unnoticed, so zoom
    // 3 is tried as well.
    for (int zoom : {1, 3}) {
        mGraphics::zoomLevel = zoom;
        mGraphics g;
        g.translate(12, -7);
        g.setClip(3, 4, 5, 6);
        CanvasDisplay::resetTrans(g);
        EXPECT_EQ(g.getTranslateX(), 0);
        EXPECT_EQ(g.getTranslateY(), 0);
        EXPECT_EQ(g.translateX, 0);
        EXPECT_TRUE(g.isClip);
        EXPECT_EQ(g.clipX, 0);
        EXPECT_EQ(g.clipW, zoom * MotherCanvas::w);
        EXPECT_EQ(g.clipH, zoom * MotherCanvas::h);
    }
}

TEST_F(GameCanvasFrameTest, EndingDialogs) {
    auto screen = showScreen();
    CanvasScreens::currentDialog = dialog("d");
    CanvasScreens::subDialog = dialog("s");
    // Leaves a key both held and pressed, to show that closing the dialog clears the keys too.
    // end_Cur_Dialog keeps the sub-dialog, while end_Dialog drops both.
    MotherCanvas::keyMyHold[5] = MotherCanvas::keyMyPressed[5] = true;
    CanvasScreens::end_Cur_Dialog();
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    EXPECT_NE(CanvasScreens::subDialog, nullptr);
    EXPECT_FALSE(GameCanvas::AnyKey());
    CanvasScreens::currentDialog = dialog("d");
    CanvasScreens::end_Dialog();
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    EXPECT_EQ(CanvasScreens::subDialog, nullptr);
}

// A dialog that closes itself in its own update.
class ClosingDialog : public canvasfake::Dialog {
public:
    using Dialog::Dialog;
    void update() override {
        CanvasScreens::end_Dialog();
        // Still alive: the canvas holds it for the length of the call.
        log.add(name + ".closed");
    }
};

TEST_F(GameCanvasFrameTest, ReceiverThatClosesItselfFinishesItsUpdate) {
    showScreen();
    // The test keeps no pointer of its own, so once the dialog clears currentDialog only the
    // canvas's hold keeps name and log valid for the rest of its update.
    CanvasScreens::currentDialog = std::make_shared<ClosingDialog>(log, "closing");
    canvas.update();
    // The screen's update still follows in the same tick, although the receiver before it has
    // removed itself.
    EXPECT_EQ(log.lines, (Lines{"closing.closed", "screen.update"}));
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
}

}  // namespace
