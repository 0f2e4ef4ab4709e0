#pragma once

#include "ui/AvMain.h"

// The base of all timed effects.
class MainEffect : public AvMain {
public:
    int x = 0;
    int y = 0;
    bool isRemove = false;
    // The effect has ended.
    bool isStop = false;
};
