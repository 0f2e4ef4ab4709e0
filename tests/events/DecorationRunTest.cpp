#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the festival host's two decorations: on the tree an ornament not yet in
// place shows only its hook and the one just put up stands out; the hearth is a hearth of its
// own (not the tree's palm), with its ornaments coming up one by one.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::press;
using scriptline::screenshot;
using scriptline::tap;

// The host stands in row 8 of the harbour's column 8 (FestivalRunTest); her third list holds the
// dice table, the tree and the hearth.
constexpr int kHostX = 8 * kCell * kZoom;
constexpr int kTreeEntry = 1, kHearthEntry = 2;
// The tree's decorate button under its paper; the hearth's in the window's bottom right corner.
constexpr int kTreeDecorateX = 585, kTreeDecorateY = 453;
constexpr int kHearthDecorateX = 950, kHearthDecorateY = 520;
// The papers' insides; the ornaments' star, the palm's trunk and the hearth's bricks.
constexpr Box kTreePaper = {360, 110, 310, 250};
constexpr Box kHearthPaper = {310, 90, 410, 350};
constexpr uint32_t kStarGold = 0xF2C230, kTrunk = 0x8B5A2B, kBricks = 0xD4473A;

std::string shotOf(const std::string& dir, const char* what, int round) {
    return dir + "/" + what + std::to_string(round) + ".png";
}

std::string openGame(int t, int entry) {
    return tap(t, kHostX, kPeopleFeetY) + keyStroke(t + 60, "Return") + press(t + 160, 512, listRowY(4, 2)) +
           press(t + 280, 512, listRowY(3, entry));
}

std::string decorationScript(const std::string& dir) {
    std::string s = "# an ornament on the tree, two on the hearth\n";
    int round = 0;
    for (int t = 300; t < 60000; t += 1400, ++round) {
        s += openGame(t, kTreeEntry) + screenshot(t + 400, shotOf(dir, "tree-before", round));
        s += tap(t + 420, kTreeDecorateX, kTreeDecorateY) + screenshot(t + 500, shotOf(dir, "tree-after", round));
        s += keyStroke(t + 540, "Escape") + keyStroke(t + 580, "Escape");
        const int h = t + 700;
        s += openGame(h, kHearthEntry) + tap(h + 420, kHearthDecorateX, kHearthDecorateY);
        s += tap(h + 480, kHearthDecorateX, kHearthDecorateY) + screenshot(h + 560, shotOf(dir, "hearth", round));
        s += keyStroke(h + 600, "Escape") + keyStroke(h + 640, "Escape");
    }
    return s;
}

class DecorationRunTest : public StoredLoginRun {
protected:
    DecorationRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(DecorationRunTest, TheTreesOrnamentsShowWhatIsPutUpAndTheHearthIsAHearth) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().file("");
    auto live = start("decorations.txt", decorationScript(dir));
    // The first tree picture with the palm and no ornament up yet, and the one after its
    // decorate; a hearth picture. Looked at until the world has logged the work and a picture
    // after it shows it (a picture being written reads as nothing and is read again).
    bool done = false, bare = false, oneUp = false, hearth = false;
    std::string seen;
    const auto look = [&] {
        const auto log = world.log();
        done = count(log, "tree of 1 ornaments=1") > 0 && count(log, "hearth of 1 ornaments=2") > 0;
        seen.clear();
        for (int round = 0; round < 40; ++round) {
            const auto before = testsupport::readPng(shotOf(dir, "tree-before", round));
            const auto after = testsupport::readPng(shotOf(dir, "tree-after", round));
            if (!before.empty() && !after.empty() && countNear(before, kTreePaper, kTrunk, 24) > 100 && !bare) {
                const int starsBefore = countNear(before, kTreePaper, kStarGold, 16);
                const int starsAfter = countNear(after, kTreePaper, kStarGold, 16);
                seen += " tree " + std::to_string(starsBefore) + "->" + std::to_string(starsAfter);
                bare = starsBefore < 8;
                oneUp = bare && starsAfter > 20;
            }
            const auto h = testsupport::readPng(shotOf(dir, "hearth", round));
            if (!h.empty()) {
                const int bricks = countNear(h, kHearthPaper, kBricks, 12);
                seen += " bricks " + std::to_string(bricks);
                hearth = hearth || bricks > 4000;
            }
        }
        return done && bare && oneUp && hearth;
    };
    ClientRun::waitUntil(look, 100000);
    auto r = live.stop();
    ASSERT_TRUE(done) << joined(world.log()) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_TRUE(bare) << "ornaments not yet up show only their hooks:" << seen;
    EXPECT_TRUE(oneUp) << "the ornament put up stands out:" << seen;
    EXPECT_TRUE(hearth) << "the hearth's own picture:" << seen;
}

}  // namespace
