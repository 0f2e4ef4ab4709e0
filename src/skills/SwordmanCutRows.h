#pragma once

class EffectRegistry;

// The swordman's first skill: the cuts, the launch into the air with its tornado, and the
// sword dashes.
void registerSwordmanCutRows(EffectRegistry& registry);
