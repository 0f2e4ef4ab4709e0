/*
 * Describes the skills folder to the shell: which functions register its data kinds and its effect
 * rows.
 */
#include "skills/SkillsSubsystem.h"

#include "skills/SkillEffectRows.h"
#include "skills/SkillMessages.h"

const Subsystem& skillsSubsystem() {
    static const Subsystem skills{
        .folder = "skills",
        .dataKinds = {&SkillMessages::registerDataKinds},
        .effectRows = {&registerSkillEffectRows},
    };
    return skills;
}
