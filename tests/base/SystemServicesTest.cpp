/*
 * Checks the small system helpers one by one: platform flags, millisecond clock, integer tables,
 * collection hook and debug output. Clock source and clean-up hook are static state of the
 * program, so each test that replaces one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Cout.h"
#include "base/Out.h"
#include "base/Platform.h"
#include "base/mSystem.h"
#include "platform/Clock.h"
#include "support/HookFill.h"
#include "support/LogCapture.h"

namespace {

using Level = platform::EngineLog::Level;

TEST(SystemServicesTest, DesktopIsNeitherAndroidNorIos) {
    EXPECT_FALSE(Platform::APK);
    EXPECT_FALSE(Platform::IOS);
}

TEST(SystemServicesTest, ClockInMillisecondsFollowsTheWallClock) {
    // The source counts in steps ten thousand times finer than a millisecond: 17975269201234567 /
    // 10000 gives 1797526920123, and the remaining 4567 is dropped, not rounded.
    platform::Clock::setSourceForTests([] { return int64_t{17975269201234567}; });
    EXPECT_EQ(mSystem::currentTimeMillis(), 1797526920123);
    platform::Clock::setSourceForTests(nullptr);
}

TEST(SystemServicesTest, IntTables) {
    auto t = mSystem::new_M_Int(3, 4);
    ASSERT_EQ(t.size(), 3u);
    for (const auto& row : t) EXPECT_EQ(row, std::vector<int>(4, 0));
    EXPECT_TRUE(mSystem::new_M_Int(0, 9).empty());
    // Two rows are still made when the width is zero; each is an empty vector.
    EXPECT_EQ(mSystem::new_M_Int(2, 0), std::vector<std::vector<int>>(2));
    EXPECT_THROW(mSystem::new_M_Int(-1, 2), std::invalid_argument);
    EXPECT_THROW(mSystem::new_M_Int(2, -1), std::invalid_argument);
}

TEST(SystemServicesTest, EveryCollectionRunsTheCleanUpPassOnce) {
    struct Counting final : mSystem::CleanUp {
        void collect() override { ++runs; }
        int runs = 0;
    };
    auto pass = std::make_shared<Counting>();
    {
        // The inner block bounds the life of this fill. Leaving it must bring back the earlier
        // hook even though the hook is cleared inside, which the check after the block relies on.
        testsupport::HookFill<mSystem::CleanUp> fill(mSystem::cleanUp, pass);
        mSystem::gc();
        EXPECT_EQ(pass->runs, 1);
        mSystem::gcc();
        EXPECT_EQ(pass->runs, 2);
        // Without a pass a collection has nothing to run.
        mSystem::cleanUp.clear();
        mSystem::gc();
        EXPECT_EQ(pass->runs, 2);
    }
    EXPECT_TRUE(mSystem::cleanUp.filled()) << "the start-up pass is back";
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
    // None of the seven calls above may leave an entry, so this check must come before outz, which
    // does log.
    EXPECT_TRUE(log.entries().empty());

    mSystem::outz("openUrl  url = x");
    EXPECT_TRUE(log.has(Level::Info, "openUrl  url = x"));

    Out::printError(std::runtime_error("disk full"));
    EXPECT_TRUE(log.has(Level::Error, "std::runtime_error: disk full"));
    // An empty exception pointer holds nothing to rethrow, so it is logged as the text "null".
    Out::printError(std::exception_ptr{});
    EXPECT_TRUE(log.has(Level::Error, "null"));
    try {
        throw 42;
    } catch (...) {
        // An int has no what(), so its text is the bare type name.
        EXPECT_EQ(Out::exceptionText(std::current_exception()), "int");
    }
}

}  // namespace
