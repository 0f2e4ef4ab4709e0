#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the cape's joiner: the player talks to her, sets the count to two, joins,
// and the world logs the two lanterns made; the screen shows the lantern in the result cell
// once the ingredients have flown into it.
namespace {

using namespace runkit;

constexpr int kRound = 600;
// The join screen on a keyboard device: its count and join buttons.
constexpr int kCountX = 421, kJoinX = 601, kButtonsY = 380;
// The title band, and the cells: the two ingredients in a column left of the arrow, the
// result to its right. The world's pictures of the three materials are flat colours.
constexpr int kBandX = 330, kBandY = 80;
constexpr int kBand = 0xD8BA89;
constexpr int kCellW = 40;
constexpr int kGlassX = 390, kGlassY = 206, kBrineX = 390, kBrineY = 286, kLanternX = 598, kLanternY = 246;
constexpr int kGlass = 0x388DD2, kBrine = 0xD6C54B, kLantern = 0x74FCC5;

// The map takes a machine-dependent number of ticks to appear, so the steps come round: talk
// to the joiner (a round that finds the join screen open closes it by that tap and the talk
// opens it anew), type the count 2 into the count dialog, join, and take the picture once the
// ingredients have flown into the lantern.
std::string joinScript(const std::string& shot) {
    std::string s = "# join two lanterns at the cape\n";
    using scriptline::tap;
    for (int t = 300; t + kRound < kFrames; t += kRound) {
        s += tap(t, kJoinerX, kPeopleFeetY) + tap(t + 40, kTalkX, kTalkY) + tap(t + 100, kCountX, kButtonsY);
        s += std::to_string(t + 130) + " text 2\n";
        s += scriptline::keyStroke(t + 150, "Return");
        s += tap(t + 190, kJoinX, kButtonsY);
        s += scriptline::screenshot(t + 450, shot);
    }
    return s;
}

using JoinRunTest = StoredLoginRun;

int near(const PngImage& png, int x0, int y0, int rgb) { return countNear(png, Box{x0, y0, kCellW, kCellW}, rgb, 6); }

TEST_F(JoinRunTest, TwoLanternsJoinedAtTheCapeShowInTheResultCell) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 32 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("join.png");
    auto live = start("join.txt", joinScript(shot));
    // The join, then a picture taken after it: the one of its round, or of a later round that
    // joined again.
    const bool joined2 =
        ClientRun::waitUntil([&] { return count(world.log(), "join action=1 item=8 count=2 made") >= 1; }, 100000);
    std::filesystem::remove(shot);
    const bool pictured = joined2 && ClientRun::waitUntil([&] { return std::filesystem::exists(shot); }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(joined2) << joined(log) << r.diagnostics;
    ASSERT_TRUE(pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    // The recipe was asked for before the join, and no join was refused.
    const int listed = testsupport::firstAt(log, "join list");
    const int made = testsupport::firstAt(log, "count=2 made");
    EXPECT_GE(listed, 0) << joined(log);
    EXPECT_GT(made, listed) << joined(log);
    EXPECT_EQ(count(log, "refused"), 0) << joined(log);

    const auto png = testsupport::readPng(shot);
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(HeadlessFrame::near(png.at(kBandX, kBandY), kBand, 8)) << "the join screen is open";
    EXPECT_GT(near(png, kLanternX, kLanternY, kLantern), kCellW * kCellW / 8) << "the lantern in the result cell";
    // The ingredients have flown: their cells are empty.
    EXPECT_EQ(near(png, kGlassX, kGlassY, kGlass), 0);
    EXPECT_EQ(near(png, kBrineX, kBrineY, kBrine), 0);
}

}  // namespace
