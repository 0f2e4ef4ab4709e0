#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client against the local world: the character's first entry of the day brings the
// login calendar, the player claims today's gift with the fire key, the world logs the claim
// and the calendar stays on the screen.
namespace {

using namespace runkit;

constexpr int kRound = 1500;
// Day 10 of the world's calendar: today is cell 3 of seven.
constexpr int64_t kDay = 10;
// The calendar of seven cells in the default 1024 x 550 window (zoom 2): 212 x 143 logical,
// centred 5 above the middle.
constexpr int kDialogX = (256 - 106) * kZoom, kDialogY = (137 - 71 - 5) * kZoom;
constexpr int kDialogW = 212 * kZoom, kDialogH = 143 * kZoom;

using GiftRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the fire key comes round.
std::string claimScript() {
    std::string s = "# claim the day's gift from the calendar\n";
    for (int t = 300; t + kRound < kFrames; t += kRound) {
        s += scriptline::keyStroke(t, "Return");
    }
    return s;
}

TEST_F(GiftRunTest, TheFirstEntryOfTheDayShowsTheCalendarAndTheClaimReachesTheWorld) {
    world.world().setDailyGifts(true, kDay);
    const std::string shot = client.dir().file("gift.png");
    auto live = start("gift.txt", claimScript(), shot);
    const bool claimed = ClientRun::waitUntil([&] { return count(world.log(), " claimed day=10") >= 1; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(claimed) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "daily gift offered to"), 1) << joined(log);
    EXPECT_GT(count(log, " DAILY_LOGIN len=1"), 0) << joined(log);
    EXPECT_EQ(count(log, "not offered today"), 0) << joined(log);

    r.screenshot = testsupport::readPng(shot);
    const auto& screen = r.screenshot;
    ASSERT_FALSE(screen.empty());
    // The calendar after the claim: the title band and the cells' dark name bands, all
    // inside the dialog's box.
    auto inDialog = [&](int rgb) {
        int inside = 0, outside = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (!HeadlessFrame::near(screen.at(x, y), rgb, 4)) continue;
                const bool in = x >= kDialogX && x < kDialogX + kDialogW && y >= kDialogY && y < kDialogY + kDialogH;
                (in ? inside : outside) += 1;
            }
        }
        return std::pair{inside, outside};
    };
    const auto bands = inDialog(0x7C573C);
    EXPECT_GT(bands.first, 7 * 30 * kZoom) << "the seven cells' name bands";
    const auto title = inDialog(0xF3B74E);
    EXPECT_GT(title.first, 100 * kZoom) << "the title band";
}

}  // namespace
