#include "base/mSystem.h"

#include <mutex>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/EngineLog.h"

namespace {
std::mutex& hookLock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

int64_t mSystem::currentTimeMillis() { return platform::Clock::nowMillis(); }

void mSystem::gc() {
    std::vector<std::function<void()>> copy;
    {
        // A hook may register another one; run a copy outside the lock.
        std::lock_guard<std::mutex> g(hookLock());
        copy = hooks();
    }
    for (auto& h : copy) h();
}

void mSystem::gcc() { gc(); }

void mSystem::addGcHook(std::function<void()> hook) {
    if (!hook) return;
    std::lock_guard<std::mutex> g(hookLock());
    hooks().push_back(std::move(hook));
}

std::vector<std::vector<int>> mSystem::new_M_Int(int value1, int value2) {
    if (value1 < 0 || value2 < 0) {
        throw std::invalid_argument("new_M_Int: negative size " + std::to_string(value1) + "x" +
                                    std::to_string(value2));
    }
    return std::vector<std::vector<int>>(static_cast<size_t>(value1),
                                         std::vector<int>(static_cast<size_t>(value2), 0));
}

void mSystem::outz(const std::string& text) { platform::EngineLog::info(text); }

void mSystem::println(const std::string&) {}

void mSystem::outloi(const std::string&) {}
