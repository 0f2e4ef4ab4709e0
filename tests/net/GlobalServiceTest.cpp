/*
 * Checks which global picture id GlobalService::load_image asks for, reading the answer from the
 * request lines it writes to the captured engine log.
 */
#include <gtest/gtest.h>

#include "net/GlobalService.h"
#include "support/LogCapture.h"

namespace {

using Level = platform::EngineLog::Level;

TEST(GlobalServiceTest, ImageRequestsCarryTheGlobalImageId) {
    struct Case {
        int id, cat, global;
    };
    // The global id is category plus number, except from character-part number 10000 on, which
    // continues at 26000: 10005 gives 26000 + 5 = 26005.
    const Case cases[] = {
        {15, 3000, 3015},   {0, 0, 0},          {12, 24000, 24012}, {7, 10000, 10007},
        {9999, 10000, 19999}, {10000, 10000, 26000}, {10005, 10000, 26005}, {5, 26000, 26005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        testsupport::LogCapture log;
        GlobalService::load_image(c.id, c.cat);
        EXPECT_EQ(log.count(Level::Info, "REQUEST LOAD_IMAGE"), 1);
        EXPECT_TRUE(log.has(Level::Info, "REQUEST LOAD_IMAGE " + std::to_string(c.global)));
    }
}

// The sums 56767 and 38768 and the id -40000 do not fit a signed short.
TEST(GlobalServiceTest, IdsBeyondSixteenBitsAreNotRequested) {
    testsupport::LogCapture log;
    GlobalService::load_image(32767, 24000);
    GlobalService::load_image(22768, 10000);  // version-2 part: 26000 + 12768
    GlobalService::load_image(-40000, 0);
    EXPECT_EQ(log.count(Level::Info, "REQUEST LOAD_IMAGE"), 0);
    EXPECT_EQ(log.count(Level::Warning, "load_image"), 3);
}

}  // namespace
