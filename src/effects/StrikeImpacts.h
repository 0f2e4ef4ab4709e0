#pragma once

class EffectRegistry;
class Effect_End;

// Adds the rows of the kinds that act on a target or travel (the thunder chain among them)
// to the impact family.
void registerStrikeImpactRows(EffectRegistry& registry);

// The bouncing rings the holding kinds (and the revive) keep on their target: `count` parts
// at offsets up to 30 pixels above the feet, and their bounce between the feet and 30 above.
void addBouncingRings(Effect_End& e, int count);
void bounceRings(Effect_End& e);
