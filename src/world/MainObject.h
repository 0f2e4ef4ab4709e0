#pragma once

#include <cstdint>
#include <string>

#include "ui/AvMain.h"

// The base of everything that stands on a map.
class MainObject : public AvMain {
public:
    std::string name;
    // Chat text waiting to become a bubble over the object; empty when none.
    std::string strChatPopup;
    // Worn hair part, -1 none.
    int16_t hair = -1;
    // Stops the current action (the own player's; others have none to stop).
    virtual void resetAction() {}
};
