#include "skills/SkillEffectRows.h"

#include "effects/EffectRegistry.h"
#include "skills/BasicSkillRows.h"
#include "skills/BlackHoleRows.h"
#include "skills/ChefComboRows.h"
#include "skills/FighterBlowRows.h"
#include "skills/FighterChargeRows.h"
#include "skills/FighterFlurryRows.h"
#include "skills/FighterSeaRows.h"
#include "skills/FireFruitRows.h"
#include "skills/FruitSkillRows.h"
#include "skills/HomingSkillRows.h"
#include "skills/IceFruitRows.h"
#include "skills/MonsterStrikeRows.h"
#include "skills/SmokeFruitRows.h"
#include "skills/SwordmanCutRows.h"
#include "skills/SwordmanSweepRows.h"

void registerSkillEffectRows(EffectRegistry& registry) {
    // One line per family file.
    registerBasicSkillRows(registry);
    registerBlackHoleRows(registry);
    registerChefComboRows(registry);
    registerFighterBlowRows(registry);
    registerFighterChargeRows(registry);
    registerFighterFlurryRows(registry);
    registerFighterSeaRows(registry);
    registerFireFruitRows(registry);
    registerFruitSkillRows(registry);
    registerHomingSkillRows(registry);
    registerIceFruitRows(registry);
    registerMonsterStrikeRows(registry);
    registerSmokeFruitRows(registry);
    registerSwordmanCutRows(registry);
    registerSwordmanSweepRows(registry);
}
