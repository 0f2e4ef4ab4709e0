#pragma once

class EffectRegistry;

// The gladiators' skills (the phalanx, the gargoyle, the arcanist, the dreadnought), the
// generic monster attacks and energy bursts, the sand lord, and the linnet and agent strikes.
void registerGladiatorRows(EffectRegistry& registry);
