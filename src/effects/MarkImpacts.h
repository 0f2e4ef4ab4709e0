#pragma once

class EffectRegistry;

// Adds the rows of the status and event marks the server's object-effect message shows on a
// character (tower marks, stun, exhaustion, immunity, the refuse-death banner, the lantern
// and firework releases, the red lightning, the heart event and the goal) to the impact family.
void registerMarkImpactRows(EffectRegistry& registry);
