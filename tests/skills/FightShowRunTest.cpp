#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client among monsters that fight with their own skills: on the isle of chiefs a
// boss of each family strikes the player with its skill effects in turn; then the world sends
// the player on to the sand arena, where the gladiators fight each other two by two. The world
// logs each use it sends; the pictures show each caster's effects and the player's hurt numbers.
namespace {

using namespace showcasekit;

constexpr int16_t kIsle = 12, kArena = 13;
struct Caster {
    int id, x, y;
    std::set<int> effects;
};
// The sky's storm lord, the desert chief, the harbour's warden, the commodore, the sea-lord and
// the brawl maiden.
const Caster kChiefs[] = {
    {501, 336, 12 * kCell, {195, 196, 197}}, {502, 480, 11 * kCell, {171, 179}}, {503, 624, 12 * kCell, {88, 89}},
    {504, 360, 16 * kCell, {404, 405}},      {505, 600, 16 * kCell, {400, 401}}, {506, 480, 19 * kCell, {76, 77}},
};
const Caster kGladiators[] = {
    {511, 352, 12 * kCell, {10001, 10002}},
    {512, 448, 12 * kCell, {10003, 10004}},
    {513, 528, 12 * kCell, {10010, 10011, 10012}},
    {514, 624, 12 * kCell, {10013, 10014, 10015, 10016}},
};
// The red of the numbers a monster's hit floats over the player.
constexpr uint32_t kHurtRed = 0xE8433A;

// Every caster has sent each of its effects.
template <size_t N>
bool allSent(const std::vector<std::string>& log, const Caster (&casters)[N]) {
    const auto sent = effectsByCaster(log);
    for (const Caster& c : casters) {
        const auto it = sent.find(c.id);
        if (it == sent.end() || it->second != c.effects) return false;
    }
    return true;
}

// Each caster's box, in some picture, holds what its cast and its effect draw.
template <size_t N>
void expectDrawn(const std::vector<PngImage>& shots, const Caster (&casters)[N]) {
    for (const Caster& c : casters) {
        EXPECT_GE(mostChanged(shots, around(c.x, c.y, -36, -64, 72, 72)), 40) << "the cast of " << c.id;
    }
}

class FightShowRunTest : public ShowcaseRun {};

TEST_F(FightShowRunTest, TheChiefsStrikeThePlayerWithTheirSkillsAndTheGladiatorsFightInTheArena) {
    world.world().setMonstersWander(false);
    ASSERT_TRUE(start(kIsle, kStandX, kStandY, "fight.txt", picturesScript(client)));
    const bool chiefs = ClientRun::waitUntil([&] { return allSent(world.log(), kChiefs); }, 100000);
    std::vector<PngImage> isle;
    if (chiefs && freshRound(client)) isle = roundOfShots(client);
    // On to the arena; its round of pictures once the gladiators have all fought.
    ASSERT_TRUE(world.world().sendCharacter(kSailor, kArena, kStandX, kStandY));
    const bool gladiators =
        chiefs && ClientRun::waitUntil(
                      [&] {
                          const auto log = world.log();
                          const int at = firstAt(log, "showcase transfer character=1 map=13");
                          return at >= 0 && allSent(std::vector<std::string>(log.begin() + at, log.end()), kGladiators);
                      },
                      100000);
    std::vector<PngImage> arena;
    if (gladiators && freshRound(client)) arena = roundOfShots(client);
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_TRUE(chiefs) << joined(log) << r.diagnostics;
    ASSERT_TRUE(gladiators) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));

    // The world's log: the chiefs struck the player (kind 0, id 1), the gladiators each other.
    for (const Caster& c : kChiefs) {
        EXPECT_GT(count(log, "sent FIRE_NEW caster=" + std::to_string(c.id) + " kind=1"), 0) << c.id;
    }
    EXPECT_EQ(count(log, "kind=1 effect=10001 target=1 "), 0) << "gladiators fight gladiators";
    EXPECT_GT(count(log, "caster=511 kind=1 effect=10001 target=512"), 0) << joined(log);
    EXPECT_GE(count(log, " CHANGE_MAP len="), 2) << "the isle, then the arena: " << joined(log);

    ASSERT_GE(isle.size(), static_cast<size_t>(kShots / 2));
    expectDrawn(isle, kChiefs);
    // The hurt numbers float over the player.
    int red = 0;
    for (const auto& s : isle)
        red = std::max(red, countNear(s, around(kStandX, kStandY, -30, -90, 60, 60), kHurtRed, 24));
    EXPECT_GE(red, 6 * kZoom * kZoom) << "a monster's hit number over the player";
    ASSERT_GE(arena.size(), static_cast<size_t>(kShots / 2));
    expectDrawn(arena, kGladiators);
}

}  // namespace
