#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"
#include "ui/AvMain.h"

// The real client at the local world's NPCs with long menus, at each window size: the
// ferryman's eighteen crossings and the storekeeper's seven stores come as lists that scroll,
// so the arrow keys reach the last entry with its row highlighted on the screen, and Return
// takes it.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// A window size, its zoom, and where the ferryman (column 11, row 10 of the cape) stands on it
// with the sailor two cells to his right and one row down.
struct Size {
    const char* name;
    int zoom;
    int ferrymanX, ferrymanY;
};
const Size kSizes[] = {
    {"1024x550", 2, 416, 285},
    {"1280x720", 2, 495, 370},
    {"600x355", 1, 252, 190},
};
constexpr int kSailorX = 13 * kCell, kSailorY = 11 * kCell;
// The crossings: the last is the night vale, map 60.
constexpr int kCrossings = 18;

// Pixels of the row highlight's colour: a row of a list at least 100 logical pixels wide and
// 20 high.
int highlighted(const PngImage& shot, int zoom) {
    return countNear(shot, {0, 0, shot.width, shot.height}, AvMain::LOR_FOCUS, 4) / (zoom * zoom);
}
constexpr int kRowPixels = 100 * 20;

std::string shotOf(const std::string& shots, int round) { return shots + std::to_string(round) + ".png"; }

// The map takes a machine-dependent number of ticks to appear, so the steps come round: talk,
// Return on the talk box's first button, the keys down to the entry, a picture, Return.
std::string menuScript(int x, int y, const std::string& keys, int presses, const std::string& shots) {
    std::string s = "# an NPC's long menu walked with the keys\n";
    int round = 0;
    for (int t = 300; t + 600 < kFrames; t += 600, ++round) {
        s += tap(t, x, y) + keyStroke(t + 80, "Return");
        for (int k = 0; k < presses; ++k) s += keyStroke(t + 200 + 10 * k, keys);
        s += screenshot(t + 220 + 10 * presses, shotOf(shots, round));
        s += keyStroke(t + 240 + 10 * presses, "Return");
    }
    return s;
}

// Whether any of the round's pictures shows a highlighted row.
bool anyHighlighted(const std::string& shots, int zoom, std::string& seen) {
    for (int round = 0; round < 200; ++round) {
        const auto shot = testsupport::readPng(shotOf(shots, round));
        if (shot.empty()) continue;
        const int n = highlighted(shot, zoom);
        seen += " " + std::to_string(n);
        if (n >= kRowPixels) return true;
    }
    return false;
}

class TalkMenuRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    TalkMenuRunTest() : StoredLoginRun(artOptions()) {}

    ClientRun::Background startAt(const Size& size, const std::string& script) {
        const std::string file = client.dir().file("menu.txt");
        testsupport::writeFile(file, script);
        return client.startRaw(sizedRunArgs(client, world, size.name, file), kRunLimitSeconds);
    }
};

TEST_P(TalkMenuRunTest, TheFerrymansLastCrossingIsReachedWithTheKeysAndShownHighlighted) {
    const Size& size = GetParam();
    seedPackEveryZoom(client);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, kSailorX, kSailorY));
    world.world().setMonstersWander(false);
    const std::string shots = client.dir().file("ferry");
    auto live = startAt(size, menuScript(size.ferrymanX, size.ferrymanY, "Down", kCrossings - 1, shots));
    const bool crossed =
        ClientRun::waitUntil([&] { return count(world.log(), "ferry character=1 to map=60") > 0; }, 100000);
    auto r = live.stop();
    ASSERT_TRUE(crossed) << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    std::string seen;
    EXPECT_TRUE(anyHighlighted(shots, size.zoom, seen)) << "no picture shows the chosen row:" << seen;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TalkMenuRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

class StorekeeperMenuRunTest : public TalkMenuRunTest {};

// Her list starts on its first store; up from there wraps to the last, the crew's badges.
TEST_F(StorekeeperMenuRunTest, HerLastStoreIsReachedWithTheKeysAndShownHighlighted) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 16 * kCell, 7 * kCell));
    world.world().setMonstersWander(false);
    const std::string shots = client.dir().file("store");
    auto live = startAt(kSizes[0], menuScript(512, 230, "Up", 1, shots));
    const bool opened = ClientRun::waitUntil([&] { return count(world.log(), "store choice=6 opened") > 0; }, 100000);
    auto r = live.stop();
    ASSERT_TRUE(opened) << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    std::string seen;
    EXPECT_TRUE(anyHighlighted(shots, kZoom, seen)) << "no picture shows the chosen row:" << seen;
}

}  // namespace
