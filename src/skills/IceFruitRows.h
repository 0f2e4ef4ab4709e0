#pragma once

class EffectRegistry;

// The ice power's skills: shards falling from the sky on the targets, and the ice shot, with
// their upgraded forms.
void registerIceFruitRows(EffectRegistry& registry);
