#include "effects/EffectRows.h"

#include "effects/CatchImpacts.h"
#include "effects/CostumeImpacts.h"
#include "effects/EffectRegistry.h"
#include "effects/InterfaceImpacts.h"
#include "effects/MarkImpacts.h"
#include "effects/ParticleImpacts.h"
#include "effects/ParticleImpacts2.h"
#include "effects/ShowImpacts.h"
#include "effects/SpriteImpacts.h"
#include "effects/StrikeImpacts.h"

void registerEffectRows(EffectRegistry& registry) {
    // One line per family file; a kind without a row draws nothing and ends at its first tick.
    registerSpriteImpactRows(registry);
    registerParticleImpactRows(registry);
    registerStrikeImpactRows(registry);
    registerParticleImpactRows2(registry);
    registerInterfaceImpactRows(registry);
    registerShowImpactRows(registry);
    registerMarkImpactRows(registry);
    registerCatchImpactRows(registry);
    registerCostumeImpactRows(registry);
}
