#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "world/SaveRms.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// The real client fighting in the local world: it targets the crab by the landing, strikes it
// with the first hotkey until it falls, and picks up what the crab leaves.
namespace {

using namespace runkit;

constexpr int kFrames = 200000;

// How many ticks the map takes to appear depends on the machine, so the keys come round again
// and again for the whole run: the next target, then the first hotkey a few times. A target
// that is no monster takes no strike; the next round moves on to another one.
std::string fightScript() {
    std::string s = "# next target, then strike with the first hotkey\n";
    for (int t = 100; t + 300 < kFrames; t += 300) {
        s += scriptline::keyStroke(t, "F2");
        for (int k = 30; k < 300; k += 60) {
            s += scriptline::keyStroke(t + k, "1");
        }
    }
    return s;
}

// The drop ids the client asked to pick up, in order.
std::vector<int> pickedItems(const std::vector<std::string>& lines) {
    static const std::regex pick(" GET_ITEM_MAP len=[0-9]+ item=(-?[0-9]+) category=(-?[0-9]+)");
    std::vector<int> ids;
    for (const auto& l : lines) {
        std::smatch m;
        if (std::regex_search(l, m, pick)) ids.push_back(std::stoi(m[1].str()));
    }
    return ids;
}

TEST(CombatRunTest, ThePlayerStrikesTheCrabUntilItFallsAndPicksUpItsDrop) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    client.seedStoredLogin();
    WorldOptions options;
    options.plain = true;
    options.seed = 3;
    WorldServer world(options);
    const std::string file = client.dir().file("fight.txt");
    const std::string shot = client.dir().file("fight.png");
    testsupport::writeFile(file, fightScript());
    auto live = client.startScripted(world.listHost(), file, kFrames, kRunLimitSeconds, shot);
    // One strike starts the automatic attack, which goes on until the crab falls; the automatic
    // pick-up then asks for the drop beside the player (a focused drop takes the hotkey too).
    const bool picked = ClientRun::waitUntil([&] { return !pickedItems(world.log()).empty(); }, 100000);
    auto r = live.stop();
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(picked) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));

    // The order of a fight: in the map, the strikes at a monster, then the pick-up of the first
    // drop the world made (ids count from 1).
    const int confirmAt = firstAt(log, " CHANGE_MAP len=");
    const int strikeAt = firstAt(log, " PLAYER_FIRE len=");
    const int pickAt = firstAt(log, " GET_ITEM_MAP len=");
    ASSERT_GE(confirmAt, 0) << joined(log);
    ASSERT_GT(strikeAt, confirmAt) << joined(log);
    EXPECT_GT(pickAt, strikeAt) << joined(log);
    EXPECT_TRUE(contains(log[static_cast<size_t>(strikeAt)], "target_kind=1")) << log[static_cast<size_t>(strikeAt)];
    EXPECT_EQ(pickedItems(log).front(), 1) << joined(log);
    // The kill earned Mira's character its experience.
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(1, sailor));
    EXPECT_TRUE(sailor.xp > 0 || sailor.level > 4) << sailor.xp;

    // The last frame is the map, not the loading screen.
    const auto& png = r.screenshot;
    ASSERT_FALSE(png.empty());
    EXPECT_LT(testsupport::blackSamples(png) * 16 * 2, png.width * png.height) << "mostly black: still loading";
    EXPECT_GE(testsupport::wholeTiles(png, 48), 6) << "tiles painted";
}

}  // namespace
