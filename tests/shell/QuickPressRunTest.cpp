#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/RunTestKit.h"

// The real client in the local world takes presses shorter than a frame: the bag key pressed
// and released within one tick, as a quick typist does, opens the bag.
namespace {

using namespace runkit;

// The bag page's empty cells on the default window, in the generated art's colour.
constexpr uint32_t kBagCell = 0xAE9069;
constexpr Box kBagGrid{400, 230, 270, 250};

using QuickPressRunTest = StoredLoginRun;

TEST_F(QuickPressRunTest, TheBagKeyPressedAndReleasedWithinOneTickOpensTheBag) {
    const std::string shots = client.dir().file("quick");
    // The map takes a machine-dependent number of ticks to appear, so the step comes round: a
    // press and release of the bag key in the same tick, a picture, then the back key.
    std::string script = "# quick presses of the bag key\n";
    for (int t = 400, round = 0; t + 100 < kFrames; t += 200, ++round) {
        script += scriptline::keyStroke(t, "i", 0);
        script += scriptline::screenshot(t + 50, shots + std::to_string(round) + ".png");
        script += scriptline::keyStroke(t + 60, "Escape");
    }
    auto live = start("quick.txt", script);
    int round = 0, best = 0;
    const bool opened = ClientRun::waitUntil(
        [&] {
            for (;; ++round) {
                const std::string shot = shots + std::to_string(round) + ".png";
                if (!testsupport::fileExists(shot)) return false;
                const auto screen = testsupport::readPng(shot);
                if (screen.empty()) return false;
                best = std::max(best, countNear(screen, kBagGrid, kBagCell, 6));
                if (best > 20000) return true;
            }
        },
        90000);
    auto r = live.stop();
    ASSERT_TRUE(opened) << "the bag's cells after " << round << " quick presses: " << best << " pixels\n"
                        << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
}

}  // namespace
