#pragma once

#include "ui/EffectView.h"

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
class MainEffect : public EffectView {
public:
    // Start-up when the frame takes the effect from the queue; false drops it.
    virtual bool CreateEffectSkill() { return true; }
};
