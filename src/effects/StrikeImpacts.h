#pragma once

class EffectRegistry;

// Adds the rows of the kinds that act on a target or travel (the thunder chain among them)
// to the impact family.
void registerStrikeImpactRows(EffectRegistry& registry);
