#pragma once

class EffectRegistry;

// Two maelstroms: the one that bursts in rings of sparks on each of its targets, and the
// one that spreads two rings of dark marks around its first target.
void registerMaelstromRows(EffectRegistry& registry);
