// Maps: entering the game, changes of map, and what a client is shown once it has loaded one.
#include <algorithm>

#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Shop.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// A confirmed map's drops are sent at most this many at once.
constexpr size_t kDropsShown = 20;
constexpr int kMapCapacity = 30;

void onMapConfirmed(WorldState& w, int connection, const Bytes&, Replies& out) {
    Session& s = w.session(connection);
    Character* c = w.playing(s);
    MapDef* m = w.mapOf(c);
    if (!m) return;
    s.mapLoaded = true;
    add(out, connection, cmd::LIST_NPC, msg::listNpc(m->npcs, languageOf(connection)));
    sendQuests(w, connection, *m, out);
    // The own look: the client draws its character from it.
    add(out, connection, cmd::CHAR_WEARING, msg::charWearing(c->id, kind::PLAYER, c->head, c->hair, c->clazz));
    for (const auto& mon : m->monsters) {
        const MonsterTemplate* t = w.templateOf(mon.templateId);
        if (t && mon.reviveIn < 0) add(out, connection, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t));
    }
    std::vector<msg::Position> here;
    for (const auto& b : m->bots) here.push_back({kind::PLAYER, b.id, b.x, b.y});
    for (int other : w.watchers(m->id, connection)) {
        if (const Character* oc = w.characterById(w.sessions[other].character)) {
            here.push_back({kind::PLAYER, oc->id, oc->x, oc->y});
        }
    }
    if (!here.empty()) add(out, connection, cmd::OBJ_MOVE, msg::objMove(here));
    if (!m->drops.empty()) {
        std::vector<Drop> drops;
        for (const auto& [id, d] : m->drops) drops.push_back(d);
        if (drops.size() > kDropsShown) drops.resize(kDropsShown);
        add(out, connection, cmd::ITEM_DROP, msg::itemDrop(drops, -1, kind::MONSTER, -1, languageOf(connection)));
    }
    // The others see the newcomer.
    w.toMap(m->id, cmd::OBJ_MOVE, msg::objMove({{kind::PLAYER, c->id, c->x, c->y}}), out, connection);
}

// The client missed the map in its cache: the whole map again, where the character stands.
void onNextMap(WorldState& w, int connection, const Bytes&, Replies& out) {
    if (Character* c = w.playing(w.session(connection))) changeMap(w, connection, *c, c->mapId, c->x, c->y, out);
}

// How many players the map holds, scripted ones included, and how many it takes.
void onPlayersOnMap(WorldState& w, int connection, const Bytes&, Replies& out) {
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    if (!m) return;
    const size_t players = w.watchers(m->id).size() + m->bots.size();
    add(out, connection, cmd::NUM_PLAYER_MAP,
        msg::playersOnMap(static_cast<int>(std::min<size_t>(players, kMapCapacity)), kMapCapacity));
}

}  // namespace

void enterGame(WorldState& w, int connection, Character& c, Replies& out) {
    // One connection per character: an older one in the game is sent away.
    for (auto& [other, s] : w.sessions) {
        if (other != connection && s.inGame && s.character == c.id) {
            add(out, other, cmd::DISCONNECT_WHY,
                msg::disconnectWhy(say(other, Said{"Nhân vật của bạn vừa đăng nhập ở nơi khác.",
                                                   "Your character has just logged in elsewhere."})));
            s.inGame = false;
            w.toMap(c.mapId, cmd::REMOVE_CHAR, msg::removeChar(c.id, 0), out, other);
        }
    }
    Session& s = w.session(connection);
    s.character = c.id;
    s.inGame = true;
    if (!w.mapById(c.mapId)) {
        const MapDef& home = w.content.maps.front();
        c.mapId = home.id;
        c.x = home.startX;
        c.y = home.startY;
    }
    add(out, connection, cmd::MAIN_CHAR_INFO, msg::mainCharInfo(c, languageOf(connection)));
    changeMap(w, connection, c, c.mapId, c.x, c.y, out);
}

void changeMap(WorldState& w, int connection, Character& c, int16_t mapId, int16_t x, int16_t y, Replies& out) {
    MapDef* m = w.mapById(mapId);
    if (!m) return;
    Session& s = w.session(connection);
    if (s.mapLoaded && c.mapId != mapId) w.toMap(c.mapId, cmd::REMOVE_CHAR, msg::removeChar(c.id, 2), out, connection);
    c.mapId = mapId;
    c.x = x;
    c.y = y;
    s.mapLoaded = false;
    add(out, connection, cmd::CHANGE_MAP, msg::changeMap(*m, c, languageOf(connection)));
}

void registerMapRequests(RequestTable& t) {
    constexpr auto Always = RequestTable::Reply::Always;
    t.route(cmd::CHANGE_MAP, "mapConfirmed", onMapConfirmed, Always);
    t.route(cmd::NEXT_MAP, "nextMap", onNextMap, Always);
    t.route(cmd::NUM_PLAYER_MAP, "playersOnMap", onPlayersOnMap, Always);
}

WORLD_SUBSYSTEM(40, registerMapRequests);

}  // namespace worldserver
