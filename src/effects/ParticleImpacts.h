#pragma once

class EffectRegistry;

// Adds the rows of the kinds that draw lists of small parts (shards, sparks, splinters,
// rocks, dust, cracks) to the impact family.
void registerParticleImpactRows(EffectRegistry& registry);
