#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "worldserver/Pictures.h"
#include "worldserver/WorldModel.h"

namespace worldserver {

// One frame the world sends, and to which connection.
struct Outgoing {
    int connection = -1;
    int8_t command = 0;
    Bytes body;
};

// The game world: accounts, characters, maps with their NPCs, monsters, scripted players and
// drops, all in memory. It knows nothing of sockets: a request goes in, the frames to send
// come out. Safe to call from several threads.
class World {
public:
    // The refusal of a typed login with an unknown name or a wrong password.
    static const char* const kWrongLogin;

    World(WorldContent content, uint32_t seed, const Pictures& pictures);

    // One request of a connection; the answers to it and to the other connections.
    std::vector<Outgoing> handle(int connection, int8_t command, const Bytes& body);
    // The connection ended: its character leaves the map.
    std::vector<Outgoing> disconnected(int connection);
    // One step of the world (a tenth of a second): scripted players walk and chat, monsters
    // wander, fight back and revive.
    std::vector<Outgoing> tick();

    // Connections that have sent a request and not ended.
    std::vector<int> connections() const;
    // A character's record as the world holds it now; false when there is none.
    bool character(int16_t id, Character& out) const;
    int16_t characterOf(int connection) const;

    // Set-up for tests, before a client plays: where a character stands, a setting the server
    // keeps for it as if the client had saved it, the hit points and damage of a monster kind
    // (its monsters on every map take the new hit points), and a map without its scripted
    // players. False for an unknown character, map or kind.
    bool placeCharacter(int16_t id, int16_t mapId, int16_t x, int16_t y);
    bool keepSetting(int16_t id, int setting, const Bytes& data);
    bool setMonsterKind(int16_t templateId, int32_t maxHp, int32_t damage);
    bool removeWalkers(int16_t mapId);

private:
    struct Session {
        int account = -1;
        int16_t character = -1;
        bool inGame = false;
        bool mapLoaded = false;
    };

    Session& session(int connection);
    Character* characterById(int16_t id);
    MapDef* mapById(int16_t id);
    // The character a session plays in the game, and the map it stands on; null when none.
    Character* playing(const Session& s);
    MapDef* mapOf(const Character* c);
    const MonsterTemplate* templateOf(int16_t id) const;
    Account* accountOf(const Session& s);

    void onLogin(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onRegister(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onCreateChar(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onDelChar(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onSelectChar(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onGetData(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onTemplate(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onMapConfirmed(int connection, std::vector<Outgoing>& out);
    void onMove(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onFire(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onRevive(int connection, int8_t type, std::vector<Outgoing>& out);
    void onPick(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onChat(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onNpcTalk(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onNpcChoice(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onObjectInfo(int connection, int8_t command, const Bytes& body, std::vector<Outgoing>& out);
    void onSetting(int connection, const Bytes& body, std::vector<Outgoing>& out);
    void onImagePack(int connection, std::vector<Outgoing>& out);
    // What a setting holds before the character ever stored it; empty: nothing to answer.
    Bytes defaultSetting(const Character& c, int id) const;
    static int16_t firstSkillOf(const Character& c);

    void sendCharacters(int connection, std::vector<Outgoing>& out);
    void enterGame(int connection, Character& c, std::vector<Outgoing>& out);
    void changeMap(int connection, Character& c, int16_t mapId, int16_t x, int16_t y, std::vector<Outgoing>& out);
    void refuse(int connection, const std::string& text, std::vector<Outgoing>& out);
    // Every connection whose character stands on the map, with its map loaded.
    std::vector<int> watchers(int16_t mapId, int except = -1) const;
    void toMap(int16_t mapId, int8_t command, const Bytes& body, std::vector<Outgoing>& out, int except = -1) const;
    void killMonster(MapDef& m, Monster& mon, const MonsterTemplate& t, Character& killer, int connection,
                     std::vector<Outgoing>& out);
    void tickBots(MapDef& m, std::vector<Outgoing>& out);
    void tickMonsters(MapDef& m, std::vector<Outgoing>& out);
    int roll(int lo, int hi);

    mutable std::mutex m_;
    WorldContent content_;
    const Pictures& pictures_;
    std::mt19937 rng_;
    std::map<int, Session> sessions_;
    int16_t nextCharacterId_ = 2;
    int16_t nextDropId_ = 1;
    int16_t dialogId_ = 1;
    uint64_t ticks_ = 0;
};

}  // namespace worldserver
