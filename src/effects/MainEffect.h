#pragma once

#include "ui/EffectView.h"

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
class MainEffect : public EffectView {};
