#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the herald's bounty room and dungeon lobby, in real time: a search ends
// (nobody in this world has a bounty on them, and a dialog says so over the room), and the
// lobby's start takes the group into the dungeon, the stone turtles' cave.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The herald stands in row 8 of the cape's column 14; the camera is against the map's left end.
constexpr int kHeraldX = 14 * kCell * kZoom;
// His list's boards: the bounty room second, the dungeon lobby fourth.
constexpr int kRoomRow = 1, kLobbyRow = 3;
// The room's find button; the lobby's start button.
constexpr int kFindX = 649, kFindY = 397;
constexpr int kStartX = 430, kStartY = 401;
// The dialog's paper in the window's middle, under the room.
constexpr Box kDialog = {330, 290, 360, 140};
constexpr uint32_t kPaper = 0xF7E7BF;

std::string shotOf(const std::string& dir, const char* what, int round) {
    return dir + "/" + what + std::to_string(round) + ".png";
}

// Talk to the herald, take his talk entry, walk his list down to the board, open it.
std::string openBoard(int t, int row) {
    std::string s = tap(t, kHeraldX, kPeopleFeetY) + keyStroke(t + 60, "Return");
    for (int k = 0; k < row; ++k) s += keyStroke(t + 150 + 10 * k, "Down");
    return s + keyStroke(t + 200, "Return");
}

class HeraldEndsRunTest : public StoredLoginRun {
protected:
    HeraldEndsRunTest() : StoredLoginRun(artOptions()) {}

    ClientRun::Background startRealTime(const std::string& script) {
        const std::string file = client.dir().file("herald.txt");
        testsupport::writeFile(file, script);
        return client.startRaw(
            {"--headless", "--frames", std::to_string(kFrames), "--data-dir", client.dataDir(), "--set",
             "server_list_host=" + world.listHost(), "--set", "random_seed=17", "--script", file},
            kRunLimitSeconds);
    }
};

TEST_F(HeraldEndsRunTest, ABountySearchEndsAndSaysItFoundNoOne) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().file("");
    std::string s = "# a search in the bounty room, and a look at its end\n";
    int round = 0;
    for (int t = 400; t < 20000; t += 700, ++round) {
        s += openBoard(t, kRoomRow) + tap(t + 300, kFindX, kFindY) + screenshot(t + 560, shotOf(dir, "search", round));
        s += keyStroke(t + 600, "Return") + keyStroke(t + 640, "Escape");
    }
    auto live = startRealTime(s);
    const bool ended =
        ClientRun::waitUntil([&] { return count(world.log(), "bounty room search of 1 found no one") > 0; }, 100000);
    // A picture taken after the end shows the dialog.
    bool shown = false;
    std::string seen;
    if (ended) {
        ClientRun::waitUntil(
            [&] {
                for (int r = 0; r < round && !shown; ++r) {
                    const auto shot = testsupport::readPng(shotOf(dir, "search", r));
                    if (shot.empty()) continue;
                    const int paper = countNear(shot, kDialog, kPaper, 6);
                    shown = paper > kDialog.w * kDialog.h / 3;
                    seen += " " + std::to_string(paper);
                }
                return shown;
            },
            60000);
    }
    auto r = live.stop();
    ASSERT_TRUE(ended) << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(world.log(), "bounty room action=1 of 1 searching"), 0);
    EXPECT_TRUE(shown) << "the dialog over the room:" << seen;
}

TEST_F(HeraldEndsRunTest, TheLobbysStartTakesTheGroupIntoTheCave) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    std::string s = "# the lobby's start\n";
    for (int t = 400; t < 20000; t += 600) s += openBoard(t, kLobbyRow) + tap(t + 300, kStartX, kStartY);
    auto live = startRealTime(s);
    const bool inside = ClientRun::waitUntil(
        [&] {
            // The world moved the sailor, and the client asked for the cave's map.
            worldserver::Character sailor;
            return world.world().character(kSailor, sailor) && sailor.mapId == worldserver::kCave &&
                   count(world.log(), " CHANGE_MAP len=") > 1;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(inside) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, "dungeon lobby type=1 of 1 ready"), 0) << joined(log);
    EXPECT_GT(count(log, "dungeon opened for 1 map=4"), 0) << joined(log);
}

}  // namespace
