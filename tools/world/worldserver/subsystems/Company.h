#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "worldserver/engine/RequestTable.h"

namespace worldserver {

class WorldState;

// The scripted company's part of the world (WorldState::part).
struct CompanyState {
    // Each character's friends among the scripted players (their ids), in the order they
    // became friends.
    std::map<int16_t, std::vector<int16_t>> friends;
    // The scripted company invites each newcomer to a party, a friendship and a trade and sends
    // a line (on unless switched off).
    bool calls = true;
};

// A scripted player asked to be friends with the player on this connection says yes: the world
// keeps the friendship and its row joins the player's friend list. False when the id is no
// scripted player on the player's map.
bool botAcceptsFriend(WorldState& w, int connection, int16_t botId, Replies& out);

// Whether the character and the scripted player are friends already (then it asks no more).
bool areFriends(WorldState& w, int16_t characterId, int16_t botId);

// The player's whole friend list, as the friend message sends it.
Bytes friendList(WorldState& w, int connection);

// The party message that lists the character alone, as its leader.
Bytes partyOfOne(int16_t id, const std::string& name, int16_t map);

}  // namespace worldserver
