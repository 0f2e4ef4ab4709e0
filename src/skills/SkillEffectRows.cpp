#include "skills/SkillEffectRows.h"

#include "effects/EffectRegistry.h"
#include "skills/BasicSkillRows.h"
#include "skills/FruitSkillRows.h"
#include "skills/HomingSkillRows.h"

void registerSkillEffectRows(EffectRegistry& registry) {
    // One line per family file.
    registerBasicSkillRows(registry);
    registerFruitSkillRows(registry);
    registerHomingSkillRows(registry);
}
