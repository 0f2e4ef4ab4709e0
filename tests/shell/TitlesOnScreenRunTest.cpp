#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client in a 1280 x 720 window (zoom 3, logical 427 x 240) against the local world:
// the shell wheel, the journey-badge wheel and the journey map, each opened by keys from its
// NPC's talk, show their titles on the screen: the red letters stand in the band at the top of
// the window, where before only the map was.
namespace {

using namespace runkit;
using scriptline::keyStroke;
using scriptline::screenshot;

struct Window {
    const char* name;
    int16_t map;
    // The sailor's column, two cells from the NPC, so that she is the nearest.
    int column;
    // Down presses in her talk list, then in the list that opens.
    int downs, downsAfter;
    const char* logged;
};

const std::vector<Window> kWindows = {
    {"shells", kHarbour, 6, 1, 0, "festival shells opened for 1"},
    {"badges", kHarbour, 6, 1, 2, "festival badges opened for 1"},
    {"journeyMap", kCape, 6, 2, 0, "bench journeyMap opened for 1"},
};

// The title's letters: the outlined bold font's red, in the top band over the panel's middle.
int titleRed(const PngImage& shot) {
    int red = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 420; x < 860; ++x) {
            const uint32_t p = shot.at(x, y);
            if (testsupport::channelOf(p, 16) > 200 && testsupport::channelOf(p, 8) < 60 &&
                testsupport::channelOf(p, 0) < 60)
                ++red;
        }
    }
    return red;
}

class TitlesOnScreenRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Window> {
protected:
    TitlesOnScreenRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_P(TitlesOnScreenRunTest, TheWindowsTitleStandsOnTheScreen) {
    const Window& w = GetParam();
    seedPackEveryZoom(client);
    world.world().setMonstersWander(false);
    ASSERT_TRUE(
        world.world().placeCharacter(kSailor, w.map, static_cast<int16_t>(w.column * kCell), kBesideRow * kCell));
    // The map takes a machine-dependent number of ticks to appear, so the opening comes round:
    // the talk, its list, the entry, a picture, and Escape until the map is back.
    constexpr int kRound = 700, kRounds = 5;
    const std::string dir = client.dir().path();
    std::string s;
    for (int k = 0; k < kRounds; ++k) {
        int t = 600 + k * kRound;
        s += keyStroke(t, "Return") + keyStroke(t + 60, "Return");
        t += 160;
        for (int i = 0; i < w.downs; ++i, t += 20) s += keyStroke(t, "Down");
        s += keyStroke(t + 20, "Return");
        t += 120;
        for (int i = 0; i < w.downsAfter; ++i, t += 20) s += keyStroke(t, "Down");
        s += keyStroke(t + 20, "Return");
        s += screenshot(t + 220, dir + "/shot" + std::to_string(k) + ".png");
        for (int i = 0; i < 3; ++i) s += keyStroke(t + 240 + 40 * i, "Escape");
    }
    const std::string script = client.dir().file("titles.txt");
    testsupport::writeFile(script, s);
    auto args = sizedRunArgs(client, world, "1280x720", script);
    args[3] = std::to_string(600 + kRounds * kRound);
    auto r = client.runRaw(args, kRunLimitSeconds);
    const auto log = world.log();
    EXPECT_TRUE(endedCleanly(r));
    ASSERT_GT(count(log, w.logged), 0) << joined(log);
    int best = 0;
    for (int k = 0; k < kRounds; ++k) {
        const auto shot = testsupport::readPng(dir + "/shot" + std::to_string(k) + ".png");
        if (!shot.empty()) best = std::max(best, titleRed(shot));
    }
    EXPECT_GT(best, 800) << "the title's red letters at the top of the window";
}

INSTANTIATE_TEST_SUITE_P(AtZoomThree, TitlesOnScreenRunTest, ::testing::ValuesIn(kWindows),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
