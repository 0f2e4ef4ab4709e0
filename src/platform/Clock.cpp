/*
 * Gives wall and monotonic time from the machine's clocks or, in stepped mode, from two saved
 * start readings plus one shared elapsed count. A test source replaces the wall clock alone and
 * takes precedence over stepped time. One mutex guards the source and the stepped state.
 */
#include "platform/Clock.h"

#include <chrono>
#include <mutex>

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::function<int64_t()>& source() {
    static std::function<int64_t()> f;
    return f;
}

struct Stepped {
    bool on = false;
    int64_t wallStartTicks = 0;
    int64_t steadyStartMillis = 0;
    int64_t elapsedMillis = 0;
};
Stepped& steppedState() {
    static Stepped s;
    return s;
}

int64_t realWallTicks() {
    using namespace std::chrono;
    // A ratio of one to ten million makes the unit 100 ns.
    return duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Clock::nowTicks() {
    {
        std::lock_guard<std::mutex> g(lock());
        // The source runs under the lock, so it must not call Clock methods that take the lock,
        // such as steadyMillis().
        if (source()) return source()();
        const Stepped& st = steppedState();
        // A millisecond is 10000 ticks, so advancing by 20 adds 200000 here and 20 in
        // steadyMillis().
        if (st.on) return st.wallStartTicks + st.elapsedMillis * 10000;
    }
    return realWallTicks();
}

int64_t Clock::nowMillis() { return nowTicks() / 10000; }

int64_t Clock::steadyMillis() {
    {
        std::lock_guard<std::mutex> g(lock());
        const Stepped& st = steppedState();
        if (st.on) return st.steadyStartMillis + st.elapsedMillis;
    }
    return realSteadyMillis();
}

int64_t Clock::realSteadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::startStepped() {
    const int64_t wall = realWallTicks();
    const int64_t steady = realSteadyMillis();
    std::lock_guard<std::mutex> g(lock());
    steppedState() = Stepped{true, wall, steady, 0};
}

void Clock::advanceStepped(int64_t millis) {
    std::lock_guard<std::mutex> g(lock());
    // Zero and negative steps are ignored, so stepped time cannot run backwards.
    if (steppedState().on && millis > 0) steppedState().elapsedMillis += millis;
}

void Clock::stopStepped() {
    std::lock_guard<std::mutex> g(lock());
    steppedState() = Stepped{};
}

bool Clock::stepped() {
    std::lock_guard<std::mutex> g(lock());
    return steppedState().on;
}

void Clock::setSourceForTests(std::function<int64_t()> ticks) {
    std::lock_guard<std::mutex> g(lock());
    source() = std::move(ticks);
}

}  // namespace platform
