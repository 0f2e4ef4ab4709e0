#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "support/RunTestKit.h"

// The real client in the local world's harbour: the close button each window draws closes it,
// and in the touch scheme a tap on a player in reach makes him the target without walking to
// him, and he stays the target.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The default 1024 x 550 window (zoom 2, logical 512 x 275): the tab pages' panel and the
// close button beside their title, in window pixels.
constexpr Box kPanel{300, 160, 400, 300};
constexpr Box kCloseButton{684, 116, 36, 36};
constexpr int kCloseX = 702, kCloseY = 134;
// The tab column's skills and quests icons.
constexpr int kColumnX = 330, kSkillsY = 345, kQuestsY = 400;
// The paper of the tab pages.
constexpr uint32_t kPaper = 0xF9E5AE;

bool strongRed(uint32_t p) {
    return testsupport::channelOf(p, 16) > 180 && testsupport::channelOf(p, 8) < 110 &&
           testsupport::channelOf(p, 0) < 110;
}
int paperIn(const PngImage& shot) { return countNear(shot, kPanel, kPaper, 6); }

class HarbourWindowsRunTest : public StoredLoginRun {};

TEST_F(HarbourWindowsRunTest, EveryWindowsDrawnCloseButtonClosesIt) {
    // Beside the chandler, the target the client picks for itself, whose talk menu opens her
    // shop; her crabs stay on their spot.
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, 33 * kCell, 12 * kCell));
    ASSERT_TRUE(world.world().removeWalkers(kHarbour));
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().setMonsterMoves(1, 9));
    world.world().setRestHeals(true);

    const std::string shots = client.dir().file("w");
    auto shotName = [&](int round, const std::string& window, const std::string& when) {
        return shots + std::to_string(round) + "-" + window + "-" + when + ".png";
    };
    const std::vector<std::string> windows = {"bag", "equipment", "skills", "quests", "shop"};
    auto opening = [&](const std::string& window, int t) {
        if (window == "bag") return keyStroke(t, "i");
        if (window == "equipment") return keyStroke(t, "b");
        if (window == "skills") return keyStroke(t, "i") + tap(t + 20, kColumnX, kSkillsY);
        if (window == "quests") return keyStroke(t, "i") + tap(t + 20, kColumnX, kQuestsY);
        // The chandler's talk menu, whose first entry is her shop.
        return keyStroke(t, "Return") + keyStroke(t + 30, "Return");
    };
    // The map takes a machine-dependent number of ticks to appear, so the rounds come round.
    constexpr int kStep = 120, kRound = 5 * kStep;
    std::string script;
    for (int round = 0; 400 + (round + 1) * kRound < kFrames && round < 40; ++round) {
        for (size_t i = 0; i < windows.size(); ++i) {
            const int t = 400 + round * kRound + static_cast<int>(i) * kStep;
            script += opening(windows[i], t);
            script += screenshot(t + 70, shotName(round, windows[i], "open"));
            script += tap(t + 80, kCloseX, kCloseY);
            script += screenshot(t + 110, shotName(round, windows[i], "closed"));
        }
    }
    auto live = start("windows.txt", script);
    // The first round in which the bag opened is looked at once its last picture is there.
    int round = -1;
    const bool seen = ClientRun::waitUntil(
        [&] {
            for (int r = 0; r < 40; ++r) {
                const auto bag = testsupport::readPng(shotName(r, "bag", "open"));
                if (bag.empty()) return false;
                if (paperIn(bag) < 20000) continue;
                round = r;
                return !testsupport::readPng(shotName(r, "shop", "closed")).empty();
            }
            return false;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen) << "no round with the bag open\n" << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    for (const std::string& window : windows) {
        SCOPED_TRACE(window);
        const auto open = testsupport::readPng(shotName(round, window, "open"));
        const auto closed = testsupport::readPng(shotName(round, window, "closed"));
        ASSERT_FALSE(open.empty());
        ASSERT_FALSE(closed.empty());
        // The skills page's detail box covers a part of its paper.
        EXPECT_GT(paperIn(open), 15000) << "the window is open";
        EXPECT_GT(testsupport::countIn(open, kCloseButton, strongRed), 60)
            << "its close button is drawn beside the title";
        EXPECT_LT(paperIn(closed), 2000) << "the tap on the close button closed it";
    }
    EXPECT_GT(count(log, "shop npc=4 opened"), 0) << joined(log);
}

// The x of every position report after the first map confirmation.
std::vector<int> reportedX(const std::vector<std::string>& lines) {
    static const std::regex move(" OBJ_MOVE len=[0-9]+ x=(-?[0-9]+) y=(-?[0-9]+)");
    std::vector<int> xs;
    bool onMap = false;
    for (const auto& l : lines) {
        onMap = onMap || contains(l, " CHANGE_MAP len=");
        std::smatch m;
        if (onMap && std::regex_search(l, m, move)) xs.push_back(std::stoi(m[1].str()));
    }
    return xs;
}

TEST_F(HarbourWindowsRunTest, InTheTouchSchemeATappedPlayerInReachIsTheTargetAndThePlayerStays) {
    // The touch scheme, as the quick menu's switch stores it.
    testsupport::writeFile(client.dataDir() + "/SUB_TYPETOUCH", std::string(1, '\1'));
    // Bảo Ngư stands two cells left of the landing, the crab two cells right of it.
    constexpr int16_t kPearl = 902;
    ASSERT_TRUE(world.world().keepOneWalker(kHarbour, kPearl, kLandingX - 2 * kCell, kLandingY));
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().setMonsterMoves(1, 9));

    // The camera keeps the player at the middle of the screen, two thirds down: Bảo Ngư's body
    // is 48 pixels left of him. A round taps her, then a while later the main hotkey, which
    // with a player as the target opens her menu, whose first entry asks for her profile.
    const int x = (512 / 2 - 2 * kCell) * kZoom, y = ((275 / 3) * 2 - 24) * kZoom;
    std::string script;
    for (int t = 400; t + 300 < kFrames && t < 400 + 300 * 60; t += 300) {
        script += tap(t, x, y) + keyStroke(t + 80, "5") + keyStroke(t + 130, "Return") + keyStroke(t + 200, "Escape");
    }
    auto live = start("touch.txt", script);
    // The world does not answer the profile request; its log names it by number.
    const std::string profile = " cmd=" + std::to_string(Cmd_Message::SHOW_PLAYER_INFO) + " ";
    auto asks = [&](const std::vector<std::string>& lines) {
        int n = 0;
        for (const auto& l : lines) n += l.rfind("request ", 0) == 0 && contains(l, profile) ? 1 : 0;
        return n;
    };
    const bool asked = ClientRun::waitUntil([&] { return asks(world.log()) >= 2; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(asked) << "her profile was never asked for: she was not the target\n" << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // Her menu, not a strike at the crab: the target stayed from the tap to the hotkey.
    EXPECT_EQ(count(log, " PLAYER_FIRE len="), 0) << joined(log);
    // The taps walked nowhere: every position the client reported is the landing's.
    for (int reported : reportedX(log)) EXPECT_NEAR(reported, kLandingX, 6) << joined(log);
}

}  // namespace
