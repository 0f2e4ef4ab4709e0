#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"

// The effect ids the client knows, with the names their constants carry, read from the
// catalogues; a row's label must be its id's name, so a table typed against the wrong id is
// refused at start-up.

namespace {

#define CORVESSA_EFFECT_NAME(name, id) {id, #name},
#define CORVESSA_EFFECT_NO_NAME(id) {id, nullptr},

const EffectName kImpacts[] = {CORVESSA_IMPACT_IDS(CORVESSA_EFFECT_NAME, CORVESSA_EFFECT_NO_NAME)};
const EffectName kSkills[] = {CORVESSA_SKILL_EFFECT_IDS(CORVESSA_EFFECT_NAME, CORVESSA_EFFECT_NO_NAME)};

#undef CORVESSA_EFFECT_NAME
#undef CORVESSA_EFFECT_NO_NAME

}  // namespace

std::span<const EffectName> impactEffectNames() { return kImpacts; }

std::span<const EffectName> skillEffectNames() { return kSkills; }
