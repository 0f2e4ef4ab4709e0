#pragma once

class EffectRegistry;

// The swordman's third skill, the drawn-sword strike on every target (from level 3 with a
// lunge and a return), and its three sea skills, blade waves thrown at the main target.
void registerSwordmanDrawRows(EffectRegistry& registry);
