#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "world/SaveRms.h"
#include "net/Cmd_Message.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// The real client hunting in the local world loses its connection: the reconnect loop logs
// in again with the stored account and its character, the map comes back, and the return
// after a re-login (back to the start point of the hunt, then the automatic attack) has the
// player hunting again with no input after the loss.
namespace {

using namespace runkit;

constexpr int kRunLimitSeconds = 110;
// The hunt is in the bamboo forest (kForest): no village, so the return after a re-login walks
// back to it. The kinds of its crabs and fire monkeys:
constexpr int16_t kCrab = 1;
constexpr int16_t kMonkey = 2;
// South of the second crab.
constexpr int16_t kStandX = 16 * kCell;
constexpr int16_t kStandY = 16 * kCell + 12;
// The two kept hotkey bars: the first slot holds the world's first attack skill of the
// sailor's class (id 1), the other eleven are empty.
const std::vector<uint8_t> kHotkeys = {1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The request lines of one connection, in order.
std::vector<std::string> linesOf(const std::vector<std::string>& log, int connection) {
    const std::string tag = "request conn=" + std::to_string(connection) + " ";
    std::vector<std::string> out;
    for (const auto& l : log) {
        if (l.rfind(tag, 0) == 0) out.push_back(l);
    }
    return out;
}

int occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

// The connection of the first line holding needle, or -1.
int connectionOf(const std::vector<std::string>& log, const std::string& needle, int after = -1) {
    static const std::regex conn("conn=([0-9]+)");
    for (const auto& l : log) {
        std::smatch m;
        if (!contains(l, needle) || !std::regex_search(l, m, conn)) continue;
        const int c = std::stoi(m[1].str());
        if (c > after) return c;
    }
    return -1;
}

class ReloginRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
        ASSERT_TRUE(world.world().placeCharacter(kSailor, kForest, kStandX, kStandY));
        ASSERT_TRUE(world.world().keepSetting(kSailor, SaveRms::RMS_SER_SKILL, kHotkeys));
        // Crabs and fire monkeys that outlast the run and barely scratch, and nobody else in
        // the forest: the target key always finds a monster, and the player never dies.
        ASSERT_TRUE(world.world().setMonsterKind(kCrab, 9000, 0));
        ASSERT_TRUE(world.world().setMonsterKind(kMonkey, 9000, 0));
        ASSERT_TRUE(world.world().removeWalkers(kForest));
        client.seedStoredLogin();
    }

    // Starts the client hunting in real time. For the first twenty seconds (ample for the
    // login and the map on a busy machine) the player takes the nearest monster as its target
    // and attacks it with the first hotkey, which also starts the automatic attack; the target
    // key switches it off again, so the last of them comes three seconds before the end of
    // the input. A screenshot marks that end, after which nobody touches the client.
    ClientRun::Background hunt() {
        std::string script;
        for (int tick = 100; tick <= 50 * 17; tick += 50) {
            script += scriptline::keyStroke(tick, "F2");
        }
        for (int tick = 105; tick < 50 * 20; tick += 10) {
            script += scriptline::keyStroke(tick, "1");
        }
        script += scriptline::screenshot(50 * 20 + 10, marker);
        const std::string file = client.dir().file("hunt.txt");
        testsupport::writeFile(file, script);
        return client.startRaw(
            {"--headless", "--frames", std::to_string(50 * 200), "--data-dir", client.dataDir(), "--set",
             "server_list_host=" + world.listHost(), "--set", "random_seed=7", "--script", file, "--screenshot", shot},
            kRunLimitSeconds);
    }
    // The input is over and the player has attacked.
    bool hunted() {
        return ClientRun::waitUntil(
            [&] { return testsupport::fileExists(marker) && world.received(Cmd_Message::PLAYER_FIRE); }, 45000);
    }
    // The connection of the last login has its map confirmed and two attacks after it (a
    // second apart: the game screen has long lifted its curtain).
    bool backToTheHunt(int logins) {
        return ClientRun::waitUntil(
            [&] {
                const auto log = world.log();
                if (count(log, " LOGIN len=") < logins) return false;
                int last = -1;
                for (int i = 0; i < logins; ++i) last = connectionOf(log, " LOGIN len=", last);
                const auto lines = linesOf(log, last);
                const int confirmAt = firstAt(lines, " CHANGE_MAP len=");
                const int fireAt = firstAt(lines, " PLAYER_FIRE len=");
                return confirmAt >= 0 && fireAt > confirmAt && count(lines, " PLAYER_FIRE len=") >= 2;
            },
            40000);
    }
    static void expectPaintedMap(const testsupport::PngImage& shot) {
        ASSERT_FALSE(shot.empty());
        EXPECT_LT(testsupport::blackSamples(shot) * 16 * 2, shot.width * shot.height) << "mostly black: still loading";
        EXPECT_GE(testsupport::wholeTiles(shot, 48), 6) << "tiles painted";
    }

    ClientRun client;
    WorldServer world{runkit::plainOptions()};
    const std::string marker = client.dir().file("input-done.png");
    const std::string shot = client.dir().file("back.png");
};

TEST_F(ReloginRunTest, ALostConnectionInTheHuntLogsInAgainAndTheHuntGoesOn) {
    auto live = hunt();
    // From now on the world drops the connection at the next attack, which only the
    // automatic attack can send.
    const bool attacked = hunted();
    if (attacked) world.dropOnce(Cmd_Message::PLAYER_FIRE);
    const bool returned = attacked && backToTheHunt(2);
    auto r = live.stop();
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(attacked) << "no attack before the end of the input\n" << joined(log) << r.diagnostics;
    ASSERT_TRUE(returned) << "not back to the hunt\n" << joined(log) << r.diagnostics;
    EXPECT_EQ(r.exitStatus, 0) << r.err;

    // The world: one drop, and after it a new connection whose login asks for the same
    // character without a second version check; its map is confirmed, and the automatic
    // attack goes on there with no input at all (the return after a re-login started it).
    EXPECT_EQ(count(log, "drop conn="), 1) << joined(log);
    const int first = connectionOf(log, " LOGIN len=");
    const int again = connectionOf(log, " LOGIN len=", first);
    EXPECT_EQ(count(log, " LOGIN len="), 2) << joined(log);
    EXPECT_EQ(count(log, " character=0"), 2) << "both logins choose the stored character\n" << joined(log);
    EXPECT_EQ(count(log, " CHECK_DATA_VERSION len="), 1) << "the tables are compared once a run\n" << joined(log);
    EXPECT_LT(firstAt(log, "drop conn=" + std::to_string(first) + " "),
              firstAt(log, "request conn=" + std::to_string(again) + " "))
        << joined(log);
    const auto lines = linesOf(log, again);
    EXPECT_LT(firstAt(lines, " LOGIN len="), firstAt(lines, " CHANGE_MAP len=")) << joined(lines);
    EXPECT_EQ(count(lines, " CHANGE_MAP len="), 1) << joined(lines);

    // The client: the loss is the session's one failure, and the loop began, tried once
    // and finished with the login; no input stopped it.
    EXPECT_EQ(occurrences(r.diagnostics, "EXCEPTION"), 1) << r.diagnostics;
    EXPECT_TRUE(contains(r.diagnostics, "EXCEPTION Session readMessage")) << r.diagnostics;
    const size_t began = r.diagnostics.find("Reconnect loop started. Reason=unexpected-disconnect");
    const size_t tried = r.diagnostics.find("Reconnect attempt 1 after ");
    const size_t done = r.diagnostics.find("Reconnect loop finished: logged in after 1 attempt(s)");
    ASSERT_NE(began, std::string::npos) << r.diagnostics;
    ASSERT_NE(tried, std::string::npos) << r.diagnostics;
    ASSERT_NE(done, std::string::npos) << r.diagnostics;
    EXPECT_LT(began, tried);
    EXPECT_LT(tried, done);
    EXPECT_FALSE(contains(r.diagnostics, "Reason=player-input")) << r.diagnostics;
    EXPECT_FALSE(contains(r.diagnostics, "map change:")) << r.diagnostics;
    EXPECT_FALSE(contains(joined(log), "seabird7"));
    EXPECT_FALSE(contains(r.diagnostics, "seabird7"));

    // The last frame is the map again, not the loading screen or a dialog over black.
    expectPaintedMap(r.screenshot);
}

TEST_F(ReloginRunTest, AReloginLostBeforeItsLoginIsTriedAgainAfterTheBackOff) {
    auto live = hunt();
    const bool attacked = hunted();
    if (attacked) world.dropOnce(Cmd_Message::PLAYER_FIRE);
    // The loop's first connection goes too, at its first table request, before its login.
    const bool lost = attacked && ClientRun::waitUntil([&] { return count(world.log(), "drop conn=") == 1; }, 30000);
    if (lost) world.dropOnce(Cmd_Message::DATA_LIST_SERVER);
    const bool returned = lost && backToTheHunt(2);
    auto r = live.stop();
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(attacked) << joined(log) << r.diagnostics;
    ASSERT_TRUE(lost) << joined(log) << r.diagnostics;
    ASSERT_TRUE(returned) << joined(log) << r.diagnostics;
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(count(log, "drop conn="), 2) << joined(log);
    const int first = connectionOf(log, " LOGIN len=");
    const int again = connectionOf(log, " LOGIN len=", first);
    EXPECT_GT(again, first + 1) << "a connection in between, lost before its login\n" << joined(log);
    EXPECT_EQ(count(log, " character=0"), 2) << joined(log);

    // The second attempt comes after the failed first one, and the loop ends with it.
    const auto& d = r.diagnostics;
    const size_t began = d.find("Reconnect loop started. Reason=unexpected-disconnect");
    const size_t tried = d.find("Reconnect attempt 1 after ");
    const size_t failed = d.find("Reconnect attempt failed (");
    const size_t retried = d.find("Reconnect attempt 2 after ");
    const size_t done = d.find("Reconnect loop finished: logged in after 2 attempt(s)");
    for (size_t at : {began, tried, failed, retried, done}) ASSERT_NE(at, std::string::npos) << d;
    EXPECT_LT(began, tried);
    EXPECT_LT(tried, failed);
    EXPECT_LT(failed, retried);
    EXPECT_LT(retried, done);
    EXPECT_FALSE(contains(d, "Reason=player-input")) << d;
    expectPaintedMap(r.screenshot);
}

}  // namespace
