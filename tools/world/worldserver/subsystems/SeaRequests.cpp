// The open sea: a map sailed by boat, where every character's boat is told its parts (hull,
// mainsail, foresail and rail), a sailor of each class fires its sea skill at a sea beast, and
// the beasts of the early sea strike back with their own.
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/SkillEffectList.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int kCell = 24;
constexpr int kWidth = 40, kHeight = 24;
// Water, sailable on a sea map.
constexpr int kWater = 21;
constexpr int8_t MAP_SEA = 4;
// The boat's four parts: hull, mainsail, foresail, front rail.
const std::vector<int16_t> kBoatParts = {0, 1, 2, 3};
constexpr int kPartsEvery = 20;
constexpr int kCastEvery = 25;

constexpr int16_t kFirstSailor = 961;
constexpr int16_t kFirstBeast = 601;
constexpr int16_t kBeastKind = 51;
// Sailors above the player's spot, each with a beast to its right; the player in the middle.
struct Post {
    int16_t x, y;
};
constexpr Post kPosts[] = {
    {264, 11 * kCell}, {424, 11 * kCell}, {584, 11 * kCell}, {264, 17 * kCell}, {600, 17 * kCell}};
constexpr int16_t kBeastReach = 96;
// The beasts of the early sea and their skills.
const int16_t kBeastSkills[][2] = {{fx::EFF_OCTO_1, fx::EFF_OCTO_2},
                                   {fx::EFF_SPITTER_1, fx::EFF_SPITTER_2},
                                   {fx::EFF_RAYFIN_1, fx::EFF_RAYFIN_2},
                                   {fx::EFF_SAWFISH_1, fx::EFF_SAWFISH_2},
                                   {fx::EFF_SHIELDBEARER_1, fx::EFF_SHIELDBEARER_2}};
// The sea skills of the five classes at their first and top bands.
const int16_t kSeaSkills[][2] = {{fx::EFF_FIGHTER_SEA_L1, fx::EFF_FIGHTER_SEA_L3},
                                 {fx::EFF_SWORDMAN_SEA_L1, fx::EFF_SWORDMAN_SEA_L3},
                                 {fx::EFF_CHEF_SEA_L1, fx::EFF_CHEF_SEA_L3},
                                 {fx::EFF_NAVIGATOR_SEA_L1, fx::EFF_NAVIGATOR_SEA_L3},
                                 {fx::EFF_GUNNER_SEA_L1, fx::EFF_GUNNER_SEA_L3}};

Bytes fire(int16_t attacker, int8_t attackerKind, int16_t effect, int16_t target, int8_t targetKind, int32_t shown,
           int32_t hpAfter) {
    BodyWriter b;
    b.shortv(attacker).byte(attackerKind).intv(1000).intv(100).shortv(effect).byte(1);
    b.shortv(target).byte(targetKind).intv(shown).intv(0).intv(hpAfter).byte(0);
    return b.take();
}

void stepSea(WorldState& w, MapDef& m, Replies& out) {
    if (m.id != showcase::kOpenSea) return;
    if (w.ticks % kPartsEvery == 0) {
        // Every boat on the map, the visitors' and the sailors', with its parts.
        for (int conn : w.watchers(m.id)) {
            const int16_t id = w.sessions[conn].character;
            w.toMap(m.id, cmd::UPDATE_PART_BOAT, showcase::boatParts(id), out);
            w.note("sent UPDATE_PART_BOAT character=" + std::to_string(id) +
                   " parts=" + std::to_string(kBoatParts.size()));
        }
        for (const Bot& b : m.bots) w.toMap(m.id, cmd::UPDATE_PART_BOAT, showcase::boatParts(b.id), out);
        // Beasts and boats drift on the client only: their spots again.
        std::vector<msg::Position> posts;
        for (const Bot& b : m.bots) posts.push_back({kind::PLAYER, b.id, b.x, b.y});
        for (const Monster& mon : m.monsters) posts.push_back({kind::MONSTER, mon.id, mon.homeX, mon.homeY});
        w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(posts), out);
    }
    for (int i = 0; i < 5; ++i) {
        const uint64_t t = w.ticks + static_cast<uint64_t>(i * 5);
        if (t % kCastEvery != 0) continue;
        const int turn = static_cast<int>((t / kCastEvery) % 4);
        const int16_t sailor = static_cast<int16_t>(kFirstSailor + i);
        const int16_t beast = static_cast<int16_t>(kFirstBeast + i);
        const int shown = 20 + static_cast<int>(t % 9);
        if (turn < 2) {
            // The sailor's sea skill, first band then top band.
            const int16_t effect = kSeaSkills[i][turn];
            w.toMap(m.id, cmd::FIRE_NEW, fire(sailor, kind::PLAYER, effect, beast, kind::MONSTER, shown, 50000), out);
            w.note("sent FIRE_NEW caster=" + std::to_string(sailor) + " kind=0 effect=" + std::to_string(effect) +
                   " target=" + std::to_string(beast));
        } else {
            const int16_t effect = kBeastSkills[i][turn - 2];
            w.toMap(m.id, cmd::FIRE_NEW, fire(beast, kind::MONSTER, effect, sailor, kind::PLAYER, shown, 1000), out);
            w.note("sent FIRE_NEW caster=" + std::to_string(beast) + " kind=1 effect=" + std::to_string(effect) +
                   " target=" + std::to_string(sailor));
        }
    }
}

}  // namespace

namespace showcase {

Bytes boatParts(int16_t id) {
    BodyWriter b;
    b.shortv(id).byte(kind::PLAYER).byte(static_cast<int>(kBoatParts.size()));
    for (int16_t p : kBoatParts) b.shortv(p);
    return b.take();
}

void addOpenSea(WorldContent& c) {
    c.monsterTemplates.push_back(standingKind({kBeastKind, {"Thủy Quái", "Sea Beast"}, 30, 40, 50000, 2}, 13,
                                              {"Vảy thủy quái", "Sea beast scale"}));

    MapDef sea = groundMap(kOpenSea, {"Biển Ngọc", "Jade Sea"}, 0, 14);
    for (auto& cell : sea.cells) cell = static_cast<uint8_t>(kWater);
    sea.spec = MAP_SEA;
    sea.startX = 20 * kCell;
    sea.startY = 16 * kCell;
    sea.gates[0].y = static_cast<int16_t>(16 * kCell);
    static const char* const kNames[] = {"Thuyen Quyen", "Thuyen Kiem", "Thuyen Bep", "Thuyen La Ban", "Thuyen Sung"};
    for (int i = 0; i < 5; ++i) {
        const Post& p = kPosts[i];
        sea.bots.push_back(
            standing(static_cast<int16_t>(kFirstSailor + i), kNames[i], static_cast<int8_t>(i + 1), 30, p.x, p.y));
        sea.monsters.push_back(
            monsterOn(static_cast<int16_t>(kFirstBeast + i), kBeastKind, static_cast<int16_t>(p.x + kBeastReach), p.y));
    }
    c.maps.push_back(sea);
}

}  // namespace showcase

void registerSeaRequests(RequestTable& t) { t.step("the open sea", stepSea); }

WORLD_SUBSYSTEM(230, registerSeaRequests);

}  // namespace worldserver
