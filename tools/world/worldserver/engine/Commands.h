#pragma once

#include <cstdint>

#include "worldserver/engine/CommandList.h"

namespace worldserver {

// The name of a command for the request log; "?" for numbers the world does not know.
const char* commandName(int8_t command);

// Commands whose answers carry a 4-byte length once keyed.
bool isLargePayload(int8_t command);

}  // namespace worldserver
