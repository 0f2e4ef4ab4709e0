#include "effects/EffectsSubsystem.h"

#include "effects/EffectUiHooks.h"

const Subsystem& effectsSubsystem() {
    static const Subsystem effects{
        .folder = "effects",
        .fillHooks = &installEffectUiHooks,
    };
    return effects;
}
