#pragma once

class EffectRegistry;

// The gunner's second skill from the third level on: a wind-up at his side, then a large
// projectile launched at the main target; the top levels first run back while hidden.
void registerGunnerCannonRows(EffectRegistry& registry);
