#pragma once

#include "effects/EffectRegistry.h"

// The effects of map events and the custom skills: the two thunder falls, the fire
// explosion around the own player, the two leap-and-slam effects and the timed aura.
void registerMapEventRows(EffectRegistry& registry);
