#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/RunTestKit.h"
#include "worldserver/engine/CategoryList.h"

// The real client in company in the local world: the player opens the menu of the scripted
// player beside him, invites him to a party and opens the party screen, whose rows show both
// members with their HP bars; then he trades a piece of his bag to him, locks and confirms,
// and the piece leaves his bag.
namespace {

using namespace runkit;
using scriptline::awaitColour;
using scriptline::awaitFile;
using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The default 1024 x 550 window is zoom 2. The focus panel's corner opens the focused player's
// menu; the quick menu's button; the party screen's close tab.
constexpr int kFocusX = 950, kFocusY = 40;
constexpr int kQuickMenuX = 22, kQuickMenuY = 260;
constexpr int kPartyCloseX = 652, kPartyCloseY = 130;
// In the trade window: the first piece of the bag (fourth cell, after two potion stacks), the
// lock button and, once locked, the confirm button in its place.
constexpr int kPieceX = 396, kPieceY = 162;
constexpr int kLockX = 725, kConfirmX = 600, kButtonY = 428;
// The two party rows' HP bars.
constexpr int kBarX0 = 390, kBarX1 = 530;
constexpr int kBarRows[2][2] = {{180, 205}, {250, 275}};
constexpr uint32_t kBarFill = 0xD23A2A;

// What the script waits for on screen: the HP bar of the HUD (the map is up) and of the focus
// panel (the scripted player is focused), both in the HUD's red; the second party row's bar;
// in the trade window an empty cell of the own offer, then the piece's green frame in it, then
// the red frame round both offers once both sides have locked.
constexpr int kHudBarX = 150, kHudBarY = 28, kFocusBarX = 960, kFocusBarY = 42;
constexpr uint32_t kHudRed = 0xCF0020;
constexpr int kSecondBarX = 400, kSecondBarY = 262;
constexpr int kOfferX = 570, kOfferY = 190;
constexpr uint32_t kEmptyCell = 0xAE9069;
constexpr int kOfferedX = 552, kOfferedY = 200;
constexpr uint32_t kPieceGreen = 0x41953F;
constexpr int kLockedX = 787, kLockedY = 200;
constexpr uint32_t kLockedRed = 0xFF0000;

// The focused player's menu: its third entry (party) or its seventh (trade).
std::string menuEntry(int tick, int downs) {
    std::string s = keyStroke(tick, "F2") + tap(tick + 20, kFocusX, kFocusY);
    for (int d = 0; d < downs; ++d) s += keyStroke(tick + 80 + 10 * d, "Down");
    return s + keyStroke(tick + 150, "Return");
}

// Each step waits for what the one before it brought: the map and the focus on the scripted
// player (the only one in reach), the world's word that he joined (the test writes the flag
// file), the party screen's second row, the trade window, the piece in the offer, both locks.
std::string companyScript(const std::string& party, const std::string& joined) {
    std::string s = "# a party and a trade with a scripted player\n";
    s += awaitColour(1, kHudBarX, kHudBarY, kHudRed) + awaitColour(2, kFocusBarX, kFocusBarY, kHudRed);
    s += menuEntry(100, 2);
    s += awaitFile(260, joined);
    s += tap(280, kQuickMenuX, kQuickMenuY);
    for (int d = 0; d < 8; ++d) s += keyStroke(320 + 10 * d, "Down");
    s += keyStroke(405, "Return");
    s += awaitColour(410, kSecondBarX, kSecondBarY, kBarFill) + screenshot(420, party);
    s += tap(440, kPartyCloseX, kPartyCloseY);
    s += menuEntry(480, 6);
    s += awaitColour(640, kOfferX, kOfferY, kEmptyCell);
    s += tap(660, kPieceX, kPieceY) + tap(680, kPieceX, kPieceY);
    s += awaitColour(690, kOfferedX, kOfferedY, kPieceGreen) + tap(710, kLockX, kButtonY);
    s += awaitColour(720, kLockedX, kLockedY, kLockedRed) + tap(740, kConfirmX, kButtonY);
    return s;
}

bool reddish(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 150 && g < 90 && b < 90;
}

// Whether the picture shows both party rows with their bars.
bool showsTwoBars(const PngImage& png) {
    if (png.empty()) return false;
    for (const auto& rows : kBarRows) {
        int red = 0;
        for (int y = rows[0]; y < rows[1] && y < png.height; ++y) {
            for (int x = kBarX0; x < kBarX1 && x < png.width; ++x) red += reddish(png.at(x, y)) ? 1 : 0;
        }
        if (red < 400) return false;
    }
    return true;
}

// The pieces in the sailor's bag as the world holds it.
int piecesOf(WorldServer& world) {
    worldserver::Character c;
    if (!world.world().character(kSailor, c)) return -1;
    return static_cast<int>(std::count_if(
        c.bag.begin(), c.bag.end(), [](const worldserver::BagItem& b) { return b.category == worldserver::CAT_ITEM; }));
}

using CompanyRunTest = StoredLoginRun;

TEST_F(CompanyRunTest, AScriptedPlayerJoinsThePartyAndTakesAPieceInTrade) {
    // The sailor stands on the harbour's beach west of the landing, beyond the focus reach
    // (140 pixels) of every NPC and the 210 within which a strike with no target takes a
    // monster, with Tomas two cells to his west: Tomas is the only one he can focus. Anyone
    // nearer would take the focus first (NPCs and monsters outrank players), and the menu would
    // be another's.
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 12 * kCell, 15 * kCell));
    ASSERT_TRUE(world.world().keepOneWalker(kHarbour, 901, 10 * kCell, 15 * kCell));
    const std::string party = client.dir().file("party.png");
    const std::string joinedFlag = client.dir().file("joined.flag");
    auto live = start("company.txt", companyScript(party, joinedFlag));
    // The steps share one deadline that ends well inside ctest's limit.
    const RunDeadline deadline(std::chrono::seconds(95));
    const bool inParty =
        ClientRun::waitUntil([&] { return count(world.log(), " joined MiraSong") >= 1; }, deadline.left());
    // The bag the world gave on entry, before the trade.
    const int piecesBefore = piecesOf(world);
    if (inParty) testsupport::writeFile(joinedFlag, "joined");
    const char* traded = "trade: MiraSong gave 1 goods to Tomas";
    const bool done = inParty && ClientRun::waitUntil([&] { return count(world.log(), traded) >= 1; }, deadline.left());
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(inParty) << joined(log) << r.diagnostics;
    ASSERT_TRUE(done) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, " joined MiraSong"), 1) << joined(log);
    EXPECT_EQ(count(log, "offered what the bag does not hold"), 0) << joined(log);
    EXPECT_TRUE(showsTwoBars(testsupport::readPng(party))) << "a picture of the party screen with both members' rows";
    EXPECT_GE(piecesBefore, 1) << "a piece in the bag to trade";
    EXPECT_EQ(piecesOf(world), piecesBefore - 1) << "the piece left the bag";
}

}  // namespace
