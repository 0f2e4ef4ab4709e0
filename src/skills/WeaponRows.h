#pragma once

class EffectRegistry;

// The weapon skills: the blade rush and the blade storm, the falling stakes, the darts and
// the drop kick, each with its second level.
void registerWeaponRows(EffectRegistry& registry);
