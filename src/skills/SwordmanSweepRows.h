#pragma once

class EffectRegistry;

// The swordman's second skill, the sword rush: two sweeps at level 1, a short dash at level 2,
// from level 3 three strikes from alternating sides with the target lifted, then a run back.
void registerSwordmanSweepRows(EffectRegistry& registry);
