#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client against the local world: a sailor low on health, left alone, drinks one
// health potion by itself; the potion's healing lifts her above the threshold, so the rest of
// the stack stays in the bag.
namespace {

using namespace runkit;

// Two minutes of play at 50 ticks a second: the stack of five would be gone many times over
// if each drink left the sailor as low as before.
constexpr int kMarkerTick = 6000;

using AutoPotionRunTest = StoredLoginRun;

TEST_F(AutoPotionRunTest, AtLowHealthOnePotionIsDrunkAndTheRestStaysInTheBag) {
    ASSERT_TRUE(world.world().setHitPoints(kSailor, 20));
    world.world().setRestHeals(false);
    const std::string marker = client.dir().file("later.png");
    auto live = start("idle.txt", "# nobody touches the client\n" + scriptline::screenshot(kMarkerTick, marker));
    const bool later = ClientRun::waitUntil(
        [&] { return testsupport::fileExists(marker) && !testsupport::readPng(marker).empty(); }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(later) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "use potion=0 drunk left=4"), 1) << joined(log);
    EXPECT_EQ(count(log, " drunk left="), 1) << "one potion, not the stack\n" << joined(log);
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(kSailor, sailor));
    EXPECT_EQ(sailor.hp, 60);
}

}  // namespace
