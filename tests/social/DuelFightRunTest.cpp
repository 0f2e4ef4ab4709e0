#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "DuelRunSizes.h"
#include "support/RunTestKit.h"

// The real client fights the duel it accepted in the local world's forest, at each window
// size: Mira's challenge is accepted from the inbox, the HUD counts the duel's time down in
// its box at the right, both duellists wear their side's mark over their names, and the
// first hotkey aimed at Mira (the next target, then the key) lands on her in the world's log.
namespace {

using namespace runkit;
using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;
using namespace duelrun;

// The challenge comes after a while in the forest, so the steps come round: open the inbox,
// open its first or second entry and accept it, close what is open. Once the world has the
// accept (the test then writes the flag file), the next target and the first hotkey come
// round, with a picture of the game: Mira is the only object in reach, so the next target is
// her.
std::string fightScript(const Size& s, const std::string& shots, const std::string& accepted) {
    std::string out = "# a duel accepted and fought\n";
    const int t = acceptRounds(out, s, shots, 600, 6);
    out += std::to_string(t) + " await file " + accepted + "\n";
    fightRounds(out, shots, t, true);
    return out;
}

class DuelFightRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    DuelFightRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(DuelFightRunTest, TheAcceptedDuelShowsItsClockAndMarksAndTheHotkeyLandsOnTheOpponent) {
    const Size& size = GetParam();
    world.world().setCompanyCalls(true);
    world.world().setMonstersWander(false);
    // The sailor waits at the forest's east end, out of reach of every monster (the nearest
    // stands more than 210 pixels off, past what the client focuses on its own or hunts), with
    // Mira standing two cells to his west: she is the only object he can aim at, so the next
    // target stays on her. Monsters nearer would take the focus first (they outrank players)
    // and the first hotkey on one sends the player hunting, away from the duel.
    ASSERT_TRUE(world.world().setMonsterKind(1, 60, 1));
    ASSERT_TRUE(world.world().setMonsterKind(2, 140, 1));
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kForest, 34 * kCell, 7 * kCell));
    ASSERT_TRUE(world.world().keepOneWalker(kForest, 903, 32 * kCell, 7 * kCell));
    const std::string shots = client.dir().file("duel");
    const std::string file = client.dir().file("duel.txt");
    const std::string acceptedFlag = client.dir().file("accepted.flag");
    testsupport::writeFile(file, fightScript(size, shots, acceptedFlag));
    // The challenge waits until a round has opened an entry, so that it comes between rounds.
    world.world().holdChallenges(true);
    auto live = client.startRaw(sizedRunArgs(client, world, size.name, file), kRunLimitSeconds);
    // The steps share one deadline that ends well inside ctest's limit.
    const RunDeadline deadline(std::chrono::seconds(95));
    const bool inTheForest =
        ClientRun::waitUntil([&] { return testsupport::fileExists(shots + "d1.png"); }, deadline.left());
    world.world().holdChallenges(false);
    const bool accepted = ClientRun::waitUntil(
        [&] { return count(world.log(), "duel of 1 with 903 accepted kind=0") >= 1; }, deadline.left());
    if (accepted) testsupport::writeFile(acceptedFlag, "accepted");
    const bool hit = accepted && ClientRun::waitUntil([&] { return count(world.log(), "duel hit of 1 on 903") >= 1; },
                                                      deadline.left());
    // A picture of the game during the duel: its countdown's white text in the box, and Mira's
    // mark over her name.
    const bool pictured = accepted && duelPictured(shots, size, deadline.left());
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(inTheForest) << joined(log) << r.diagnostics;
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(firstAt(log, "fought for 90s"), firstAt(log, "accepted kind=0"));
    EXPECT_TRUE(hit) << "the hotkey aimed at Mira lands on her\n" << joined(log);
    ASSERT_TRUE(pictured) << "no picture with the duel's countdown in its box and Mira's mark";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DuelFightRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
