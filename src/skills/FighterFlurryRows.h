#pragma once

class EffectRegistry;

// The fighter's third skill: one punch flies at each target in turn, from the third level
// also from copies of the fighter placed around it, then at random until the end.
void registerFighterFlurryRows(EffectRegistry& registry);
