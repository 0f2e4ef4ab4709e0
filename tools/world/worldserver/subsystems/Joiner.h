#pragma once

#include <cstdint>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The cape's joiner: talking to her opens the item join screen with her recipe.
// Answers an NPC's service request with the join recipe when the NPC is the joiner; false
// otherwise.
bool answerJoiner(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out);

// The material templates the client is sent: the joiner's ingredients and her result.
Bytes materialTable(Language language);

}  // namespace worldserver
