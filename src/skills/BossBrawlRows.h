#pragma once

class EffectRegistry;

// The first bosses' attacks: the club, the warden's slams, the cadet's jab, the beastkeeper's
// vanishing bites, the juggler's blade and beam, the tumbler's blades and leap, the alley
// cat's claws, the hypnotist's rings, the cat claw's dashes, the glutton's charge, shots and
// beam, and the third agent's shots.
void registerBossBrawlRows(EffectRegistry& registry);
