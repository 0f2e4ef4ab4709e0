#pragma once

class EffectRegistry;

// The navigator's third skill (bolts out of an animation at her side, at the top levels a
// ring of them above her head) and her sea skill (a wave along the ground, or a rain cloud).
void registerNavigatorStormRows(EffectRegistry& registry);
