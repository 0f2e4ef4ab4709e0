#pragma once

class EffectRegistry;

// The gunner's third skill (a missile lobbed over the main target that bursts in the air,
// at the top levels with a walk of paired explosions and two side rockets) and his sea skill
// (bullets from his side, or fans of pellets).
void registerGunnerMissileRows(EffectRegistry& registry);
