#pragma once

class EffectRegistry;

// The sand power: the sand blade and the sand storm, with their second-level forms.
void registerSandFruitRows(EffectRegistry& registry);
