/*
 * Edits characters, accounts, monster kinds, walkers and queued transfers in the world state w_.
 * Each method holds m_ for its whole body, so two edits cannot overlap; std::mutex is not
 * recursive, so these methods must not call one another. A refused edit returns false, or -1 from
 * addAccount, and leaves the state as it was. Nothing here sends a frame to a client.
 */
#include <algorithm>

#include "worldserver/engine/World.h"

namespace worldserver {

// Writes the position at once, whereas sendCharacter only queues the move for the next step.
bool World::placeCharacter(int16_t id, int16_t mapId, int16_t x, int16_t y) {
    std::lock_guard<std::mutex> g(m_);
    Character* c = w_.characterById(id);
    if (!c || !w_.mapById(mapId)) return false;
    c->mapId = mapId;
    c->x = x;
    c->y = y;
    return true;
}

int16_t World::addAccount(const std::string& user, const std::string& pass, const std::string& name) {
    std::lock_guard<std::mutex> g(m_);
    const Character* first = w_.characterById(1);
    for (const auto& a : w_.content.accounts) {
        if (a.user == user) return -1;
    }
    for (const auto& c : w_.content.characters) {
        if (c.name == name) return -1;
    }
    if (!first) return -1;
    // Copied before the push_back below, which may move the vector's storage and leave first
    // dangling. The new character starts with all that character 1 has at this moment, apart from
    // id and name.
    Character c = *first;
    c.id = w_.nextCharacterId++;
    c.name = name;
    Account a;
    a.user = user;
    a.password = pass;
    a.characters = {c.id};
    w_.content.characters.push_back(c);
    w_.content.accounts.push_back(a);
    return c.id;
}

bool World::keepSetting(int16_t id, int setting, const Bytes& data) {
    std::lock_guard<std::mutex> g(m_);
    Character* c = w_.characterById(id);
    if (!c || setting < 0 || setting > 10) return false;
    c->settings[setting] = data;
    return true;
}

bool World::setMonsterKind(int16_t templateId, int32_t maxHp, int32_t damage) {
    std::lock_guard<std::mutex> g(m_);
    if (maxHp < 1) return false;
    bool found = false;
    for (auto& t : w_.content.monsterTemplates) {
        if (t.id != templateId) continue;
        t.maxHp = maxHp;
        t.damage = damage;
        found = true;
    }
    if (!found) return false;
    for (auto& m : w_.content.maps) {
        for (auto& mon : m.monsters) {
            // Monsters of this kind with a negative reviveIn go to the new maximum even if they
            // were hurt; the others keep their hp.
            if (mon.templateId == templateId && mon.reviveIn < 0) mon.hp = maxHp;
        }
    }
    return true;
}

bool World::removeWalkers(int16_t mapId) {
    std::lock_guard<std::mutex> g(m_);
    MapDef* m = w_.mapById(mapId);
    if (!m) return false;
    m->bots.clear();
    return true;
}

bool World::keepOneWalker(int16_t mapId, int16_t botId, int16_t x, int16_t y) {
    std::lock_guard<std::mutex> g(m_);
    MapDef* m = w_.mapById(mapId);
    if (!m) return false;
    auto kept = std::find_if(m->bots.begin(), m->bots.end(), [botId](const Bot& b) { return b.id == botId; });
    if (kept == m->bots.end()) return false;
    // A copy, because assigning m->bots below destroys the element that kept points to.
    Bot b = *kept;
    b.route = {{x, y}};
    b.leg = 0;
    b.x = x;
    b.y = y;
    m->bots = {b};
    return true;
}

bool World::setHitPoints(int16_t id, int32_t hp) {
    std::lock_guard<std::mutex> g(m_);
    Character* c = w_.characterById(id);
    if (!c) return false;
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs low <= high. With
    // maxHp 120, hp 500 becomes 120 and hp 0 becomes 1.
    c->hp = std::clamp(hp, 1, std::max(1, c->maxHp));
    return true;
}

bool World::setPurse(int16_t id, int64_t gold, std::optional<int32_t> gems) {
    std::lock_guard<std::mutex> g(m_);
    Character* c = w_.characterById(id);
    if (!c) return false;
    c->gold = std::max<int64_t>(0, gold);
    // Without a value the gems stay as they are; a negative amount, like negative gold, counts as
    // 0.
    if (gems) c->gems = std::max(0, *gems);
    return true;
}

bool World::setMonsterMoves(int16_t templateId, int8_t typeMove) {
    std::lock_guard<std::mutex> g(m_);
    for (auto& t : w_.content.monsterTemplates) {
        if (t.id != templateId) continue;
        t.typeMove = typeMove;
        return true;
    }
    return false;
}

bool World::sendCharacter(int16_t id, int16_t mapId, int16_t x, int16_t y) {
    std::lock_guard<std::mutex> g(m_);
    if (!w_.characterById(id) || !w_.mapById(mapId)) return false;
    w_.transfers.push_back({id, mapId, x, y});
    return true;
}

}  // namespace worldserver
