#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client in a crew of the local world: the player taps the crew button, the window
// opens on the world's answer, a line typed in the crew chat reaches the world, the member tab
// shows the scripted hands beside the player, the captain's row opens her card, and the
// information tab shows the crew.
namespace {

using namespace runkit;

// The default 1024 x 550 window is zoom 2. The HUD's crew button, logical (72, 51); the
// window's chat and member tabs, logical (184, 41) and (232, 41).
constexpr int kCrewButtonX = 144, kCrewButtonY = 102;
constexpr int kChatTabX = 368, kMemberTabX = 464, kInfoTabX = 560, kTabY = 82;
// The member tab's first row, the captain's.
constexpr int kFirstRowX = 512, kFirstRowY = 160;
// The member card's title band and paper, and the information tab's two panels, in window
// pixels.
constexpr Box kCardTitle = {400, 96, 200, 26}, kCardBody = {360, 190, 300, 140};
constexpr uint32_t kCardTitleBand = 0xF2B64E, kPaper = 0xF7E7BF;
constexpr Box kCrewPanel = {335, 140, 355, 110}, kFigures = {335, 290, 355, 140};
constexpr uint32_t kCrewPanelColour = 0xE18B3D, kFiguresColour = 0x6396CD;
// The boxes under the donation counts of the member rows.
constexpr uint32_t kOtherBox = 0x98624B;
constexpr uint32_t kOwnBox = 0x40B034;

using CrewRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the steps come round again
// and again: the crew button, the chat tab, a line and its send key, the member tab and a
// picture of it, the first row's card and its picture, the back key, the information tab and
// its picture. A tap beside the open window does nothing.
std::string crewScript(const std::string& shot, const std::string& card, const std::string& info) {
    std::string s = "# open the crew window, chat, look at the members, a member's card and the information\n";
    for (int t = 200; t + 300 < kFrames; t += 300) {
        s += scriptline::tap(t, kCrewButtonX, kCrewButtonY);
        s += scriptline::tap(t + 20, kChatTabX, kTabY);
        s += std::to_string(t + 40) + " text Hoist the colours\n";
        s += scriptline::keyStroke(t + 60, "Return");
        s += scriptline::tap(t + 90, kMemberTabX, kTabY);
        s += scriptline::screenshot(t + 110, shot);
        s += scriptline::tap(t + 130, kFirstRowX, kFirstRowY);
        s += scriptline::screenshot(t + 170, card);
        s += scriptline::keyStroke(t + 190, "Escape");
        s += scriptline::tap(t + 220, kInfoTabX, kTabY);
        s += scriptline::screenshot(t + 260, info);
    }
    return s;
}

TEST_F(CrewRunTest, TheCrewWindowOpensItsChatLineReachesTheWorldAndTheMembersShow) {
    world.world().setCrewAboard(true);
    const std::string shot = client.dir().file("members.png");
    const std::string card = client.dir().file("card.png"), info = client.dir().file("info.png");
    auto live = start("crew.txt", crewScript(shot, card, info));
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

    // The captain's card over the member rows: its title band and its paper.
    const auto cardShot = testsupport::readPng(card);
    ASSERT_FALSE(cardShot.empty());
    EXPECT_GT(countNear(cardShot, kCardTitle, kCardTitleBand, 4), kCardTitle.w * kCardTitle.h / 2)
        << "the card's title";
    EXPECT_GT(countNear(cardShot, kCardBody, kPaper, 4), kCardBody.w * kCardBody.h / 2) << "the card's paper";
    // The information tab: the crew's panel and its figures' panel.
    const auto infoShot = testsupport::readPng(info);
    ASSERT_FALSE(infoShot.empty());
    EXPECT_GT(countNear(infoShot, kCrewPanel, kCrewPanelColour, 4), kCrewPanel.w * kCrewPanel.h / 2)
        << "the crew's panel";
    EXPECT_GT(countNear(infoShot, kFigures, kFiguresColour, 4), kFigures.w * kFigures.h / 2) << "the figures' panel";
}

}  // namespace
