#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client's chat window against the local world, one run for its tabs: the world's
// greetings open it with a notice in the server's tab, a scripted player's line in his own tab
// and the crew captain's hello in the crew's. The player answers in the private tab and in the
// crew tab, whose input sends the line to the crew and brings the captain's answer, and looks
// at the server's tab.
namespace {

using namespace runkit;

// The default 1024 x 550 window is zoom 2. The tab strip stands at logical y 40..68 with tabs
// 44 logical pixels wide from x 168: the server tab first, then the tabs in the order their
// first lines came (the scripted player's, then the crew's). The selected tab is drawn wider,
// over its right neighbour: the server tab fills the strip's left, the crew tab its right.
constexpr int kTabY = 108;
constexpr int kTabX[] = {380, 468, 556};
constexpr Box kStripLeft = {336, 80, 120, 56}, kStripRight = {476, 80, 120, 56};
// The text area (logical 173, 69, 167 x 155) above the input line.
constexpr Box kText = {346, 138, 334, 260};
constexpr uint32_t kSelectedTab = 0xC8873A;
// The server tab's second line colour, which the world's notice takes.
constexpr uint32_t kNoticeYellow = 0xFBFD3B;

class ChatTabsRunTest : public StoredLoginRun {};

// The map takes a machine-dependent number of ticks to appear, so the steps come round: the
// private tab and a line, the crew tab and a line, a picture, the server tab and a picture.
std::string tabsScript(const std::string& crew, const std::string& server) {
    std::string s = "# a line in the private tab and the crew tab, then the server tab\n";
    for (int t = 200; t + 300 < kFrames; t += 300) {
        s += scriptline::tap(t, kTabX[1], kTabY);
        s += std::to_string(t + 20) + " text Fair winds\n";
        s += scriptline::keyStroke(t + 40, "Return");
        s += scriptline::tap(t + 80, kTabX[2], kTabY);
        s += std::to_string(t + 100) + " text All hands\n";
        s += scriptline::keyStroke(t + 120, "Return");
        s += scriptline::screenshot(t + 180, crew);
        s += scriptline::tap(t + 200, kTabX[0], kTabY);
        s += scriptline::screenshot(t + 260, server);
    }
    return s;
}

// The tab shown selected in that part of the strip and not in the other, and lines in the text
// area.
void expectTabShown(const PngImage& shot, const Box& selected, const Box& other, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(shot.empty());
    EXPECT_GT(countNear(shot, selected, kSelectedTab, 4), selected.w * selected.h / 4) << "the selected tab";
    EXPECT_LT(countNear(shot, other, kSelectedTab, 4), other.w * other.h / 20) << "no other tab selected";
    EXPECT_GT(countNear(shot, kText, 0xFFFFFF, 8), 100) << "text in the window";
}

TEST_F(ChatTabsRunTest, ThePrivateAndCrewTabsSendTheirLinesAndTheServerTabShowsItsNotice) {
    world.world().setChatGreetings(true);
    world.world().setCrewAboard(true);
    const std::string crew = client.dir().file("crew.png"), server = client.dir().file("server.png");
    auto live = start("tabs.txt", tabsScript(crew, server));
    const auto seen =
        waitForRound([&] { return count(world.log(), "crew tab line from 1 len=9 answered") >= 2; }, server);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen.round) << joined(log) << r.diagnostics;
    ASSERT_TRUE(seen.pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " CHAT_TAB len=19 to=Tomas chars=10"), 0) << joined(log);
    EXPECT_EQ(count(log, "refused: no crew"), 0) << joined(log);

    expectTabShown(testsupport::readPng(crew), kStripRight, kStripLeft, "the crew tab");
    const auto serverShot = testsupport::readPng(server);
    expectTabShown(serverShot, kStripLeft, kStripRight, "the server tab");
    // Under the client's own first line, the harbour's notice in the tab's second colour.
    EXPECT_GT(countNear(serverShot, kText, kNoticeYellow, 12), 50) << "the harbour's notice";
}

}  // namespace
