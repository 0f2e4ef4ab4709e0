#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client meets the local world's scripted company: a few seconds after it lands, one
// scripted player invites it to a party and to a trade and another offers friendship and writes
// to it; the inbox lists them, and the player accepts them one after the other from there.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The chat window's close button, which a line's entry opens.
constexpr int kChatCloseX = 713, kChatCloseY = 103;
// The inbox's icon column, its entries' pink icons and their red unread flags.
constexpr Box kIcons{385, 170, 60, 260};
constexpr uint32_t kIconPink = 0xD978A6, kUnreadRed = 0xD4473A;

// The company calls after a few seconds of the world's clock, so the steps come round: open the
// inbox, take its picture, open one of its first three entries in turn and accept it, close what
// is open (a line opens the chat window).
std::string script(const std::string& shots) {
    std::string s = "# the inbox's invitations, accepted one by one\n";
    int round = 0;
    for (int t = 600; t + 400 < kFrames; t += 400, ++round) {
        s += tap(t, kInboxX, kInboxY) + screenshot(t + 60, shots + std::to_string(round) + ".png");
        s += tap(t + 80, kEntryX, kEntryY[round % 3]) + tap(t + 140, kAcceptX, kAcceptY);
        s += keyStroke(t + 220, "Escape") + tap(t + 260, kChatCloseX, kChatCloseY) + keyStroke(t + 300, "Escape");
    }
    return s;
}

TEST(CompanyCallsRunTest, TheCompanysInvitationsReachTheInboxAndTheirAcceptsReachTheWorld) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    client.seedStoredLogin();
    WorldServer world(seededOptions());
    world.world().setCompanyCalls(true);
    world.world().setMonstersWander(false);
    const std::string shots = client.dir().file("inbox");
    const std::string file = client.dir().file("company.txt");
    testsupport::writeFile(file, script(shots));
    auto live = client.startScripted(world.listHost(), file, kFrames, kRunLimitSeconds);
    int icons = 0, unread = 0;
    const bool accepted = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            if (count(log, "company called on 1") < 1 || count(log, "party: Tomas joined") < 1 ||
                count(log, " FRIEND len=5 op=3 id=902") < 1 || count(log, " TRADE len=") < 1) {
                return false;
            }
            // The inbox's first picture after the call shows its entries, still unread.
            for (int round = 0; round < 300 && icons == 0; ++round) {
                const auto shot = testsupport::readPng(shots + std::to_string(round) + ".png");
                if (shot.empty()) continue;
                const int pink = countNear(shot, kIcons, kIconPink, 8);
                if (pink > 3 * 200) icons = pink, unread = countNear(shot, kIcons, kUnreadRed, 8);
            }
            return icons > 0;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(accepted) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "company called on 1"), 1) << "the company calls once";
    EXPECT_GT(unread, 3 * 40) << "the invitations and the line, unread";
    EXPECT_EQ(count(log, "unhandled"), 0) << joined(log);
}

}  // namespace
