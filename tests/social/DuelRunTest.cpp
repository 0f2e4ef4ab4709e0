#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client in the local world's forest: after a while there Mira challenges the newcomer
// to a friendly duel, the challenge waits in the inbox, and the player accepts it from there; the
// world logs the challenge and the accept, and the inbox shows the challenge.
namespace {

using namespace runkit;
using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The chat window's close button.
constexpr int kChatCloseX = 713, kChatCloseY = 103;
// The first two entries' icons, the challenge's with its red unread flag, and the challenge
// dialog's buttons.
constexpr Box kChallengeIcons{388, 170, 52, 122};
constexpr uint32_t kUnreadRed = 0xD4473A;
constexpr Box kDialogButtons{366, 306, 292, 114};
constexpr uint32_t kButton = 0x716250;

// The challenge comes after a few seconds of the world's clock, so the steps come round: open
// the inbox, take its picture, open its first entry and accept it, close what is open.
std::string duelScript(const std::string& shots) {
    std::string s = "# a duel challenge from the inbox\n";
    int round = 0;
    for (int t = 600; t + 400 < kFrames; t += 400, ++round) {
        // The inbox is pictured twice, the second time just before the entry is opened, so that a
        // challenge that has just come is pictured before it is accepted.
        s += tap(t, kInboxX, kInboxY) + screenshot(t + 60, shots + std::to_string(round) + ".png");
        s += screenshot(t + 78, shots + std::to_string(round) + "b.png");
        // The challenge is the first entry or, under a notices' line, the second: both are tried.
        s += tap(t + 80, kEntryX, kEntryY[round % 2]) +
             screenshot(t + 120, shots + "d" + std::to_string(round) + ".png") + tap(t + 150, kAcceptX, kAcceptY);
        // A notices' line opens the chat window, closed by its button.
        s += keyStroke(t + 220, "Escape") + tap(t + 260, kChatCloseX, kChatCloseY) + keyStroke(t + 300, "Escape");
    }
    return s;
}

TEST(DuelRunTest, MirasChallengeReachesTheInboxAndItsAcceptReachesTheWorld) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    client.seedStoredLogin();
    WorldServer world(artOptions());
    world.world().setCompanyCalls(true);
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kForest, 8 * kCell, kBesideRow * kCell));
    const std::string shots = client.dir().file("inbox");
    const std::string file = client.dir().file("duel.txt");
    testsupport::writeFile(file, duelScript(shots));
    // The challenge is held back until a round has opened the inbox's entry, and then comes at
    // once: well before the next round's pictures, never between a picture and the tap after it.
    world.world().holdChallenges(true);
    auto live = client.startScripted(world.listHost(), file, kFrames, kRunLimitSeconds);
    const bool inTheForest = ClientRun::waitUntil([&] { return testsupport::fileExists(shots + "d1.png"); }, 100000);
    world.world().holdChallenges(false);
    const bool accepted =
        ClientRun::waitUntil([&] { return count(world.log(), "duel of 1 with 903 accepted kind=0") >= 1; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(inTheForest) << joined(log) << r.diagnostics;
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "duel offered to 1 by 903"), 1) << "challenged once";
    // Some round's pictures show the challenge in the inbox and its dialog.
    bool listed = false, asked = false;
    for (int round = 0; round < 300 && !(listed && asked); ++round) {
        for (const char* when : {"", "b"}) {
            const auto inbox = testsupport::readPng(shots + std::to_string(round) + when + ".png");
            // Half of the unread mark's red: a tag of 20 x 16 pixels at zoom 2.
            if (!inbox.empty() && countNear(inbox, kChallengeIcons, kUnreadRed, 6) > 20 * 16 / 4) listed = true;
        }
        const auto dialog = testsupport::readPng(shots + "d" + std::to_string(round) + ".png");
        if (!dialog.empty() && countNear(dialog, kDialogButtons, kButton, 6) > kDialogButtons.w * kDialogButtons.h / 10)
            asked = true;
    }
    EXPECT_TRUE(listed) << "the challenge in the inbox, unread";
    EXPECT_TRUE(asked) << "the challenge's dialog with its buttons";
}

}  // namespace
