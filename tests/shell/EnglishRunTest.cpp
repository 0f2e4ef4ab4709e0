#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"
#include "ui/AvMain.h"

// The real client in English against the local world: it reaches the world through its English
// group (the fallback entry, the world's English port), and the world serves that connection in
// English: the login calendar on arrival, then the storekeeper's menu.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// One cell below the storekeeper (see StoreRunTest): her feet, and her talk dialog's button.
constexpr int kKeeperAtX = 512, kKeeperAtY = 230;
// The calendar's seven cells on the default window, each with a potion picture, and its close
// icon at the paper's top right corner.
constexpr Box kCalendar{330, 195, 365, 180};
constexpr int kCloseX = 684, kCloseY = 160;
// Her menu is a list that opens on its first store, highlighted: a row at least 100 logical
// pixels wide and 20 high.
constexpr int kRowPixels = kZoom * kZoom * 100 * 20;

std::string script(const std::string& shots) {
    std::string s = "# the calendar, collected, then the storekeeper's menu\n";
    int round = 0;
    for (int t = 300; t + 400 < kFrames; t += 400, ++round) {
        const std::string n = std::to_string(round);
        s += screenshot(t, shots + "calendar" + n + ".png") + keyStroke(t + 20, "Return") +
             tap(t + 60, kCloseX, kCloseY);
        s += tap(t + 100, kKeeperAtX, kKeeperAtY) + tap(t + 160, kTalkX, kTalkY);
        s += screenshot(t + 260, shots + "menu" + n + ".png") + keyStroke(t + 280, "Escape");
    }
    return s;
}

TEST(EnglishRunTest, AnEnglishClientIsServedInEnglishThroughItsOwnPort) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    WorldOptions options;
    options.seed = kWorldSeed;
    options.pictures = std::string(CORVESSA_DEFAULT_RES_DIR) + "/server";
    WorldServer world(options);
    world.world().setCompanyCalls(false);
    world.world().setCrewAboard(false);
    world.world().setBoardsAboard(false);
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 16 * kCell, 7 * kCell));
    ClientRun client;
    client.seedStoredLogin();
    // The language record: English.
    client.seedRecord("Main_IPWORLD", std::string(1, '\x01'));
    const std::string shots = client.dir().file("en-");
    const std::string file = client.dir().file("english.txt");
    testsupport::writeFile(file, script(shots));
    auto live = client.startRaw(
        {"--headless", "--fast", "--frames", std::to_string(kFrames), "--data-dir", client.dataDir(), "--set",
         "server_list_host=" + world.listHost(), "--set", "fallback_host=127.0.0.1", "--set",
         "fallback_port=" + std::to_string(world.englishPort()), "--set", "random_seed=17", "--script", file},
        kRunLimitSeconds);
    const std::string english = "request conn=" + std::to_string(worldserver::kEnglishConnections) + " ";
    int calendar = 0, menu = 0;
    const bool seen = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            if (count(log, "daily gift offered to 1") < 1 || count(log, "store menu npc=24") < 1) return false;
            for (int round = 0; round < 300; ++round) {
                const std::string n = std::to_string(round);
                const auto c = testsupport::readPng(shots + "calendar" + n + ".png");
                const auto m = testsupport::readPng(shots + "menu" + n + ".png");
                if (!c.empty()) calendar = std::max(calendar, countNear(c, kCalendar, 0xF2EDDB, 8));
                if (!m.empty()) menu = std::max(menu, countNear(m, {0, 0, m.width, m.height}, AvMain::LOR_FOCUS, 4));
            }
            return calendar > 7 * 100 && menu >= kRowPixels;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen) << calendar << " " << menu << "\n" << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // Every request came through the English port; none through the listed Vietnamese one but
    // the image pack's.
    EXPECT_GT(count(log, english + "cmd=-2 LOGIN"), 0) << joined(log);
    EXPECT_EQ(count(log, "request conn=0 cmd=-2 LOGIN"), 0) << joined(log);
}

}  // namespace
