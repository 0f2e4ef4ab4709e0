#pragma once

class EffectRegistry;

// The swordman's second skill, its first level: two sweeps at the target's feet.
void registerSwordmanSweepRows(EffectRegistry& registry);
