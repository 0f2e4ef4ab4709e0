/*
 * Holds the world's content and sessions, and provides the lookups and broadcasts that the
 * handlers build on. A lookup by id walks a vector and returns a pointer into it, or null when
 * nothing matches, so the pointer is good only until that vector grows or is reassigned. A
 * connection leads to its Session, from there to a character id, the Character and its map;
 * watchers follows the same path to find who receives a frame. Replies are only appended to out.
 */
#include "worldserver/engine/WorldState.h"

#include <algorithm>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/WorldMessages.h"

namespace worldserver {

WorldState::WorldState(WorldContent c, uint32_t seed, const Pictures& p)
    : content(std::move(c)), pictures(p), rng(seed) {
    // New ids start one above the highest loaded: with characters 1 and 7 the next is 8. The loop
    // reads content because c has been moved from.
    for (const auto& ch : content.characters) nextCharacterId = std::max<int16_t>(nextCharacterId, ch.id + 1);
    for (auto& m : content.maps) {
        for (auto& mon : m.monsters) {
            if (const MonsterTemplate* t = templateOf(mon.templateId)) mon.hp = t->maxHp;
        }
    }
}

// Both ends can come up, and lo must not exceed hi.
int WorldState::roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

Character* WorldState::characterById(int16_t id) {
    for (auto& c : content.characters) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

const Character* WorldState::characterById(int16_t id) const {
    for (const auto& c : content.characters) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

Character* WorldState::playing(const Session& s) { return s.inGame ? characterById(s.character) : nullptr; }

MapDef* WorldState::mapOf(const Character* c) { return c ? mapById(c->mapId) : nullptr; }

const MapDef* WorldState::mapOfBot(int16_t id) const {
    for (const auto& m : content.maps) {
        for (const Bot& b : m.bots) {
            if (b.id == id) return &m;
        }
    }
    return nullptr;
}

const Bot* WorldState::botById(int16_t id) const {
    const MapDef* m = mapOfBot(id);
    if (!m) return nullptr;
    for (const Bot& b : m->bots) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

MapDef* WorldState::mapById(int16_t id) {
    for (auto& m : content.maps) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

const MonsterTemplate* WorldState::templateOf(int16_t id) const {
    for (const auto& t : content.monsterTemplates) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

Account* WorldState::accountOf(const Session& s) {
    // The session holds an index, -1 before login, so accounts must keep their places: taking one
    // out of the middle would give later sessions another account.
    if (s.account < 0 || s.account >= static_cast<int>(content.accounts.size())) return nullptr;
    return &content.accounts[static_cast<size_t>(s.account)];
}

std::vector<int> WorldState::watchers(int16_t mapId, int except) const {
    std::vector<int> out;
    for (const auto& [conn, s] : sessions) {
        if (conn == except || !s.inGame || !s.mapLoaded) continue;
        for (const auto& c : content.characters) {
            if (c.id == s.character && c.mapId == mapId) out.push_back(conn);
        }
    }
    return out;
}

void WorldState::toMap(int16_t mapId, int8_t command, const Bytes& body, Replies& out, int except) const {
    for (int conn : watchers(mapId, except)) out.push_back({conn, command, body});
}

void WorldState::toMap(int16_t mapId, int8_t command, const std::function<Bytes(Language)>& body, Replies& out,
                       int except) const {
    // One slot per language, so the values of Language must be 0 and 1. A body is written for the
    // first watcher who needs it and copied for the rest: three watchers in two languages cost two
    // calls. Emptiness marks a slot as unwritten, so a body that comes out empty is asked for
    // again at the next watcher.
    Bytes in[2];
    for (int conn : watchers(mapId, except)) {
        const Language language = languageOf(conn);
        Bytes& written = in[static_cast<int>(language)];
        if (written.empty()) written = body(language);
        out.push_back({conn, command, written});
    }
}

void WorldState::openedWindow(Session& s, const Character& c) {
    s.windowUp = true;
    s.windowX = c.x;
    s.windowY = c.y;
}

void WorldState::reportedAt(Session& s, int16_t x, int16_t y) {
    // A window opened at (120, 80) survives a report of (120, 80) and goes down at (121, 80);
    // walking back does not raise it again.
    if (s.windowUp && (x != s.windowX || y != s.windowY)) s.windowUp = false;
}

void WorldState::refuse(int connection, const std::string& text, Replies& out) {
    add(out, connection, cmd::DIALOG_SERVER, msg::dialogClose(dialogId++, text));
}

void WorldState::tell(int connection, const std::string& text, Replies& out) {
    add(out, connection, cmd::NOTIFY_SERVER, msg::notify(0, text, 0));
}

}  // namespace worldserver
