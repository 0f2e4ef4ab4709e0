#pragma once

class EffectRegistry;

// The power-fruit skill effects.
void registerFruitSkillRows(EffectRegistry& registry);
