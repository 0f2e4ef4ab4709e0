#pragma once

class EffectRegistry;

// The navigator's first skill: an animation just ahead of the caster while a burst of impacts lands
// on the main target, denser and longer at the higher levels.
void registerNavigatorBurstRows(EffectRegistry& registry);
