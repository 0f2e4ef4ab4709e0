#pragma once

class EffectRegistry;
class Effect_End;

// Adds the rows of the feedback kinds (reflect orb, target mark, level-up, streak bursts,
// teleport fade and beam-in, revive, get-up, the workshop's animations) to the impact family.
void registerInterfaceImpactRows(EffectRegistry& registry);

// One burst of 2 x numLine streaks converging on (x1000, y1000), in the colour set
// indexColorStar; with numpoint > 1 each streak gets a part type below numpoint.
void create_Star_Line_In(Effect_End& e, int vline, int minline, int maxline, int numpoint, int numLine);
