/*
 * Builds the effects descriptor once, on the first call, and returns that same object afterwards.
 */
#include "effects/EffectsSubsystem.h"

#include "effects/EffectHooks.h"
#include "effects/EffectRows.h"

const Subsystem& effectsSubsystem() {
    static const Subsystem effects{
        .folder = "effects",
        .fillHooks = &fillEffectHooks,
        .effectRows = {&registerEffectRows},
    };
    return effects;
}
