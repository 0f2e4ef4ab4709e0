#include "effects/EffectRows.h"

#include "effects/EffectRegistry.h"
#include "effects/ParticleImpacts.h"
#include "effects/SpriteImpacts.h"
#include "effects/StrikeImpacts.h"

void registerEffectRows(EffectRegistry& registry) {
    // One line per family file; a kind without a row draws nothing and ends at its first tick.
    registerSpriteImpactRows(registry);
    registerParticleImpactRows(registry);
    registerStrikeImpactRows(registry);
}
