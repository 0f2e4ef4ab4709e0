#pragma once

#include "effects/EffectRegistry.h"

class Effect_Skill;
class mGraphics;

// The sea bosses' set-ups and drawings (the shale agent, the shieldbearer to the sawfish and
// the stone throwers). Their frame scripts are the boss strikes' and the harbour bosses', with
// those rows.
namespace bosstide {

EffectThen setUpTonfa1(Effect_Skill& e);
void paintSwing(Effect_Skill& e, mGraphics& g);
void paintThrownBall(Effect_Skill& e, mGraphics& g);
EffectThen setUpShieldbearer2(Effect_Skill& e);
void paintShieldbearer2(Effect_Skill& e, mGraphics& g);
EffectThen setUpTonfa2(Effect_Skill& e);
void paintTonfa2(Effect_Skill& e, mGraphics& g);
EffectThen setUpIronclad1(Effect_Skill& e);
EffectThen setUpIronclad2(Effect_Skill& e);
EffectThen setUpIronclad3(Effect_Skill& e);
EffectThen setUpOcto1(Effect_Skill& e);
void paintOcto1(Effect_Skill& e, mGraphics& g);
EffectThen setUpOcto2(Effect_Skill& e);
void paintStones(Effect_Skill& e, mGraphics& g);
EffectThen setUpSpitter(Effect_Skill& e);
void paintSpitter(Effect_Skill& e, mGraphics& g);
EffectThen setUpRayfin1(Effect_Skill& e);
void paintRayfin1(Effect_Skill& e, mGraphics& g);
EffectThen setUpRayfin2(Effect_Skill& e);
EffectThen setUpSawfish1(Effect_Skill& e);
void paintSawfish1(Effect_Skill& e, mGraphics& g);
EffectThen setUpSawfish2(Effect_Skill& e);
void paintSawfish2(Effect_Skill& e, mGraphics& g);
EffectThen setUpSawfish3(Effect_Skill& e);
void paintSawfish3(Effect_Skill& e, mGraphics& g);

}  // namespace bosstide
