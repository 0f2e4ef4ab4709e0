/*
 * Passes the clock, the clean-up and the information log on to the engine, and builds zeroed int
 * tables.
 */
#include "base/mSystem.h"

#include <stdexcept>

#include "platform/Clock.h"
#include "platform/EngineLog.h"

Hook<mSystem::CleanUp> mSystem::cleanUp{"mSystem::cleanUp"};

int64_t mSystem::currentTimeMillis() { return platform::Clock::nowMillis(); }

void mSystem::gc() {
    // Without a pass in the hook, gc does nothing.
    if (auto* pass = cleanUp.get()) pass->collect();
}

void mSystem::gcc() { gc(); }

std::vector<std::vector<int>> mSystem::new_M_Int(int value1, int value2) {
    // Tested before the casts below, where -1 would become a huge size_t. Zero is allowed and
    // gives no rows or empty ones.
    if (value1 < 0 || value2 < 0) {
        throw std::invalid_argument("new_M_Int: negative size " + std::to_string(value1) + "x" +
                                    std::to_string(value2));
    }
    return std::vector<std::vector<int>>(static_cast<size_t>(value1), std::vector<int>(static_cast<size_t>(value2), 0));
}

void mSystem::outz(const std::string& text) { platform::EngineLog::info(text); }

void mSystem::println(const std::string&) {}

void mSystem::outloi(const std::string&) {}
