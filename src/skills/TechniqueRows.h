#pragma once

#include "effects/EffectRegistry.h"

class Effect_Skill;
class mGraphics;

// The chanter's set-up and drawing; its blows are the octopus's, so its row stands with the
// harbour bosses'.
namespace technique {

EffectThen setUpChanter(Effect_Skill& e);
void paintChanter(Effect_Skill& e, mGraphics& g);

}  // namespace technique
