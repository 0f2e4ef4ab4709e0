#include "skills/SkillEffectRows.h"

#include "effects/EffectRegistry.h"
#include "skills/BasicSkillRows.h"
#include "skills/ChefKickRows.h"
#include "skills/FighterBlowRows.h"
#include "skills/FighterChargeRows.h"
#include "skills/FighterFlurryRows.h"
#include "skills/FighterSeaRows.h"
#include "skills/FruitSkillRows.h"
#include "skills/GunnerCannonRows.h"
#include "skills/GunnerMissileRows.h"
#include "skills/GunnerShotRows.h"
#include "skills/HomingSkillRows.h"
#include "skills/NavigatorStormRows.h"
#include "skills/NavigatorBoltRows.h"
#include "skills/NavigatorBurstRows.h"
#include "skills/SwordmanCutRows.h"
#include "skills/SwordmanDrawRows.h"
#include "skills/SwordmanSweepRows.h"

void registerSkillEffectRows(EffectRegistry& registry) {
    // One line per family file.
    registerBasicSkillRows(registry);
    registerChefKickRows(registry);
    registerFighterBlowRows(registry);
    registerFighterChargeRows(registry);
    registerFighterFlurryRows(registry);
    registerFighterSeaRows(registry);
    registerFruitSkillRows(registry);
    registerGunnerCannonRows(registry);
    registerGunnerMissileRows(registry);
    registerGunnerShotRows(registry);
    registerHomingSkillRows(registry);
    registerNavigatorStormRows(registry);
    registerSwordmanCutRows(registry);
    registerSwordmanSweepRows(registry);
    registerSwordmanDrawRows(registry);
    registerNavigatorBurstRows(registry);
    registerNavigatorBoltRows(registry);
}
