#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/RunTestKit.h"

// The real client at the harbour, at each window size: the sailor walked north as far as he
// goes stops below the cliff along the map's top, so that the picture shows him below it,
// never drawn on it.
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

// The lowest y of every position the client reported ("OBJ_MOVE len=4 x=… y=…"); 10000 when
// none.
int northmost(const std::vector<std::string>& log) {
    int least = 10000;
    for (const auto& line : log) {
        const auto at = line.find("OBJ_MOVE len=4 x=");
        const auto y = line.find(" y=", at == std::string::npos ? line.size() : at);
        if (at != std::string::npos && y != std::string::npos) least = std::min(least, std::atoi(line.c_str() + y + 3));
    }
    return least;
}

class NorthWallRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    NorthWallRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(NorthWallRunTest, TheSailorWalkedNorthStopsBelowTheCliff) {
    const Size& z = GetParam();
    ASSERT_TRUE(stillHarbour(world));
    const std::string picture = client.dir().file("north.png");
    // Up is held from the start; the picture is taken again and again.
    std::string s = "# north as far as the sailor goes\n300 key Up\n";
    for (int t = 400; t < 60000; t += 100) s += scriptline::screenshot(t, picture);
    const std::string file = client.dir().file("north.txt");
    testsupport::writeFile(file, s);
    auto live = client.startRaw(sizedRunArgs(client, world, z.name, file), kRunLimitSeconds);
    // He has walked up from the landing and stands still: his reports stopped coming.
    size_t reports = 0;
    const bool stopped = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            const size_t now = count(log, "OBJ_MOVE len=4");
            const bool still = now > 0 && now == reports && northmost(log) < 8 * kCell;
            reports = now;
            return still;
        },
        100000);
    RoundSeen seen;
    if (stopped) {
        const auto before = writtenAt(picture);
        seen.pictured = ClientRun::waitUntil([&] { return writtenAt(picture) != before; }, 100000);
    }
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(stopped) << joined(log);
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

INSTANTIATE_TEST_SUITE_P(EveryWindow, NorthWallRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
