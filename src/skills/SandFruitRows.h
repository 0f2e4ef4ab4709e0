#pragma once

#include "effects/EffectRegistry.h"

class Effect_Skill;
class mGraphics;

// The sand power's set-ups and drawings: the sand blade (25, second level 235) and the sand
// storm (26, 236). Their frame scripts are the sand lord's, with the gladiators' rows.
namespace sandpower {

EffectThen setUpBlade(Effect_Skill& e);
void paintSandlord1(Effect_Skill& e, mGraphics& g);
EffectThen setUpStorm(Effect_Skill& e);
void paintSandlord2(Effect_Skill& e, mGraphics& g);

}  // namespace sandpower
