#pragma once

class EffectRegistry;

// The bosses' charges, volleys, falling strikes and lava: scripts over the hit records, one
// record at a time where the boss strikes its targets in turn.
void registerBossStrikeRows(EffectRegistry& registry);
