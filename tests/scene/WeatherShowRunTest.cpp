#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client in three of the world's weather valleys, one after the other: snow, rain and
// green leaves, and then the night vale. The world names each valley's weather in its map change; the pictures show the
// weather falling over the empty ground, away from the player, and the night's dark sky.
namespace {

using namespace showcasekit;

constexpr int16_t kRain = 53, kSnow = 51, kLeaves = 50, kNight = 60;
// Pixels of the box whose blue stands well above their red: a sky's, not a ground's.
int bluish(const PngImage& s, const Box& b) {
    return testsupport::countIn(
        s, b, [](uint32_t p) { return static_cast<int>(p & 0xFF) > static_cast<int>((p >> 16) & 0xFF) + 60; });
}

// The empty ground above the player and to its sides, where only the weather moves.
int weatherMoving(const std::vector<PngImage>& shots) {
    return mostChanged(shots, around(kStandX, kStandY, -150, -150, 120, 110)) +
           mostChanged(shots, around(kStandX, kStandY, 40, -150, 110, 110));
}

class WeatherShowRunTest : public ShowcaseRun {};

TEST_F(WeatherShowRunTest, SnowRainAndLeavesFallInTheirValleysAndTheNightValeIsDark) {
    ASSERT_TRUE(start(kSnow, kStandX, kStandY, "valleys.txt", picturesScript(client)));
    // Each valley: confirmed by the client, then a whole round of pictures taken there.
    std::vector<std::vector<PngImage>> rounds;
    int confirmed = 0;
    for (int16_t next : {kRain, kLeaves, kNight, int16_t{0}}) {
        ++confirmed;
        if (!ClientRun::waitUntil([&] { return count(world.log(), " CHANGE_MAP len=") >= confirmed; }, 100000)) break;
        if (!freshRound(client)) break;
        rounds.push_back(roundOfShots(client));
        if (next != 0) {
            ASSERT_TRUE(world.world().sendCharacter(kSailor, next, kStandX, next == kNight ? 10 * kCell : kStandY));
        }
    }
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_EQ(rounds.size(), 4u) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "showcase transfer character=1 map="), 3) << joined(log);
    // The night vale: the night scene's sky, one deep blue over the upper part of the window where
    // a valley by day shows its ground.
    const Box sky{0, 0, 512 * kZoom, 60 * kZoom};
    // On a slow machine the first pictures may still show the map loading; the night holds from
    // its first picture on.
    int skies = 0, sinceFirst = 0;
    for (const auto& shot : rounds[3]) {
        const bool night = bluish(shot, sky) >= sky.w * sky.h / 2;
        if (night || sinceFirst > 0) ++sinceFirst;
        skies += night;
    }
    EXPECT_GE(skies, 6) << "the night sky over the vale";
    EXPECT_GE(skies, sinceFirst / 2) << "the night sky over the vale, from its first picture on";
    // A valley by day shows its ground there.
    int daySkies = 0;
    for (const auto& shot : rounds[0]) daySkies += bluish(shot, sky) >= sky.w * sky.h / 2;
    EXPECT_EQ(daySkies, 0);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_GE(rounds[i].size(), 6u) << "valley " << i;
        EXPECT_GE(weatherMoving(rounds[i]), 60) << "weather falling in valley " << i;
    }
}

}  // namespace
