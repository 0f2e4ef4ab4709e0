#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the harbour, at each window size: the sailor walked north as far as he
// goes stops below the cliff along the map's top, so that the picture shows him below it,
// never drawn on it; walked east or west as far as he goes, he stops at the wall before the
// HUD's skill buttons or its pad, never under them.
namespace {

using namespace runkit;

struct Size {
    const char* name;
    int zoom;
};
const Size kSizes[] = {{"1024x550", 2}, {"1280x720", 3}, {"600x355", 1}};
// The cliff's two rows along the map's top, and the first row a character may stand in.
constexpr int kCliffBottom = 2 * kCell;
constexpr int kFirstRow = 4 * kCell;

// Every position the client reported ("OBJ_MOVE len=4 x=… y=…").
std::vector<std::pair<int, int>> reported(const std::vector<std::string>& log) {
    std::vector<std::pair<int, int>> at;
    for (const auto& line : log) {
        const auto x = line.find("OBJ_MOVE len=4 x=");
        const auto y = line.find(" y=", x == std::string::npos ? line.size() : x);
        if (x != std::string::npos && y != std::string::npos)
            at.emplace_back(std::atoi(line.c_str() + x + 17), std::atoi(line.c_str() + y + 3));
    }
    return at;
}

// The lowest y of every position the client reported; 10000 when none.
int northmost(const std::vector<std::string>& log) {
    int least = 10000;
    for (const auto& [x, y] : reported(log)) least = std::min(least, y);
    return least;
}

// The least (or, with `most`, the greatest) x of every position the client reported; -1 when
// none.
int endmost(const std::vector<std::string>& log, bool most) {
    int found = -1;
    for (const auto& [x, y] : reported(log)) {
        if (found < 0 || (most ? x > found : x < found)) found = x;
    }
    return found;
}

// Holds the key from the start, with the picture taken again and again, and waits until the
// sailor stands still where `reached` says the walk has taken him: his reports stopped coming.
struct Walk {
    ClientRun::Background live;
    bool stopped = false;
};
Walk walkUntilStill(ClientRun& client, const WorldServer& world, const Size& size, const std::string& key,
                    const std::string& picture, const std::function<bool(const std::vector<std::string>&)>& reached) {
    std::string s = "# as far as the sailor goes\n300 key " + key + "\n";
    for (int t = 400; t < 60000; t += 100) s += scriptline::screenshot(t, picture);
    const std::string file = client.dir().file("walk.txt");
    testsupport::writeFile(file, s);
    Walk walk{client.startRaw(sizedRunArgs(client, world, size.name, file), kRunLimitSeconds)};
    size_t reports = 0;
    walk.stopped = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            const size_t now = count(log, "OBJ_MOVE len=4");
            const bool still = now > 0 && now == reports && reached(log);
            reports = now;
            return still;
        },
        100000);
    return walk;
}

class NorthWallRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    NorthWallRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(NorthWallRunTest, TheSailorWalkedNorthStopsBelowTheCliff) {
    const Size& z = GetParam();
    ASSERT_TRUE(stillHarbour(world));
    const std::string picture = client.dir().file("north.png");
    // He has walked up from the landing and stands still.
    auto walk = walkUntilStill(client, world, z, "Up", picture,
                               [](const std::vector<std::string>& log) { return northmost(log) < 8 * kCell; });
    RoundSeen seen;
    if (walk.stopped) {
        const auto before = writtenAt(picture);
        seen.pictured = ClientRun::waitUntil([&] { return writtenAt(picture) != before; }, 100000);
    }
    auto r = walk.live.stop();
    const auto log = world.log();
    ASSERT_TRUE(walk.stopped) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GE(northmost(log), kFirstRow) << "he stood in the cliff's foot";
    ASSERT_TRUE(seen.pictured);
    // The camera stands against the map's top: the cliff fills the window's first rows, and
    // his face shows below them.
    const auto shot = testsupport::readPng(picture);
    ASSERT_FALSE(shot.empty());
    const int band = kCliffBottom * z.zoom;
    EXPECT_EQ(countNear(shot, Box{0, 0, shot.width, band}, kSkin, 6), 0) << "a face on the cliff";
    EXPECT_GT(countNear(shot, Box{shot.width / 4, band, shot.width / 2, band * 2}, kSkin, 6), 0) << "his face";
}

// Along the path from the landing to either end: the wall stops him clear of what the HUD
// keeps there (the pad the window's first 104 logical pixels, the skill buttons its last 102),
// and the picture, once the camera has come to rest, shows no face over them.
struct End {
    Size size;
    const char* key;
    bool east;
};
const End kEnds[] = {{kSizes[0], "Right", true}, {kSizes[1], "Right", true}, {kSizes[2], "Right", true},
                     {kSizes[0], "Left", false}, {kSizes[1], "Left", false}, {kSizes[2], "Left", false}};

class EndWallRunTest : public StoredLoginRun, public ::testing::WithParamInterface<End> {
protected:
    EndWallRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(EndWallRunTest, TheSailorWalkedToTheMapsEndStopsClearOfThePadAndTheButtons) {
    const End& end = GetParam();
    const int zoom = end.size.zoom;
    ASSERT_TRUE(stillHarbour(world));
    const std::string picture = client.dir().file("end.png");
    auto walk = walkUntilStill(client, world, end.size, end.key, picture, [&](const std::vector<std::string>& log) {
        const int x = endmost(log, end.east);
        return end.east ? x > 30 * kCell : x < 10 * kCell;
    });
    // Two whole pictures more, so that the camera has caught him up.
    PngImage shot;
    bool pictured = walk.stopped;
    for (int i = 0; pictured && i < 2; ++i) {
        const auto before = writtenAt(picture);
        pictured = ClientRun::waitUntil(
            [&] {
                if (writtenAt(picture) == before) return false;
                shot = testsupport::readPng(picture);
                return !shot.empty();
            },
            100000);
    }
    auto r = walk.live.stop();
    const auto log = world.log();
    ASSERT_TRUE(walk.stopped) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    ASSERT_TRUE(pictured);
    ASSERT_FALSE(shot.empty());
    const int hud = (end.east ? 102 : 104) * zoom;
    const Box over = end.east ? Box{shot.width - hud, 0, hud, shot.height} : Box{0, 0, hud, shot.height};
    EXPECT_EQ(countNear(shot, over, kSkin, 6), 0) << "a face over the HUD; he walked to x " << endmost(log, end.east);
    EXPECT_GT(countNear(shot, Box{0, 0, shot.width, shot.height}, kSkin, 6), 0) << "his face";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EndWallRunTest, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<End>& info) {
                             return std::string("w") + info.param.size.name + info.param.key;
                         });

INSTANTIATE_TEST_SUITE_P(EveryWindow, NorthWallRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
