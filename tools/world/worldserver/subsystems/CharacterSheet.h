#pragma once

#include <cstdint>

#include "worldserver/engine/Speech.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

// The character screen's numbers: the names of the information lines, the attributes, the
// information lines themselves, the skill book and the money, as the world sends them.

// Information-line ids the world uses (the index in the attribute-name table).
namespace info {
// The equipment page's summary reads ids 0, 2, 3 with 4, 10, 11 and 14 as attack, magic,
// defence with its bonus, critical chance, critical damage and dodge.
constexpr int8_t ATTACK = 0;
constexpr int8_t MAX_HP = 1;
constexpr int8_t MAGIC = 2;
constexpr int8_t DEFENCE = 3;
constexpr int8_t DEFENCE_BONUS = 4;
constexpr int8_t CRITICAL = 10;
constexpr int8_t CRITICAL_DAMAGE = 11;
constexpr int8_t LIFE_STEAL = 12;
constexpr int8_t DODGE = 14;
constexpr int8_t ACCURACY = 16;
constexpr int8_t HP_BONUS = 17;
constexpr int8_t DAMAGE_CUT = 18;
}  // namespace info

// Data kind 2: per id a name, a colour and whether the value is a per-mille percentage.
Bytes attributeNameTable(int16_t version, Language language);
// The attribute block of the character record (also the whole body of -78).
void writeAttributes(BodyWriter& w, const Character& c, Language language);
// The character's information lines (id and value), with their count in front.
void writeInfoLines(BodyWriter& w, const Character& c);
// Data kind 3: the skill book.
Bytes skillRecords(const Character& c, int16_t attackEffect, Language language);
// -12, the bag's money: gold, gems and the ticket counters.
Bytes moneyOf(const Character& c);
// -12 or -32, the capacity of the bag or the chest.
Bytes capacity(int16_t cells);

}  // namespace worldserver
