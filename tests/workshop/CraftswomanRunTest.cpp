#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the local world's master craftswoman and auction house: the player talks
// to her and opens each of her benches from her menus in turn, puts a piece into the super and
// the compass upgrades and makes a lantern at the multi-merge, then opens the auction house from
// the quick menu; the world logs each step and each bench's screen shows.
namespace {

using namespace runkit;

// The craftswoman stands at the cape's west end, in row 8 of column 8; the camera is against
// the map's left end.
constexpr int kCraftswomanX = 8 * kCell * kZoom;

// A bench: its name in the log, its group and entry (of n) in her menus, its close button (0:
// Escape), what is done on it, where its screenshot shows it, and a point of its panel the
// script waits to see in that colour before anything is done on it.
enum class Work { None, PutPiece, Merge };
struct Bench {
    const char* name;
    int group, entry, entries;
    int closeX, closeY;
    Work work;
    Box box;
    uint32_t colour;
    double share;
    int shownX, shownY;
    uint32_t shownColour;
};
// The workshops' paper.
constexpr uint32_t kPaper = 0xF7E7BF;
// The workshops' paper in their top left corner, outside her list menus; the journey map's
// title banner and the mastery panel's paper.
constexpr int kPaperX = 258, kPaperY = 92;
constexpr uint32_t kBannerGold = 0xDBB43F, kMasteryPaper = 0xE9DFCC;
const Bench kBenches[] = {
    {"super", 0, 0, 5, 0, 0, Work::PutPiece, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"compass", 0, 1, 5, 0, 0, Work::PutPiece, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"multiMerge", 0, 2, 5, 632, 105, Work::Merge, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"costume", 0, 3, 5, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"fruit", 0, 4, 5, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"split", 1, 0, 3, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"rebuild", 1, 1, 3, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"transfer", 1, 2, 3, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"journeyMap", 2, 0, 3, 746, 86, Work::None, {230, 80, 570, 380}, kPaper, 0.15, 420, 38, kBannerGold},
    {"journeyStones", 2, 1, 3, 0, 0, Work::None, {230, 80, 570, 380}, kPaper, 0.25, kPaperX, kPaperY, kPaper},
    {"mastery", 2, 2, 3, 663, 62, Work::None, {350, 110, 330, 160}, kMasteryPaper, 0.4, 458, 160, kMasteryPaper},
};
constexpr int kBenchCount = static_cast<int>(sizeof kBenches / sizeof kBenches[0]);
// The bag's third cell (the first piece after the two potions), the upgrades' centre slot with
// the piece's green icon in it, and the multi-merge's join button.
constexpr int kPieceX = 397, kPieceY = 163;
constexpr Box kSlotBox = {645, 240, 53, 52};
constexpr uint32_t kPieceGreen = 0x41953F;
constexpr int kJoinX = 72, kJoinY = 517;
// The quick menu's button on the left edge and its auction entry, the sixth.
constexpr int kQuickX = 22, kQuickY = 260, kAuctionX = 60, kAuctionY = 540;
// The auction list: the first lot's bid button and its icon, which opens its detail box, the
// list's close button, and the lots' rows.
constexpr int kBidX = 475, kBidY = 190, kLotX = 244, kLotY = 180, kAuctionCloseX = 835, kAuctionCloseY = 112;
constexpr Box kLotsBox = {210, 145, 605, 155};
// The rounded row box's fill.
constexpr uint32_t kLotRow = 0xD8BA89;
constexpr int kLotRowX = 600, kLotRowY = 280;
// The detail box's frame round the lot; its menu is a list of one row.
constexpr Box kDetailBox = {372, 235, 283, 65};
constexpr uint32_t kDetailFrame = 0x856C4E;
// The mastery panel's first bar and the bars' gold fill.
constexpr Box kFirstBar = {490, 132, 185, 26};
constexpr uint32_t kBarFill = 0xF2C230;

std::string shotOf(const std::string& dir, const std::string& name) { return dir + "/" + name + ".png"; }

// The HUD's health bar (the map is there), the talk dialog's brown and her list menu's paper
// below the rows of its first menu: each step waits for the screen it needs. Her second menu
// comes from the world and shows where the first did, so it is given a fixed time.
constexpr int kHealthX = 150, kHealthY = 28;
constexpr uint32_t kHealthRed = 0xCF0020;
constexpr int kDialogX = 300, kDialogY = 480;
constexpr uint32_t kDialogBrown = 0x856C4E;
constexpr int kMenuX = 512, kMenuY = 379;
constexpr int kSlot = 560;

std::string craftScript(const std::string& dir) {
    std::string s = "# the master craftswoman's benches, then the auction house\n";
    s += scriptline::awaitColour(1, kHealthX, kHealthY, kHealthRed);
    for (int i = 0; i < kBenchCount; ++i) {
        const Bench& b = kBenches[i];
        const int t = 100 + i * kSlot;
        s += scriptline::tap(t, kCraftswomanX, kPeopleFeetY) +
             scriptline::awaitColour(t + 1, kDialogX, kDialogY, kDialogBrown);
        s += scriptline::tap(t + 20, kTalkX, kTalkY) + scriptline::awaitColour(t + 21, kMenuX, kMenuY, kPaper);
        s += scriptline::press(t + 40, 512, listRowY(4, b.group));
        s += scriptline::press(t + 160, 512, listRowY(b.entries, b.entry));
        s += scriptline::awaitColour(t + 164, b.shownX, b.shownY, b.shownColour);
        if (b.work == Work::PutPiece) {
            for (int k : {200, 220}) s += scriptline::tap(t + k, kPieceX, kPieceY);
        }
        s += scriptline::screenshot(t + 260, shotOf(dir, b.name));
        // The join's result comes in a dialog of its own, closed before the bench.
        if (b.work == Work::Merge)
            s += scriptline::tap(t + 280, kJoinX, kJoinY) + scriptline::keyStroke(t + 380, "Escape");
        s += b.closeX ? scriptline::tap(t + 420, b.closeX, b.closeY) : scriptline::keyStroke(t + 420, "Escape");
    }
    const int t = 100 + kBenchCount * kSlot;
    s += scriptline::tap(t, kQuickX, kQuickY) + scriptline::press(t + 80, kAuctionX, kAuctionY);
    // The list comes from the world: the bid waits for its rows.
    s += scriptline::awaitColour(t + 84, kLotRowX, kLotRowY, kLotRow);
    s += scriptline::tap(t + 200, kBidX, kBidY) + scriptline::screenshot(t + 300, shotOf(dir, "auction"));
    // A first tap on a lot chooses it, a second offers its detail, which the menu's one row opens.
    s += scriptline::tap(t + 320, kLotX, kLotY) + scriptline::tap(t + 350, kLotX, kLotY);
    s += scriptline::press(t + 430, 512, listRowY(1, 0)) + scriptline::screenshot(t + 500, shotOf(dir, "lot"));
    return s;
}

// The log's lines of the benches' openings and the auction house's list, in the order of a round.
std::vector<std::string> openings() {
    std::vector<std::string> lines;
    for (const Bench& b : kBenches) lines.push_back(std::string("bench ") + b.name + " opened for 1");
    lines.push_back("auction list for 1");
    return lines;
}

class CraftswomanRunTest : public StoredLoginRun {
protected:
    CraftswomanRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(CraftswomanRunTest, EveryBenchOfTheCraftswomanAndTheAuctionHouseOpenAndShow) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().path();
    auto live = start("craft.txt", craftScript(dir));
    const bool seen = ClientRun::waitUntil(
        [&] { return wholeRound(world.log(), openings()) && testsupport::fileExists(shotOf(dir, "lot")); }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GE(count(log, "super type=4 item=301 placed"), 1) << joined(log);
    EXPECT_GE(count(log, "compass type=4 item=301 placed"), 1) << joined(log);
    EXPECT_GE(count(log, "multiMerge of 1 made lanterns="), 1) << joined(log);
    EXPECT_GE(count(log, "auction lot 1 of 1 bid price="), 1) << joined(log);
    EXPECT_EQ(count(log, "unanswered"), 0) << joined(log);

    for (const Bench& b : kBenches) {
        SCOPED_TRACE(b.name);
        const auto shot = testsupport::readPng(shotOf(dir, b.name));
        ASSERT_FALSE(shot.empty());
        EXPECT_GT(countNear(shot, b.box, b.colour, 6), static_cast<int>(b.box.w * b.box.h * b.share))
            << "its panel on the screen";
        if (b.work == Work::PutPiece) {
            EXPECT_GT(countNear(shot, kSlotBox, kPieceGreen, 6), kSlotBox.w * kSlotBox.h / 6)
                << "the piece in the centre slot";
        }
    }
    // Nothing spent yet: the first bar, the chosen one, shows its lit track and no fill at 0/10.
    const auto mastery = testsupport::readPng(shotOf(dir, "mastery"));
    ASSERT_FALSE(mastery.empty());
    EXPECT_LT(countNear(mastery, kFirstBar, kBarFill, 40), 20) << "an empty bar";
    const auto lots = testsupport::readPng(shotOf(dir, "auction"));
    ASSERT_FALSE(lots.empty());
    EXPECT_GT(countNear(lots, kLotsBox, kLotRow, 6), kLotsBox.w * kLotsBox.h / 2) << "the lots' rows";
    const auto detail = testsupport::readPng(shotOf(dir, "lot"));
    ASSERT_FALSE(detail.empty());
    EXPECT_GT(countNear(detail, kDetailBox, kDetailFrame, 6), kDetailBox.w * kDetailBox.h / 2)
        << "the first lot's detail box";
}

}  // namespace
