#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "world/SaveRms.h"
#include "net/Cmd_Message.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// The real client against the local world, from the login to a painted map. The stored
// account names its character: the automatic login at start sends that choice, the world answers the login with the character's map straight
// away, and the client goes through the loading screen into the game screen.
namespace {

using namespace runkit;

constexpr int kFrames = 50 * 12;
constexpr int kRunLimitSeconds = 120;

TEST(EnterMapRunTest, AStoredAccountLogsInEntersItsMapAndPaintsIt) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    WorldServer world(runkit::plainOptions());
    client.seedStoredLogin();
    const std::string shot = client.dir().file("map.png");
    // Real time, as a player sees it: twelve seconds leave a busy machine ample time for the
    // login, the tables and the map, and the game screen then runs for most of them (its
    // black curtain lifts after eight ticks).
    auto r = client.runRaw({"--headless", "--frames", std::to_string(kFrames), "--data-dir", client.dataDir(), "--set",
                            "server_list_host=" + world.listHost(), "--screenshot", shot},
                           kRunLimitSeconds);
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(world.received(Cmd_Message::CHANGE_MAP)) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_FALSE(contains(r.diagnostics, "map change:")) << "no time-out, no failed switch\n" << r.diagnostics;

    // The requests in their order: the login, the map confirmed exactly once, after it the
    // player count.
    EXPECT_EQ(count(log, " LOGIN len="), 1) << joined(log);
    EXPECT_EQ(count(log, " CHANGE_MAP len="), 1) << joined(log);
    EXPECT_EQ(count(log, " NEXT_MAP len="), 0) << "the whole map came in one message";
    const int loginAt = firstAt(log, " LOGIN len=");
    const int confirmAt = firstAt(log, " CHANGE_MAP len=");
    const int countAt = firstAt(log, " NUM_PLAYER_MAP len=");
    EXPECT_LT(loginAt, confirmAt);
    EXPECT_LT(confirmAt, countAt);
    EXPECT_FALSE(contains(r.diagnostics, "seabird7"));
    // The world's walkers were unknown to the client: its frame made placeholders for them
    // and asked for their records, after the map was confirmed.
    const int infoAt = firstAt(log, " CHAR_INFO len=");
    EXPECT_GT(infoAt, confirmAt) << joined(log);

    // The last frame is the map, not the black loading screen: the backdrop and HUD fill most
    // of it, and whole tiles of the world's tile sheet sit on the map's grid (24 logical
    // pixels, 48 in the window at zoom 2), each painted edge to edge in one colour.
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_LT(testsupport::blackSamples(r.screenshot) * 16 * 2, r.screenshot.width * r.screenshot.height)
        << "mostly black: still loading";
    const int tiles = testsupport::wholeTiles(r.screenshot, 48);
    EXPECT_GE(tiles, 10) << "tiles painted";
}

}  // namespace
