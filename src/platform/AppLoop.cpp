#include "platform/AppLoop.h"

#include "platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <thread>

#include "platform/Application.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Renderer.h"
#include "platform/TextInput.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// An exception ends the one call it escapes from; the loop reports it and goes on.
template <typename F>
void guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        EngineLog::write(EngineLog::Level::Exception, std::string(where) + ": " + e.what());
    } catch (...) {
        EngineLog::write(EngineLog::Level::Exception, std::string(where) + ": unknown exception");
    }
}

bool isShiftKey(int code) { return code == KeyCodes::LeftShift || code == KeyCodes::RightShift; }

// The state of one run between frames.
class Runner {
public:
    Runner(AppBehaviour& behaviour, const AppLoop::Options& options) : b_(behaviour), o_(options) {}

    int run();

private:
    void gatherEvents();
    void inject(const InputScript::Event& ev);
    // Whether the script's next line, an await, is met; a line of another kind is.
    bool awaitMet(const InputScript::Event& ev) const;
    void sampleAwaitedColour();
    void runDueSteps(double elapsedMs);
    void holdBackQuickReleases();
    void deliver();

    AppBehaviour& b_;
    const AppLoop::Options& o_;
    std::unique_ptr<Renderer> renderer_;

    Input::Frame frame_;
    std::vector<GuiEvent> events_;
    // Input held back for the next frame, so that a tick sees the press before its release.
    std::vector<GuiEvent> carried_;
    // How many of this frame's events came from carried_, the step count when they were held
    // back, and whether the pointer was down at the end of the last delivered frame.
    size_t carriedIn_ = 0;
    long long stepsAtCarry_ = -1;
    bool heldBefore_ = false;
    std::vector<std::string> shots_;
    size_t nextScript_ = 0;
    // Ticks the script's lines have waited on awaits, and the awaited pixel of the last frame.
    long long scriptDelay_ = 0;
    // (the line it was read for, so that a pixel read for another line never meets one).
    uint32_t awaitedPixel_ = 0;
    size_t awaitedLine_ = SIZE_MAX;
    bool scriptShift_ = false;
    long long steps_ = 0;
    double pendingMs_ = 0.0;
    bool closed_ = false;
    bool minimised_ = false;
    bool paused_ = false;
    bool lastFrame_ = false;
    std::vector<uint32_t> shown_;
};

void Runner::gatherEvents() {
    // Held and position carry over; the went-down/went-up marks are per frame.
    frame_.pointerWentDown = false;
    frame_.pointerWentUp = false;
    frame_.anyKeyDown = false;
    ++frame_.number;
    events_.clear();
    events_ = std::move(carried_);
    carried_.clear();
    carriedIn_ = events_.size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        GuiEvent ev;
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    minimised_ = false;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.type = e.type == SDL_KEYDOWN ? GuiEvent::Type::KeyDown : GuiEvent::Type::KeyUp;
                ev.keyCode = static_cast<int>(e.key.keysym.sym);
                ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                if (e.type == SDL_KEYDOWN && !e.key.repeat) frame_.anyKeyDown = true;
                events_.push_back(ev);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                frame_.pointerX = ev.x = e.button.x;
                frame_.pointerY = ev.y = e.button.y;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    ev.type = GuiEvent::Type::PointerDown;
                    frame_.pointerWentDown = true;
                    frame_.pointerHeld = true;
                } else {
                    ev.type = GuiEvent::Type::PointerUp;
                    frame_.pointerWentUp = true;
                    frame_.pointerHeld = false;
                }
                events_.push_back(ev);
                break;
            case SDL_MOUSEMOTION:
                frame_.pointerX = ev.x = e.motion.x;
                frame_.pointerY = ev.y = e.motion.y;
                if (e.motion.state & SDL_BUTTON_LMASK) {
                    ev.type = GuiEvent::Type::PointerDrag;
                    events_.push_back(ev);
                }
                break;
            case SDL_TEXTINPUT: TextInput::push(e.text.text); break;
            default: break;
        }
    }
}

void Runner::inject(const InputScript::Event& s) {
    using Kind = InputScript::Event::Kind;
    GuiEvent ev;
    ev.x = s.x;
    ev.y = s.y;
    switch (s.kind) {
        case Kind::Key:
        case Kind::KeyUp:
            if (isShiftKey(s.keyCode)) scriptShift_ = s.kind == Kind::Key;
            ev.type = s.kind == Kind::Key ? GuiEvent::Type::KeyDown : GuiEvent::Type::KeyUp;
            ev.keyCode = s.keyCode;
            ev.shift = scriptShift_ || (SDL_GetModState() & KMOD_SHIFT) != 0;
            if (s.kind == Kind::Key) frame_.anyKeyDown = true;
            events_.push_back(ev);
            break;
        case Kind::Down:
        case Kind::Tap:
            frame_.pointerX = s.x;
            frame_.pointerY = s.y;
            frame_.pointerWentDown = true;
            frame_.pointerHeld = true;
            ev.type = GuiEvent::Type::PointerDown;
            events_.push_back(ev);
            if (s.kind == Kind::Down) break;
            [[fallthrough]];
        case Kind::Up:
            frame_.pointerX = s.x;
            frame_.pointerY = s.y;
            frame_.pointerWentUp = true;
            frame_.pointerHeld = false;
            ev.type = GuiEvent::Type::PointerUp;
            events_.push_back(ev);
            break;
        case Kind::Text: TextInput::push(s.text); break;
        case Kind::Screenshot: shots_.push_back(s.text); break;
        case Kind::AwaitFile:
        case Kind::AwaitColour: break;
    }
}

bool Runner::awaitMet(const InputScript::Event& s) const {
    using Kind = InputScript::Event::Kind;
    if (s.kind == Kind::AwaitFile) return FileSystem::exists(s.text);
    if (s.kind == Kind::AwaitColour) {
        return awaitedLine_ == nextScript_ && InputScript::showsColour(awaitedPixel_, s.colour);
    }
    return true;
}

void Runner::sampleAwaitedColour() {
    if (nextScript_ >= o_.script.size()) return;
    const InputScript::Event& s = o_.script[nextScript_];
    if (s.kind != InputScript::Event::Kind::AwaitColour) return;
    awaitedPixel_ = renderer_->pixelAt(s.x, s.y);
    awaitedLine_ = nextScript_;
}

void Runner::runDueSteps(double elapsedMs) {
    int due = 1;
    if (!o_.fast) {
        pendingMs_ += elapsedMs;
        due = static_cast<int>(pendingMs_ / Application::FixedStepMillis);
        pendingMs_ -= due * static_cast<double>(Application::FixedStepMillis);
        if (due > AppLoop::MaxStepsPerFrame) {
            due = AppLoop::MaxStepsPerFrame;
            pendingMs_ = 0.0;
        }
    }
    for (int i = 0; i < due && !lastFrame_; ++i) {
        ++steps_;
        bool scripted = false;
        while (nextScript_ < o_.script.size() && o_.script[nextScript_].tick + scriptDelay_ <= steps_) {
            const InputScript::Event& s = o_.script[nextScript_];
            if (!awaitMet(s)) {
                // The lines after it move on with the wait, one tick at a time.
                scriptDelay_ = steps_ - s.tick + 1;
                break;
            }
            ++nextScript_;
            inject(s);
            scripted = true;
        }
        Input::setFrame(frame_);
        if (o_.fast) Clock::advanceStepped(Application::FixedStepMillis);
        guarded("fixed step", [&] { b_.onFixedStep(); });
        if (o_.ticks > 0 && steps_ >= o_.ticks) lastFrame_ = true;
        // A slow frame would hand the input of several ticks over at once, after all of them;
        // scripted input is handled before the next tick runs, and the ticks left wait.
        if (scripted) {
            pendingMs_ += (due - i - 1) * static_cast<double>(Application::FixedStepMillis);
            break;
        }
    }
}

// The ticks run before a frame's input, so a key or the pointer pressed and released within
// one frame would be up again before any tick saw it: such a release, and whatever follows it
// of the same key or of the pointer, waits for a frame after the next tick. Every press then
// counts, however short.
void Runner::holdBackQuickReleases() {
    const bool tickedSinceCarry = steps_ != stepsAtCarry_;
    const size_t carriedIn = carriedIn_;
    carriedIn_ = 0;
    std::vector<GuiEvent> now;
    std::vector<GuiEvent> later;
    std::set<int> pressedKeys, waitingKeys;
    bool pointerPressed = false, pointerWaits = false;
    for (size_t i = 0; i < events_.size(); ++i) {
        const GuiEvent& ev = events_[i];
        const bool stillWaiting = i < carriedIn && !tickedSinceCarry;
        bool wait = stillWaiting;
        switch (ev.type) {
            case GuiEvent::Type::KeyDown:
                wait = wait || waitingKeys.count(ev.keyCode) > 0;
                (wait ? waitingKeys : pressedKeys).insert(ev.keyCode);
                break;
            case GuiEvent::Type::KeyUp:
                wait = wait || pressedKeys.count(ev.keyCode) > 0 || waitingKeys.count(ev.keyCode) > 0;
                if (wait) waitingKeys.insert(ev.keyCode);
                break;
            case GuiEvent::Type::PointerDown:
                wait = wait || pointerWaits;
                pointerWaits = pointerWaits || wait;
                pointerPressed = pointerPressed || !wait;
                break;
            case GuiEvent::Type::PointerUp:
                wait = wait || pointerPressed || pointerWaits;
                pointerWaits = pointerWaits || wait;
                break;
            case GuiEvent::Type::PointerDrag:
                wait = wait || pointerWaits;
                pointerWaits = pointerWaits || wait;
                break;
            case GuiEvent::Type::Repaint: break;
        }
        (wait ? later : now).push_back(ev);
    }
    if (later.empty() && carriedIn == 0) return;
    // The frame's pointer state follows the events delivered in it.
    bool wentDown = false, wentUp = false, held = heldBefore_, pointerSeen = false;
    for (const GuiEvent& ev : now) {
        switch (ev.type) {
            case GuiEvent::Type::PointerDown: wentDown = held = true; break;
            case GuiEvent::Type::PointerDrag: held = true; break;
            case GuiEvent::Type::PointerUp:
                wentUp = true;
                held = false;
                break;
            case GuiEvent::Type::KeyDown: frame_.anyKeyDown = true; continue;
            default: continue;
        }
        pointerSeen = true;
        frame_.pointerX = ev.x;
        frame_.pointerY = ev.y;
    }
    if (pointerSeen || pointerWaits) {
        frame_.pointerWentDown = wentDown;
        frame_.pointerWentUp = wentUp;
        frame_.pointerHeld = held;
    }
    events_ = std::move(now);
    carried_ = std::move(later);
    if (!carried_.empty() && tickedSinceCarry) stepsAtCarry_ = steps_;
}

void Runner::deliver() {
    holdBackQuickReleases();
    heldBefore_ = frame_.pointerHeld;
    Input::setFrame(frame_);
    for (const GuiEvent& ev : events_) guarded("GUI event", [&] { b_.onGuiEvent(ev); });
    renderer_->clear(0xFF000000);
    GuiEvent repaint;
    repaint.type = GuiEvent::Type::Repaint;
    guarded("repaint", [&] { b_.onGuiEvent(repaint); });
    for (const std::string& file : shots_) {
        if (renderer_->savePng(file)) EngineLog::info("Screenshot written: " + file);
    }
    shots_.clear();
    // A window's frame is gone once shown, so keep a copy for the screenshot at exit.
    if (!o_.headless && !o_.screenshot.empty()) shown_ = renderer_->readPixels();
    sampleAwaitedColour();
    renderer_->present();
}

int Runner::run() {
    Application::reset();
    // Back-to-back ticks: every clock the client reads moves by one tick's time per tick.
    if (o_.fast) Clock::startStepped();
    if (o_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    guarded("wake", [&] { b_.onWake(); });
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        EngineLog::error(std::string("No video: ") + SDL_GetError());
        return 1;
    }
    guarded("first start", [&] { b_.onFirstStart(); });

    int w = AppLoop::DefaultWidth, h = AppLoop::DefaultHeight;
    Application::windowedResolution(w, h);
    if (o_.width > 0 && o_.height > 0) {
        w = o_.width;
        h = o_.height;
    }
    renderer_ = o_.headless ? Renderer::createHeadless(w, h) : Renderer::createWindow("Corvessa", w, h);
    if (!renderer_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    renderer_->makeCurrent();

    auto last = SteadyClock::now();
    while (true) {
        const auto frameStart = SteadyClock::now();
        const double elapsedMs = std::chrono::duration<double, std::milli>(frameStart - last).count();
        last = frameStart;
        gatherEvents();

        const bool pause = !o_.headless && minimised_ && !Application::runInBackground();
        if (pause != paused_) {
            paused_ = pause;
            pendingMs_ = 0.0;
            guarded("pause", [&] { b_.onPause(paused_); });
        }
        if (closed_ || Application::quitRequested()) break;
        if (paused_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }

        runDueSteps(elapsedMs);
        deliver();
        // A fast run's frame is one tick, so its frame-rate box reads the same on any machine.
        Application::recordFrameTime(static_cast<float>((o_.fast ? Application::FixedStepMillis : elapsedMs) / 1000.0));
        if (lastFrame_ || Application::quitRequested()) break;
        if (!o_.fast) {
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::microseconds(1000000 / Application::targetFrameRate()));
        }
    }

    guarded("quit", [&] { b_.onQuit(); });
    int status = 0;
    if (!o_.screenshot.empty()) {
        const bool ok = o_.headless
                            ? renderer_->savePng(o_.screenshot)
                            : Renderer::savePixels(shown_, renderer_->width(), renderer_->height(), o_.screenshot);
        if (!ok) {
            EngineLog::error("Cannot write the screenshot " + o_.screenshot);
            status = 1;
        }
    }
    renderer_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (o_.fast) Clock::stopStepped();
    return status;
}

}  // namespace

int AppLoop::run(AppBehaviour& behaviour, const Options& options) {
    Runner runner(behaviour, options);
    return runner.run();
}

}  // namespace platform
