#include "skills/SkillsSubsystem.h"

#include "skills/SkillEffectRows.h"
#include "skills/SkillHooks.h"
#include "skills/SkillMessages.h"

const Subsystem& skillsSubsystem() {
    static const Subsystem skills{
        .folder = "skills",
        .dataKinds = {&SkillMessages::registerDataKinds},
        .fillHooks = &fillSkillHooks,
        .effectRows = {&registerSkillEffectRows},
    };
    return skills;
}
