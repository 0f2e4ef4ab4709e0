#include "effects/EffectRows.h"

#include "effects/EffectRegistry.h"

void registerEffectRows(EffectRegistry& registry) {
    // One line per family file: registerSpriteImpactRows(registry); and so on. No impact
    // kind has a row of its own yet: every kind draws nothing and ends at its first tick.
    (void)registry;
}
