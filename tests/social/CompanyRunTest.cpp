#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client in company in the local world: the player opens the menu of the scripted
// player beside him, invites him to a party and opens the party screen, whose rows show both
// members with their HP bars; then he trades a piece of his bag to him, locks and confirms,
// and the piece leaves his bag.
namespace {

using namespace runkit;

constexpr int kRound = 1000;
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

using scriptline::tap;

// The map takes a machine-dependent number of ticks to appear, so the round comes again and
// again: focus the next one near, open his menu and take its third entry (party); open the
// quick menu and take its party entry; picture the party screen and close it; open the menu
// again and take its seventh entry (trade); put the piece in, lock and confirm.
std::string companyScript(const std::string& folder) {
    std::string s = "# a party and a trade with a scripted player\n";
    for (int t = 200, k = 0; t + kRound < kFrames; t += kRound, ++k) {
        s += scriptline::keyStroke(t, "F2") + tap(t + 20, kFocusX, kFocusY);
        s += scriptline::keyStroke(t + 80, "Down") + scriptline::keyStroke(t + 90, "Down") +
             scriptline::keyStroke(t + 110, "Return");
        s += tap(t + 150, kQuickMenuX, kQuickMenuY);
        for (int d = 0; d < 8; ++d) s += scriptline::keyStroke(t + 190 + 10 * d, "Down");
        s += scriptline::keyStroke(t + 275, "Return");
        if (k < 40) s += std::to_string(t + 320) + " screenshot " + folder + "/party" + std::to_string(k) + ".png\n";
        s += tap(t + 340, kPartyCloseX, kPartyCloseY);
        s += scriptline::keyStroke(t + 360, "F2") + tap(t + 380, kFocusX, kFocusY);
        for (int d = 0; d < 6; ++d) s += scriptline::keyStroke(t + 440 + 10 * d, "Down");
        s += scriptline::keyStroke(t + 510, "Return");
        s += tap(t + 560, kPieceX, kPieceY) + tap(t + 580, kPieceX, kPieceY);
        s += tap(t + 620, kLockX, kButtonY) + tap(t + 680, kConfirmX, kButtonY);
    }
    return s;
}

bool reddish(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 150 && g < 90 && b < 90;
}

using CompanyRunTest = StoredLoginRun;

// Whether the picture shows both party rows with their bars.
bool showsTwoBars(const std::string& file) {
    const auto png = testsupport::readPng(file);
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

TEST_F(CompanyRunTest, AScriptedPlayerJoinsThePartyAndTakesAPieceInTrade) {
    const std::string folder = client.dir().file("shots");
    std::filesystem::create_directories(folder);
    auto live = start("company.txt", companyScript(folder));
    const char* traded = "trade: MiraSong gave 1 goods to ";
    const bool done = ClientRun::waitUntil([&] { return count(world.log(), traded) >= 1; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(done) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GE(count(log, " joined MiraSong"), 1) << joined(log);
    EXPECT_EQ(count(log, "offered what the bag does not hold"), 0) << joined(log);

    int shown = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        shown += showsTwoBars(entry.path().string()) ? 1 : 0;
    EXPECT_GE(shown, 1) << "a picture of the party screen with both members' rows";
}

}  // namespace
