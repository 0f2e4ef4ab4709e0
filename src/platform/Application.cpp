/*
 * Holds the loop's options, the smoothed frame time and the quit request in one struct without a
 * lock, which the setters write, the getters read and reset() replaces whole. Real time is kept
 * apart from it: it comes from a test source guarded by a mutex, or else from Clock, so reset()
 * leaves an installed test source in place.
 */
#include "platform/Application.h"

#include "platform/Clock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace platform {

namespace {

// Set during static initialisation, so time counts from the start of the process and not from the
// first call.
const auto processStart = std::chrono::steady_clock::now();

std::mutex& timeLock() {
    static std::mutex m;
    return m;
}
std::function<double()>& timeSource() {
    static std::function<double()> f;
    return f;
}

struct State {
    float smoothDelta = 0.0f;
    int frameRate = Application::DefaultFrameRate;
    bool hasResolution = false;
    int width = 0;
    int height = 0;
    bool runInBackground = true;
    bool quit = false;
};
State state;

}  // namespace

double Application::realtimeSinceStartup() {
    {
        // The test source runs with this lock held, so it must not call this method or
        // setRealtimeSourceForTests itself: the mutex is not recursive.
        std::lock_guard<std::mutex> g(timeLock());
        if (timeSource()) return timeSource()();
    }
    // Follows the client's monotonic clock, which --fast steps with the ticks.
    static const int64_t startMillis =
        Clock::realSteadyMillis() -
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart).count();
    // If the first call comes 200 ms into the process with the real clock at 5000, startMillis
    // stays 4800 from then on, and a later clock reading of 6300 gives 1.5.
    return static_cast<double>(Clock::steadyMillis() - startMillis) / 1000.0;
}

void Application::setRealtimeSourceForTests(std::function<double()> seconds) {
    std::lock_guard<std::mutex> g(timeLock());
    timeSource() = std::move(seconds);
}

float Application::smoothDeltaTime() { return state.smoothDelta; }

void Application::recordFrameTime(float seconds) {
    // Written as a negation so that NaN is turned away too; once in the average it would stay
    // there until a reset.
    if (!(seconds >= 0.0f)) return;
    // An exponential average: steady enough to read, quick enough to follow a change.
    state.smoothDelta = state.smoothDelta <= 0.0f ? seconds : state.smoothDelta * 0.9f + seconds * 0.1f;
}

void Application::resetFrameTime() { state.smoothDelta = 0.0f; }

// A rate of 0 becomes 1, so a frame length worked out from the stored rate never divides by zero.
void Application::setTargetFrameRate(int fps) { state.frameRate = std::clamp(fps, 1, 1000); }

int Application::targetFrameRate() { return state.frameRate; }

void Application::setWindowedResolution(int width, int height) {
    // A bad size is ignored as a whole, and an earlier request stands.
    if (width < 1 || height < 1) return;
    state.hasResolution = true;
    state.width = width;
    state.height = height;
}

bool Application::windowedResolution(int& width, int& height) {
    if (!state.hasResolution) return false;
    width = state.width;
    height = state.height;
    return true;
}

void Application::setRunInBackground(bool run) { state.runInBackground = run; }

bool Application::runInBackground() { return state.runInBackground; }

void Application::setNeverSleep() {
    // The request is not remembered, so it has an effect only once SDL's video subsystem is up.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_DisableScreenSaver();
}

void Application::quit() { state.quit = true; }

bool Application::quitRequested() { return state.quit; }

void Application::reset() { state = State{}; }

}  // namespace platform
