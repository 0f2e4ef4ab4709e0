#pragma once

class EffectRegistry;

// The gunner's first skill (a gunshot; from the third level a dodge between shots, from the
// fifth a row of decoys that fire in turn) and the bullet of his second skill's first levels.
void registerGunnerShotRows(EffectRegistry& registry);
