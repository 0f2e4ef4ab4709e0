#pragma once

#include <array>

#include "effects/EffectRegistry.h"
class Effect_Skill;
class mGraphics;

// The desert bosses' rubber barrage and the two buff marks, with the sheets and drawings of
// the desert bosses' strikes whose scripts live with the boss strikes' rows.
void registerDesertBossRows(EffectRegistry& registry);

namespace desertboss {

// The desert bosses' strike ids, shared by the strikes' rows and their sheets and drawings.
namespace ids {
constexpr int EFF_AGENT_MOLE_1 = 167;
constexpr int EFF_AGENT1_1 = 168;
constexpr int EFF_SET_1 = 169;
constexpr int EFF_SET_2 = 170;
constexpr int EFF_NHAM_THACH_1 = 171;
constexpr int EFF_NHAM_THACH_2 = 172;
constexpr int EFF_AGENT1_2 = 173;
constexpr int EFF_PUPPETEER_1 = 174;
constexpr int EFF_PUPPETEER_2 = 175;
constexpr int EFF_AGENT0_1 = 178;
constexpr int EFF_FALCON_1 = 179;
constexpr int EFF_SET_1_L2 = 237;
constexpr int EFF_SET_2_L2 = 238;
constexpr int EFF_NHAM_THACH_1_L2 = 239;
constexpr int EFF_NHAM_THACH_2_L2 = 240;
constexpr int EFF_FALCON_1_L2 = 241;
}  // namespace ids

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
