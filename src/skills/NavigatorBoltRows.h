#pragma once

class EffectRegistry;

// The navigator's second skill: after a cast flash at the caster's side, one or two bolts fly to the
// aim taken at set-up and burst there.
void registerNavigatorBoltRows(EffectRegistry& registry);
