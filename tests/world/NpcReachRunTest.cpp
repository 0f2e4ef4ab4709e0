#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client at the west ends of the harbour and the cape, at each window size, with the
// sailor on the path along the gates, where the camera shows the people higher up: a tap on
// the festival host and on the ferryman reaches them, not the HUD over the map's corner, and
// their talk goes to the world.
namespace {

using namespace runkit;

// A window size, its zoom, and where the bodies of the host (harbour column 8, row 8) and the
// ferryman (cape column 11, row 10) show with the sailor on the path's west end (on the widest
// window the camera stands 96 logical pixels beyond the map's left end).
struct Size {
    const char* name;
    int zoom;
    int hostX, hostY;
    int ferrymanX, ferrymanY;
};
const Size kSizes[] = {
    {"1024x550", 2, 384, 126, 528, 225},
    {"1280x720", 2, 575, 150, 792, 290},
    {"600x355", 1, 192, 115, 264, 165},
};
constexpr int kPathRow = 12;
constexpr int16_t kHost = 18, kFerryman = 30;

class NpcReachRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    NpcReachRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }

    // Stands the sailor on the map's path at that column and taps (x, y) until the NPC's talk,
    // taken with Return, reaches the world.
    ::testing::AssertionResult talkReaches(int16_t map, int column, int x, int y, int16_t npc) {
        if (!world.world().placeCharacter(kSailor, map, static_cast<int16_t>(column * kCell), kPathRow * kCell)) {
            return ::testing::AssertionFailure() << "no map " << map;
        }
        world.world().setMonstersWander(false);
        std::string s = "# a tap on the NPC, then its talk box's first button\n";
        for (int t = 300; t + 300 < kFrames; t += 300) {
            s += scriptline::tap(t, x, y) + scriptline::keyStroke(t + 80, "Return") +
                 scriptline::keyStroke(t + 200, "Escape");
        }
        const std::string file = client.dir().file("reach.txt");
        testsupport::writeFile(file, s);
        auto live = client.startRaw(sizedRunArgs(client, world, GetParam().name, file), kRunLimitSeconds);
        const std::string talk = " SHOP_NPC len=2 npc=" + std::to_string(npc);
        const bool reached = ClientRun::waitUntil([&] { return count(world.log(), talk) > 0; }, 60000);
        auto r = live.stop();
        if (!reached) return ::testing::AssertionFailure() << "no talk with " << npc << "\n" << joined(world.log());
        if (!endedCleanly(r)) return endedCleanly(r);
        return ::testing::AssertionSuccess();
    }
};

TEST_P(NpcReachRunTest, ATapReachesTheFestivalHostAtTheHarboursWestEnd) {
    EXPECT_TRUE(talkReaches(kHarbour, 5, GetParam().hostX, GetParam().hostY, kHost));
}

TEST_P(NpcReachRunTest, ATapReachesTheFerrymanFromTheCapesGate) {
    EXPECT_TRUE(talkReaches(kCape, 8, GetParam().ferrymanX, GetParam().ferrymanY, kFerryman));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NpcReachRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
