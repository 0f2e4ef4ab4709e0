#pragma once

class EffectRegistry;

// The fire power's skills: the fire rain falling on the target from above, and the fire
// burst around the attacker, with their upgraded forms.
void registerFireFruitRows(EffectRegistry& registry);
