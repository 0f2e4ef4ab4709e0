#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/RunTestKit.h"

// The real client against the local world, with attribute points to spend: inside the
// character screen's information page, the blinking "new" mark beside the potential label
// leaves the label's first letter readable.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The character screen's information tab on the default window, and the potential label
// ("Tiềm Năng", red letters outlined in yellow) in its header once the page has the focus; the
// red of our "new" mark's art.
constexpr int kTabX = 331, kInfoY = 290;
constexpr Box kLabel{562, 112, 38, 30};
constexpr uint32_t kMarkRed = 0xD4473A;

class InfoPageRunTest : public StoredLoginRun {
protected:
    InfoPageRunTest() : StoredLoginRun(artOptions()) {}
};

// The map takes a machine-dependent number of ticks to appear, so the steps come round: open
// the character screen, take the information tab, step into the page (its potential level),
// picture it, close.
std::string script(const std::string& shots) {
    std::string s = "# the information page's header with points to spend\n";
    for (int t = 400, n = 0; t + 400 < kFrames; t += 400, ++n) {
        s += keyStroke(t, "i") + tap(t + 40, kTabX, kInfoY) + keyStroke(t + 120, "Right");
        s += screenshot(t + 200, shots + std::to_string(n) + ".png");
        for (int k = 0; k < 3; ++k) s += keyStroke(t + 260 + 30 * k, "Escape");
    }
    return s;
}

TEST_F(InfoPageRunTest, TheNewMarkLeavesThePotentialLabelReadable) {
    const std::string shots = client.dir().file("info-");
    auto live = start("info.txt", script(shots));
    // Three pictures of the page's potential level (its plus buttons' orange shows): the mark
    // blinks off two ticks in ten, so one of them at least shows it. The most pixels of the
    // mark's red over the label in any of them count.
    int covered = -1;
    const bool seen = ClientRun::waitUntil(
        [&] {
            int pictured = 0, most = -1;
            for (int n = 0; n < 400; ++n) {
                const auto shot = testsupport::readPng(shots + std::to_string(n) + ".png");
                if (shot.empty()) break;
                if (countNear(shot, Box{600, 236, 60, 56}, 0xE99D55, 12) < 400) continue;
                most = std::max(most, countNear(shot, kLabel, kMarkRed, 30));
                ++pictured;
            }
            if (pictured < 3) return false;
            covered = most;
            return true;
        },
        100000);
    auto r = live.stop();
    ASSERT_TRUE(seen) << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_LT(covered, 10) << "the mark covers the label's first letters";
}

}  // namespace
