#pragma once

#include "ui/EffectView.h"

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
class MainEffect : public EffectView {
public:
    // Layer around the object that carries it: -1 behind the body, 0 in front.
    int levelPaint = 0;
};
