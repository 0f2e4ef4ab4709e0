#pragma once

#include "ui/AvMain.h"

// The base of everything that stands on a map.
class MainObject : public AvMain {
public:
    // Stops the current action (the own player's; others have none to stop).
    virtual void resetAction() {}
};
