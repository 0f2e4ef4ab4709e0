#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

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
    // The socket bench open (its kind) and what sits in its slots: the piece, the gem and how
    // many; the gems set in each piece.
    int8_t rebuildKind = -1;
    int16_t rebuildPiece = -1;
    int16_t rebuildGem = -1;
    int16_t rebuildCount = 0;
    std::map<int16_t, std::vector<int16_t>> socketed;
    // The costume bench: the costume's level and what sits in the bench's six slots (category,
    // id; slot 0 the costume, 1 the material, 2 to 5 luck stones).
    int8_t costumeLevel = 0;
    std::map<int8_t, std::pair<int8_t, int16_t>> costumeSlots;
};

// Every character's craft book, the world's slot of the benches (WorldState::part).
struct CraftBooks {
    std::map<int16_t, CraftBook> byCharacter;
};

// The cape's master craftswoman: her talk menu opens the super and compass upgrades, the
// multi-merge, the costume and power-fruit benches, the split, rebuild and transfer benches,
// the journey map and its stones and the mastery points.
std::vector<Said> craftsMenu(const WorldContent& c);

// Answers a choice in one of her menus; false when the NPC is someone else.
bool answerCraftswoman(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                       Replies& out);

// Opens the socket bench of that kind (socketing, drilling, taking gems out, combining gems)
// for the character on the connection.
void openSocketBench(WorldState& w, const Character& c, int8_t kind, int connection, Replies& out);

// Answers the split bench's request (the split half of the split-and-join command).
void answerSplit(WorldState& w, int connection, int8_t action, int16_t id, int8_t category, int16_t count,
                 Replies& out);

}  // namespace worldserver
