#pragma once

class EffectRegistry;

// The ordinary monsters' close blows, lunges and standing strikes: the effect stays by the
// attacker and the hits land round the target point on fixed ticks.
void registerMonsterBlowRows(EffectRegistry& registry);
