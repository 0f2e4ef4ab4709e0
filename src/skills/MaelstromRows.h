#pragma once

class EffectRegistry;

// Two black holes: the one that bursts in rings of sparks on each of its targets, and the
// one that spreads two rings of dark marks around its first target.
void registerBlackHoleRows(EffectRegistry& registry);
