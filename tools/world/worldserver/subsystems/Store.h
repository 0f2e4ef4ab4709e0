#pragma once

#include <cstdint>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The harbour's storekeeper: her talk offers the equipment shop, the gem stall with the
// socket menu, the storage chest, the player market, the crew store and the badge stores.
std::vector<Said> storeMenu(const WorldContent& c);

// The storekeeper's talk menu, when she is the NPC asked; false otherwise.
bool answerStore(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out);
// The entry chosen in her menu; false when the NPC is not she.
bool answerStoreChoice(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t choice, Replies& out);
// Her gem stall, opened again from its socket menu.
void openGemStall(WorldState& w, int connection, Replies& out);
// The badge store, opened from the crew's badge command.
void openBadgeStore(WorldState& w, int connection, Replies& out);
// A badge of the badge store worn (wear) or taken off, by its icon id: the store comes again
// with the worn mark moved and the badge selected; false when no badge has that icon.
bool answerBadgeWear(WorldState& w, int connection, const Character& c, bool wear, int16_t icon, Replies& out);
// A purchase in one of her shops; false when the shop kind is none of hers.
bool answerStoreBuy(WorldState& w, int connection, Character& c, int8_t shop, int16_t id, int16_t amount, Replies& out);

}  // namespace worldserver
