#pragma once

class EffectRegistry;

// Adds the rows of the skill impacts that move or repeat after the hit (shadows, flying
// copies, dashes, flashes, smoke and the two-stage thunder cloud) to the impact family.
void registerSkillStrikeImpactRows(EffectRegistry& registry);
