#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The item templates the bag's stacks need (potions, special-attack texts): answered into out
// when the kind is one of the bag's; false for another kind, which the caller answers.
bool answerBagTemplate(int connection, int8_t templateKind, int16_t id, Replies& out);

// One potion of the stack at `it` drunk: one fewer (the stack leaves the bag at 0), what is
// left answered, and a health or mana potion gives back its value, shown to the whole map.
void drinkPotion(WorldState& w, Character& c, std::vector<BagItem>::iterator it, int connection, Replies& out);

// The bag update listing the carried stacks or pieces of one category.
Bytes bagList(const std::vector<BagItem>& bag, int8_t category, Language language);
// The equipment record of a piece.
void writeEquipment(BodyWriter& w, const BagItem& piece, Language language);
// The record of a piece or a stack, by its category (equipment, potion or material).
void writeItemRecord(BodyWriter& w, const BagItem& item, Language language);
// The gold a shop asks for one potion of that id; -1 for a potion the world does not know.
int32_t potionPrice(int16_t id);
// The name of a potion the world knows; empty for another id.
std::string potionName(int16_t id, Language language);
// The gem stall's gems, potions of the bag set in sockets (never drunk), each three of one
// combining into one of the next.
inline constexpr int16_t kGemPotions[] = {470, 471, 472};
bool isGemPotion(int16_t id);
// Says in the notice band what a purchase brought and cost: the shops' own answers show only
// while a dialog is up, and the confirmation has closed by then.
void tellBought(int connection, int amount, const std::string& name, int64_t gold, Replies& out);
// The message that opens normal enhancement on the client.
Bytes workshopOpening();

}  // namespace worldserver
