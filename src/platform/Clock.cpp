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
}  // namespace

int64_t Clock::nowTicks() {
    {
        std::lock_guard<std::mutex> g(lock());
        if (source()) return source()();
    }
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(
               system_clock::now().time_since_epoch())
        .count();
}

int64_t Clock::nowMillis() { return nowTicks() / 10000; }

int64_t Clock::steadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::setSourceForTests(std::function<int64_t()> ticks) {
    std::lock_guard<std::mutex> g(lock());
    source() = std::move(ticks);
}

}  // namespace platform
