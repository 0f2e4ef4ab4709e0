#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/Slots.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

// What the world knows of one connection.
struct Session {
    int account = -1;
    int16_t character = -1;
    bool inGame = false;
    bool mapLoaded = false;
    // The client's zoom level, from its login or its image-pack request: its pictures are
    // served at that resolution.
    int zoom = Pictures::kDefaultZoom;
    // A trade and a party with a scripted player (CompanyRequests): the partner's id, -1
    // none, and the player's offer of the open trade.
    int16_t tradePartner = -1;
    int16_t partyWith = -1;
    std::vector<BagItem> tradeOffer;
    int32_t tradeCoin = 0;
    // A window the world opened of its own accord on the player's screen (the harbour standing,
    // the day's calendar, the chat greeting), and where the character stood then. A client moves
    // nobody while a window has the keys, so the window counts as open until the character is
    // reported somewhere else; the world's other windows and calls wait for it.
    bool windowUp = false;
    int16_t windowX = 0;
    int16_t windowY = 0;
    void setZoom(int z) {
        if (z >= 1 && z <= 4) zoom = z;
    }
    // What each subsystem keeps of this connection, in a type of its own (Slots).
    template <class T>
    T& part() { return parts.get<T>(); }
    Slots parts;
};

// Everything the world holds, and the lookups every subsystem shares. The subsystems' handlers
// read and change it directly; World runs them one at a time under its lock.
class WorldState {
public:
    WorldState(WorldContent content, uint32_t seed, const Pictures& pictures);

    Session& session(int connection) { return sessions[connection]; }
    Character* characterById(int16_t id);
    const Character* characterById(int16_t id) const;
    MapDef* mapById(int16_t id);
    // The map a scripted player walks, and the scripted player; null when no map has it.
    const MapDef* mapOfBot(int16_t id) const;
    const Bot* botById(int16_t id) const;
    // The character a session plays in the game, and the map it stands on; null when none.
    Character* playing(const Session& s);
    MapDef* mapOf(const Character* c);
    const MonsterTemplate* templateOf(int16_t id) const;
    Account* accountOf(const Session& s);

    // Every connection whose character stands on the map, with its map loaded.
    std::vector<int> watchers(int16_t mapId, int except = -1) const;
    // The frame to every watcher of the map.
    void toMap(int16_t mapId, int8_t command, const Bytes& body, Replies& out, int except = -1) const;
    // The same, each watcher's body written in its own language.
    void toMap(int16_t mapId, int8_t command, const std::function<Bytes(Language)>& body, Replies& out,
               int except = -1) const;
    // A server dialog with the text and a close button.
    void refuse(int connection, const std::string& text, Replies& out);
    // A line in the notice band (and the chat's incoming tab): what an action did.
    static void tell(int connection, const std::string& text, Replies& out);
    // Whether nothing the world opened of its own accord is still up on the player's screen
    // (Session::windowUp); a position report elsewhere closes it.
    static bool screenFree(const Session& s) { return !s.windowUp; }
    static void openedWindow(Session& s, const Character& c);
    static void reportedAt(Session& s, int16_t x, int16_t y);
    int roll(int lo, int hi);
    // A line for the world's log about the request being handled (what it could not answer
    // as asked); World hands the lines out with takeNotes.
    void note(std::string line) { notes.push_back(std::move(line)); }
    // What each subsystem keeps of the whole world, in a type of its own (Slots).
    template <class T>
    T& part() { return parts.get<T>(); }
    template <class T>
    const T* findPart() const { return parts.find<T>(); }

    WorldContent content;
    const Pictures& pictures;
    std::mt19937 rng;
    std::map<int, Session> sessions;
    int16_t nextCharacterId = 2;
    int16_t nextDropId = 1;
    int16_t dialogId = 1;
    uint64_t ticks = 0;
    std::vector<std::string> notes;
    // Characters to send to another map on the next step: character, map, x, y (World::sendCharacter).
    std::vector<std::array<int16_t, 4>> transfers;
    Slots parts;
};

inline void add(Replies& out, int connection, int8_t command, Bytes body) {
    out.push_back({connection, command, std::move(body)});
}

// The class's two attack skills, ten ids apart from class to class: the first is what a
// fresh hotkey bar holds and the skill list starts with.
inline int16_t firstSkillOf(const Character& c) { return static_cast<int16_t>((c.clazz - 1) * 10 + 1); }
inline int16_t secondSkillOf(const Character& c) { return static_cast<int16_t>(firstSkillOf(c) + 1); }

// The map changes that several subsystems start (logins, gates, a revival at home).
// Puts the character in the game on its map; an older connection of it is sent away.
void enterGame(WorldState& w, int connection, Character& c, Replies& out);
// Sends the character to the map at the point; the client confirms once it has loaded it.
void changeMap(WorldState& w, int connection, Character& c, int16_t mapId, int16_t x, int16_t y, Replies& out);
// Experience for the character: its levels grow, the map sees the gain.
void gainExperience(WorldState& w, int connection, Character& c, int32_t xp, Replies& out);

}  // namespace worldserver
