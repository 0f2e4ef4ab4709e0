#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client against the local world's harbour standing: the world shows the ranking to
// the arriving player, who pages it through the list's own menu; the world answers with the
// next page and opens the arena queue, where the player searches and confirms the match; the
// world then takes the player into the arena, calls the match and brings the player back.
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
// list's menu and the fire key on its next page, then the lobby's button twice, a picture between.
std::string listsScript(const std::string& shot) {
    std::string s = "# page the standing, then search and confirm in the arena\n";
    auto tap = [&](int t, int x, int y) { s += scriptline::tap(t, x, y); };
    for (int t = 200; t + 200 < kFrames; t += 200) {
        tap(t, kMenuX, kMenuY);
        s += scriptline::keyStroke(t + 40, "Return");
        tap(t + 100, kLobbyX, kLobbyY);
        // The lobby between the search and the confirmation, which takes the player away.
        s += scriptline::screenshot(t + 120, shot);
        tap(t + 140, kLobbyX, kLobbyY);
    }
    return s;
}

TEST_F(ListsRunTest, ThePlayerPagesTheStandingAndAcceptsTheArenaMatch) {
    world.world().setBoardsAboard(true);
    const std::string shot = client.dir().file("arena.png");
    auto live = start("lists.txt", listsScript(shot));
    // The lobby's paper on a picture while the lobby is up, before the confirmation.
    PngImage lobby;
    const bool searched = ClientRun::waitUntil([&] { return count(world.log(), " PVP len=1 action=1") >= 1; }, 100000);
    auto paperOf = [&](const PngImage& png) {
        int paper = 0;
        for (int y = kPaperY0; y < kPaperY1 && y < png.height; ++y) {
            for (int x = kPaperX0; x < kPaperX1 && x < png.width; ++x)
                paper += HeadlessFrame::near(png.at(x, y), kPaper, 4) ? 1 : 0;
        }
        return paper;
    };
    const bool pictured = searched && ClientRun::waitUntil(
                                          [&] {
                                              lobby = testsupport::readPng(shot);
                                              return !lobby.empty() && paperOf(lobby) > 4000;
                                          },
                                          100000);
    const char* ready = " PVP len=1 action=4";
    const bool accepted = ClientRun::waitUntil([&] { return count(world.log(), ready) >= 1; }, 100000);
    // The match is called in the arena once the client has loaded it, and ends by itself.
    const bool over =
        accepted && ClientRun::waitUntil([&] { return count(world.log(), "arena match over") >= 1; }, 200000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " LIST_FROM_SERVER len=3 type=3 kind=4 page=1"), 0) << joined(log);
    EXPECT_TRUE(pictured) << "the arena lobby's paper";
    ASSERT_TRUE(over) << joined(log);
    for (const char* call : {"arena call 0", "arena call 1", "arena call 2"}) EXPECT_GT(count(log, call), 0) << call;
    EXPECT_GT(firstAt(log, "arena call 2"), firstAt(log, "arena call 1"));
    EXPECT_GT(count(log, "arena call 3") + count(log, "arena call 4"), 0) << "a result";
    EXPECT_GT(firstAt(log, "arena match over"), firstAt(log, "arena call 2"));
}

}  // namespace
