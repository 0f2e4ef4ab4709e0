#pragma once

class EffectRegistry;

// The fighter's second skill at every level: the charge at the main target, and from the
// third level the vanishing leap past it and the dash back.
void registerFighterChargeRows(EffectRegistry& registry);
