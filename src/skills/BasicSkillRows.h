#pragma once

class EffectRegistry;

// The plain skill effects: the money pick-up and the buff.
void registerBasicSkillRows(EffectRegistry& registry);
