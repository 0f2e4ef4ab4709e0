#include <gtest/gtest.h>

#include <string>

#include "DuelRunSizes.h"
#include "support/PlainRecord.h"
#include "support/RunTestKit.h"
#include "world/SaveRms.h"

// Two real clients duel in the local world's forest, at each window size: Mira targets the
// other sailor, talks to him through the focus panel and challenges him from the player menu's
// duel entry; he accepts from his inbox; his screen shows the duel's clock and her mark; her
// first hotkey lands on him until he is down to his last hit point and the duel is hers.
namespace {

using namespace runkit;
using namespace duelrun;
using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The player menu's entries before the duel entry (information, ruby gift, party, chat,
// friend) and the duel menu's first entry, the friendly duel.
constexpr int kEntriesBeforeDuel = 5;

// Mira, once her client has the rival's record, a few rounds: the next target (the rival, the only object in reach), a tap on the focus
// panel, the duel entry and its friendly duel, pictures of both menus; what is still open is
// closed (a challenge sent again only refreshes his inbox's entry). Once the duel is on, she
// strikes.
std::string challengerScript(const Size& s, const std::string& shots, const std::string& seen,
                             const std::string& accepted) {
    std::string out = "# a challenge from the player menu, then the fight\n";
    out += "500 await file " + seen + "\n";
    int t = 600;
    for (int round = 0; round < 4; ++round, t += 600) {
        out += keyStroke(t, "F2") + tap(t + 60, focusPanelX(s), focusPanelY(s)) +
               screenshot(t + 120, shots + "m" + std::to_string(round) + ".png");
        for (int i = 0; i < kEntriesBeforeDuel; ++i) out += keyStroke(t + 160 + 40 * i, "Down");
        out += keyStroke(t + 400, "Return") + screenshot(t + 460, shots + "f" + std::to_string(round) + ".png") +
               keyStroke(t + 500, "Return") + keyStroke(t + 540, "Escape");
    }
    out += std::to_string(t) + " await file " + accepted + "\n";
    fightRounds(out, shots, t, true);
    return out;
}

// The rival, once the challenge is sent: the inbox's challenge accepted, and from the duel's
// start on pictures of it.
std::string acceptorScript(const Size& s, const std::string& shots, const std::string& challenged,
                           const std::string& accepted) {
    std::string out = "# the challenge accepted from the inbox\n";
    out += "500 await file " + challenged + "\n";
    const int t = acceptRounds(out, s, shots, 600, 3);
    out += std::to_string(t) + " await file " + accepted + "\n";
    fightRounds(out, shots, t, false);
    return out;
}

class DuelPlayersRunTest : public ::testing::TestWithParam<Size> {
protected:
    DuelPlayersRunTest() : world(artOptions()) {
        for (ClientRun* c : {&mira, &rival}) {
            c->seedStoredLogin();
            seedPackEveryZoom(*c);
        }
        rival.seedRecord(SaveRms::USER_PASS_RMS, plainRecord({"reefmate", "coral42"}, {0, 0, 1}));
    }
    ClientRun mira, rival;
    WorldServer world;
};

TEST_P(DuelPlayersRunTest, AChallengeFromThePlayerMenuIsAcceptedInTheInboxAndFoughtToItsEnd) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    const Size& size = GetParam();
    world.world().setMonstersWander(false);
    world.world().setRestHeals(false);
    // The forest's east end, out of reach of every monster and without its scripted people.
    ASSERT_TRUE(world.world().setMonsterKind(1, 60, 1));
    ASSERT_TRUE(world.world().setMonsterKind(2, 140, 1));
    ASSERT_TRUE(world.world().removeWalkers(kForest));
    const int16_t other = world.world().addAccount("reefmate", "coral42", "SongBien");
    ASSERT_GT(other, 0);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kForest, 34 * kCell, 7 * kCell));
    ASSERT_TRUE(world.world().placeCharacter(other, kForest, 32 * kCell, 7 * kCell));
    const std::string miraShots = mira.dir().file("mira"), rivalShots = rival.dir().file("rival");
    const std::string seen = mira.dir().file("seen.flag"), challenged = mira.dir().file("challenged.flag"),
                      accepted = mira.dir().file("accepted.flag");
    const std::string miraScript = mira.dir().file("mira.txt"), rivalScript = rival.dir().file("rival.txt");
    testsupport::writeFile(miraScript, challengerScript(size, miraShots, seen, accepted));
    testsupport::writeFile(rivalScript, acceptorScript(size, rivalShots, challenged, accepted));
    // Both are in the forest before Mira's first round: the rival enters first.
    auto rivalRun = rival.startRaw(sizedRunArgs(rival, world, size.name, rivalScript), kRunLimitSeconds);
    const RunDeadline deadline(std::chrono::seconds(95));
    const std::string him = std::to_string(other);
    const auto logged = [&](const std::string& line) {
        return ClientRun::waitUntil([&] { return count(world.log(), line) >= 1; }, deadline.left());
    };
    const bool rivalIn = logged("cmd=0 CHANGE_MAP");
    auto miraRun = mira.startRaw(sizedRunArgs(mira, world, size.name, miraScript), kRunLimitSeconds);
    const bool met = rivalIn && logged("CHAR_INFO len=2 id=" + him);
    if (met) testsupport::writeFile(seen, "seen");
    const bool sent = met && logged("duel of 1 with " + him + " challenged kind=0");
    if (sent) testsupport::writeFile(challenged, "challenged");
    const bool on = sent && logged("duel of " + him + " with 1 accepted kind=0");
    if (on) testsupport::writeFile(accepted, "accepted");
    const bool hit = on && logged("duel hit of 1 on " + him);
    const bool won = hit && logged("duel of " + him + " with MiraSong over: lost");
    const bool pictured = on && duelPictured(rivalShots, size, deadline.left());
    auto a = miraRun.stop();
    auto b = rivalRun.stop();
    const auto log = world.log();
    ASSERT_TRUE(rivalIn) << joined(log) << b.diagnostics;
    ASSERT_TRUE(met) << "Mira's client asks for the rival's record\n" << joined(log) << a.diagnostics;
    ASSERT_TRUE(sent) << "the player menu's duel entry sends the challenge\n" << joined(log) << a.diagnostics;
    ASSERT_TRUE(on) << "the inbox's accept starts the duel\n" << joined(log) << b.diagnostics;
    EXPECT_TRUE(endedCleanly(a));
    EXPECT_TRUE(endedCleanly(b));
    EXPECT_GT(firstAt(log, "fought for 90s"), firstAt(log, "accepted kind=0"));
    EXPECT_TRUE(hit) << "Mira's hotkey aimed at him lands on him\n" << joined(log);
    EXPECT_TRUE(won) << "fought until he is down to his last hit point\n" << joined(log);
    EXPECT_TRUE(pictured) << "no picture of his with the duel's countdown in its box and Mira's mark";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DuelPlayersRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
