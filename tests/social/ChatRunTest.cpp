#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunTestKit.h"
#include "ui/GameCanvas.h"
#include "world/SaveRms.h"

// The real client chatting in the local world: a scripted player greets it in the chat
// window, the player answers in that tab, the scripted player answers back and asks to be
// friends, and the player accepts from the pop-up.
namespace {

using namespace runkit;

// The default 1024 x 550 window is zoom 2: the pop-up banner's centre, logical (256, 25).
constexpr int kBannerX = 512;
constexpr int kBannerY = 50;
// The chat window's text area in window pixels (logical 173, 69, 167 x 155 at zoom 2).
constexpr int kTextX = 346, kTextY = 138, kTextW = 334, kTextH = 310;
constexpr uint32_t kSelectedTab = 0xC8873A;

using ChatRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear (the ticks run on while the
// world answers), so the steps come round again and again: type a line and send it, and tap
// where the pop-up banner stands; once the accept dialog is up, the send key accepts. Each
// round ends with a picture.
std::string chatScript(const std::string& shot) {
    std::string s = "# type, send, tap the banner, a picture\n";
    for (int t = 200; t + 100 < kFrames; t += 100) {
        s += std::to_string(t) + " text Fair winds\n";
        s += scriptline::keyStroke(t + 20, "Return");
        // The banner stays about a hundred ticks: several taps fall in its time.
        for (int k = 40; k < 100; k += 25) {
            s += scriptline::tap(t + k, kBannerX, kBannerY);
        }
        s += scriptline::screenshot(t + 99, shot);
    }
    return s;
}

// Pixels of the selected tab's colour anywhere on the picture.
int selectedTab(const PngImage& png) { return countNear(png, {0, 0, png.width, png.height}, kSelectedTab, 4); }
constexpr int kTabShown = 60 * 2 * 16;

TEST_F(ChatRunTest, AScriptedPlayersLinesReachTheWindowAndTheAcceptedInvitationReachesTheWorld) {
    world.world().setChatGreetings(true);
    const std::string shot = client.dir().file("chat.png");
    auto live = start("chat.txt", chatScript(shot));
    RunDeadline deadline(std::chrono::seconds(100));
    const bool accepted =
        ClientRun::waitUntil([&] { return count(world.log(), " FRIEND len=5 op=3 id=901") > 0; }, deadline.left());
    // The world's notice of the new friend stands over the window's tab strip for a while: the
    // picture looked at is the first one written after the accept that shows the tab again.
    const auto since = std::filesystem::file_time_type::clock::now();
    PngImage png;
    const bool shown = accepted && ClientRun::waitUntil(
                                       [&] {
                                           if (writtenAt(shot) <= since) return false;
                                           png = testsupport::readPng(shot);
                                           return !png.empty() && selectedTab(png) > kTabShown;
                                       },
                                       deadline.left());
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // The typed line went to the scripted player's tab, the world logged whom it was for.
    EXPECT_GT(count(log, " CHAT_TAB len=19 to=Tomas chars=10"), 0) << joined(log);

    // The window is open over the map: its selected tab, and the lines in its text area.
    ASSERT_TRUE(shown) << "no picture of the chat window's selected tab after the accept, last read: "
                       << (png.empty() ? -1 : selectedTab(png));
    const int light = countNear(png, {kTextX, kTextY, kTextW, kTextH}, 0xFFFFFF, 8);
    EXPECT_GT(light, 100) << "text in the chat window";
}

}  // namespace
