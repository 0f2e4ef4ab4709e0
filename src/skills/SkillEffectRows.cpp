#include "skills/SkillEffectRows.h"

#include "effects/EffectRegistry.h"

void registerSkillEffectRows(EffectRegistry& registry) {
    // One line per family file: registerFighterSkillRows(registry); and so on. No effect id
    // has a row of its own yet: every id draws nothing and ends at its first step.
    (void)registry;
}
