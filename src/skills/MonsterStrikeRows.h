#pragma once

class EffectRegistry;

// Two monsters' three-hit strikes: blows at fixed ticks, no pictures of their own.
void registerMonsterStrikeRows(EffectRegistry& registry);
