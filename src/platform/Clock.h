#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The wall clock. Tests may put their own source in its place.
class Clock {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t nowMillis();
    // Units of 100 ns since 1970-01-01 00:00 UTC.
    static int64_t nowTicks();
    // Monotonic milliseconds for intervals; never jumps.
    static int64_t steadyMillis();
    // Replaces the wall clock (in 100 ns ticks) until reset; pass nullptr to reset.
    static void setSourceForTests(std::function<int64_t()> ticks);

    // Stepped time (--fast): from now on the wall and monotonic clocks stand still except
    // when advanced, so timers depend on the ticks run and not on the machine's speed.
    static void startStepped();
    static void advanceStepped(int64_t millis);
    static void stopStepped();
    static bool stepped();
    // The machine's own monotonic milliseconds, for operating-system waits (socket
    // deadlines) that must pass in real time even when the client's time is stepped.
    static int64_t realSteadyMillis();
};

}  // namespace platform
