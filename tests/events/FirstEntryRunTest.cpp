#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client's first entry of the day into the full local world (the harbour standing,
// the login calendar and the company's calls all on): one window at a time. The standing comes
// first; the calendar waits until the player has closed it and walked, shows over the map with
// the HUD, its names inside their cells and its claim button clear of them, says what a claim
// gave and closes with Escape; only then does the company call.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The calendar of seven cells on the default window (logical 512 x 275): 212 x 143 at
// (150, 61), cells 46 apart from (166, 98), each name on the band 30 below the cell's top.
// Between two cells of a row there are four pixels of frame, where no name may reach.
std::vector<Box> nameGaps() {
    std::vector<Box> gaps;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x = 166 + 46 * col + 42, y = 98 + 46 * row + 29;
            gaps.push_back({x * kZoom, y * kZoom, 4 * kZoom, 12 * kZoom});
        }
    }
    return gaps;
}
constexpr uint32_t kNameBand = 0x7C573C;
constexpr Box kCells = {330, 190, 370, 190};
// The HUD's hit-point bar, painted under a dialog and hidden by a full screen such as the
// standing; the notice line at the top of the window.
constexpr Box kHpBar = {40, 20, 130, 18};
constexpr uint32_t kHpRed = 0xCF0020;
constexpr Box kNotice = {360, 0, 300, 40};
// The calendar's claim button, docked at the bottom centre.
constexpr int kClaimX = 511, kClaimY = 517;

std::string shotOf(const std::string& dir, const char* what, int round) {
    return dir + "/" + what + std::to_string(round) + ".png";
}

// Real time, as a player plays: the world's windows wait for the world's own steps. Each round
// closes what is up, takes a step, looks, claims, looks, closes and steps again.
std::string entryScript(const std::string& dir) {
    std::string s = "# one window at a time on the first entry of the day\n";
    int round = 0;
    for (int t = 300; t < 30000; t += 600, ++round) {
        s += keyStroke(t, "Escape") + keyStroke(t + 40, "Left", 5);
        s += screenshot(t + 150, shotOf(dir, "calendar", round));
        s += tap(t + 170, kClaimX, kClaimY) + screenshot(t + 300, shotOf(dir, "claimed", round));
        s += keyStroke(t + 320, "Escape") + keyStroke(t + 360, "Left", 5);
    }
    return s;
}

bool calendarShown(const PngImage& shot) { return countColour(shot, kCells, kNameBand) > 3 * 38 * 10 * kZoom * kZoom; }
int whiteIn(const PngImage& shot, const Box& b) { return countNear(shot, b, 0xFEFEFE, 8); }

class FirstEntryRunTest : public StoredLoginRun {
protected:
    FirstEntryRunTest() : StoredLoginRun(fullOptions()) {}
    static WorldOptions fullOptions() {
        WorldOptions o = artOptions();
        o.plain = false;
        return o;
    }
};

TEST_F(FirstEntryRunTest, TheStandingTheCalendarAndTheCompanyComeOneAfterTheOther) {
    world.world().setCrewAboard(false);
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().file("");
    const std::string script = client.dir().file("entry.txt");
    testsupport::writeFile(script, entryScript(dir));
    auto live =
        client.startRaw({"--headless", "--frames", std::to_string(kFrames), "--data-dir", client.dataDir(), "--set",
                         "server_list_host=" + world.listHost(), "--set", "random_seed=17", "--script", script},
                        kRunLimitSeconds);
    const bool called = ClientRun::waitUntil([&] { return count(world.log(), "company called on 1") > 0; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(called) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));

    // In turn: the standing, then (the player closed it and walked) the calendar, its claim,
    // then (closed, walked again) the company.
    const int standing = firstAt(log, "harbour standing shown to 1");
    const int calendar = firstAt(log, "daily gift offered to 1");
    const int claimed = firstAt(log, "daily gift of 1 claimed");
    const int company = firstAt(log, "company called on 1");
    ASSERT_GE(standing, 0) << joined(log);
    EXPECT_LT(standing, calendar) << joined(log);
    EXPECT_LT(calendar, claimed) << joined(log);
    EXPECT_LT(claimed, company) << joined(log);

    // A picture of the calendar before its claim: over the map with the HUD, no notice yet,
    // every name inside its cell; one after the claim: the notice of what was received.
    bool alone = false, fits = false, told = false;
    std::string seen;
    for (int round = 0; round < 50; ++round) {
        const auto before = testsupport::readPng(shotOf(dir, "calendar", round));
        const auto after = testsupport::readPng(shotOf(dir, "claimed", round));
        if (!before.empty() && calendarShown(before)) {
            alone = alone || countColour(before, kHpBar, kHpRed) > 500;
            int spill = 0;
            for (const Box& g : nameGaps()) spill += whiteIn(before, g);
            fits = fits || spill == 0;
            seen += " spill=" + std::to_string(spill) + " hp=" + std::to_string(countColour(before, kHpBar, kHpRed));
            if (!after.empty() && calendarShown(after)) {
                told = told || (whiteIn(after, kNotice) > 40 && whiteIn(before, kNotice) < 10);
                seen += " notice=" + std::to_string(whiteIn(after, kNotice));
            }
        }
    }
    EXPECT_TRUE(alone) << "the calendar over the map, the HUD beside it:" << seen;
    EXPECT_TRUE(fits) << "the names inside their cells:" << seen;
    EXPECT_TRUE(told) << "the claim's notice:" << seen;
}

}  // namespace
