#pragma once

#include <array>

#include "effects/EffectRegistry.h"
class Effect_Skill;
class mGraphics;

namespace desertboss {

// The sheets of a desert boss strike, chosen after its set-up (the swooper's form is known then).
void dress(Effect_Skill& e);
template <EffectThen (*SetUp)(Effect_Skill&)>
EffectThen dressed(Effect_Skill& e) {
    const EffectThen then = SetUp(e);
    dress(e);
    return then;
}

void paintMarten(Effect_Skill& e, mGraphics& g);
void paintHandBlades(Effect_Skill& e, mGraphics& g);
void paintSandPillar(Effect_Skill& e, mGraphics& g);
// The stones of VecSubEff of one parity (positions in tenths of a pixel), heads of
// fraImgSubEff and tails of fraImgEff: the odd ones go behind a pillar, the even ones in front.
void paintStones(const Effect_Skill& e, int parity, mGraphics& g);
// From tick 17: the glow of fraImgSub3Eff on the ground once the pillar stands, and the
// pillar's six bands in these colours, rising with y1000.
void paintRisingPillar(const Effect_Skill& e, const std::array<int, 6>& rgb, mGraphics& g);
void paintMeteorRain(Effect_Skill& e, mGraphics& g);
void paintLavaRing(Effect_Skill& e, mGraphics& g);
void paintLavaBurst(Effect_Skill& e, mGraphics& g);
void paintSpinningBlades(Effect_Skill& e, mGraphics& g);
void paintDash(Effect_Skill& e, mGraphics& g);
void paintGroundSpikes(Effect_Skill& e, mGraphics& g);
void paintGiantHand(Effect_Skill& e, mGraphics& g);
void paintDivingStrike(Effect_Skill& e, mGraphics& g);

}  // namespace desertboss
