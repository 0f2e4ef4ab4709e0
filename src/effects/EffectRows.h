#pragma once

class EffectRegistry;

// The impact and event effects' rows (the registry's impact family): each family file of
// effects/ gives one registrar that adds its table, and this calls them all. Called once at
// start-up.
void registerEffectRows(EffectRegistry& registry);
