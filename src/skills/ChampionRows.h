#pragma once

class EffectRegistry;

// The champions' skills (the phalanx, the gargoyle, the arcanist, the dreadnought), the
// generic monster attacks and energy bursts, the sand lord, and the linnet and agent strikes.
void registerChampionRows(EffectRegistry& registry);
