#pragma once

class EffectRegistry;

// Adds the rows of the cloud kinds past 100 (rising and falling sparks, lava rings, flakes,
// fireworks, smoke, the super-boss streaks) to the impact family.
void registerParticleImpactRows2(EffectRegistry& registry);
