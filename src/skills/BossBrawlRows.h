/*
 * Declares the set-up and painter halves of boss attacks, so that rows in other files can join
 * them with their frame scripts. A set-up has to run before its painter, because it loads the
 * sheets and stores the offsets that the painter reads.
 */
#pragma once

#include "effects/EffectRegistry.h"

// Only references to this class appear below, so the declaration is enough.
class Effect_Skill;
class mGraphics;

// The first bosses' set-ups and drawings (the warden to the cat claw, the glutton and the third
// agent). Their frame scripts are the harbour bosses' and the boss strikes', with those rows.
namespace bossbrawl {

// The general painter, for attacks that just loop one sheet at the effect's own position; it reads
// numNextFrame for the pace.
void paintStandardFrame(Effect_Skill& e, mGraphics& g);
EffectThen setUpWarden1(Effect_Skill& e);
EffectThen setUpWarden2(Effect_Skill& e);
EffectThen setUpBeastkeeper1(Effect_Skill& e);
void paintBeastkeeper1(Effect_Skill& e, mGraphics& g);
EffectThen setUpBeastkeeper2(Effect_Skill& e);
void paintBeastkeeper2(Effect_Skill& e, mGraphics& g);
EffectThen setUpJuggler1(Effect_Skill& e);
void paintJuggler1(Effect_Skill& e, mGraphics& g);
EffectThen setUpJuggler2(Effect_Skill& e);
EffectThen setUpTumbler1(Effect_Skill& e);
void paintTumbler1(Effect_Skill& e, mGraphics& g);
EffectThen setUpTumbler2(Effect_Skill& e);
void paintTumbler2(Effect_Skill& e, mGraphics& g);
EffectThen setUpAlleycat2(Effect_Skill& e);
void paintAlleycat2(Effect_Skill& e, mGraphics& g);
// Leaves an offset in x1000 that paintAlleycat3 adds to the attacker's x.
EffectThen setUpAlleycat3(Effect_Skill& e);
void paintAlleycat3(Effect_Skill& e, mGraphics& g);
EffectThen setUpHypnotist(Effect_Skill& e);
void paintHypnotist(Effect_Skill& e, mGraphics& g);
EffectThen setUpCatclaw1(Effect_Skill& e);
void paintCatclaw1(Effect_Skill& e, mGraphics& g);
EffectThen setUpCatclaw2(Effect_Skill& e);
void paintCatclaw2(Effect_Skill& e, mGraphics& g);
EffectThen setUpGlutton1(Effect_Skill& e);
void paintGlutton1(Effect_Skill& e, mGraphics& g);
EffectThen setUpGlutton2(Effect_Skill& e);
EffectThen setUpGlutton3(Effect_Skill& e);
void paintGlutton3(Effect_Skill& e, mGraphics& g);
// Leaves the beam's starting x in x1000; paintGlutton4 draws nothing while e.x still equals it.
EffectThen setUpGlutton4(Effect_Skill& e);
void paintGlutton4(Effect_Skill& e, mGraphics& g);
EffectThen setUpAgentChalk_1(Effect_Skill& e);
void paintAgentChalk_1(Effect_Skill& e, mGraphics& g);
EffectThen setUpAgentChalk_2(Effect_Skill& e);
void paintAgentChalk_2(Effect_Skill& e, mGraphics& g);

}  // namespace bossbrawl
