#pragma once

#include <cstdint>

#include "worldserver/RequestTable.h"

namespace worldserver {

// The item templates the bag's stacks need (potions, special-attack texts): answered into out
// when the kind is one of the bag's; false for another kind, which the caller answers.
bool answerBagTemplate(int connection, int8_t templateKind, int16_t id, Replies& out);

}  // namespace worldserver
