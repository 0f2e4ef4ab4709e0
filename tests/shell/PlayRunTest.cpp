#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "world/SaveRms.h"
#include "net/Cmd_Message.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// The real client playing in the local world: walking by keys on the first map, and a fresh
// account going from creation through the list into the map.
namespace {

using namespace runkit;

// The x of every position report after the first map confirmation, up to the next one (a
// gate ends the walk on that map).
std::vector<int> reportedXOnFirstMap(const std::vector<std::string>& lines) {
    static const std::regex move(" OBJ_MOVE len=[0-9]+ x=(-?[0-9]+) y=(-?[0-9]+)");
    std::vector<int> xs;
    bool onMap = false;
    for (const auto& l : lines) {
        if (contains(l, " CHANGE_MAP len=")) {
            if (onMap) break;
            onMap = true;
            continue;
        }
        std::smatch m;
        if (onMap && std::regex_search(l, m, move)) xs.push_back(std::stoi(m[1].str()));
    }
    return xs;
}

// The longest run of strictly growing values.
int longestRise(const std::vector<int>& xs) {
    int best = xs.empty() ? 0 : 1, run = 1;
    for (size_t i = 1; i < xs.size(); ++i) {
        run = xs[i] > xs[i - 1] ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

// A painted map rather than the black loading screen: little black, and whole tiles of the
// world's tile sheet on the map's grid (48 window pixels at zoom 2), each one colour.
void expectPaintedMap(const testsupport::PngImage& shot) {
    ASSERT_FALSE(shot.empty());
    EXPECT_LT(testsupport::blackSamples(shot) * 16 * 2, shot.width * shot.height) << "mostly black: still loading";
    const int tiles = testsupport::wholeTiles(shot, 48);
    EXPECT_GE(tiles, 6) << "tiles painted";
}

constexpr int kRunLimitSeconds = 150;
constexpr int kRunTicks = 50 * 120;

class PlayRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }
    void seed(const std::string& name, const std::string& bytes) const {
        testsupport::writeFile(client.dataDir() + "/x2" + name, bytes);
    }
    void seedPack() const { seed(GameCanvas::RMS_IMAGE_PACK, std::string("\x00\x05", 2) + GameCanvas::VERSION); }
    // Two minutes of real-time ticks against the world, with the script and a picture at the end.
    ClientRun::Background start(const WorldServer& world, const std::string& script, const std::string& shot) {
        const std::string file = client.dir().file("script.txt");
        testsupport::writeFile(file, script);
        return client.startRaw(
            {"--headless", "--frames", std::to_string(kRunTicks), "--data-dir", client.dataDir(), "--set",
             "server_list_host=" + world.listHost(), "--script", file, "--screenshot", shot},
            kRunLimitSeconds);
    }

    ClientRun client;
};

TEST_F(PlayRunTest, TheRightKeyWalksThePlayerAndTheWorldHearsGrowingPositions) {
    seedPack();
    // Mira's first character, automatic login on: the client enters the harbour map by itself.
    seed(SaveRms::USER_PASS_RMS, plainRecord({"mira", "seabird7"}, {0, 0, 1}));
    WorldServer world(runkit::plainOptions());
    // When the map is ready depends on the machine, so the right key is pressed again and
    // again (held most of the time) for as long as the run may last; the client is stopped
    // as soon as the world has heard the walk.
    std::string script;
    for (int tick = 60; tick < kRunTicks; tick += 40) {
        script += scriptline::keyStroke(tick, "Right", 30);
    }
    const std::string shot = client.dir().file("walk.png");
    auto live = start(world, script, shot);
    const bool walked =
        ClientRun::waitUntil([&] { return longestRise(reportedXOnFirstMap(world.log())) >= 3; }, 100000);
    auto r = live.stop();
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(walked) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_FALSE(contains(r.diagnostics, "seabird7"));
    EXPECT_FALSE(contains(joined(log), "seabird7"));

    // The reports come after the map was confirmed, and they move right of the landing.
    const auto xs = reportedXOnFirstMap(log);
    ASSERT_FALSE(xs.empty());
    EXPECT_GT(xs.back(), 20 * 24) << joined(log);
    EXPECT_LT(firstAt(log, " CHANGE_MAP len="), firstAt(log, " OBJ_MOVE len=")) << joined(log);
    expectPaintedMap(r.screenshot);
}

// The creation screen's create command (left soft key) and the list's centre slot, in window
// pixels at zoom 2 (the default 1024 × 550 window).
std::string at(int x, int y) { return std::to_string(2 * x) + " " + std::to_string(2 * y); }
constexpr int kHw = 256;
constexpr int kH = 275;
const std::string kQuickPlay = at(kHw - 76, kH - 60);
const std::string kCreateKey = at(37, kH - 16);
const std::string kCentreSlot = at(kHw, kH - 75);

// The orange of the creation screen's name field.
bool nameField(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 220 && g > 140 && g < 200 && b < 130;
}

TEST_F(PlayRunTest, AFreshAccountCreatesListsSelectsAndEntersTheMap) {
    seedPack();
    WorldServer world(runkit::plainOptions());
    const std::string listShot = client.dir().file("list.png");
    const std::string mapShot = client.dir().file("map.png");
    // The same steps as a player: quick play, a name, create, and the new character from the
    // list once it shows.
    const std::string script = "30 tap " + kQuickPlay + "\n" + "120 text Tomas\n" + "140 tap " + kCreateKey + "\n" +
                               "240 screenshot " + listShot + "\n" + "250 tap " + kCentreSlot + "\n";
    auto live = start(world, script, mapShot);
    // In the game: the map confirmed and the walkers' records asked for after it; a few more
    // seconds let the loading curtain lift.
    const bool entered = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            const int confirmAt = firstAt(log, " CHANGE_MAP len=");
            return confirmAt >= 0 && firstAt(log, " NUM_PLAYER_MAP len=") > confirmAt;
        },
        100000);
    // The game screen's black curtain lifts after eight ticks: the client goes on a moment
    // (it ends early only on a fault, which the checks below report).
    ClientRun::waitUntil([&] { return live.ended(); }, 3000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(entered) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));

    // The requests in their order, each once.
    for (const char* name : {" LOGIN len=", " CREATE_CHAR len=", " SELECT_CHAR len=", " CHANGE_MAP len="}) {
        EXPECT_EQ(count(log, name), 1) << name << "\n" << joined(log);
    }
    EXPECT_LT(firstAt(log, " LOGIN len="), firstAt(log, " CREATE_CHAR len="));
    EXPECT_LT(firstAt(log, " CREATE_CHAR len="), firstAt(log, " SELECT_CHAR len="));
    EXPECT_LT(firstAt(log, " SELECT_CHAR len="), firstAt(log, " CHANGE_MAP len="));
    EXPECT_FALSE(contains(joined(log), "Tomas")) << "no names in the request log";

    // The list: no name field any more, the new character's name and level above the centre slot.
    const auto list = testsupport::readPng(listShot);
    ASSERT_FALSE(list.empty());
    EXPECT_FALSE(nameField(list.at(512, 480))) << std::hex << list.at(512, 480);
    int light = 0;
    for (int y = 285; y < 325; ++y) {
        for (int x = 470; x < 550; ++x) light += (list.at(x, y) & 0xFF) > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 40) << "the name and level of the listed character";

    expectPaintedMap(testsupport::readPng(mapShot));
}

}  // namespace
