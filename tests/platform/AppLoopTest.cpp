#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/AppLoop.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Renderer.h"
#include "platform/TextInput.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::AppLoop;
using platform::GuiEvent;
using platform::InputScript;
using platform::Input;

// Writes down every call of the loop, with the frame's input state at GUI events.
class Recorder : public platform::AppBehaviour {
public:
    std::vector<std::string> calls;
    int steps = 0;
    int throwAtStep = 0;
    int quitAtStep = 0;
    int windowW = 0, windowH = 0;
    // What a step does besides, and the colour a frame is painted after that many steps.
    std::function<void(int)> atStep = [](int) {};
    std::function<uint32_t(int)> colour = [](int) { return 0xFF00FF00u; };

    void onWake() override { calls.push_back("wake"); }
    void onFirstStart() override {
        calls.push_back("start");
        if (windowW > 0) platform::Application::setWindowedResolution(windowW, windowH);
    }
    void onFixedStep() override {
        ++steps;
        calls.push_back("step " + std::to_string(steps));
        atStep(steps);
        if (steps == throwAtStep) throw std::runtime_error("boom");
        if (steps == quitAtStep) platform::Application::quit();
    }
    void onGuiEvent(const GuiEvent& e) override {
        const Input::Frame& f = Input::frame();
        std::string s;
        switch (e.type) {
            case GuiEvent::Type::KeyDown: s = "keydown " + std::to_string(e.keyCode) + (e.shift ? " shift" : ""); break;
            case GuiEvent::Type::KeyUp: s = "keyup " + std::to_string(e.keyCode) + (e.shift ? " shift" : ""); break;
            case GuiEvent::Type::PointerDown: s = "down"; break;
            case GuiEvent::Type::PointerDrag: s = "drag"; break;
            case GuiEvent::Type::PointerUp: s = "up"; break;
            case GuiEvent::Type::Repaint:
                s = "repaint";
                platform::Renderer::current()->clear(colour(steps));
                break;
        }
        if (e.type != GuiEvent::Type::Repaint) {
            s += " [" + std::string(f.pointerWentDown ? "D" : "") + (f.pointerHeld ? "H" : "") +
                 (f.pointerWentUp ? "U" : "") + (f.anyKeyDown ? "K" : "") + " " + std::to_string(f.pointerX) + "," +
                 std::to_string(f.pointerY) + "]";
        }
        calls.push_back(s);
    }
    void onPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void onQuit() override { calls.push_back("quit"); }
};

std::vector<InputScript::Event> script(const std::string& text) {
    std::vector<InputScript::Event> ev;
    std::string error;
    EXPECT_TRUE(InputScript::parse(text, ev, error)) << error;
    return ev;
}

AppLoop::Options fastRun(int ticks) {
    AppLoop::Options o;
    o.headless = true;
    o.fast = true;
    o.ticks = ticks;
    return o;
}

TEST(AppLoopTest, OneStepThenItsEventsThenOneRepaintEachFrame) {
    Recorder r;
    ASSERT_EQ(AppLoop::run(r, fastRun(3)), 0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"wake", "start", "step 1", "repaint", "step 2", "repaint", "step 3",
                                                 "repaint", "quit"}));
}

TEST(AppLoopTest, ScriptedInputArrivesInTheFrameOfItsTick) {
    Recorder r;
    auto o = fastRun(6);
    o.script = script(
        "2 tap 30 40\n"
        "3 down 5 6\n"
        "4 up 7 8\n"
        "5 key Left Shift\n"
        "5 key -\n"
        "6 keyup -\n"
        "6 keyup Left Shift\n"
        "6 keyup 2\n");
    ASSERT_EQ(AppLoop::run(r, o), 0);
    const int shift = platform::KeyCodes::LeftShift;
    EXPECT_EQ(r.calls,
              (std::vector<std::string>{
                  "wake", "start", "step 1", "repaint",
                  // A tap goes down in its frame and up in the next, after a tick
                  // saw it held; the press of the next frame comes after that.
                  "step 2", "down [DH 30,40]", "repaint", "step 3", "up [DHU 5,6]", "down [DHU 5,6]", "repaint",
                  "step 4", "up [U 7,8]", "repaint", "step 5", "keydown " + std::to_string(shift) + " shift [K 7,8]",
                  "keydown 45 shift [K 7,8]", "repaint", "step 6", "keyup 45 shift [ 7,8]",
                  "keyup " + std::to_string(shift) + " [ 7,8]", "keyup 50 [ 7,8]", "repaint", "quit"}));
}

TEST(AppLoopTest, TextGoesToTheTextInputAndScreenshotsAreWrittenAtTheirTick) {
    testsupport::TempDir dir;
    platform::TextInput::clear();
    Recorder r;
    auto o = fastRun(3);
    o.width = 64;
    o.height = 48;
    o.script = script("1 text Chào\n2 screenshot " + dir.file("at2.png") + "\n2 text bạn\n");
    o.screenshot = dir.file("end.png");
    ASSERT_EQ(AppLoop::run(r, o), 0);
    EXPECT_EQ(platform::TextInput::pop().value_or(""), "Chào");
    EXPECT_EQ(platform::TextInput::pop().value_or(""), "bạn");
    EXPECT_TRUE(testsupport::fileExists(dir.file("at2.png")));
    EXPECT_TRUE(testsupport::fileExists(dir.file("end.png")));
    platform::TextInput::clear();
}

// The steps at which the recorder saw a key go down.
std::vector<int> keyDownSteps(const std::vector<std::string>& calls) {
    std::vector<int> at;
    int step = 0;
    for (const auto& c : calls) {
        if (c.rfind("step ", 0) == 0) step = std::stoi(c.substr(5));
        if (c.rfind("keydown", 0) == 0) at.push_back(step);
    }
    return at;
}

TEST(AppLoopTest, AnAwaitHoldsTheLinesAfterItUntilTheFileIsThereOrTheFrameShowsTheColour) {
    testsupport::TempDir dir;
    const std::string gate = dir.file("gate");
    struct Case {
        std::string script;
        std::vector<int> keysAt;
    };
    // The file comes in step 5 and the frame turns from red to green after step 4. The lines
    // after an await keep their distance from the tick its wait ended.
    const Case cases[] = {
        {"2 key a\n2 await file " + gate + "\n3 key b\n9 key c\n", {2, 7, 13}},
        {"1 await colour 3 3 00FF00\n1 key a\n2 key b\n", {5, 6}},
        {"1 await colour 3 3 00F808\n1 key a\n", {5}},
        {"1 await colour 3 3 0000FF\n1 key a\n", {}},
        {"1 await colour 300 3 00FF00\n1 key a\n", {}},
        {"1 await file " + dir.file("never") + "\n1 key a\n", {}},
        // A colour read for an earlier await meets no later one of its own.
        {"1 await colour 3 3 FF0000\n1 key a\n1 await colour 3 3 FF0000\n1 key b\n", {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::filesystem::remove(gate);
        Recorder r;
        r.atStep = [&](int step) {
            if (step == 5) testsupport::writeFile(gate, "");
        };
        r.colour = [](int step) { return step >= 4 ? 0xFF00FF00u : 0xFFFF0000u; };
        auto o = fastRun(16);
        o.width = 64;
        o.height = 48;
        o.script = script(c.script);
        ASSERT_EQ(AppLoop::run(r, o), 0);
        EXPECT_EQ(keyDownSteps(r.calls), c.keysAt);
    }
}

TEST(AppLoopTest, AnExceptionEndsOnlyTheCallItEscapes) {
    testsupport::LogCapture log;
    Recorder r;
    r.throwAtStep = 2;
    ASSERT_EQ(AppLoop::run(r, fastRun(3)), 0);
    EXPECT_EQ(r.steps, 3);
    EXPECT_EQ(log.count(platform::EngineLog::Level::Exception, "fixed step: boom"), 1);
}

TEST(AppLoopTest, QuitRequestEndsAfterTheFrame) {
    Recorder r;
    r.quitAtStep = 2;
    ASSERT_EQ(AppLoop::run(r, fastRun(0)), 0);
    EXPECT_EQ(r.steps, 2);
    EXPECT_EQ(r.calls.back(), "quit");
    EXPECT_EQ(r.calls[r.calls.size() - 2], "repaint");
}

TEST(AppLoopTest, WindowSizeFromTheClientUnlessGivenOnTheCommandLine) {
    struct Case {
        int asked_w, asked_h, given_w, given_h, w, h;
    };
    for (const Case& c :
         {Case{0, 0, 0, 0, 1024, 550}, Case{600, 355, 0, 0, 600, 355}, Case{600, 355, 320, 200, 320, 200}}) {
        testsupport::TempDir dir;
        Recorder r;
        r.windowW = c.asked_w;
        r.windowH = c.asked_h;
        auto o = fastRun(1);
        o.width = c.given_w;
        o.height = c.given_h;
        o.screenshot = dir.file("s.png");
        ASSERT_EQ(AppLoop::run(r, o), 0);
        // The PNG header holds the size: width and height at bytes 16 to 23, big-endian.
        const std::string png = testsupport::readFile(o.screenshot);
        ASSERT_GE(png.size(), 24u);
        auto be32 = [&](size_t at) {
            return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
                   (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), c.w);
        EXPECT_EQ(be32(20), c.h);
    }
}

// Back-to-back ticks see one tick's time pass per tick on every clock, however long the
// ticks really take, so a scripted run's timers give the same frames on any machine.
TEST(AppLoopTest, FastRunsStepEveryClockByOneTickPerTick) {
    struct ClockRecorder : Recorder {
        std::vector<int64_t> wall, steady, sinceStart;
        void onFixedStep() override {
            Recorder::onFixedStep();
            wall.push_back(platform::Clock::nowMillis());
            steady.push_back(platform::Clock::steadyMillis());
            sinceStart.push_back(static_cast<int64_t>(platform::Application::realtimeSinceStartup() * 1000.0 + 0.5));
            // A slow tick does not move the clocks.
            if (steps == 2) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    } r;
    ASSERT_EQ(AppLoop::run(r, fastRun(5)), 0);
    ASSERT_EQ(r.wall.size(), 5u);
    for (size_t i = 1; i < r.wall.size(); ++i) {
        EXPECT_EQ(r.wall[i] - r.wall[i - 1], platform::Application::FixedStepMillis) << i;
        EXPECT_EQ(r.steady[i] - r.steady[i - 1], platform::Application::FixedStepMillis) << i;
        EXPECT_EQ(r.sinceStart[i] - r.sinceStart[i - 1], platform::Application::FixedStepMillis) << i;
    }
    EXPECT_FALSE(platform::Clock::stepped()) << "real time again after the run";
}

TEST(AppLoopTest, RealTimeRunsFiftyStepsASecond) {
    Recorder r;
    auto o = fastRun(10);
    o.fast = false;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(AppLoop::run(r, o), 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.steps, 10);
    EXPECT_GE(ms, 180.0);
    EXPECT_LT(ms, 2000.0);
    EXPECT_GT(platform::Application::smoothDeltaTime(), 0.0f);
}

TEST(AppLoopTest, APressReleasedWithinOneFrameIsSeenByATickBeforeItsRelease) {
    Recorder r;
    auto o = fastRun(9);
    // Five quick taps of one key, each down and up in one frame; a double tap of the pointer
    // inside one frame; a key held over two frames keeps its release where it was.
    std::string text;
    for (int tick = 2; tick <= 4; ++tick)
        text += std::to_string(tick) + " key i\n" + std::to_string(tick) + " keyup i\n";
    text += "6 tap 10 20\n6 tap 11 21\n7 key j\n8 keyup j\n";
    o.script = script(text);
    ASSERT_EQ(AppLoop::run(r, o), 0);
    const std::string i = std::to_string('i'), j = std::to_string('j');
    // clang-format off
    EXPECT_EQ(r.calls, (std::vector<std::string>{
                           "wake", "start", "step 1", "repaint",
                           "step 2", "keydown " + i + " [K 0,0]", "repaint",
                           "step 3", "keyup " + i + " [K 0,0]", "keydown " + i + " [K 0,0]", "repaint",
                           "step 4", "keyup " + i + " [K 0,0]", "keydown " + i + " [K 0,0]", "repaint",
                           "step 5", "keyup " + i + " [ 0,0]", "repaint",
                           "step 6", "down [DH 10,20]", "repaint",
                           "step 7", "up [DHUK 11,21]", "down [DHUK 11,21]", "keydown " + j + " [DHUK 11,21]", "repaint",
                           "step 8", "up [U 11,21]", "keyup " + j + " [U 11,21]", "repaint",
                           "step 9", "repaint", "quit"}));
    // clang-format on
}

TEST(AppLoopTest, AReleaseHeldBackWaitsForAFrameThatRanATick) {
    // Real time with frames far quicker than ticks: most frames run no tick at all.
    Recorder r;
    auto o = fastRun(8);
    o.fast = false;
    o.script = script("3 key i\n3 keyup i\n5 tap 4 5\n");
    ASSERT_EQ(AppLoop::run(r, o), 0);
    const std::string i = std::to_string('i');
    std::vector<std::string> seen;
    for (const auto& c : r.calls) {
        if (c != "repaint") seen.push_back(c.substr(0, c.find(" [")));
    }
    // How many ticks a frame runs depends on the machine's load; what holds on any machine is
    // the order: each press after its own tick, and each release only after a later tick.
    auto at = [&](const std::string& call) {
        return static_cast<int>(std::find(seen.begin(), seen.end(), call) - seen.begin());
    };
    const int end = static_cast<int>(seen.size());
    for (const auto& [press, release, tick] :
         {std::tuple<std::string, std::string, int>{"keydown " + i, "keyup " + i, 3},
          std::tuple<std::string, std::string, int>{"down", "up", 5}}) {
        SCOPED_TRACE(press);
        ASSERT_LT(at(press), end);
        ASSERT_LT(at(release), end);
        EXPECT_GT(at(press), at("step " + std::to_string(tick)));
        EXPECT_LT(at(press), at("step " + std::to_string(tick + 1)));
        EXPECT_GT(at(release), at("step " + std::to_string(tick + 1))) << "the release waited for a tick";
    }
    EXPECT_EQ(seen.back(), "quit");
}

TEST(AppLoopTest, ASlowRealTimeFrameStillHandsScriptedInputOverBeforeTheNextTick) {
    // Every repaint takes longer than several ticks, so each frame has ticks to catch up.
    struct SlowRecorder : Recorder {
        void onGuiEvent(const GuiEvent& e) override {
            Recorder::onGuiEvent(e);
            if (e.type == GuiEvent::Type::Repaint) std::this_thread::sleep_for(std::chrono::milliseconds(90));
        }
    } r;
    auto o = fastRun(14);
    o.fast = false;
    o.script = script("3 key a\n4 keyup a\n5 tap 1 2\n9 key b\n10 keyup b\n");
    ASSERT_EQ(AppLoop::run(r, o), 0);
    EXPECT_EQ(r.steps, 14);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "keydown 97"}, {4, "keyup 97"}, {5, "down"}, {9, "keydown 98"}, {10, "keyup 98"}};
    for (const auto& entry : expected) {
        // Plain names, not a structured binding: the lambda below captures one (clang 14 cannot).
        const int tick = entry.first;
        const std::string& event = entry.second;
        const auto at =
            std::find_if(r.calls.begin(), r.calls.end(), [&](const std::string& c) { return c.rfind(event, 0) == 0; });
        ASSERT_NE(at, r.calls.end()) << event;
        // The last step before the event is its own tick: no later tick ran first.
        auto step = std::find_if(std::make_reverse_iterator(at), r.calls.rend(),
                                 [](const std::string& c) { return c.rfind("step ", 0) == 0; });
        ASSERT_NE(step, r.calls.rend()) << event;
        EXPECT_EQ(*step, "step " + std::to_string(tick)) << event;
    }
}

TEST(AppLoopTest, AnUnwritableScreenshotFailsTheRun) {
    Recorder r;
    auto o = fastRun(1);
    o.screenshot = "/nonexistent-folder/x/s.png";
    EXPECT_EQ(AppLoop::run(r, o), 1);
}

}  // namespace
