#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the harbour's east end, at each window size: a tap on the chandler while
// the netter's talk box is open leaves the netter's talk (the box has the input), and once it
// is closed a tap on the chandler opens her talk. At every size she stands clear of the box's
// buttons.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// A window size and where the netter's and the chandler's bodies show with the sailor at
// column 29 of row 9.
struct Size {
    const char* name;
    int netterX, netterY;
    int chandlerX, chandlerY;
};
const Size kSizes[] = {
    {"1024x550", 380, 302, 704, 420},
    {"1280x720", 441, 387, 927, 564},
    {"600x355", 269, 182, 431, 241},
};
constexpr int16_t kNetter = 2, kChandler = 4;
constexpr int kRound = 700;

std::string talkTo(int16_t npc) { return " SHOP_NPC len=2 npc=" + std::to_string(npc); }

// The talk box's white text (its name, greeting and button captions) in the lower half of the
// window.
int whiteText(const PngImage& shot) {
    return testsupport::countIn(shot, Box{0, shot.height / 2, shot.width, shot.height / 2}, [](uint32_t p) {
        return ((p >> 16) & 0xFF) >= 0xF0 && ((p >> 8) & 0xFF) >= 0xF0 && (p & 0xFF) >= 0xF0;
    });
}

class TalkTapRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    TalkTapRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
    std::string shot(const char* what, int round) const {
        return client.dir().file(std::string(what) + std::to_string(round) + ".png");
    }
};

TEST_P(TalkTapRunTest, ATapBesideAnOpenTalkBoxKeepsItsTalkAndOnceClosedTakesTheOneTapped) {
    const Size& z = GetParam();
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 29 * kCell, 9 * kCell));
    ASSERT_TRUE(stillHarbour(world));
    // The map takes a machine-dependent time to appear, so the steps come round: the netter's
    // talk box, a tap on the chandler, Return (the box's first button), Escape on the netter's
    // answer; then a tap on the chandler and Return on her box.
    std::string s = "# talk boxes and a tap beside them\n";
    int round = 0;
    for (int t = 300; t + kRound < kFrames && round < 400; t += kRound, ++round) {
        s += tap(t, z.netterX, z.netterY) + tap(t + 100, z.chandlerX, z.chandlerY);
        s += screenshot(t + 180, shot("netter", round)) + keyStroke(t + 200, "Return");
        s += keyStroke(t + 320, "Escape") + tap(t + 400, z.chandlerX, z.chandlerY);
        s += screenshot(t + 480, shot("chandler", round)) + keyStroke(t + 500, "Return");
        s += keyStroke(t + 620, "Escape");
    }
    const std::string file = client.dir().file("talk.txt");
    testsupport::writeFile(file, s);
    auto live = client.startRaw(sizedRunArgs(client, world, z.name, file), kRunLimitSeconds);
    const bool seen = ClientRun::waitUntil(
        [&] {
            return wholeRound(world.log(), {talkTo(kNetter), talkTo(kChandler)});
        },
        100000);
    auto r = live.stop();
    // The last round's pictures, read once the client has stopped writing them.
    int done = -1;
    for (int k = 0; k < round && seen; ++k) {
        if (std::filesystem::exists(shot("chandler", k))) done = k;
    }
    const auto log = world.log();
    // Return on the netter's box after the tap beside it talks to him (had the tap opened her
    // talk, every talk would be hers); her own box, once his is closed, talks to her.
    ASSERT_TRUE(seen) << "the netter's talk, then the chandler's:\n" << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    ASSERT_GE(done, 0);
    // The chandler's box (her longer greeting and three buttons) is not the netter's (two).
    const auto netter = testsupport::readPng(shot("netter", done));
    const auto chandler = testsupport::readPng(shot("chandler", done));
    ASSERT_FALSE(netter.empty() || chandler.empty());
    EXPECT_GT(whiteText(netter), 0);
    EXPECT_GT(whiteText(chandler), whiteText(netter) * 9 / 8) << "netter " << whiteText(netter);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TalkTapRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
