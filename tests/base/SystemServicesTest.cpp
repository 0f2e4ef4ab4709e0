#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Cout.h"
#include "base/Out.h"
#include "base/Platform.h"
#include "base/mSystem.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"

namespace {

using Level = platform::EngineLog::Level;

TEST(SystemServicesTest, DesktopIsNeitherAndroidNorIos) {
    EXPECT_FALSE(Platform::APK);
    EXPECT_FALSE(Platform::IOS);
}

TEST(SystemServicesTest, ClockInMillisecondsFollowsTheWallClock) {
    platform::Clock::setSourceForTests([] { return int64_t{17975269201234567}; });
    EXPECT_EQ(mSystem::currentTimeMillis(), 1797526920123);
    platform::Clock::setSourceForTests(nullptr);
}

TEST(SystemServicesTest, IntTables) {
    auto t = mSystem::new_M_Int(3, 4);
    ASSERT_EQ(t.size(), 3u);
    for (const auto& row : t) EXPECT_EQ(row, std::vector<int>(4, 0));
    EXPECT_TRUE(mSystem::new_M_Int(0, 9).empty());
    EXPECT_EQ(mSystem::new_M_Int(2, 0), std::vector<std::vector<int>>(2));
    EXPECT_THROW(mSystem::new_M_Int(-1, 2), std::invalid_argument);
    EXPECT_THROW(mSystem::new_M_Int(2, -1), std::invalid_argument);
}

TEST(SystemServicesTest, CleanUpPassesRunInOrderOnEveryCollection) {
    static std::vector<int> order;
    static bool added = false;
    mSystem::addGcHook([] {
        order.push_back(1);
        // A pass may register another; that one runs from the next collection on.
        if (!added) {
            added = true;
            mSystem::addGcHook([] { order.push_back(3); });
        }
    });
    mSystem::addGcHook([] { order.push_back(2); });
    mSystem::addGcHook(nullptr);
    mSystem::gc();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    mSystem::gcc();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));
}

TEST(SystemServicesTest, DebugOutput) {
    testsupport::LogCapture log;
    mSystem::println("p");
    mSystem::outloi("o");
    Cout::println("c");
    Cout::Log("c");
    Cout::LogError("c");
    Cout::LogError2("c");
    Cout::LogWarning("c");
    EXPECT_TRUE(log.entries().empty());

    mSystem::outz("openUrl  url = x");
    EXPECT_TRUE(log.has(Level::Info, "openUrl  url = x"));

    Out::printError(std::runtime_error("disk full"));
    EXPECT_TRUE(log.has(Level::Error, "std::runtime_error: disk full"));
    Out::printError(std::exception_ptr{});
    EXPECT_TRUE(log.has(Level::Error, "null"));
    try {
        throw 42;
    } catch (...) {
        EXPECT_EQ(Out::exceptionText(std::current_exception()), "int");
    }
}

}  // namespace
