#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client against the local world's harbour standing: the world shows the ranking to
// the arriving player, who pages it through the list's own menu; the world answers with the
// next page and opens the arena queue, where the player searches and confirms the match.
namespace {

using namespace runkit;

// The default 1024 x 550 window is zoom 2 (logical 512 x 275): the list's function button at
// logical (256, 241), whose menu opens on its first entry, the next page; the arena lobby's
// first button, search and then confirm, at (221, 214).
constexpr int kMenuX = 512, kMenuY = 482;
constexpr int kLobbyX = 442, kLobbyY = 428;
// The lobby's paper between its figures, in window pixels.
constexpr int kPaper = 0xF7E7C6;
constexpr int kPaperX0 = 402, kPaperY0 = 190, kPaperX1 = 622, kPaperY1 = 420;

using ListsRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the steps come round: the
// list's menu and the fire key on its next page, then the lobby's button twice, and a picture.
std::string listsScript(const std::string& shot) {
    std::string s = "# page the standing, then search and confirm in the arena\n";
    auto tap = [&](int t, int x, int y) { s += scriptline::tap(t, x, y); };
    for (int t = 200; t + 200 < kFrames; t += 200) {
        tap(t, kMenuX, kMenuY);
        s += scriptline::keyStroke(t + 40, "Return");
        tap(t + 100, kLobbyX, kLobbyY);
        tap(t + 140, kLobbyX, kLobbyY);
        s += scriptline::screenshot(t + 180, shot);
    }
    return s;
}

TEST_F(ListsRunTest, ThePlayerPagesTheStandingAndAcceptsTheArenaMatch) {
    world.world().setBoardsAboard(true);
    const std::string shot = client.dir().file("arena.png");
    auto live = start("lists.txt", listsScript(shot));
    // Two confirmations: the picture of the round with the first one is written by then.
    const char* ready = " PVP len=1 action=4";
    const bool accepted = ClientRun::waitUntil([&] { return count(world.log(), ready) >= 2; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " LIST_FROM_SERVER len=3 type=3 kind=4 page=1"), 0) << joined(log);
    EXPECT_GT(count(log, " PVP len=1 action=1"), 0) << joined(log);

    const auto png = testsupport::readPng(shot);
    ASSERT_FALSE(png.empty());
    int paper = 0;
    for (int y = kPaperY0; y < kPaperY1 && y < png.height; ++y) {
        for (int x = kPaperX0; x < kPaperX1 && x < png.width; ++x) paper += HeadlessFrame::near(png.at(x, y), kPaper, 4) ? 1 : 0;
    }
    EXPECT_GT(paper, 4000) << "the arena lobby's paper";
}

}  // namespace
