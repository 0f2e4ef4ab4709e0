#pragma once

#include "effects/EffectRegistry.h"
class Effect_Skill;
class mGraphics;


// The desert bosses' rubber barrage and the two buff marks, with the sheets and drawings of
// the desert bosses' strikes whose scripts live with the boss strikes' rows.
void registerDesertBossRows(EffectRegistry& registry);

namespace desertboss {

// The sheets of a desert boss strike, chosen after its set-up (the falcon's form is known then).
void dress(Effect_Skill& e);
template <EffectThen (*SetUp)(Effect_Skill&)>
EffectThen dressed(Effect_Skill& e) {
    const EffectThen then = SetUp(e);
    dress(e);
    return then;
}

void paintMole(Effect_Skill& e, mGraphics& g);
void paintHandBlades(Effect_Skill& e, mGraphics& g);
void paintSandPillar(Effect_Skill& e, mGraphics& g);
void paintMeteorRain(Effect_Skill& e, mGraphics& g);
void paintLavaRing(Effect_Skill& e, mGraphics& g);
void paintLavaBurst(Effect_Skill& e, mGraphics& g);
void paintSpinningBlades(Effect_Skill& e, mGraphics& g);
void paintDash(Effect_Skill& e, mGraphics& g);
void paintGroundSpikes(Effect_Skill& e, mGraphics& g);
void paintGiantHand(Effect_Skill& e, mGraphics& g);
void paintDivingStrike(Effect_Skill& e, mGraphics& g);

}  // namespace desertboss
