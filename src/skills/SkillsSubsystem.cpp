#include "skills/SkillsSubsystem.h"

// The skill casts are reached by the world's objects directly: nothing to register yet.
const Subsystem& skillsSubsystem() {
    static const Subsystem skills{
        .folder = "skills",
    };
    return skills;
}
