#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "support/RunTestKit.h"
#include "worldserver/engine/Pictures.h"

// The real client against the local world: the player opens the bag page of the character
// screen, picks the first potion's cell and drinks it through the page's own menu; the world
// logs the use and the cell shows the potion.
namespace {

using namespace runkit;

// A round's steps take its first 62 ticks and its picture comes at 120; the rest is quiet,
// so that the screen the run is stopped on, soon after a use, is the page with its menu
// closed. Short rounds keep the run short however slowly the machine turns the ticks.
constexpr int kRound = 400;
// The bag's first cell in the default 1024 x 550 window (zoom 2), inside its frame.
constexpr Box kCell0{398, 176, 46, 46};
// The first potion's icon 0 is global picture 2000.
constexpr int kPotionPicture = 2000;

// The map takes a machine-dependent number of ticks to appear, so the steps come round: open
// the bag page, step into its grid (the first cell is selected), open the cell's menu and
// take its first entry, the use. A round that finds the page
// already open steps back to the tab column instead, and the next one comes in again.
// Each round also takes a picture once its steps are done, under a name of its own: the
// client may be stopped in the middle of a later round, so the picture taken at the stop
// need not show the page.
std::string roundShot(const std::string& dir, int t) { return dir + "/bag-" + std::to_string(t) + ".png"; }

using BagRunTest = StoredLoginRun;

std::string bagScript(const std::string& dir) {
    std::string s = "# open the bag page, drink the first potion from its menu\n";
    for (int t = 200; t + kRound < kFrames; t += kRound) {
        s += scriptline::keyStroke(t, "i");
        s += scriptline::keyStroke(t + 20, "Left");
        s += scriptline::keyStroke(t + 40, "Return");
        s += scriptline::keyStroke(t + 60, "Return");
        s += scriptline::screenshot(t + 120, roundShot(dir, t));
    }
    return s;
}

TEST_F(BagRunTest, APotionUsedFromTheBagPageIsDrunkByTheWorld) {
    // A sailor hurt, but not enough for the automatic potion, and by more than one potion
    // gives back (40 of 100): the client drinks no health potion at full health.
    ASSERT_TRUE(world.world().setHitPoints(kSailor, 40));
    world.world().setRestHeals(false);
    auto live = start("bag.txt", bagScript(client.dir().path()));
    const bool drunk =
        ClientRun::waitUntil([&] { return count(world.log(), "use potion=0 drunk left=") >= 2; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(drunk) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " USE_POTION len=2"), 0) << joined(log);
    EXPECT_GT(count(log, "use potion=0 drunk left=4"), 0) << joined(log);
    // The page's use is the bare potion request, not the item use of the hotkeys.
    EXPECT_EQ(count(log, "use item=0 category=4"), 0) << joined(log);

    const auto icon = worldPicture(world, client, kPotionPicture);
    ASSERT_FALSE(icon.empty());
    const uint32_t colour = mainColour(icon);
    // The best of the rounds' pictures: a round that drank shows the page with its menu closed.
    int shown = 0, pictured = 0;
    for (int t = 200; t + kRound < kFrames; t += kRound) {
        const auto screen = testsupport::readPng(roundShot(client.dir().path(), t));
        if (screen.empty()) break;
        ++pictured;
        shown = std::max(shown, countNear(screen, kCell0, colour, 6));
    }
    ASSERT_GT(pictured, 0) << "no round's picture was written";
    EXPECT_GT(shown, 16 * 16) << "the potion's icon in the bag's first cell";
}

}  // namespace
