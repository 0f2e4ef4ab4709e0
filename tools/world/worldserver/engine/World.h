#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

// The game world: accounts, characters, maps with their NPCs, monsters, scripted players and
// drops, all in memory. It knows nothing of sockets: a request goes in, the frames to send
// come out. Each subsystem answers its own requests (see RequestTable). Safe to call from
// several threads.
class World {
public:
    // The refusal of a typed login with an unknown name or a wrong password.
    static const char* const kWrongLogin;

    // Throws std::logic_error when two subsystems claim one request.
    World(WorldContent content, uint32_t seed, const Pictures& pictures,
          const std::vector<RequestTable::Registrar>& subsystems = worldSubsystems());

    // One request of a connection; the answers to it and to the other connections. A
    // request no subsystem claims is not answered; it, a request its subsystem always answers
    // that got no answer, and a picture sent as a placeholder are noted (see takeNotes).
    std::vector<Outgoing> handle(int connection, int8_t command, const Bytes& body);
    // The connection ended: its character leaves the map.
    std::vector<Outgoing> disconnected(int connection);
    // One step of the world (a tenth of a second): scripted players walk and chat, monsters
    // wander, fight back and revive.
    std::vector<Outgoing> tick();

    // The notes of the requests handled since the last call: "unhandled", "unanswered" and
    // "placeholder" lines for the log.
    std::vector<std::string> takeNotes();
    // The requests the world answers.
    const RequestTable& requests() const { return table_; }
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
    // A second account whose one character is a fresh copy of Mira's first under another name,
    // for runs of two clients at once; the character's id, -1 when the account or name is taken.
    int16_t addAccount(const std::string& user, const std::string& pass, const std::string& name);
    bool keepSetting(int16_t id, int setting, const Bytes& data);
    bool setMonsterKind(int16_t templateId, int32_t maxHp, int32_t damage);
    bool removeWalkers(int16_t mapId);
    // The map keeps one scripted player, standing at (x, y) (it still chats); false for an
    // unknown map or player.
    bool keepOneWalker(int16_t mapId, int16_t botId, int16_t x, int16_t y);
    // Monsters that are not fighting stay on their spot (for screenshots of a map).
    void setMonstersWander(bool wander);
    // A character's hit points as if it had been hurt (cut to 1..its maximum); false for an
    // unknown character. Resting heals it unless setRestHeals(false).
    bool setHitPoints(int16_t id, int32_t hp);
    void setRestHeals(bool on);
    // A character's gold and gems (each at least 0) as if it had spent or earned them, its
    // gems kept when none are given; false for an unknown character.
    bool setPurse(int16_t id, int64_t gold, std::optional<int32_t> gems);
    bool setGold(int16_t id, int64_t gold) { return setPurse(id, gold, std::nullopt); }
    // A scripted player greets each newcomer in the chat window (off unless a test asks).
    void setChatGreetings(bool on);
    // Every player belongs to one crew with scripted hands (on unless switched off).
    void setCrewAboard(bool on);
    // Arrivals are shown the harbour standing, and paging it opens the arena queue (on unless
    // switched off).
    void setBoardsAboard(bool on);
    // The login calendar on each character's first entry of the day; day -1 is the UTC
    // calendar's day (on unless switched off).
    void setDailyGifts(bool on, int64_t day = -1);
    // The chandler's quest taken and its crabs counted, ready to be handed in; false for an
    // unknown character.
    bool finishQuest(int16_t id);
    // The scripted company's invitations to each newcomer (on unless switched off).
    void setCompanyCalls(bool on);
    // Whether a bounty room's search ends on its own after its few seconds (on unless switched
    // off; a run that closes the room at its own pace keeps the search's end out of its way).
    void setBountySearchEnds(bool on);
    // A scripted player on the character's friend list, as if it had said yes; false for an
    // unknown character or scripted player.
    bool befriend(int16_t id, int16_t botId);
    // While held, the forest's sailor challenges nobody; once released he challenges every
    // newcomer in the forest at the next step, however long they have been there.
    void holdChallenges(bool on);
    // How a monster kind moves and is drawn on the client (its template's move kind; 9 stands
    // on its spot and strikes from there). False for an unknown kind.
    bool setMonsterMoves(int16_t templateId, int8_t typeMove);
    // Sends a character in the game to the map at the point on the next world step, as a gate
    // does; false for an unknown character or map.
    bool sendCharacter(int16_t id, int16_t mapId, int16_t x, int16_t y);

private:
    mutable std::mutex m_;
    WorldState w_;
    RequestTable table_;
};

}  // namespace worldserver
