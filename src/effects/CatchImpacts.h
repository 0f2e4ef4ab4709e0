#pragma once

class EffectRegistry;

// Adds the rows of the monster-catching event (the throw, the catch, the escape and the
// event throw of a bag item) to the impact family.
void registerCatchImpactRows(EffectRegistry& registry);
