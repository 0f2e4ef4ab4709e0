#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client's chat window typed into as a desktop keyboard types: each character comes
// as its key and as its text. The line holds w, a, s, d and digits, which the desktop keys also
// put on the directions; typed into the scripted player's tab with the crew's tab beside it,
// every character stays in the field and the line goes whole to the tab it was typed in.
namespace {

using namespace runkit;

// The tab strip of the default window: the server's tab, the scripted player's, the crew's
// (ChatTabsRunTest); the text area above the input line, and the own lines' yellow.
constexpr int kTabY = 108;
constexpr int kServerTabX = 380, kTomasTabX = 468;
constexpr Box kText = {346, 138, 334, 260};
constexpr uint32_t kOwnYellow = 0xFBFD3B;
// Movement letters and digits only: none of them opens a screen or uses a skill when the window
// is not up yet.
const std::string kLine = "sa da nan 2468 w";

// A character as a keyboard sends it: the key down, its text, the key up.
std::string typed(int tick, char c) {
    const std::string key = c == ' ' ? "Space" : std::string(1, c);
    return std::to_string(tick) + " key " + key + "\n" + std::to_string(tick) + " text " + std::string(1, c) + "\n" +
           std::to_string(tick + 2) + " keyup " + key + "\n";
}

// The map takes a machine-dependent number of ticks to appear, so the steps come round: the
// server's tab, then the scripted player's (which gives its field the focus), the line typed a
// character every few ticks, a picture, Return.
std::string typingScript(const std::string& shot) {
    std::string s = "# a line typed key by key into a private tab\n";
    // Rounds for a hundred thousand ticks: the script stays well inside its megabyte.
    for (int t = 300; t < 100000; t += 400) {
        s += scriptline::tap(t, kServerTabX, kTabY) + scriptline::tap(t + 30, kTomasTabX, kTabY);
        int k = t + 60;
        for (char c : kLine) s += typed(k += 8, c);
        s += scriptline::keyStroke(k + 20, "Return") + scriptline::screenshot(k + 60, shot);
    }
    return s;
}

using ChatTypingRunTest = StoredLoginRun;

TEST_F(ChatTypingRunTest, ALineWithMovementKeysGoesWholeToTheTabItWasTypedIn) {
    world.world().setChatGreetings(true);
    world.world().setCrewAboard(true);
    const std::string shot = client.dir().file("typed.png");
    auto live = start("typing.txt", typingScript(shot));
    const std::string whole =
        " CHAT_TAB len=" + std::to_string(4 + 5 + kLine.size()) + " to=Tomas chars=" + std::to_string(kLine.size());
    const auto seen = waitForRound([&] { return count(world.log(), whole) > 0; }, shot);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen.round) << joined(log) << r.diagnostics;
    ASSERT_TRUE(seen.pictured);
    EXPECT_TRUE(endedCleanly(r));
    // Nothing else went out: no piece of the line, no line to another tab.
    EXPECT_EQ(count(log, " CHAT_TAB "), count(log, whole)) << joined(log);
    EXPECT_EQ(count(log, " CLAN len="), 0) << joined(log);
    // The own line stands in the scripted player's tab.
    const auto png = testsupport::readPng(shot);
    ASSERT_FALSE(png.empty());
    EXPECT_GT(countNear(png, kText, kOwnYellow, 12), 50) << "the sent line in the window";
}

}  // namespace
