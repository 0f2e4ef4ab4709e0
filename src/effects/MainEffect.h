#pragma once

#include <memory>

#include "ui/EffectView.h"

class MainObject;

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
class MainEffect : public EffectView {
public:
    // Paint level in the world: -1 under the objects, 0 over them, 1 over everything but the HUD.
    int levelPaint = 0;
    // The object the effect belongs to; null for a free effect.
    std::shared_ptr<MainObject> objMainEff;
    // Start-up when the frame takes the effect from the queue; false drops it.
    virtual bool CreateEffectSkill() { return true; }
};
