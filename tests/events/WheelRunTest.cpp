#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Manifest.h"
#include "Palette.h"
#include "support/RunTestKit.h"

// The real client at the local world's wheel keeper: the player talks to her, the prize wheel
// opens with its prizes, the player spins once, the world logs the spin and its prize, and the
// wheel's gift dialog shows the prize's picture.
namespace {

using namespace runkit;

constexpr int kRound = 700;
// The wheel's spin-once button stands at (hw + 90, hh - 49 + 2 * 43) logical.
constexpr int kSpinX = (256 + 90) * kZoom, kSpinY = (137 - 49 + 2 * 43) * kZoom;
// The gift dialog of one reward: 190 wide, centred, its paper about 66 high 5 above the middle.
constexpr int kDialogX = (256 - 95) * kZoom, kDialogW = 190 * kZoom;
constexpr int kDialogY = (137 - 33 - 5) * kZoom, kDialogH = 66 * kZoom;
constexpr int kPaper = 0xF8E8C0;

// The map takes a machine-dependent number of ticks to appear, so the steps come round: talk
// to the keeper, open the wheel, spin once and, the spin played, take a picture. The taps of
// later rounds fall beside the gift dialog's close button, so the dialog stays.
std::string wheelScript(const std::string& shot) {
    std::string s = "# one spin of the keeper's wheel\n";
    for (int t = 300; t + kRound < kFrames; t += kRound) {
        s += scriptline::tap(t, kKeeperX, kKeeperFeetY) + scriptline::tap(t + 40, kTalkX, kTalkY);
        s += scriptline::tap(t + 120, kSpinX, kSpinY) + scriptline::screenshot(t + kRound - 20, shot);
    }
    return s;
}

// The icon of the one prize the world logged; -1 none.
int wonIcon(const std::vector<std::string>& log) {
    for (const auto& line : log) {
        const auto at = line.find("wheel spin of 1 once prize=");
        const auto icon = line.find(" icon=", at == std::string::npos ? line.size() : at);
        if (at != std::string::npos && icon != std::string::npos) return std::atoi(line.c_str() + icon + 6);
    }
    return -1;
}

// The liquid of a potion picture (global id 2000 + icon) as the art draws it; -1 none.
int liquidOf(int icon) {
    const std::string path = "/" + std::to_string(2000 + icon) + ".png";
    for (const auto& p : artgen::serverPictures()) {
        if (p.path == path) return static_cast<int>(artgen::tone(p.tone) & 0xFFFFFF);
    }
    return -1;
}

class WheelRunTest : public StoredLoginRun {
protected:
    WheelRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(WheelRunTest, ASpinAtTheWheelKeeperIsLoggedAndItsPrizeShows) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 7 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("wheel.png");
    auto live = start("wheel.txt", wheelScript(shot));
    const bool spun =
        ClientRun::waitUntil([&] { return count(world.log(), "wheel spin of 1 once prize=") >= 1; }, 100000);
    // Two pictures after the spin was seen: the later is a whole round after the result came.
    bool pictured = false;
    if (spun) {
        auto last = writtenAt(shot);
        int fresh = 0;
        pictured = ClientRun::waitUntil(
            [&] {
                const auto now = writtenAt(shot);
                if (now != last) {
                    last = now;
                    ++fresh;
                }
                return fresh >= 2;
            },
            100000);
    }
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(spun) << joined(log) << r.diagnostics;
    ASSERT_TRUE(pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "wheel opened for 1 tickets=3"), 1) << joined(log);
    EXPECT_EQ(count(log, " QUAY_SO len=1"), 2) << "the prize list asked for, then the spin: " << joined(log);
    EXPECT_EQ(count(log, "wheel spin of 1"), 1) << "one spin only: " << joined(log);
    EXPECT_EQ(count(log, "refused"), 0) << joined(log);

    const int prizeColour = liquidOf(wonIcon(log));
    ASSERT_GE(prizeColour, 0) << joined(log);
    r.screenshot = testsupport::readPng(shot);
    ASSERT_FALSE(r.screenshot.empty());
    const auto& screen = r.screenshot;
    auto inDialog = [&](int rgb) {
        int n = 0;
        for (int y = kDialogY; y < kDialogY + kDialogH; ++y) {
            for (int x = kDialogX; x < kDialogX + kDialogW; ++x) n += HeadlessFrame::near(screen.at(x, y), rgb, 4);
        }
        return n;
    };
    EXPECT_GT(inDialog(kPaper), kDialogW * kDialogH / 3) << "the gift dialog over the wheel";
    EXPECT_GT(inDialog(prizeColour), 40 * kZoom) << "the won prize's potion in the dialog";
}

}  // namespace
