// The showcase maps' shared making: their ground, their standing people and monsters, and the
// cape's ferryman who takes a player to each of them.
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int kCell = 24;
constexpr int kWidth = 40;
constexpr int kHeight = 24;
// Cell values: the three grounds, and a cliff (blocked from 30 on, as the lock table says).
constexpr int kGround = 1;
constexpr int kSpeckled = 2;
constexpr int kPatch = 3;
constexpr int kCliff = 31;

constexpr int16_t kCape = 3;
constexpr int16_t kBackX = 11 * kCell, kBackY = 12 * kCell;

// A repeatable hash, not a random source: the same cell and seed give the same value on each run,
// so a map's ground doesn't change between starts. The arithmetic is unsigned, where overflow
// wraps by definition.
uint32_t noise(int x, int y, int seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u ^ static_cast<uint32_t>(seed) * 97u;
    h ^= h >> 15;
    h *= 2246822519u;
    return h ^ (h >> 13);
}

// The arena is no sight: only the arena queue's match leads there.
bool showcaseMap(const MapDef& m) { return m.id >= showcase::kSkillYard && m.id != kArena; }

}  // namespace

namespace showcase {

// Callers get a complete map and then adjust it: addOpenSea replaces the cells, the start and the
// height of gates[0], so the gate back must stay first in the list.
MapDef groundMap(int16_t id, const Said& name, int8_t tileset, int seed) {
    MapDef m;
    m.id = id;
    m.name = name;
    m.width = kWidth;
    m.height = kHeight;
    m.tileset = tileset;
    m.idBack = tileset;
    m.hBack = 120;
    m.cells.resize(static_cast<size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t n = noise(x, y, seed);
            // About one cell in four comes out speckled.
            int v = n % 4 == 0 ? kSpeckled : kGround;
            // Dividing by 3 gives each block of 3 by 3 cells one shared value, so patches appear
            // as whole blocks, about one in six. The shifted seed keeps them independent of the
            // speckles.
            if (noise(x / 3, y / 3, seed + 5) % 6 == 0) v = kPatch;
            // Comes last so that cliffs win over any ground: rows 0, 1, 22 and 23 of the 24.
            if (y < 2 || y >= kHeight - 2) v = kCliff;
            // Cells are stored row by row: x 5, y 2 lands at 2 * 40 + 5 = 85.
            m.cells[static_cast<size_t>(y * kWidth + x)] = static_cast<uint8_t>(v);
        }
    }
    // The gate stands at x 60, y 12 * 24 - 30 = 258, and leads to 264, 288 on the cape.
    m.gates = {{{"Mũi Đá Xám", "Grey Rock Cape"}, 60, 12 * kCell - 30, kCape, kBackX, kBackY}};
    m.startX = 20 * kCell;
    m.startY = 12 * kCell;
    return m;
}

Bot standing(int16_t id, const std::string& name, int8_t clazz, int16_t level, int16_t x, int16_t y) {
    Bot b;
    b.id = id;
    b.name = name;
    b.clazz = clazz;
    b.level = level;
    b.head = 0;
    b.hair = static_cast<int16_t>(clazz % 2);
    b.x = x;
    b.y = y;
    return b;
}

Monster monsterOn(int16_t id, int16_t templateId, int16_t x, int16_t y) {
    Monster m;
    m.id = id;
    m.templateId = templateId;
    // Home and present position start equal; the yard and sea steps later send the home spot again
    // to put a drifted monster back.
    m.homeX = m.x = x;
    m.homeY = m.y = y;
    return m;
}

MonsterTemplate standingKind(const StandingKind& k, int16_t dropIcon, const Said& dropName) {
    MonsterTemplate t;
    t.id = k.id;
    t.name = k.name;
    t.level = k.level;
    t.hOne = k.hOne;
    t.maxHp = k.maxHp;
    t.typeMove = 9;
    t.idIcon = k.icon;
    t.xp = 0;
    t.damage = 0;
    t.dropIcon = dropIcon;
    t.dropName = dropName;
    return t;
}

bool beginStage(Character& c, const MapDef& m, uint64_t ticks) {
    // A stage left on another map doesn't count, nor does a negative one, which is how
    // stepTransfers makes a passage start over even on the same map.
    if (c.stageMap == m.id && c.passageStage >= 0) return false;
    c.stageMap = m.id;
    c.passageStage = 0;
    c.passageAnswered = 0;
    c.passageSince = ticks;
    return true;
}

}  // namespace showcase

namespace {

// The characters a test sends on: each leaves from the map it stands on.
void stepTransfers(WorldState& w, MapDef& m, Replies& out) {
    // Each entry holds character id, target map, x and y. The step runs per map, so an entry whose
    // character is elsewhere or not found stays queued for a later call.
    auto& pending = w.transfers;
    for (auto it = pending.begin(); it != pending.end();) {
        Character* c = w.characterById((*it)[0]);
        if (!c || c->mapId != m.id) {
            ++it;
            continue;
        }
        w.note("showcase transfer character=" + std::to_string(c->id) + " map=" + std::to_string((*it)[1]));
        // Whatever passage it was on is over.
        c->passageStage = -1;
        c->passageAnswered = 0;
        for (int connection : w.watchers(m.id)) {
            if (w.sessions[connection].character == c->id)
                changeMap(w, connection, *c, (*it)[1], (*it)[2], (*it)[3], out);
        }
        // erase hands back the next entry; advancing here as well would skip one.
        it = pending.erase(it);
    }
}

}  // namespace

void registerShowcaseRequests(RequestTable& t) { t.step("showcase transfers", stepTransfers); }

// The order of these calls matters: maps are listed as they were added, and the ferry menu follows
// that list.
void addShowcases(WorldContent& c) {
    showcase::addSkillYard(c);
    showcase::addFightMaps(c);
    showcase::addOpenSea(c);
    showcase::addPassages(c);
    showcase::addPrimevalField(c);
    showcase::addWeatherValleys(c);
}

std::vector<Said> ferryMenu(const WorldContent& c) {
    std::vector<Said> menu;
    for (const MapDef& m : c.maps) {
        if (showcaseMap(m)) menu.push_back(m.name);
    }
    return menu;
}

bool answerFerry(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t choice, Replies& out) {
    if (m.id != kCape || npcId != npc::kFerryman) return false;
    Character* c = w.playing(w.session(connection));
    // Counts showcase maps only, in the same order and with the same filter as ferryMenu, so the
    // number chosen matches the entry shown. Choice 0 is the first showcase map.
    int index = 0;
    for (const MapDef& to : w.content.maps) {
        if (!showcaseMap(to)) continue;
        if (index++ != choice || !c) continue;
        w.note("ferry character=" + std::to_string(c->id) + " to map=" + std::to_string(to.id));
        changeMap(w, connection, *c, to.id, to.startX, to.startY, out);
    }
    // The ferryman's request counts as answered even when the choice fits no entry or no character
    // is in play; the player then simply stays.
    return true;
}

WORLD_SUBSYSTEM(220, registerShowcaseRequests);

}  // namespace worldserver
