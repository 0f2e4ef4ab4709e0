#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the local world's festival host: the player talks to her and opens each
// of her games from her menus in turn, the gift, the achievements, both reward ladders, the
// shell, cup and badge wheels, the dice table and both decorations, and trims the tree once;
// the world logs each opening and each game's screen shows.
namespace {

using namespace runkit;

// The host stands at the harbour's west end, in row 8 of column 8; the camera is against the
// map's left end.
constexpr int kHostX = 8 * kCell * kZoom;
// A game's steps take their first 600 ticks of its slot.
constexpr int kSlot = 650;

// One game: its name in the world's log, its group in the host's menu and its entry in the
// group's list of n, how its screen closes (a tap on its close button, or Escape when x is 0),
// and where its screenshot shows it: a colour of its panel in a box, for a share of the box.
struct Game {
    const char* name;
    int group, entry, entries;
    int closeX, closeY;
    Box box;
    uint32_t colour;
    int tolerance;
    double share;
};
// The panels' colours: the gift's reward frame, the achievements' rows, the ladders' tiers, the
// wheels' rings, the cup wheel's red rim, the badge wheel's teal, the dice table's over arrow and
// the decorations' paper.
const Game kGames[] = {
    {"gift", 0, 0, 4, 0, 0, {380, 190, 270, 200}, 0x856C4E, 6, 0.6},
    {"achievements", 0, 1, 4, 0, 0, {310, 200, 400, 230}, 0xA28D68, 6, 0.15},
    {"topUp", 0, 2, 4, 0, 0, {350, 200, 325, 220}, 0xD7B988, 6, 0.3},
    {"spending", 0, 3, 4, 0, 0, {350, 200, 325, 220}, 0xD7B988, 6, 0.3},
    {"shells", 1, 0, 3, 766, 70, {270, 100, 370, 380}, 0xA07C5F, 6, 0.12},
    {"cup", 1, 1, 3, 746, 86, {262, 68, 500, 24}, 0xB43C31, 6, 0.3},
    {"badges", 1, 2, 3, 766, 70, {275, 110, 355, 355}, 0x2FB5A5, 6, 0.4},
    {"dice", 2, 0, 3, 632, 96, {305, 145, 95, 70}, 0xFFF8E6, 12, 0.1},
    {"tree", 2, 1, 3, 646, 125, {355, 100, 320, 270}, 0xF7E7BF, 6, 0.6},
    {"hearth", 2, 2, 3, 706, 96, {305, 80, 420, 370}, 0xF7E7BF, 6, 0.6},
};
constexpr int kGameCount = static_cast<int>(sizeof kGames / sizeof kGames[0]);
constexpr int kTree = 8;
// The tree dialog's decorate button.
constexpr int kDecorateX = 585, kDecorateY = 453;

std::string shotOf(const std::string& dir, const Game& g) { return dir + "/" + g.name + ".png"; }

// The map takes a machine-dependent number of ticks to appear, so the games come round: talk
// to the host, choose the group and then the game from the lists, picture the game, close it.
std::string festivalScript(const std::string& dir) {
    std::string s = "# the festival host's games, one after the other\n";
    const int round = kGameCount * kSlot;
    for (int r = 300; r + round < kFrames; r += round) {
        for (int i = 0; i < kGameCount; ++i) {
            const Game& g = kGames[i];
            const int t = r + i * kSlot;
            s += scriptline::tap(t, kHostX, kPeopleFeetY) + scriptline::tap(t + 40, kTalkX, kTalkY);
            s += scriptline::press(t + 160, 512, listRowY(4, g.group));
            s += scriptline::press(t + 280, 512, listRowY(g.entries, g.entry));
            if (i == kTree) s += scriptline::tap(t + 420, kDecorateX, kDecorateY);
            s += scriptline::screenshot(t + 520, shotOf(dir, g));
            s += g.closeX ? scriptline::tap(t + 540, g.closeX, g.closeY) : scriptline::keyStroke(t + 540, "Escape");
        }
    }
    return s;
}

// The log's lines of the games' openings, in the order of a round.
std::vector<std::string> openings() {
    std::vector<std::string> lines;
    for (const Game& g : kGames) lines.push_back(std::string("festival ") + g.name + " opened for 1");
    return lines;
}

class FestivalRunTest : public StoredLoginRun {
protected:
    FestivalRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(FestivalRunTest, EveryGameOfTheFestivalHostOpensAndShows) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().path();
    auto live = start("festival.txt", festivalScript(dir));
    // A whole round, then the last game's picture of that round.
    const auto seen =
        waitForRound([&] { return wholeRound(world.log(), openings()); }, shotOf(dir, kGames[kGameCount - 1]));
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen.round) << joined(log) << r.diagnostics;
    ASSERT_TRUE(seen.pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GE(count(log, "tree of 1 ornaments="), 1) << "the tree trimmed: " << joined(log);
    // The wheels ask for their prizes and the table for its totals, and have them.
    EXPECT_EQ(count(log, "unanswered"), 0) << joined(log);

    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        const auto shot = testsupport::readPng(shotOf(dir, g));
        ASSERT_FALSE(shot.empty());
        const Box& b = g.box;
        const int area = b.w * b.h;
        EXPECT_GT(countNear(shot, b, g.colour, g.tolerance), static_cast<int>(area * g.share))
            << "its panel on the screen";
    }
}

}  // namespace
