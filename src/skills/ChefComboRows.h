#pragma once

class EffectRegistry;

// The chef's combo kicks of the higher levels of the first and second skill: the attacker
// vanishes, a kick plays beside the first target and four blows land.
void registerChefComboRows(EffectRegistry& registry);
