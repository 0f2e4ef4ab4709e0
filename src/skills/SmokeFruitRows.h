#pragma once

class EffectRegistry;

// The smoke power's skills (the smoke fist and the smoke bolts from the sky, with their
// upgraded forms) and a monster's smoke rain and smoke shot.
void registerSmokeFruitRows(EffectRegistry& registry);
