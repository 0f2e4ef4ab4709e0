#pragma once

#include <cstdint>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The cape's herald: his talk menu opens the wanted list, the bounty room, the match table,
// the dungeon lobby and the crew war's challenge list (SocialRequests).
std::vector<Said> heraldMenu(const WorldContent& c);

// Answers a choice of his menu; false when the NPC is someone else.
bool answerHerald(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                  Replies& out);

// Answers a server list request of the black list kind; false for another kind.
bool answerBlackList(WorldState& w, int connection, int8_t type, int8_t kind, Replies& out);

}  // namespace worldserver
