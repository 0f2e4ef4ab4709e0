#pragma once

class EffectRegistry;

// The sea bosses' attacks: the tonfa's and the fourth agent's swings and ball, the
// shieldbearer's bash and flames, the ironclad's guns, bomb and blasts, the octopus's blows and
// stones (and four monsters that throw them), the spitter's water, the rayfin's blows and the
// sawfish's bites, shark and waves.
void registerBossTideRows(EffectRegistry& registry);
