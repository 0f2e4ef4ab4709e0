#pragma once

#include "effects/EffectRegistry.h"

// The sky-island and agent bosses' skills: the storm lord's lightning, the jester's balls, the
// wire lord's, the drowsy archer's, the lancer's, the spirit bolts, the pillars, the prowler's
// claw rush and the earth splitter's crack and wave.
void registerSkyBossRows(EffectRegistry& registry);
