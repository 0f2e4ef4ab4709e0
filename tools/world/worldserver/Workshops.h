#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "worldserver/RequestTable.h"
#include "worldserver/WorldModel.h"

namespace worldserver {

class WorldState;

// One character's work at the master craftswoman's benches (UpgradeRequests): the pieces put
// into the transfer, the skill on the fruit bench, the journey stones set in the badge and the
// mastery points, each kept until the world stops.
struct CraftBook {
    int16_t transferLow = -1;
    int16_t transferHigh = -1;
    int16_t fruitSkill = -1;
    std::vector<int16_t> stonesSet;
    int16_t masteryPoints = 5;
    std::map<int16_t, int16_t> mastery;
};

// The cape's master craftswoman: her talk menu opens the super and dial upgrades, the
// multi-merge, the costume and power-fruit benches, the split, rebuild and transfer benches,
// the journey map and its stones and the mastery points.
NpcDef masterCraftswoman(int16_t x, int16_t y);

// Answers a choice in one of her menus; false when the NPC is someone else.
bool answerCraftswoman(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                       Replies& out);

// Answers the split bench's request (the split half of the split-and-join command).
void answerSplit(WorldState& w, int connection, int8_t action, int16_t id, int8_t category, int16_t count, Replies& out);

}  // namespace worldserver
