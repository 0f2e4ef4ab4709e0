// Monsters that fight with their own skills: the isle of chiefs, where a boss of each family
// (the sky, the desert, the harbour, the commodore, the sea-lord and a brawler) strikes the
// visitor with its skill effects in turn, and the sand arena, where the gladiators fight each
// other two by two.
#include <algorithm>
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
constexpr int16_t kStandX = 20 * kCell, kStandY = 16 * kCell;
// Extra hit codes: the bosses' blows stun now and then, the gladiators' drain.
constexpr int16_t kStun = 3;
constexpr int16_t kDrainHp = 1021;

// A monster that casts its skills in turn, one every `every` ticks from `offset` on, at the
// visitor (target -1) or at another monster.
struct Caster {
    int16_t map;
    int16_t monster;
    std::vector<int16_t> effects;
    int every;
    int offset;
    int16_t target;
};

const std::vector<showcase::StandingKind>& kinds() {
    static const std::vector<showcase::StandingKind> all = {
        {41, {"Chúa Bão Mây", "Cloud Storm Lord"}, 60, 44, 90000, 5},
        {42, {"Chúa Cát Đỏ", "Red Sand Chief"}, 55, 40, 80000, 6},
        {43, {"Cai Ngục Cảng", "Harbour Warden"}, 40, 40, 60000, 7},
        {44, {"Đề Đốc Sắt", "Iron Commodore"}, 70, 44, 95000, 3},
        {45, {"Chúa Biển Sâu", "Deep Sea Lord"}, 75, 46, 99000, 2},
        {46, {"Nữ Đấu Sĩ", "Brawl Maiden"}, 45, 40, 70000, 1},
        {47, {"Đấu Sĩ Khiên", "Shield Gladiator"}, 50, 40, 80000, 5},
        {48, {"Đấu Sĩ Đá", "Stone Gladiator"}, 50, 40, 80000, 6},
        {49, {"Đấu Sĩ Phép", "Spell Gladiator"}, 50, 40, 80000, 7},
        {50, {"Đấu Sĩ Thép", "Steel Gladiator"}, 50, 40, 80000, 3},
    };
    return all;
}

// Around the visitor's spot, clear of the HUD on the default window.
struct Spot {
    int16_t monster, kind, x, y;
};
const Spot kChiefs[] = {
    {501, 41, 336, 12 * kCell}, {502, 42, 480, 11 * kCell}, {503, 43, 624, 12 * kCell},
    {504, 44, 360, 16 * kCell}, {505, 45, 600, 16 * kCell}, {506, 46, 480, 19 * kCell},
};
// Two pairs of gladiators face each other, one pair above the visitor and one beside.
const Spot kGladiators[] = {
    {511, 47, 352, 12 * kCell},
    {512, 48, 448, 12 * kCell},
    {513, 49, 528, 12 * kCell},
    {514, 50, 624, 12 * kCell},
};

const std::vector<Caster>& casters() {
    static const std::vector<Caster> all = {
        // The sky's storm lord, the desert's lava and swooper, the harbour's warden, the
        // commodore's photon, the sea-lord's maelstrom, the brawler's club.
        {showcase::kChiefIsle, 501, {fx::EFF_STORMLORD_1, fx::EFF_STORMLORD_2, fx::EFF_STORMLORD_3}, 30, 0, -1},
        {showcase::kChiefIsle, 502, {fx::EFF_NHAM_THACH_1, fx::EFF_SWOOPER_1}, 30, 5, -1},
        {showcase::kChiefIsle, 503, {fx::EFF_WARDEN_1, fx::EFF_WARDEN_2}, 30, 10, -1},
        {showcase::kChiefIsle, 504, {fx::EFF_PHOTON_1, fx::EFF_PHOTON_2}, 30, 15, -1},
        {showcase::kChiefIsle, 505, {fx::EFF_MAELSTROM_1, fx::EFF_MAELSTROM_2}, 30, 20, -1},
        {showcase::kChiefIsle, 506, {fx::EFF_CLUBMAIDEN_1, fx::EFF_CLUBMAIDEN_2}, 30, 25, -1},
        {showcase::kArena, 511, {fx::EFF_SPARTAN_1, fx::EFF_SPARTAN_2}, 24, 0, 512},
        {showcase::kArena, 512, {fx::EFF_GARGOYLE_1, fx::EFF_GARGOYLE_2}, 24, 12, 511},
        {showcase::kArena, 513, {fx::EFF_ARCANIST_1, fx::EFF_ARCANIST_2, fx::EFF_ARCANIST_3}, 24, 6, 514},
        {showcase::kArena,
         514,
         {fx::EFF_DREADNOUGHT_1, fx::EFF_DREADNOUGHT_2, fx::EFF_DREADNOUGHT_3, fx::EFF_DREADNOUGHT_4},
         24,
         18,
         513},
    };
    return all;
}

std::string codesText(int16_t code) { return code == 0 ? "" : " code=" + std::to_string(code); }

Bytes fireOne(int16_t attacker, int32_t hp, int16_t effect, int16_t target, int8_t targetKind, int32_t shown,
              int32_t hpAfter, int16_t code) {
    BodyWriter b;
    b.shortv(attacker).byte(kind::MONSTER).intv(hp).intv(0).shortv(effect).byte(1);
    b.shortv(target).byte(targetKind).intv(shown).intv(0).intv(hpAfter);
    if (code != 0) {
        b.byte(1).shortv(code).shortv(shown).shortv(1000);
    } else {
        b.byte(0);
    }
    return b.take();
}

Monster* monsterById(MapDef& m, int16_t id) {
    for (Monster& mon : m.monsters) {
        if (mon.id == id && mon.reviveIn < 0) return &mon;
    }
    return nullptr;
}

void stepCasters(WorldState& w, MapDef& m, Replies& out) {
    for (const Caster& c : casters()) {
        if (c.map != m.id) continue;
        const uint64_t t = w.ticks + static_cast<uint64_t>(c.offset);
        if (t % static_cast<uint64_t>(c.every) != 0) continue;
        Monster* me = monsterById(m, c.monster);
        if (!me) continue;
        const int16_t effect = c.effects[(t / static_cast<uint64_t>(c.every)) % c.effects.size()];
        const int shown = 3 + static_cast<int>(t % 5);
        if (c.target < 0) {
            // The visitor: the first one on the map; a chief never takes it below half.
            const std::vector<int> on = w.watchers(m.id);
            if (on.empty()) continue;
            Character* v = w.characterById(w.sessions[on.front()].character);
            if (!v || v->hp <= 0) continue;
            if (v->hp - shown >= v->maxHp / 2) v->hp -= shown;
            v->hurtAt = w.ticks;
            const int16_t code = effect % 2 == 0 ? kStun : 0;
            w.toMap(m.id, cmd::FIRE_NEW, fireOne(me->id, me->hp, effect, v->id, kind::PLAYER, shown, v->hp, code), out);
            w.note("sent FIRE_NEW caster=" + std::to_string(me->id) + " kind=1 effect=" + std::to_string(effect) +
                   " target=" + std::to_string(v->id) + " shown=" + std::to_string(shown) + codesText(code));
            continue;
        }
        Monster* foe = monsterById(m, c.target);
        if (!foe) continue;
        const MonsterTemplate* t2 = w.templateOf(foe->templateId);
        foe->hp -= shown * 50;
        // Gladiators never fall: a gladiator worn down stands up whole.
        if (t2 && foe->hp < t2->maxHp / 4) foe->hp = t2->maxHp;
        w.toMap(m.id, cmd::FIRE_NEW,
                fireOne(me->id, me->hp, effect, foe->id, kind::MONSTER, shown * 50, foe->hp, kDrainHp), out);
        w.note("sent FIRE_NEW caster=" + std::to_string(me->id) + " kind=1 effect=" + std::to_string(effect) +
               " target=" + std::to_string(foe->id) + " shown=" + std::to_string(shown * 50) + codesText(kDrainHp));
    }
}

MapDef fightMap(int16_t id, const Said& name, int8_t tileset, int seed, const Spot* spots, size_t n) {
    MapDef m = showcase::groundMap(id, name, tileset, seed);
    m.startX = kStandX;
    m.startY = kStandY;
    for (size_t i = 0; i < n; ++i)
        m.monsters.push_back(showcase::monsterOn(spots[i].monster, spots[i].kind, spots[i].x, spots[i].y));
    return m;
}

}  // namespace

namespace showcase {

void addFightMaps(WorldContent& c) {
    for (const showcase::StandingKind& k : kinds())
        c.monsterTemplates.push_back(standingKind(k, 14, {"Huy hiệu trùm", "Chief's badge"}));
    c.maps.push_back(fightMap(kChiefIsle, {"Đảo Các Trùm", "Isle of Chiefs"}, 2, 12, kChiefs, std::size(kChiefs)));
    c.maps.push_back(fightMap(kArena, {"Đấu Trường Cát", "Sand Arena"}, 0, 13, kGladiators, std::size(kGladiators)));
}

}  // namespace showcase

void registerFightRequests(RequestTable& t) { t.step("chiefs and gladiators", stepCasters); }

WORLD_SUBSYSTEM(210, registerFightRequests);

}  // namespace worldserver
