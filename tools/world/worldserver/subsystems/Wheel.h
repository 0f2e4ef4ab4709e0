#pragma once

#include <cstdint>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The harbour's wheel keeper: talking to her opens the prize wheel.
// Answers an NPC's service request with the prize wheel when the NPC is the wheel keeper;
// false otherwise.
bool answerWheel(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out);

}  // namespace worldserver
