#pragma once

class EffectRegistry;

// The ordinary monsters' thrown and shot attacks: the effect itself flies to the target
// point and strikes where it lands.
void registerMonsterShotRows(EffectRegistry& registry);
