#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client falls to a crab in the local world: the world tells it who felled it and
// what each way back costs, the HUD counts the time to choose down under the money box, and
// when nobody chooses the world brings the character home and the client loads the harbour.
namespace {

using namespace runkit;

// The next target, then the first hotkey, again and again (the map takes its own time to
// appear); a picture now and then.
std::string fallScript(const std::string& shot) {
    std::string s = "# strike the crab, pictures between\n";
    for (int t = 100; t + 300 < kFrames; t += 300) {
        s += scriptline::keyStroke(t, "F2");
        for (int k = 30; k < 300; k += 60) s += scriptline::keyStroke(t + k, "1");
        s += scriptline::screenshot(t + 150, shot);
    }
    return s;
}

// A window size, its zoom and its logical width.
struct Size {
    const char* name;
    int zoom, w;
    // The revive countdown's panel: logical (w - 56, 127), 54 x 27, under the money box at the
    // right, in window pixels.
    Box countdown() const { return {zoom * (w - 56), zoom * 127, zoom * 54, zoom * 27}; }
};
const Size kSizes[] = {{"1024x550", 2, 512}, {"1280x720", 3, 427}, {"600x355", 1, 600}};
constexpr uint32_t kWhite = 0xFFFFFF;

class FallenRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    FallenRunTest() { seedPackEveryZoom(client); }
};

TEST_P(FallenRunTest, TheFallenAreToldTheWayBackAndBroughtHomeWhenTheTimeIsUp) {
    const Box kCountdown = GetParam().countdown();
    // A crab that outlasts the strikes and fells at its first blow.
    ASSERT_TRUE(world.world().setMonsterKind(1, 9000, 500));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("fallen.png");
    const std::string file = client.dir().file("fall.txt");
    testsupport::writeFile(file, fallScript(shot));
    auto live = client.startRaw(sizedRunArgs(client, world, GetParam().name, file), kRunLimitSeconds);
    const bool fell = ClientRun::waitUntil([&] { return count(world.log(), "fallen 1 choosing") >= 1; }, 100000);
    // A picture written whole after the fall (the client may still be writing one).
    PngImage fallen;
    bool pictured = false;
    if (fell) {
        const auto before = writtenAt(shot);
        pictured = ClientRun::waitUntil(
            [&] {
                if (writtenAt(shot) == before) return false;
                fallen = testsupport::readPng(shot);
                return !fallen.empty() && countNear(fallen, kCountdown, kWhite, 8) > 0;
            },
            60000);
    }
    const bool home = fell && ClientRun::waitUntil([&] { return count(world.log(), "revived home") >= 1; }, 60000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(fell) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // The countdown's white label and seconds on its dark panel.
    ASSERT_TRUE(pictured) << "no countdown under the money box after the fall\n" << joined(log);
    EXPECT_GT(countNear(fallen, kCountdown, kWhite, 8), 20);
    ASSERT_TRUE(home) << "not brought home when the time was up\n" << joined(log);
    // Home is free, and the client takes the world's harbour again.
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(kSailor, sailor));
    EXPECT_GT(sailor.hp, 0);
    EXPECT_EQ(sailor.mapId, kHarbour);
    EXPECT_GT(firstAt(log, "revived home"), firstAt(log, "fallen 1 choosing"));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FallenRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
