#pragma once

class EffectRegistry;

// The fighter's first skill at every level: the blow on the main target, and the agent's
// copy of it.
void registerFighterBlowRows(EffectRegistry& registry);
