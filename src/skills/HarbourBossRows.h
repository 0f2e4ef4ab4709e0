#pragma once

class EffectRegistry;

// The harbour bosses' skills (the warden to the sawfish) and the monsters that borrow three of
// their scripts: lunges, leaps, thrown and spat shots, claws and pounces. The set-ups and most
// drawings are the boss groups' (BossBrawlRows, BossTideRows); the juggler's cannon, the
// ironclad's guns and the rayfin's dive draw here.
void registerHarbourBossRows(EffectRegistry& registry);
