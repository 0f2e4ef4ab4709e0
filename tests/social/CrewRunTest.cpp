#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client in a crew of the local world: the player taps the crew button, the window
// opens on the world's answer, a line typed in the crew chat reaches the world, and the
// member tab shows the scripted hands beside the player.
namespace {

using namespace runkit;

// The default 1024 x 550 window is zoom 2. The HUD's crew button, logical (72, 51); the
// window's chat and member tabs, logical (184, 41) and (232, 41).
constexpr int kCrewButtonX = 144, kCrewButtonY = 102;
constexpr int kChatTabX = 368, kMemberTabX = 464, kTabY = 82;
// The boxes under the donation counts of the member rows.
constexpr uint32_t kOtherBox = 0x98624B;
constexpr uint32_t kOwnBox = 0x40B034;

using CrewRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the steps come round again
// and again: the crew button, the chat tab, a line and its send key, the member tab and a
// picture of it. A tap beside the open window does nothing.
std::string crewScript(const std::string& shot) {
    std::string s = "# open the crew window, chat, look at the members\n";
    for (int t = 200; t + 150 < kFrames; t += 150) {
        s += scriptline::tap(t, kCrewButtonX, kCrewButtonY);
        s += scriptline::tap(t + 20, kChatTabX, kTabY);
        s += std::to_string(t + 40) + " text Hoist the colours\n";
        s += scriptline::keyStroke(t + 60, "Return");
        s += scriptline::tap(t + 90, kMemberTabX, kTabY);
        s += scriptline::screenshot(t + 110, shot);
    }
    return s;
}

TEST_F(CrewRunTest, TheCrewWindowOpensItsChatLineReachesTheWorldAndTheMembersShow) {
    world.world().setCrewAboard(true);
    const std::string shot = client.dir().file("members.png");
    auto live = start("crew.txt", crewScript(shot));
    // Two lines: the member tab's picture of the round with the first line is written by then.
    const char* line = " CLAN len=21 type=0 chars=17";
    const bool sent = ClientRun::waitUntil([&] { return count(world.log(), line) >= 2; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(sent) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // The window asked for the crew once: later taps found it open.
    EXPECT_EQ(count(log, " CLAN len=1 type=9"), 1) << joined(log);

    const auto png = testsupport::readPng(shot);
    ASSERT_FALSE(png.empty());
    const Box whole{0, 0, png.width, png.height};
    const int others = countNear(png, whole, kOtherBox, 4), own = countNear(png, whole, kOwnBox, 4);
    // Each box is 22 x 9 logical pixels, 44 x 18 in the window, partly under the count.
    EXPECT_GT(others, 2 * 400) << "the two scripted hands' rows";
    EXPECT_GT(own, 400) << "the player's own row";
}

}  // namespace
