#pragma once

#include <cstdint>
#include <string>

#include "worldserver/engine/RequestTable.h"

namespace worldserver {

class WorldState;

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
