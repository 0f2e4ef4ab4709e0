#pragma once

class EffectRegistry;

// The plain homing shot and the focus bullet.
void registerHomingSkillRows(EffectRegistry& registry);
