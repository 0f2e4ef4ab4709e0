#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/RunTestKit.h"
#include "ui/GameCanvas.h"
#include "worldserver/transport/Hostile.h"

// The real client against the world's hostile mode: every crafted message of the catalogue
// reaches the client in the state it is meant for (logging in, in game, on the character
// list), and the client lives through all of them.
namespace {

using namespace runkit;

using worldserver::Hostile;

// Window pixels of a logical point at zoom 2 (the default 1024 x 550 window).
std::string at(int x, int y) { return std::to_string(2 * x) + " " + std::to_string(2 * y); }
constexpr int kHw = 256;
constexpr int kH = 275;
const std::string kTypedAccount = at(kHw, kH - 60);
const std::string kCentreSlot = at(kHw, kH - 75);

bool waitUntil(const std::function<bool()>& pred, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pred();
}

// The log line of each entry of the staged catalogue, as the world writes it.
std::string deliveredMark(const Hostile& h, size_t entry) {
    return std::string(" stage=") + Hostile::stageName(h.stageOf(entry)) + " entry=" + std::to_string(entry) + " ";
}

TEST(HostileWorldRunTest, EveryCraftedMessageReachesTheClientInTheStateItTargets) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    // The image pack is in place, so the client starts on the first screen.
    testsupport::writeFile(client.dataDir() + "/x2" + GameCanvas::RMS_IMAGE_PACK,
                           std::string("\x00\x05", 2) + GameCanvas::VERSION);
    WorldOptions options;
    options.hostile = true;
    options.seed = 11;
    WorldServer world(options);
    const Hostile catalogue(options.seed);

    // The typed account logs in and picks its character; after the world ends the connection
    // in game, the client logs in again by itself.
    const std::string script = "120 tap " + kTypedAccount + "\n" + "135 text mira\n" +
                               "140 key Down\n141 keyup Down\n" + "145 text seabird7\n" +
                               "150 key Return\n151 keyup Return\n" + "240 tap " + kCentreSlot + "\n";
    const std::string file = client.dir().file("script.txt");
    testsupport::writeFile(file, script);
    auto run = client.startRaw({"--headless", "--frames", "100000", "--data-dir", client.dataDir(), "--set",
                                "server_list_host=" + world.listHost(), "--script", file},
                               kRunLimitSeconds);
    const auto allDelivered = [&] {
        const std::string log = joined(world.log());
        for (size_t e = 0; e < catalogue.stagedSize(); ++e) {
            if (!contains(log, deliveredMark(catalogue, e))) return false;
        }
        return true;
    };
    // Both waits together stay within the time ctest gives a test.
    const bool delivered = waitUntil([&] { return allDelivered() || run.ended(); }, 90) && allDelivered();
    // The last of them, on the character list, sends the client back to the login screen.
    const std::string diagnostics = client.dataDir() + "/client-diagnostics.log";
    waitUntil(
        [&] {
            return run.ended() || (testsupport::fileExists(diagnostics) &&
                                   contains(testsupport::readFile(diagnostics), "EXCEPTION Read character list"));
        },
        20);
    const auto r = run.stop();
    const auto log = world.log();
    ASSERT_TRUE(delivered) << joined(log) << "\n" << r.diagnostics;
    EXPECT_EQ(r.exitStatus, 0) << r.err;

    // Each entry went out once, in its state, and in the catalogue's order.
    const std::string all = joined(log);
    size_t last = 0;
    for (size_t e = 0; e < catalogue.stagedSize(); ++e) {
        SCOPED_TRACE(e);
        const size_t at = all.find(deliveredMark(catalogue, e));
        ASSERT_NE(at, std::string::npos);
        EXPECT_GE(at, last);
        last = at;
    }
    // The in-game entries reached a client that had entered the map; the character-list ones
    // came after the world ended the stay and the client logged in again.
    EXPECT_TRUE(contains(all, " drop")) << all;
    EXPECT_GE(testsupport::count(log, " LOGIN len="), 2) << all;
    // Nothing broke the client: every crafted message was dropped with its line.
    EXPECT_TRUE(contains(r.diagnostics, "Read character list")) << r.diagnostics;
    EXPECT_TRUE(contains(r.diagnostics, "Reconnect loop started. Reason=unexpected-disconnect")) << r.diagnostics;
    EXPECT_FALSE(contains(r.diagnostics, "UNHANDLED")) << r.diagnostics;
}

}  // namespace
