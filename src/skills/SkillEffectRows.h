#pragma once

#include <string>
#include <vector>

class EffectRegistry;

// The skill effects' rows (the registry's skill family). Each family file of skills/ enrols
// its registrar with one line after it:
//
//     SKILL_EFFECT_ROWS(registerWeaponRows);
//
// so that a new family is one new file and edits no shared list. Nothing else names those
// files, so the folder's library is linked whole (CORVESSA_ENROLLING_FOLDERS in
// cmake/Layers.cmake).
using SkillEffectRegistrar = void (*)(EffectRegistry& registry);
// Returns true, to initialise the line's flag.
bool enrolSkillEffectRows(const char* name, SkillEffectRegistrar registrar);
// The enrolled registrars' names, in the order registerSkillEffectRows calls them.
std::vector<std::string> skillEffectRowNames();
// Calls every enrolled registrar, in the order of their names (the link order of the files
// is no order to rely on). Called once at start-up.
void registerSkillEffectRows(EffectRegistry& registry);

// clang-format off
#define SKILL_EFFECT_ROWS(registrar) \
    [[maybe_unused]] static const bool enrolled_##registrar = ::enrolSkillEffectRows(#registrar, &registrar)
// clang-format on
