#pragma once

class EffectRegistry;

// The fighter's sea skills: bullets fired at the main target, at the higher levels with a
// big one from the air.
void registerFighterSeaRows(EffectRegistry& registry);
