#pragma once

#include <cstdint>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The harbour's chandler: she keeps a shop and gives a quest.

// Answers an NPC's service request with its shop when the NPC keeps one; false otherwise.
bool answerShop(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out);

// A monster of that kind fell to the character: the quests under way count it, and a quest
// whose count is complete is ready to be handed in.
void questKill(WorldState& w, int connection, Character& c, int16_t monsterKind, Replies& out);

// The character's quests, sent when a map is shown; nothing when the map has no quest giver.
void sendQuests(WorldState& w, int connection, const MapDef& m, Replies& out);

}  // namespace worldserver
