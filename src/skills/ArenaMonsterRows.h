#pragma once

class EffectRegistry;

// The special monsters' own skills: the blood and mana drains, the armoured charge, the spiked
// guard, the thrown bomb and the idle guards, and the two dreadnought ids that only carry hits.
void registerArenaMonsterRows(EffectRegistry& registry);
