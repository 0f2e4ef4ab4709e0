#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the local world's herald and lists: the player talks to him and opens
// each of his boards in turn (the wanted list, the match table, the dungeon lobby where it gets
// ready, the crew war where it challenges a rival, the bounty room where it searches), then the
// friend list, the black list and the master-and-disciple window from the quick menu, where
// Mira's member dialog offers her profile; the world logs each step and each screen
// shows.
namespace {

using namespace runkit;

// The herald stands in row 8 of the cape's column 14; the camera is against the map's left end.
constexpr int kHeraldX = 14 * kCell * kZoom;
constexpr int kSlot = 650;

// A press at the tick of the screen's slot (Escape when x is 0).
struct Tap {
    int at, x, y;
};
// A screen: its name in the world's log and in its picture, how it opens (a herald entry, or
// -1 for the quick menu's entry at that height, then the row of the menu it opens, if any), the taps made on it, how it closes
// (Escape when x is 0), and a colour of its panel in a box, for a share of the box.
struct Screen {
    const char* name;
    int herald, quickY, listRow;
    std::vector<Tap> taps;
    int closeX, closeY;
    Box box;
    uint32_t colour;
    double share;
};
constexpr uint32_t kPaper = 0xF7E7BF;
// Left of the wanted list's panel, and its side column.
constexpr Box kLeftOfWanted = {200, 120, 130, 200};
constexpr Box kWantedColumn = {335, 120, 140, 180};
constexpr uint32_t kPlateMiddle = 0xE4C48C;
// The profile dialog's hit-point bar.
constexpr Box kHpBar = {455, 180, 130, 17};
constexpr uint32_t kHpRed = 0xCF0020;
// The friend list's first row, the befriended scripted player's (the empty list's text stands
// lower, in the list's middle).
constexpr Box kFriendRow = {345, 150, 340, 60};
// The row's online mark, left of the name.
constexpr Box kOnlineMark = {410, 162, 24, 22};
constexpr int16_t kTomas = 901;
// The quick menu's button on the left edge, its entries' column and its lists and
// master-and-disciple entries, the first and the fourth.
constexpr int kQuickX = 22, kQuickY = 260, kEntryX = 60, kListsY = 40, kSudoY = 340;
const std::vector<Screen> kScreens = {
    // The list's paper, right of the side column.
    {"wanted", 0, 0, 0, {}, 0, 0, {490, 100, 285, 320}, 0xF7E7C6, 0.3},
    {"matchTable", 2, 0, 0, {}, 150, 100, {335, 100, 360, 380}, kPaper, 0.3},
    // The lobby's cancel breaks it up with a dialog (its start takes the group into a cave,
    // away from the herald: HeraldEndsRunTest).
    {"dungeonLobby", 3, 0, 0, {{540, 589, 401}}, 0, 0, {345, 95, 340, 345}, kPaper, 0.3},
    // A challenge to the first rival, answered with a dialog.
    {"crewWar", 4, 0, 0, {{400, 512, 219}}, 0, 0, {335, 140, 360, 255}, kPaper, 0.3},
    // A search; closing the room moves the player on, onto the same spot.
    {"bountyRoom", 1, 0, 0, {{300, 649, 397}}, 726, 86, {320, 125, 230, 290}, 0xF3DDA8, 0.3},
    {"friends", -1, kListsY, 0, {}, 0, 0, {325, 100, 380, 330}, kPaper, 0.4},
    {"blackList", -1, kListsY, 1, {}, 0, 0, {325, 100, 380, 330}, kPaper, 0.4},
    // Mira's row opens her member dialog, whose "Giao tiếp" offers her profile; the profile, the
    // dialog and the window are closed in turn.
    // clang-format off
    {"masterAndDisciple", -1, kSudoY, -1,
     {{380, 512, 160}, {440, 512, 160}, {520, 511, 400}, {600, 512, 219}, {760, 0, 0}, {800, 621, 110}}, 726, 80,
     {330, 105, 365, 285}, 0xAE9069, 0.3},
    // clang-format on
};

std::string shotOf(const std::string& dir, const std::string& name) { return dir + "/" + name + ".png"; }

std::string heraldScript(const std::string& dir) {
    std::string s = "# the herald's boards, then the quick menu's lists\n";
    // The map reload after the bounty room, and the profile from the master-and-disciple window,
    // take a second slot each.
    const int round = (static_cast<int>(kScreens.size()) + 2) * kSlot;
    for (int r = 300; r + round < kFrames; r += round) {
        int t = r;
        for (const Screen& sc : kScreens) {
            if (sc.herald >= 0) {
                s += scriptline::tap(t, kHeraldX, kPeopleFeetY) + scriptline::tap(t + 40, kTalkX, kTalkY);
                s += scriptline::press(t + 160, 512, listRowY(5, sc.herald));
            } else {
                s += scriptline::tap(t, kQuickX, kQuickY) + scriptline::press(t + 80, kEntryX, sc.quickY);
                if (sc.listRow >= 0) s += scriptline::press(t + 160, 512, listRowY(2, sc.listRow));
            }
            s += scriptline::screenshot(t + 280, shotOf(dir, sc.name));
            for (const Tap& p : sc.taps)
                s += p.x ? scriptline::press(t + p.at, p.x, p.y) : scriptline::keyStroke(t + p.at, "Escape");
            if (!sc.taps.empty() && sc.taps.back().at > 580)
                s += scriptline::screenshot(t + 700, shotOf(dir, "profile"));
            const int close = sc.taps.empty() ? 580 : std::max(580, sc.taps.back().at + 20);
            s += sc.closeX ? scriptline::tap(t + close, sc.closeX, sc.closeY)
                           : scriptline::keyStroke(t + close, "Escape");
            const std::string name = sc.name;
            t += name == "bountyRoom" || name == "masterAndDisciple" ? 2 * kSlot : kSlot;
        }
    }
    return s;
}

// The log's lines of the screens' openings, in the order of a round: the herald's boards, the
// friend list's request, the black list and the master-and-disciple standing.
std::vector<std::string> openings() {
    std::vector<std::string> lines;
    for (const Screen& sc : kScreens) {
        if (sc.herald >= 0) lines.push_back(std::string("herald ") + sc.name + " opened for 1");
    }
    for (const char* line : {"FRIEND len=5 op=2", "black list for 1", "master and disciple type=3 of 1 standing"})
        lines.push_back(line);
    return lines;
}

class HeraldRunTest : public StoredLoginRun {
protected:
    HeraldRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(HeraldRunTest, EveryBoardOfTheHeraldAndTheQuickMenusSocialScreensOpenAndShow) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    // The room is closed at the round's pace; the search's own end is HeraldEndsRunTest's.
    world.world().setBountySearchEnds(false);
    ASSERT_TRUE(world.world().befriend(kSailor, kTomas));
    const std::string dir = client.dir().path();
    auto live = start("herald.txt", heraldScript(dir));
    const auto seen = waitForRound([&] { return wholeRound(world.log(), openings()); }, shotOf(dir, "profile"));
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen.round) << joined(log) << r.diagnostics;
    ASSERT_TRUE(seen.pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    for (const char* step : {"dungeon lobby type=2 of 1 cancelled", "crew war action=5 of 1 answered: at sea",
                             "bounty room action=1 of 1 searching", "bounty room action=-1 of 1 left"}) {
        EXPECT_GE(count(log, step), 1) << step << "\n" << joined(log);
    }
    EXPECT_GE(count(log, "profile shown to 1 level=12"), 1) << "Mira's profile: " << joined(log);
    EXPECT_EQ(count(log, "unanswered"), 0) << joined(log);
    EXPECT_GE(count(log, "friend op=2 of 1 id=0 listed friends=1"), 1) << joined(log);

    for (const Screen& sc : kScreens) {
        SCOPED_TRACE(sc.name);
        const auto shot = testsupport::readPng(shotOf(dir, sc.name));
        ASSERT_FALSE(shot.empty());
        EXPECT_GT(countNear(shot, sc.box, sc.colour, 6), static_cast<int>(sc.box.w * sc.box.h * sc.share))
            << "its panel on the screen";
    }
    // The wanted list's side buttons stand on its column, not left of the panel; their plates'
    // middle is the only colour of its kind there.
    const auto wanted = testsupport::readPng(shotOf(dir, "wanted"));
    ASSERT_FALSE(wanted.empty());
    EXPECT_LT(countNear(wanted, kLeftOfWanted, kPlateMiddle, 6), 20) << "a side button left of the panel";
    EXPECT_GT(countNear(wanted, kWantedColumn, kPlateMiddle, 6), 3000) << "the side buttons on the column";
    // The friend's row: its name and place in black, and the friend's face.
    const auto friends = testsupport::readPng(shotOf(dir, "friends"));
    ASSERT_FALSE(friends.empty());
    EXPECT_GT(countNear(friends, kFriendRow, 0x000000, 40), 200) << "the friend's row";
    EXPECT_GT(countNear(friends, kFriendRow, kSkin, 6), 20) << "the friend's face";
    EXPECT_GE(countNear(friends, kOnlineMark, kCrabShell, 8), 16) << "the scripted player is online: the green mark";
    const auto profile = testsupport::readPng(shotOf(dir, "profile"));
    ASSERT_FALSE(profile.empty());
    EXPECT_GT(countNear(profile, kHpBar, kHpRed, 6), kHpBar.w * kHpBar.h / 2) << "the profile's hit-point bar";
}

}  // namespace
