#pragma once

class EffectRegistry;

// Adds the rows of the kinds drawn outside battle: a costume's heart trails, the upgrade
// workshop's turning ring and the maelstrom skill's ring markers, to the impact family.
void registerCostumeImpactRows(EffectRegistry& registry);
