#pragma once

class EffectRegistry;

// The navigator's third skill (bolts out of an animation at the caster's side, at the top levels a
// ring of them above its head) and the navigator's sea skill (a wave along the ground, or a rain cloud).
void registerNavigatorStormRows(EffectRegistry& registry);
