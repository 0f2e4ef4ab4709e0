#pragma once

class EffectRegistry;

// The harbour bosses' skills (the warden to the sawfish) and the monsters that borrow three of
// their scripts: lunges, leaps, thrown and spat shots, claws and pounces. Drawn by the frame
// of the skill family; no pictures of their own.
void registerHarbourBossRows(EffectRegistry& registry);
