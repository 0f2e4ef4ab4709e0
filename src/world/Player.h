#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "world/MainObject.h"

class InfoMemList;

// The own player.
class Player : public MainObject {
public:
    // The player is marked inactive; any key or pointer press clears it.
    static bool isAFK;
    // Step of the automatic re-entry after a reconnect; 6: the server forbade it.
    static int8_t StepAutoRe;
    // The own party's members.
    static mVector<std::shared_ptr<InfoMemList>> vecParty;
};
