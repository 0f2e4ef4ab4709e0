#pragma once

class EffectRegistry;

// The chef's kicks: the close and dash kicks, the kick barrages of her third skill, the
// teleport kicks (also a boss's) and her sea kicks.
void registerChefKickRows(EffectRegistry& registry);
