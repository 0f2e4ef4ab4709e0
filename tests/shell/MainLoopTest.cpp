/*
 * Steps the entry object by hand and checks what it does with time, input and painting. A
 * recording subclass turns each canvas call into a line of text, so a test sets up an input frame
 * or the clock, calls a step or a GUI event, and compares the lines in order. The clock, screen
 * size, zoom, input frame and data folder are process-wide, so the fixture sets them before each
 * test and puts them back afterwards. Tests of input and painting must first run the warm-up,
 * because events are ignored until the set-up step has run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/ClientConfig.h"
#include "base/Rms.h"
#include "base/mSystem.h"
#include "engine/mGraphics.h"
#include "platform/Application.h"
#include "platform/DataFolder.h"
#include "platform/GuiEvent.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Screen.h"
#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "base/InstanceConfig.h"
#include "shell/Main.h"
#include "engine/MotherCanvas.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::GuiEvent;
using platform::Input;
using platform::KeyCodes;
using Level = platform::EngineLog::Level;

// Every clean-up pass run by mSystem::gc.
std::atomic<int> gcRuns{0};

// An entry object whose canvas is a recorder: each canvas call becomes a line.
class RecordingMain : public Main {
public:
    // Tests compare the whole list, so an extra call or a changed order fails as surely as a
    // missing one.
    std::vector<std::string> calls;
    int midletsMade = 0;
    // The step count at the moment of set-up, copied from the base class; the first test expects
    // 10.
    int stepOfSetUp = 0;

    // Forgets only the calls; the set-up counters keep their values.
    void clearCalls() { calls.clear(); }

protected:
    void makeMidlet() override {
        ++midletsMade;
        stepOfSetUp = count;
    }
    bool canvasUpdate() override {
        calls.push_back("update");
        return true;
    }
    void canvasPaint(mGraphics& g) override {
        calls.push_back("paint");
        // A red square at logical (100, 100), to see where painting lands.
        g.setColor(0xFF0000);
        // At zoom 2 the square covers real columns 200 to 219 plus the left inset, so with an
        // inset of 40 it starts at column 240.
        g.fillRect(100, 100, 10, 10);
    }
    void canvasKeyPressed(int code) override { calls.push_back("key " + std::to_string(code)); }
    void canvasKeyReleased(int code) override { calls.push_back("keyup " + std::to_string(code)); }
    void canvasPointerPressed(int x, int y) override { calls.push_back(point("press", x, y)); }
    void canvasPointerDragged(int x, int y) override { calls.push_back(point("drag", x, y)); }
    void canvasPointerReleased(int x, int y) override { calls.push_back(point("release", x, y)); }
    void showDisconnectDialog() override { calls.push_back("disconnect"); }

private:
    // Gives lines such as "press 20,30", in the logical coordinates the canvas receives.
    static std::string point(const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    }
};

GuiEvent event(GuiEvent::Type type, int keyCode = 0, bool shift = false) {
    GuiEvent e;
    e.type = type;
    e.keyCode = keyCode;
    e.shift = shift;
    return e;
}

// Each call is a new frame.
Input::Frame pointerFrame(bool down, bool held, bool up, int x = 0, int y = 0) {
    // The counter is static, so two frames made here never share a number, even in different
    // tests. Events delivered without a new call belong to the same frame, which is what the guard
    // tests depend on.
    static long long number = 0;
    Input::Frame f;
    f.number = ++number;
    f.pointerWentDown = down;
    f.pointerHeld = held;
    f.pointerWentUp = up;
    f.pointerX = x;
    f.pointerY = y;
    return f;
}

// The members are built before SetUp runs and destroyed after TearDown, so the entry object exists
// before the data folder is redirected. It is declared last and therefore goes first, while the
// folder and the log capture still exist.
class MainLoopTest : public ::testing::Test {
protected:
    // Counts the collections in place of the engine's clean-up pass.
    struct CountingCleanUp final : mSystem::CleanUp {
        void collect() override { ++gcRuns; }
    };
    // The clean-up hook is shared by the process, so it is replaced once for the suite and the
    // hooks are filled again at the end; otherwise later suites would go on counting here.
    static void SetUpTestSuite() { mSystem::cleanUp.fill(std::make_shared<CountingCleanUp>()); }
    static void TearDownTestSuite() { ShellHooks::fillHooks(); }
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        platform::Application::reset();
        // A test moves time by assigning the field, in seconds, with no waiting. The function
        // holds a pointer to the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        platform::Application::setRealtimeSourceForTests([this] { return now; });
        platform::Screen::setForTests(1024, 550, 0);
        Input::setFrame(Input::Frame{});
        mGraphics::zoomLevel = 2;
        // The logical height that matches the screen above: 550 real rows at zoom 2 are 275.
        MotherCanvas::h = 275;
    }
    void TearDown() override {
        platform::Application::setRealtimeSourceForTests(nullptr);
        platform::Application::reset();
        platform::Screen::clearForTests();
        platform::DataFolder::clearOverride();
        // Must follow the removal of the folder override. Reloading earlier would read the test's
        // own settings file again and carry its frame-rate box into the next test.
        ClientConfig::reload();
        Input::setFrame(Input::Frame{});
    }
    // The box is shown only when the settings ask for it (read when the object wakes).
    void askForTheFrameRateBox() {
        testsupport::writeFile(dir.file(ClientConfig::FILE_NAME), "frame_rate_box = 1\n");
        ClientConfig::reload();
        // The entry object was built before the settings file was written, so the value is copied
        // into it by hand.
        main.showFrameRate = ClientConfig::getInt(ClientConfig::FRAME_RATE_BOX, 0, 0, 1) != 0;
    }
    // Runs steps until the warm-up is over, then forgets the calls so far.
    void warmUp() {
        // These steps include the one that does the set-up and the first canvas update. That
        // update is dropped with the other calls, so a test starts from an empty list.
        for (int i = 0; i < Main::WarmUpSteps; ++i) main.onFixedStep();
        main.clearCalls();
    }

    double now = 0.0;
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    RecordingMain main;
};

TEST_F(MainLoopTest, NineStepsOnlyServeTheRecordStoreAndTheTenthBuilds) {
    testsupport::HeadlessFrame frame(64, 32);
    // A worker's record save waits in the hand-off; the first warm-up step serves it.
    std::atomic<bool> saved{false};
    // The save blocks its thread until a step of the main loop serves it, so it needs a thread of
    // its own. The flag is set only after the save has returned.
    std::thread worker([&] {
        auto data = newSbyteArray(1);
        (*data)[0] = 7;
        Rms::saveRMS2("warm", data);
        saved = true;
    });
    // Waits until the save is really pending, which status 2 shows; a step taken too early would
    // find nothing to serve. The limit keeps a worker that never gets there from hanging this
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Rms::status.load() != 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Has to come before the join: the worker waits for this step, so joining first would block
    // both threads for good.
    main.onFixedStep();
    worker.join();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(testsupport::fileExists(dir.file("warm")));
    while (main.count < 9) main.onFixedStep();

    for (auto type : {GuiEvent::Type::KeyDown, GuiEvent::Type::PointerDown, GuiEvent::Type::Repaint}) {
        // The frame reports a pointer press, so only the warm-up keeps the events below from
        // reaching the canvas.
        Input::setFrame(pointerFrame(true, true, false, 10, 10));
        main.onGuiEvent(event(type, 'a'));
    }
    EXPECT_TRUE(main.calls.empty());
    EXPECT_EQ(main.midletsMade, 0);
    EXPECT_FALSE(main.isRun);
    EXPECT_FALSE(Main::g);
    frame.grab();
    EXPECT_EQ(frame.litCount(), 0) << "nothing is painted during the warm-up";

    main.onFixedStep();
    EXPECT_EQ(main.midletsMade, 1);
    EXPECT_EQ(main.stepOfSetUp, 10);
    EXPECT_TRUE(main.isRun);
    EXPECT_TRUE(Main::g);
    EXPECT_EQ(main.calls, std::vector<std::string>{"update"}) << "the tenth step runs the first canvas update";
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);

    main.onFixedStep();
    main.onFixedStep();
    EXPECT_EQ(main.midletsMade, 1) << "the set-up runs once";
    // One update from the set-up step and one from each of the two steps after it.
    EXPECT_EQ(main.calls.size(), 3u);
}

TEST_F(MainLoopTest, CollectsGarbageEvery120SecondsOfRealTimeAfterStart) {
    // The counter runs on through the whole suite, so only the difference from this starting value
    // means anything.
    const int before = gcRuns;
    warmUp();
    for (double t : {0.0, 30.0, 119.9}) {
        now = t;
        main.onFixedStep();
    }
    EXPECT_EQ(gcRuns - before, 0) << "none at step 10 nor before 120 s";
    // The limit itself counts: 119.9 gives no collection and 120.0 gives one. The next is not due
    // until 240.0, so 239.9 gives none.
    now = 120.0;
    main.onFixedStep();
    EXPECT_EQ(gcRuns - before, 1);
    for (double t : {120.1, 200.0, 239.9}) {
        now = t;
        main.onFixedStep();
    }
    EXPECT_EQ(gcRuns - before, 1);
    now = 240.0;
    main.onFixedStep();
    EXPECT_EQ(gcRuns - before, 2);
}

TEST_F(MainLoopTest, WarmUpStepsNeverCollectEvenLate) {
    const int before = gcRuns;
    // Far past the first 120 seconds, so a collection is overdue from the first step. Nine steps
    // still leave it alone, and the tenth runs it at once.
    now = 500.0;
    for (int i = 0; i < 9; ++i) main.onFixedStep();
    EXPECT_EQ(gcRuns - before, 0);
    main.onFixedStep();
    EXPECT_EQ(gcRuns - before, 1);
}

TEST_F(MainLoopTest, LostConnectionOpensTheDialogInsideATickOnce) {
    GameCanvas::isDisConnect = true;
    for (int i = 0; i < 9; ++i) main.onFixedStep();
    EXPECT_TRUE(GameCanvas::isDisConnect) << "the warm-up leaves the flag alone";
    main.onFixedStep();
    main.onFixedStep();
    // The tenth step updates and then opens the dialog, clearing the flag; the eleventh finds it
    // cleared and only updates.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"update", "disconnect", "update"}));
    EXPECT_FALSE(GameCanvas::isDisConnect);
}

TEST_F(MainLoopTest, PointerGuardGivesOnePressAndOneReleasePerGesture) {
    warmUp();
    // Press frame with two GUI events: one press, a drag at each event.
    Input::setFrame(pointerFrame(true, true, false, 40, 60));
    main.onGuiEvent(event(GuiEvent::Type::PointerDown));
    main.onGuiEvent(event(GuiEvent::Type::Repaint));
    // Real (40, 60) is logical (20, 30) at zoom 2. The second event brings no second press, but it
    // does bring another drag, because the pointer is still held.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"press 20,30", "drag 20,30", "drag 20,30", "paint"}));
    main.clearCalls();

    // Held frame, then the release frame with two events: one release.
    Input::setFrame(pointerFrame(false, true, false, 50, 60));
    main.onGuiEvent(event(GuiEvent::Type::PointerDrag));
    Input::setFrame(pointerFrame(false, false, true, 52, 60));
    main.onGuiEvent(event(GuiEvent::Type::PointerUp));
    main.onGuiEvent(event(GuiEvent::Type::PointerUp));
    EXPECT_EQ(main.calls, (std::vector<std::string>{"drag 25,30", "release 26,30"}));
    // Back at zero, the guard is ready for the next gesture.
    EXPECT_EQ(main.valueKey, 0);
}

TEST_F(MainLoopTest, TapWithinOneFrameGivesPressThenRelease) {
    warmUp();
    // Down and up are both set and held is not, as when a quick tap begins and ends between two
    // frames. No drag is expected. Halves are cut: 11 becomes 5 and 21 becomes 10.
    Input::setFrame(pointerFrame(true, false, true, 11, 21));
    main.onGuiEvent(event(GuiEvent::Type::PointerDown));
    main.onGuiEvent(event(GuiEvent::Type::PointerUp));
    main.onGuiEvent(event(GuiEvent::Type::Repaint));
    EXPECT_EQ(main.calls, (std::vector<std::string>{"press 5,10", "release 5,10", "paint"}))
        << "the later events of the tap's frame do not tap again";
    EXPECT_EQ(main.valueKey, 0);
    main.clearCalls();
    // The next tap, in the next frame, is a tap of its own.
    Input::setFrame(pointerFrame(true, false, true, 13, 21));
    main.onGuiEvent(event(GuiEvent::Type::Repaint));
    EXPECT_EQ(main.calls, (std::vector<std::string>{"press 6,10", "release 6,10", "paint"}));
}

TEST_F(MainLoopTest, ReleaseWithoutADeliveredPressIsDropped) {
    warmUp();
    // The pointer goes up with no press delivered before it, so the canvas must not hear of a
    // gesture it never saw begin.
    Input::setFrame(pointerFrame(false, false, true, 10, 10));
    main.onGuiEvent(event(GuiEvent::Type::PointerUp));
    EXPECT_TRUE(main.calls.empty());
}

TEST_F(MainLoopTest, PointerCoordinatesDropTheLeftBandAndCutTowardZero) {
    platform::Screen::setForTests(1024, 550, 96);
    warmUp();
    struct Case {
        int x, y;
        const char* expected;
    };
    // The band of 96 comes off x before the division by the zoom: (100 - 96) / 2 is 2 and (0 - 96)
    // / 2 is -48. For 95 the result is -0.5, where rounding down would give -1 instead of 0.
    // Points inside the band are still delivered, with negative x.
    const Case cases[] = {
        {100, 51, "press 2,25"},
        {95, 0, "press 0,0"},   // -0.5 cuts to 0
        {90, 7, "press -3,3"},  // inside the band
        {0, 549, "press -48,274"},
    };
    for (const Case& c : cases) {
        main.clearCalls();
        // These frames never release the pointer, so the guard is reset by hand; otherwise the
        // next case would count as the same gesture.
        main.valueKey = 0;
        Input::setFrame(pointerFrame(true, false, false, c.x, c.y));
        main.onGuiEvent(event(GuiEvent::Type::PointerDown));
        // Stops here on an empty list, since taking its first element would be undefined.
        ASSERT_FALSE(main.calls.empty());
        EXPECT_EQ(main.calls.front(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(MainLoopTest, KeysAreMappedAndShiftMakesUnderscoreAndAt) {
    warmUp();
    struct Case {
        int key;
        bool shift;
        const char* press;    // "" when nothing is pressed
        const char* release;  // "" when nothing is released
    };
    // Shift changes only the press, and only for two keys: minus gives 95, the underscore, and 2
    // gives 64, the at sign. Their releases keep the plain codes 45 and 50, so press and release
    // differ.
    const Case cases[] = {
        {KeyCodes::Minus, true, "key 95", "keyup 45"},
        {KeyCodes::digit(2), true, "key 64", "keyup 50"},
        {KeyCodes::letter('a'), true, "key 97", "keyup 97"},
        {KeyCodes::digit(3), true, "key 51", "keyup 51"},
        {KeyCodes::Minus, false, "key 45", "keyup 45"},
        {KeyCodes::digit(2), false, "key 50", "keyup 50"},
        {KeyCodes::Return, false, "key -5", "keyup -5"},
        {KeyCodes::F4, false, "", ""},
        {KeyCodes::LeftShift, false, "", ""},
    };
    for (const Case& c : cases) {
        main.clearCalls();
        Input::Frame f;
        // A key press is accepted only in a frame in which some key went down.
        f.anyKeyDown = true;
        Input::setFrame(f);
        main.onGuiEvent(event(GuiEvent::Type::KeyDown, c.key, c.shift));
        main.onGuiEvent(event(GuiEvent::Type::KeyUp, c.key, c.shift));
        std::vector<std::string> expected;
        if (*c.press) expected.push_back(c.press);
        if (*c.release) expected.push_back(c.release);
        EXPECT_EQ(main.calls, expected) << "key " << c.key << " shift " << c.shift;
    }
}

TEST_F(MainLoopTest, KeyDownEventWithoutAKeyGoingDownThisFrameIsNoPress) {
    warmUp();
    // A held key's repeat: the event comes, but no key went down in the frame.
    Input::setFrame(Input::Frame{});
    main.onGuiEvent(event(GuiEvent::Type::KeyDown, KeyCodes::letter('w')));
    EXPECT_TRUE(main.calls.empty());
    // A key that went down this frame is not pressed again by a repaint event.
    Input::Frame f;
    f.anyKeyDown = true;
    Input::setFrame(f);
    main.onGuiEvent(event(GuiEvent::Type::Repaint, KeyCodes::letter('w')));
    EXPECT_EQ(main.calls, std::vector<std::string>{"paint"});
}

TEST_F(MainLoopTest, RepaintPaintsTheCanvasShiftedThenTheFrameRateBoxAndTheLeftStrip) {
    // The frame starts out blue, so a pixel that is still 0x0000FF was not painted.
    testsupport::HeadlessFrame frame(1024, 550, 0xFF0000FF);
    platform::Screen::setForTests(1024, 550, 40);
    askForTheFrameRateBox();
    warmUp();
    platform::Application::recordFrameTime(1.0f / 60.0f);
    main.onGuiEvent(event(GuiEvent::Type::Repaint));
    EXPECT_EQ(main.calls, std::vector<std::string>{"paint"});
    frame.grab();
    using F = testsupport::HeadlessFrame;
    // The canvas's logical (100, 100) lands at real (200 + inset, 200).
    EXPECT_EQ(frame.at(241, 201) & 0xFFFFFF, 0xFE0000u) << "0xFF is 255/256 of full";
    EXPECT_EQ(frame.at(239, 201) & 0xFFFFFF, 0x0000FFu);
    // The frame-rate box starts at the first usable column: dark grey (0.2 of each channel).
    const uint32_t box = frame.at(41, 1);
    // 0.2 of 255 is 51; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(F::red(box), 51, 1);
    EXPECT_NEAR(F::green(box), 51, 1);
    EXPECT_NEAR(F::blue(box), 51, 1);
    // The band left of the game area is black from top to bottom of the logical screen.
    EXPECT_EQ(frame.at(0, 0) & 0xFFFFFF, 0u);
    // Column 39 is the last of the 40-column band and row 549 the last of the screen. Column 40 is
    // already outside it, and at row 300 it is also clear of the box, so the blue remains.
    EXPECT_EQ(frame.at(39, 549) & 0xFFFFFF, 0u);
    EXPECT_EQ(frame.at(40, 300) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(MainLoopTest, WithoutABandOnlyTheBoxIsAdded) {
    testsupport::HeadlessFrame frame(1024, 550, 0xFF0000FF);
    askForTheFrameRateBox();
    warmUp();
    main.onGuiEvent(event(GuiEvent::Type::Repaint));
    frame.grab();
    EXPECT_NEAR(testsupport::HeadlessFrame::red(frame.at(0, 0)), 51, 1);
    // Twelve logical rows are real rows 0 to 23, so row 24 below is background again.
    EXPECT_NEAR(testsupport::HeadlessFrame::red(frame.at(3, 23)), 51, 1) << "12 logical rows at zoom 2";
    EXPECT_EQ(frame.at(3, 24) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(frame.at(0, 300) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(MainLoopTest, FirstStartNamesTheThreadAndSizesTheWindowFromTheGraphicsRecord) {
    struct Case {
        int stored;  // -2: no record
        int w, h;
    };
    // A stored 0 gives the small window, while 1, 3 and a missing record give the large one. The
    // -2 is only this table's mark for a missing record, which reads back as 1.
    for (const Case& c : {Case{-2, 1024, 550}, Case{0, 600, 355}, Case{1, 1024, 550}, Case{3, 1024, 550}}) {
        platform::Application::reset();
        // Removes what the previous case stored, so that the case without a record really has
        // none.
        Rms::DeleteStorage("RMS_Graphics_PC");
        if (c.stored != -2) Rms::saveRMSInt2("RMS_Graphics_PC", c.stored);
        EXPECT_EQ(Main::readGraphicsPC(), c.stored == -2 ? 1 : c.stored);
        // The flag is static and makes a further first start do nothing, so each case has to clear
        // it.
        Main::started = false;
        RecordingMain entry;
        entry.onFirstStart();
        int w = 0, h = 0;
        ASSERT_TRUE(platform::Application::windowedResolution(w, h));
        EXPECT_EQ(w, c.w) << c.stored;
        EXPECT_EQ(h, c.h) << c.stored;
        EXPECT_TRUE(Main::started);
        EXPECT_TRUE(GameMidlet::isPC);
        EXPECT_EQ(Main::mainThreadName, "Main");
    }
    // A second first start does nothing.
    platform::Application::reset();
    // The flag is still set from the last case. The reset above dropped the window size, so
    // finding none afterwards shows that this call set nothing.
    main.onFirstStart();
    int w = 0, h = 0;
    EXPECT_FALSE(platform::Application::windowedResolution(w, h));
}

TEST_F(MainLoopTest, QuitWarnsInTheEngineLog) {
    main.onQuit();
    EXPECT_TRUE(log.has(Level::Warning, "APP QUIT"));
}

TEST_F(MainLoopTest, ExitAsksTheLoopToQuit) {
    EXPECT_FALSE(platform::Application::quitRequested());
    Main::exit();
    EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(MainLoopTest, TheSetUpMakesItTheEntryObjectWhenNoneWoke) {
    // Stands for a start in which no object has claimed the role. The fixture's own object takes
    // no steps here, so only the one below can claim it.
    Main::main = nullptr;
    {
        RecordingMain other;
        for (int i = 0; i < Main::WarmUpSteps; ++i) other.onFixedStep();
        EXPECT_EQ(Main::main, &other);
    }
    // The object went out of scope with the block, and its destruction must clear the static
    // pointer, or it would dangle into later tests.
    EXPECT_EQ(Main::main, nullptr) << "a gone entry object is not left behind";
}

}  // namespace
