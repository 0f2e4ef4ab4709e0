#pragma once

class EffectRegistry;

// The skill effects' rows (the registry's skill family): each family file of skills/ gives
// one registrar that adds its table, and this calls them all. Called once at start-up.
void registerSkillEffectRows(EffectRegistry& registry);
