#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client on the primeval field: the world makes the two giants, who strike each other
// in turn in the sky behind the ground, and drops gifts at the player's feet that fly up to
// them. The pictures show both giants' bodies, what flashes on them, and a gift on its way up.
namespace {

using namespace showcasekit;

constexpr int16_t kField = 19;
constexpr int kFieldX = 20 * kCell, kFieldY = 10 * kCell;

// The most common colour of a picture's solid pixels: a body's, not the clear space around it.
uint32_t bodyColour(const PngImage& picture) {
    std::map<uint32_t, int> colours;
    for (uint32_t p : picture.pixels) {
        if ((p >> 24) > 200) ++colours[p & 0xFFFFFF];
    }
    uint32_t colour = 0;
    int most = 0;
    for (const auto& [c, n] : colours) {
        if (n > most) colour = c, most = n;
    }
    return colour;
}

class GiantsShowRunTest : public ShowcaseRun {};

TEST_F(GiantsShowRunTest, TheTwoGiantsFightInTheSkyAndTheGiftsFlyUpToThem) {
    ASSERT_TRUE(start(kField, kFieldX, kFieldY, "field.txt", picturesScript(client)));
    // Both giants have struck and two gifts have flown, one to each.
    const bool seen = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            return count(log, "sent PRIMEVAL fight giant=0") > 0 && count(log, "sent PRIMEVAL fight giant=1") > 0 &&
                   count(log, "sent GET_ITEM_MAP_PRIMEVAL drop=") >= 2;
        },
        100000);
    std::vector<PngImage> shots;
    if (seen && freshRound(client)) shots = roundOfShots(client);
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_TRUE(seen) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_EQ(count(log, "sent PRIMEVAL giants=2 character=1"), 1) << "the giants are made once: " << joined(log);
    EXPECT_GT(count(log, "sent GET_ITEM_MAP_PRIMEVAL drop="), 0);
    ASSERT_GE(shots.size(), 6u);

    // The giants stand in the sky over the upper part of the window: the moss giant's green body
    // on the left, the stone giant's grey one in the middle.
    const uint32_t moss = bodyColour(worldPicture(world, client, 23000));
    const uint32_t stone = bodyColour(worldPicture(world, client, 23006));
    int mossSeen = 0, stoneSeen = 0;
    for (const auto& s : shots) {
        mossSeen = std::max(mossSeen, countNear(s, Box{0, 0, 300 * kZoom, 200 * kZoom}, moss, 8));
        stoneSeen = std::max(stoneSeen, countNear(s, Box{200 * kZoom, 0, 312 * kZoom, 200 * kZoom}, stone, 8));
    }
    EXPECT_GE(mossSeen, 2000 * kZoom * kZoom) << "the moss giant";
    EXPECT_GE(stoneSeen, 2000 * kZoom * kZoom) << "the stone giant";
    // Their blows flash and their numbers float on them; the gifts rise past the player.
    EXPECT_GE(mostChanged(shots, Box{0, 0, 512 * kZoom, 160 * kZoom}), 300) << "the giants' blows";
}

}  // namespace
