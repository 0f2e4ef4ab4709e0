#include "skills/SkillEffectRows.h"

#include "effects/EffectRegistry.h"
#include "skills/ArenaMonsterRows.h"
#include "skills/BasicSkillRows.h"
#include "skills/MaelstromRows.h"
#include "skills/BossBrawlRows.h"
#include "skills/BossStrikeRows.h"
#include "skills/BossTideRows.h"
#include "skills/GladiatorRows.h"
#include "skills/ChefComboRows.h"
#include "skills/ChefKickRows.h"
#include "skills/CommodoreRows.h"
#include "skills/DesertBossRows.h"
#include "skills/FighterBlowRows.h"
#include "skills/FighterChargeRows.h"
#include "skills/FighterFlurryRows.h"
#include "skills/FighterSeaRows.h"
#include "skills/FireFruitRows.h"
#include "skills/FruitSkillRows.h"
#include "skills/GunnerCannonRows.h"
#include "skills/GunnerMissileRows.h"
#include "skills/GunnerShotRows.h"
#include "skills/HarbourBossRows.h"
#include "skills/HomingSkillRows.h"
#include "skills/IceFruitRows.h"
#include "skills/MapEventRows.h"
#include "skills/MonsterBlowRows.h"
#include "skills/MonsterShotRows.h"
#include "skills/MonsterStrikeRows.h"
#include "skills/NavigatorBoltRows.h"
#include "skills/NavigatorBurstRows.h"
#include "skills/NavigatorStormRows.h"
#include "skills/SkyBossRows.h"
#include "skills/SmokeFruitRows.h"
#include "skills/SwordmanCutRows.h"
#include "skills/SwordmanDrawRows.h"
#include "skills/SwordmanSweepRows.h"
#include "skills/TechniqueRows.h"
#include "skills/WeaponRows.h"

void registerSkillEffectRows(EffectRegistry& registry) {
    // One line per family file.
    registerArenaMonsterRows(registry);
    registerBasicSkillRows(registry);
    registerMaelstromRows(registry);
    registerBossBrawlRows(registry);
    registerBossStrikeRows(registry);
    registerBossTideRows(registry);
    registerGladiatorRows(registry);
    registerChefComboRows(registry);
    registerChefKickRows(registry);
    registerCommodoreRows(registry);
    registerDesertBossRows(registry);
    registerFighterBlowRows(registry);
    registerFighterChargeRows(registry);
    registerFighterFlurryRows(registry);
    registerFighterSeaRows(registry);
    registerFireFruitRows(registry);
    registerFruitSkillRows(registry);
    registerGunnerCannonRows(registry);
    registerGunnerMissileRows(registry);
    registerGunnerShotRows(registry);
    registerHarbourBossRows(registry);
    registerHomingSkillRows(registry);
    registerIceFruitRows(registry);
    registerMapEventRows(registry);
    registerMonsterBlowRows(registry);
    registerMonsterShotRows(registry);
    registerMonsterStrikeRows(registry);
    registerNavigatorBoltRows(registry);
    registerNavigatorBurstRows(registry);
    registerNavigatorStormRows(registry);
    registerSkyBossRows(registry);
    registerSmokeFruitRows(registry);
    registerSwordmanCutRows(registry);
    registerSwordmanDrawRows(registry);
    registerSwordmanSweepRows(registry);
    registerTechniqueRows(registry);
    registerWeaponRows(registry);
}
