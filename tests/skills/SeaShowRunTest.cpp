#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client on the open sea: the player sails its own boat, whose parts the world sends;
// a sailor of each class fires its sea skill at a sea beast at its first and its top band, and
// the beasts strike back with theirs. The pictures show the boat under the player, its hull and
// its sails, and the sea skills' effects by the sailors.
namespace {

using namespace showcasekit;

constexpr int16_t kSea = 14;
struct Sailor {
    int id, x, y;
    std::set<int> effects;
};
const Sailor kSailors[] = {
    {961, 264, 11 * kCell, {133, 135}}, {962, 424, 11 * kCell, {42, 19}}, {963, 584, 11 * kCell, {136, 138}},
    {964, 264, 17 * kCell, {11, 140}},  {965, 600, 17 * kCell, {7, 142}},
};
const std::set<int> kBeastEffects[] = {{112, 113}, {114, 115}, {116, 117}, {118, 119}, {105, 106}};

bool allSent(const std::vector<std::string>& log) {
    const auto sent = effectsByCaster(log);
    for (int i = 0; i < 5; ++i) {
        const auto sailor = sent.find(kSailors[i].id);
        const auto beast = sent.find(601 + i);
        if (sailor == sent.end() || sailor->second != kSailors[i].effects) return false;
        if (beast == sent.end() || beast->second != kBeastEffects[i]) return false;
    }
    return count(log, "sent UPDATE_PART_BOAT character=1 parts=4") > 0;
}

class SeaShowRunTest : public ShowcaseRun {};

TEST_F(SeaShowRunTest, ThePlayerSailsItsBoatWithItsPartsAndTheSailorsFireTheirSeaSkills) {
    world.world().setMonstersWander(false);
    ASSERT_TRUE(start(kSea, kStandX, kStandY, "sea.txt", picturesScript(client)));
    const bool sent = ClientRun::waitUntil([&] { return allSent(world.log()); }, 100000);
    if (sent) freshRound(client);
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_TRUE(sent) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));

    const std::vector<PngImage> shots = roundOfShots(client);
    ASSERT_GE(shots.size(), static_cast<size_t>(kShots / 2));
    // The boat under the player: its hull about the feet, its mainsail behind the body.
    const uint32_t hull = mainColour(worldPicture(world, client, 8000));
    const uint32_t sail = mainColour(worldPicture(world, client, 8001));
    int hullSeen = 0, sailSeen = 0;
    for (const auto& s : shots) {
        hullSeen = std::max(hullSeen, countNear(s, around(kStandX, kStandY, -50, -20, 100, 40), hull, 6));
        sailSeen = std::max(sailSeen, countNear(s, around(kStandX, kStandY, -50, -90, 100, 80), sail, 6));
    }
    EXPECT_GE(hullSeen, 100 * kZoom * kZoom) << "the hull under the player";
    EXPECT_GE(sailSeen, 150 * kZoom * kZoom) << "the sails over the hull";
    for (const Sailor& s : kSailors) {
        EXPECT_GE(mostChanged(shots, around(s.x, s.y, -20, -80, 140, 90)), 40) << "the sea skills of " << s.id;
    }
}

}  // namespace
