#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the local world's smith: the player talks to him, puts the first piece
// of the bag into the workshop, asks the price and pays in gold until an attempt succeeds; the
// world logs each step and the workshop puts the piece back in with its new level.
namespace {

using namespace runkit;

// A round's steps take its first 560 ticks; the merge of an attempt plays in about 80.
constexpr int kRound = 600;
// The workshop: the bag's third cell (the first piece after the two potions) and the start
// button under the ring.
constexpr int kPieceX = 397, kPieceY = 163, kStartX = 670, kStartY = 418;
// The title plate, and the ring's centre slot with the piece's green icon in it.
constexpr int kPlateX = 420, kPlateY = 96;
constexpr int kPlate = 0xD8BA89;
constexpr int kSlotX = 645, kSlotY = 240, kSlotW = 53, kSlotH = 52;
constexpr int kPieceGreen = 0x41953F;

// The map takes a machine-dependent number of ticks to appear, so the steps come round: talk
// to the smith and open the workshop (a round that finds it open taps beside its items), pick
// the piece and put it in, start, pay with the price dialog's first button (gold) and close the
// result's dialog once the merge has played.
std::string smithScript(const std::string& shot) {
    std::string s = "# enhance the first piece at the smith\n";
    for (int t = 300; t + kRound < kFrames; t += kRound) {
        s += scriptline::tap(t, kSmithX, kPeopleFeetY);
        s += scriptline::tap(t + 40, kTalkX, kTalkY);
        for (int k : {80, 100}) s += scriptline::tap(t + k, kPieceX, kPieceY);
        s += scriptline::tap(t + 130, kStartX, kStartY);
        s += scriptline::keyStroke(t + 170, "Return");
        s += scriptline::keyStroke(t + 450, "Return");
        s += scriptline::screenshot(t + 560, shot);
    }
    return s;
}

using WorkshopRunTest = StoredLoginRun;

// The line index of the first line holding needle at or after from; -1 none.
int findFrom(const std::vector<std::string>& log, const std::string& needle, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
        if (contains(log[static_cast<size_t>(i)], needle)) return i;
    }
    return -1;
}

TEST_F(WorkshopRunTest, APieceEnhancedAtTheSmithComesBackWithItsNewLevel) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 32 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("workshop.png");
    auto live = start("smith.txt", smithScript(shot));
    // The success, the refresh that follows it, and a round's picture after that.
    const bool done = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            const int ok = findFrom(log, "upgrade type=2 item=301 ok level=1", 0);
            const int refreshed = findFrom(log, "upgrade type=4 item=301 placed", ok + 1);
            return ok >= 0 && refreshed >= 0 && count(log, "upgrade type=4 item=301 placed") >= 3;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(done) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // Put in, priced, paid in gold: the steps in the workshop's order.
    const int placed = findFrom(log, "upgrade type=4 item=301 placed", 0);
    const int priced = findFrom(log, "upgrade type=1 item=301 priced gold=", placed);
    const int paid = findFrom(log, "upgrade type=2 item=301 ", priced);
    EXPECT_GE(placed, 0) << joined(log);
    EXPECT_GT(priced, placed) << joined(log);
    EXPECT_GT(paid, priced) << joined(log);
    EXPECT_EQ(count(log, "refused"), 0) << joined(log);

    r.screenshot = testsupport::readPng(shot);
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_TRUE(HeadlessFrame::near(r.screenshot.at(kPlateX, kPlateY), kPlate, 8)) << "the workshop is open";
    int green = 0;
    for (int y = kSlotY; y < kSlotY + kSlotH; ++y) {
        for (int x = kSlotX; x < kSlotX + kSlotW; ++x)
            green += HeadlessFrame::near(r.screenshot.at(x, y), kPieceGreen, 6);
    }
    EXPECT_GT(green, kSlotW * kSlotH / 3) << "the refreshed piece in the centre slot";
}

}  // namespace
