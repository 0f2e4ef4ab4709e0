#include "effects/EffectsSubsystem.h"

#include "effects/EffectHooks.h"

const Subsystem& effectsSubsystem() {
    static const Subsystem effects{
        .folder = "effects",
        .fillHooks = &fillEffectHooks,
    };
    return effects;
}
