/*
 * Keeps one macro list of sheets and expands it twice, so that both results agree. The first
 * expansion makes a named constant for each row, the second a switch that finds the same constant
 * from a number. Code that knows its sheet when it is written uses the constant, and code that
 * gets a number at run time goes through sheetById. The small helpers return changed copies and
 * leave the constants as they are. Everything here is constexpr, so it can be used in constant
 * tables and needs no start-up step.
 */
#pragma once

// The effect-image sheets the skill and impact rows cut, one row each: the name of its
// constant, its effect-image id, the size of its frames, and the art family that draws it
// (tools/artgen/manifest; the server sends it as global id 24000 + id). The rows name a sheet
// here and the generator draws it at this size, so a sheet's size is written once and a
// misspelt name does not compile. A cut for low graphics gives the size of the server's
// low-graphics copy beside the name, as the generator draws no such copy; a script that cuts
// a picture at another size says so with cutAt. The cuts themselves are in effects/Sheets.h.
// clang-format off
#define CORVESSA_SHEET_IDS(SHEET) \
    SHEET(SHEET_REFLECT_ORB, 0, 14, 14, feedbackImpactPictures) \
    SHEET(SHEET_FLURRY_BURST, 1, 80, 40, classSkillPictures) \
    SHEET(SHEET_LUNGE_SLASH_TEAL, 2, 53, 29, monsterAttackPictures) \
    SHEET(SHEET_FIGHTER_HIT, 3, 30, 50, impactPictures) \
    SHEET(SHEET_CHARGE_FIST, 4, 20, 20, classSkillPictures) \
    SHEET(SHEET_ICE_LANCE, 5, 80, 50, kickAndPowerPictures) \
    SHEET(SHEET_CHEF_HIT, 6, 38, 38, impactPictures) \
    SHEET(SHEET_FIRE_RAIN_DROP, 7, 34, 64, kickAndPowerPictures) \
    SHEET(SHEET_BOSS_TELEPORT, 8, 40, 47, strikePictures) \
    SHEET(SHEET_LEVEL_UP_BANNER, 9, 63, 21, feedbackImpactPictures) \
    SHEET(SHEET_DASH, 10, 40, 47, strikePictures) \
    SHEET(SHEET_TELEPORT_GROUND, 11, 40, 50, impactPictures) \
    SHEET(SHEET_SHOW_BULLET, 12, 15, 15, markPictures) \
    SHEET(SHEET_SEA_GLITTER, 13, 24, 24, seafarerSkillPictures) \
    SHEET(SHEET_SWORDMAN_CUT_WHITE, 14, 55, 55, impactPictures) \
    SHEET(SHEET_SWORDMAN_CUT_BLUE, 15, 55, 55, impactPictures) \
    SHEET(SHEET_SWORDMAN_CUT_GOLD, 16, 55, 55, impactPictures) \
    SHEET(SHEET_SWORDMAN_CUT_RED, 17, 55, 55, impactPictures) \
    SHEET(SHEET_GUNNER_SPARK, 18, 20, 21, impactPictures) \
    SHEET(SHEET_GUNNER_BLAST, 19, 50, 54, impactPictures) \
    SHEET(SHEET_GUNNER_BULLET, 20, 10, 10, seafarerSkillPictures) \
    SHEET(SHEET_GUNNER_SPARK_TEAL, 21, 20, 21, impactPictures) \
    SHEET(SHEET_NAVIGATOR_CAST_FLASH, 22, 70, 50, bladeAndBoltPictures) \
    SHEET(SHEET_SHOW_ORB, 23, 24, 24, markPictures) \
    SHEET(SHEET_CLASS_COLUMN, 24, 15, 240, impactPictures) \
    SHEET(SHEET_THUNDER_CLOUD, 25, 80, 40, impactPictures) \
    SHEET(SHEET_CLASS_COLUMN_FOOT, 26, 40, 20, impactPictures) \
    SHEET(SHEET_SPLINTER, 27, 24, 32, impactPictures) \
    SHEET(SHEET_NAVIGATOR_SEA_WAVE, 28, 46, 50, seafarerSkillPictures) \
    SHEET(SHEET_NAVIGATOR_SEA_SPLASH, 29, 28, 30, seafarerSkillPictures) \
    SHEET(SHEET_NAVIGATOR_HIT, 30, 38, 38, impactPictures) \
    SHEET(SHEET_CHEF_KICK, 31, 70, 70, seafarerSkillPictures) \
    SHEET(SHEET_FIRE_BURST, 32, 45, 45, impactPictures) \
    SHEET(SHEET_SMOKE_CUT, 33, 62, 42, impactPictures) \
    SHEET(SHEET_SWORDMAN_SLASH, 34, 62, 64, impactPictures) \
    SHEET(SHEET_BLADE_SWING, 35, 34, 27, monsterAttackPictures) \
    SHEET(SHEET_GUNNER_FLASH, 36, 28, 28, impactPictures) \
    SHEET(SHEET_ICE_SHARD, 37, 31, 74, kickAndPowerPictures) \
    SHEET(SHEET_FIRE_COLUMN, 38, 50, 80, kickAndPowerPictures) \
    SHEET(SHEET_ICE_CUT, 39, 53, 28, impactPictures) \
    SHEET(SHEET_ICE_FROST, 40, 63, 20, kickAndPowerPictures) \
    SHEET(SHEET_ICE_MIST, 41, 40, 40, kickAndPowerPictures) \
    SHEET(SHEET_GLACIER_HIT, 42, 53, 48, impactPictures) \
    SHEET(SHEET_ICE_SHATTER, 43, 84, 110, kickAndPowerPictures) \
    SHEET(SHEET_FIST_FLIGHT, 44, 25, 15, strikePictures) \
    SHEET(SHEET_CAT_CLAW_MARKS, 45, 80, 25, bossBrawlPictures) \
    SHEET(SHEET_ICE_BLOCK, 46, 70, 100, impactPictures) \
    SHEET(SHEET_THROWN_BLADE, 47, 41, 14, monsterAttackPictures) \
    SHEET(SHEET_SPLINTER_SMALL, 48, 12, 11, impactPictures) \
    SHEET(SHEET_CRITICAL_HIT, 49, 70, 70, impactPictures) \
    SHEET(SHEET_FIREWORK_BURST, 50, 48, 48, impactPictures) \
    SHEET(SHEET_DRAIN_ORB_MANA, 51, 9, 9, impactPictures) \
    SHEET(SHEET_SPARK_GOLD, 52, 5, 5, impactPictures) \
    SHEET(SHEET_DRAIN_ORB_HP, 53, 9, 9, impactPictures) \
    SHEET(SHEET_SPARK_WHITE, 54, 5, 5, impactPictures) \
    SHEET(SHEET_TARGET_RING, 55, 32, 30, feedbackImpactPictures) \
    SHEET(SHEET_TARGET_ARROW, 56, 28, 15, feedbackImpactPictures) \
    SHEET(SHEET_SMOKE_FIST_CLOUD, 57, 42, 50, kickAndPowerPictures) \
    SHEET(SHEET_SMOKE_FIST, 58, 40, 27, kickAndPowerPictures) \
    SHEET(SHEET_THROWN_WHEEL, 59, 23, 23, monsterAttackPictures) \
    SHEET(SHEET_THROWN_PEBBLE, 60, 15, 15, monsterAttackPictures) \
    SHEET(SHEET_FIGHTER_DUST, 61, 24, 30, classSkillPictures) \
    SHEET(SHEET_BARRAGE_PELLET, 62, 48, 34, desertBossPictures) \
    SHEET(SHEET_SMOKE_BOLT, 63, 71, 60, kickAndPowerPictures) \
    SHEET(SHEET_SMOKE_BOLT_CLOUD, 64, 50, 45, kickAndPowerPictures) \
    SHEET(SHEET_SMOKE_PILLAR, 65, 59, 65, kickAndPowerPictures) \
    SHEET(SHEET_TELEPORT_BEAM, 66, 15, 55, feedbackImpactPictures) \
    SHEET(SHEET_TELEPORT_MOTES, 67, 3, 25, feedbackImpactPictures) \
    SHEET(SHEET_FIST_LANDING, 68, 28, 44, strikePictures) \
    SHEET(SHEET_FIST_ARM, 69, 14, 48, strikePictures) \
    SHEET(SHEET_SWORDMAN_SWEEP, 70, 52, 60, impactPictures) \
    SHEET(SHEET_RIFT_HIT, 71, 50, 50, impactPictures) \
    SHEET(SHEET_SEA_SLASH, 72, 32, 60, strikePictures) \
    SHEET(SHEET_THROWN_SEED, 73, 20, 20, monsterAttackPictures) \
    SHEET(SHEET_NEEDLE, 75, 14, 14, techniquePictures) \
    SHEET(SHEET_LEAP_CROUCH, 76, 32, 70, bossBrawlPictures) \
    SHEET(SHEET_CHEF_DASH, 77, 64, 75, seafarerSkillPictures) \
    SHEET(SHEET_SPARK_TRAIL, 78, 22, 28, impactPictures) \
    SHEET(SHEET_DROPLETS, 79, 25, 25, impactPictures) \
    SHEET(SHEET_SHARD_STREAK, 80, 30, 15, impactPictures) \
    SHEET(SHEET_NAVIGATOR_BOLT, 81, 24, 24, seafarerSkillPictures) \
    SHEET(SHEET_NAVIGATOR_HIT_VIOLET, 82, 30, 30, impactPictures) \
    SHEET(SHEET_NAVIGATOR_BOLT_SMALL, 83, 14, 14, seafarerSkillPictures) \
    SHEET(SHEET_SWORDMAN_GROUND_CUT, 84, 64, 40, impactPictures) \
    SHEET(SHEET_SMOKE_RING, 85, 34, 34, impactPictures) \
    SHEET(SHEET_SMOKE_COLUMN, 86, 32, 79, kickAndPowerPictures) \
    SHEET(SHEET_SPLASH_RING, 87, 35, 35, impactPictures) \
    SHEET(SHEET_TORNADO, 88, 32, 70, classSkillPictures) \
    SHEET(SHEET_KICK_HIT, 89, 28, 44, impactPictures) \
    SHEET(SHEET_SAND_WAVE, 92, 64, 126, impactPictures) \
    SHEET(SHEET_THUNDER_FLASH, 93, 64, 48, impactPictures) \
    SHEET(SHEET_THUNDER_LIGHT_GREY, 95, 32, 27, impactPictures) \
    SHEET(SHEET_THUNDER_BOLTS, 96, 28, 79, impactPictures) \
    SHEET(SHEET_THUNDER_BOLT_GOLD, 97, 56, 31, impactPictures) \
    SHEET(SHEET_NAVIGATOR_BLAST, 98, 78, 70, impactPictures) \
    SHEET(SHEET_SAND_SWIRL, 99, 32, 32, impactPictures) \
    SHEET(SHEET_PILLAR, 100, 15, 20, impactPictures) \
    SHEET(SHEET_GLUTTON_HIT, 101, 40, 47, impactPictures) \
    SHEET(SHEET_KICK_FLIGHT, 102, 35, 19, strikePictures) \
    SHEET(SHEET_KICK_FLIGHT_SKY, 103, 35, 19, strikePictures) \
    SHEET(SHEET_SPLASH, 104, 30, 30, impactPictures) \
    SHEET(SHEET_GUNNER_SEA_FLASH, 106, 28, 28, impactPictures) \
    SHEET(SHEET_BLAST_RED, 107, 50, 54, impactPictures) \
    SHEET(SHEET_SPARK_BURST, 108, 38, 38, impactPictures) \
    SHEET(SHEET_SPARK_BIG_GOLD, 109, 9, 9, impactPictures) \
    SHEET(SHEET_SPARK_ORANGE, 110, 5, 5, impactPictures) \
    SHEET(SHEET_MISSILE, 111, 40, 30, seafarerSkillPictures) \
    SHEET(SHEET_GUNNER_BOLT, 112, 20, 14, strikePictures) \
    SHEET(SHEET_SPARK_BURST_TEAL, 113, 25, 25, impactPictures) \
    SHEET(SHEET_THROWN_CLUB, 114, 21, 14, monsterAttackPictures) \
    SHEET(SHEET_BLADE_SWING_ORANGE, 115, 34, 27, monsterAttackPictures) \
    SHEET(SHEET_CLUB, 116, 38, 53, bossBrawlPictures) \
    SHEET(SHEET_CLUB_DUST, 117, 38, 22, bossBrawlPictures) \
    SHEET(SHEET_SLAM_BURST, 118, 62, 64, impactPictures) \
    SHEET(SHEET_LUNGE_SLASH, 120, 50, 25, monsterAttackPictures) \
    SHEET(SHEET_OPEN_BOX_GLOW, 121, 32, 32, impactPictures) \
    SHEET(SHEET_MARK_SHOCK, 122, 16, 12, effectStripPictures) \
    SHEET(SHEET_JUGGLER_BLADE, 124, 27, 22, bossBrawlPictures) \
    SHEET(SHEET_JUGGLER_CANNON, 125, 60, 44, harbourBossPictures) \
    SHEET(SHEET_JUGGLER_SMOKE, 126, 45, 45, harbourBossPictures) \
    SHEET(SHEET_CANNONBALL, 128, 16, 16, harbourBossPictures) \
    SHEET(SHEET_LEAP_LANDING, 129, 40, 80, bossBrawlPictures) \
    SHEET(SHEET_ALLEYCAT_POUNCE, 130, 48, 39, bossBrawlPictures) \
    SHEET(SHEET_IRONCLAD_FRAGMENT, 131, 20, 10, harbourBossPictures) \
    SHEET(SHEET_TONFA_SWING, 132, 60, 35, bossTidePictures) \
    SHEET(SHEET_TONFA_HAMMER, 133, 36, 44, bossTidePictures) \
    SHEET(SHEET_IRONCLAD_GUN, 134, 30, 42, harbourBossPictures) \
    SHEET(SHEET_IRONCLAD_BULLET, 135, 20, 20, harbourBossPictures) \
    SHEET(SHEET_IRONCLAD_SHELL, 136, 16, 12, harbourBossPictures) \
    SHEET(SHEET_IRONCLAD_BLAST, 137, 75, 65, harbourBossPictures) \
    SHEET(SHEET_SLAM_BURST_STONE, 138, 62, 64, impactPictures) \
    SHEET(SHEET_ROCK_CHIPS, 139, 10, 10, impactPictures) \
    SHEET(SHEET_OCTOPUS_BLOW, 140, 70, 70, bossTidePictures) \
    SHEET(SHEET_DEBRIS_BIG, 141, 50, 54, impactPictures) \
    SHEET(SHEET_DEBRIS_WOOD, 142, 10, 10, impactPictures) \
    SHEET(SHEET_SPITTER_HIT, 143, 38, 38, impactPictures) \
    SHEET(SHEET_WATER_SPOUT, 144, 37, 55, effectStripPictures) \
    SHEET(SHEET_SAWFISH_BITE, 145, 80, 80, bossTidePictures) \
    SHEET(SHEET_SAWFISH_SHARK, 146, 96, 24, bossTidePictures) \
    SHEET(SHEET_SAWFISH_SHADOW, 147, 48, 12, bossTidePictures) \
    SHEET(SHEET_SAWFISH_JAWS, 148, 104, 85, bossTidePictures) \
    SHEET(SHEET_SAWFISH_WAVE, 149, 73, 73, bossTidePictures) \
    SHEET(SHEET_SAWFISH_SWELL, 150, 66, 70, bossTidePictures) \
    SHEET(SHEET_CRACK_LINE_STONE, 151, 20, 15, impactPictures) \
    SHEET(SHEET_BURROW_DIRT, 152, 25, 21, desertBossPictures) \
    SHEET(SHEET_CRACK_LINE_SAND, 154, 20, 15, impactPictures) \
    SHEET(SHEET_MARK_HEAD_FIRE, 155, 21, 28, effectStripPictures) \
    SHEET(SHEET_MARK_BODY_FIRE, 156, 26, 50, effectStripPictures) \
    SHEET(SHEET_MARK_DAZZLE, 157, 10, 10, effectStripPictures) \
    SHEET(SHEET_MARK_STUN, 158, 25, 12, effectStripPictures) \
    SHEET(SHEET_MARK_ATTACK_DOWN, 159, 45, 12, effectStripPictures) \
    SHEET(SHEET_MARK_FLAME, 160, 9, 14, effectStripPictures) \
    SHEET(SHEET_MARK_DEFENCE_DOWN, 161, 35, 13, effectStripPictures) \
    SHEET(SHEET_MARK_BLEED, 162, 10, 20, effectStripPictures) \
    SHEET(SHEET_MARK_MANA_DRAIN, 163, 28, 31, effectStripPictures) \
    SHEET(SHEET_MARK_POISON, 164, 19, 19, effectStripPictures) \
    SHEET(SHEET_DRAWN_BLADE, 165, 27, 50, bladeAndBoltPictures) \
    SHEET(SHEET_BLADE_CUT_HIGH, 166, 50, 60, bladeAndBoltPictures) \
    SHEET(SHEET_BLADE_CUT, 167, 78, 22, bladeAndBoltPictures) \
    SHEET(SHEET_LINNET_BLAST, 168, 112, 69, impactPictures) \
    SHEET(SHEET_SWORDMAN_SWEEP_WHITE, 169, 52, 60, impactPictures) \
    SHEET(SHEET_MARK_ROOT, 170, 32, 24, effectStripPictures) \
    SHEET(SHEET_STAMP_CRACK, 171, 153, 84, impactPictures) \
    SHEET(SHEET_PHALANX_SHIELD_WALL, 172, 60, 43, harbourBossPictures) \
    SHEET(SHEET_PHALANX_GUARD, 173, 70, 42, harbourBossPictures) \
    SHEET(SHEET_LAVA_BLOBS, 174, 40, 40, feedbackImpactPictures) \
    SHEET(SHEET_WAVE_PUFF, 175, 13, 11, arenaBeastPictures) \
    SHEET(SHEET_RAIN_STREAK, 176, 3, 25, techniquePictures) \
    SHEET(SHEET_ARCANIST_HIT, 177, 48, 56, impactPictures) \
    SHEET(SHEET_ARCANE_GLOW, 178, 70, 65, arenaBeastPictures) \
    SHEET(SHEET_HOLDING_RINGS, 179, 54, 25, strikePictures) \
    SHEET(SHEET_BLOOD_DRAIN, 180, 32, 63, arenaBeastPictures) \
    SHEET(SHEET_MANA_DRAIN, 181, 47, 63, arenaBeastPictures) \
    SHEET(SHEET_IDLE_GUARD, 182, 56, 80, arenaBeastPictures) \
    SHEET(SHEET_AFTER_IMAGE, 183, 20, 54, strikePictures) \
    SHEET(SHEET_CANNON_SHOT, 184, 111, 70, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_WIND_UP, 185, 55, 25, seafarerSkillPictures) \
    SHEET(SHEET_TUMBLER_BLADE, 186, 19, 22, bossBrawlPictures) \
    SHEET(SHEET_TUMBLER_BLADE_2, 187, 20, 20, bossBrawlPictures) \
    SHEET(SHEET_STICKY_BOMB, 188, 9, 16, strikePictures) \
    SHEET(SHEET_SPIKED_GUARD, 189, 37, 62, arenaBeastPictures) \
    SHEET(SHEET_MONSTER_BLOW, 190, 30, 30, impactPictures) \
    SHEET(SHEET_MONSTER_CUT, 191, 60, 17, impactPictures) \
    SHEET(SHEET_CATCH_LIGHT, 192, 25, 25, markPictures) \
    SHEET(SHEET_SEA_SHOT_SMALL, 193, 25, 15, classSkillPictures) \
    SHEET(SHEET_SEA_SHOT_BIG, 194, 48, 34, classSkillPictures) \
    SHEET(SHEET_FLARE_BURST, 195, 40, 27, impactPictures) \
    SHEET(SHEET_SEA_BULLET, 196, 15, 15, seafarerSkillPictures) \
    SHEET(SHEET_SEA_PELLET, 197, 15, 10, seafarerSkillPictures) \
    SHEET(SHEET_KNOCKOUT_BURST, 198, 40, 40, impactPictures) \
    SHEET(SHEET_GET_UP_PUFF, 199, 30, 16, feedbackImpactPictures) \
    SHEET(SHEET_SAND_BLADE_SWIRL, 200, 54, 70, sandPowerPictures) \
    SHEET(SHEET_SAND_BURST, 201, 64, 50, impactPictures) \
    SHEET(SHEET_SAND_PILLAR, 202, 40, 92, impactPictures) \
    SHEET(SHEET_BUFF_SPARK, 204, 7, 7, feedbackImpactPictures) \
    SHEET(SHEET_ARROW, 205, 20, 20, monsterAttackPictures) \
    SHEET(SHEET_ARROW_LIT, 206, 20, 20, monsterAttackPictures) \
    SHEET(SHEET_FOLLOW_SHADOW, 207, 14, 14, strikePictures) \
    SHEET(SHEET_GLUTTON_TRAIL, 208, 50, 57, bossBrawlPictures) \
    SHEET(SHEET_GLUTTON_BELLY, 209, 32, 46, bossBrawlPictures) \
    SHEET(SHEET_AGENT_CHALK_HIT, 210, 63, 75, impactPictures) \
    SHEET(SHEET_CHALK_SHOT, 211, 35, 22, bossBrawlPictures) \
    SHEET(SHEET_WREN_SPLASH, 212, 33, 24, monsterAttackPictures) \
    SHEET(SHEET_SPAT_BALL, 213, 15, 15, monsterAttackPictures) \
    SHEET(SHEET_DEBRIS_STONE, 214, 8, 8, impactPictures) \
    SHEET(SHEET_SHALE_SWING, 215, 60, 35, bossTidePictures) \
    SHEET(SHEET_SHALE_BALL, 216, 18, 18, bossTidePictures) \
    SHEET(SHEET_BURROW_CRATER, 217, 39, 18, desertBossPictures) \
    SHEET(SHEET_BURROW_LID, 218, 64, 64, desertBossPictures) \
    SHEET(SHEET_DASH_STREAK, 219, 47, 7, desertBossPictures) \
    SHEET(SHEET_SPARK_LARGE, 220, 9, 9, effectStripPictures) \
    SHEET(SHEET_SPARK_COLOURED, 221, 5, 5, impactPictures) \
    SHEET(SHEET_DUST_PUFF, 223, 19, 15, impactPictures) \
    SHEET(SHEET_SPARK_TRAIL_ORANGE, 224, 22, 28, seafarerSkillPictures) \
    SHEET(SHEET_RUBBLE, 225, 24, 32, impactPictures) \
    SHEET(SHEET_CRACK_SMALL, 226, 13, 11, impactPictures) \
    SHEET(SHEET_ROCK_BITS, 227, 10, 10, impactPictures) \
    SHEET(SHEET_DIGITS_GREEN, 228, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_EFFECT_BLUE, 229, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_EFFECT_RED, 230, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_BIG_RED, 231, 16, 16, effectStripPictures) \
    SHEET(SHEET_MISS_BADGE, 232, 47, 14, effectStripPictures) \
    SHEET(SHEET_CRITICAL_BADGE, 233, 32, 14, effectStripPictures) \
    SHEET(SHEET_DIGITS_VIOLET, 234, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_RED, 235, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_WHITE, 236, 12, 12, effectStripPictures) \
    SHEET(SHEET_DIGITS_YELLOW, 237, 12, 12, effectStripPictures) \
    SHEET(SHEET_BIG_BOLT, 238, 30, 73, strikePictures) \
    SHEET(SHEET_SUPER_BOSS_PILLAR, 239, 38, 22, feedbackImpactPictures) \
    SHEET(SHEET_SAND_STONE_TAIL, 240, 30, 73, desertBossPictures) \
    SHEET(SHEET_SAND_STONE_HEAD, 241, 40, 27, desertBossPictures) \
    SHEET(SHEET_SAND_PILLAR_BASE, 242, 49, 28, desertBossPictures) \
    SHEET(SHEET_FLASH_RING, 243, 36, 36, impactPictures) \
    SHEET(SHEET_METEOR, 244, 20, 37, desertBossPictures) \
    SHEET(SHEET_CRACK, 245, 25, 21, impactPictures) \
    SHEET(SHEET_CRACK_BIG, 246, 49, 21, impactPictures) \
    SHEET(SHEET_LAVA_POOL, 247, 49, 28, desertBossPictures) \
    SHEET(SHEET_CANNON_SHADOW, 251, 52, 21, seafarerSkillPictures) \
    SHEET(SHEET_LAVA_SPLASH, 252, 62, 64, feedbackImpactPictures) \
    SHEET(SHEET_CASTER_STAMP, 254, 30, 40, desertBossPictures) \
    SHEET(SHEET_HAND_BLADES, 255, 42, 50, desertBossPictures) \
    SHEET(SHEET_SAWFISH_SPRAY, 256, 80, 40, bossTidePictures) \
    SHEET(SHEET_SPINNING_BLADE, 257, 15, 51, desertBossPictures) \
    SHEET(SHEET_GROUND_SPIKES, 258, 35, 28, desertBossPictures) \
    SHEET(SHEET_AGENT_SLATE_HIT, 259, 30, 14, impactPictures) \
    SHEET(SHEET_DIVER_TRAIL, 260, 54, 54, desertBossPictures) \
    SHEET(SHEET_ROCK_SPRAY, 261, 61, 33, impactPictures) \
    SHEET(SHEET_ROCK_DROPS, 262, 20, 15, impactPictures) \
    SHEET(SHEET_CHEF_TELEPORT_FLASH, 265, 20, 54, seafarerSkillPictures) \
    SHEET(SHEET_GIANT_HAND, 266, 80, 100, desertBossPictures) \
    SHEET(SHEET_DIVER_BODY, 267, 46, 53, desertBossPictures) \
    SHEET(SHEET_ICE_FLAKES, 268, 24, 32, feedbackImpactPictures) \
    SHEET(SHEET_SNOW, 269, 24, 10, impactPictures) \
    SHEET(SHEET_DIVER, 270, 80, 47, desertBossPictures) \
    SHEET(SHEET_DIVER_FIRE, 271, 130, 80, desertBossPictures) \
    SHEET(SHEET_DIVER_SHADOW, 272, 50, 24, desertBossPictures) \
    SHEET(SHEET_STONE_SHARDS, 273, 24, 24, impactPictures) \
    SHEET(SHEET_FIST_COPIES, 274, 22, 74, strikePictures) \
    SHEET(SHEET_FIST_FLIGHT_RED, 275, 35, 25, strikePictures) \
    SHEET(SHEET_FLURRY_BURST_ORANGE, 276, 90, 50, classSkillPictures) \
    SHEET(SHEET_SWORDMAN_SWEEP_VIOLET, 278, 70, 70, impactPictures) \
    SHEET(SHEET_SWORDMAN_SWEEP_TEAL, 279, 70, 70, impactPictures) \
    SHEET(SHEET_BLADE_BAND, 280, 50, 74, bladeAndBoltPictures) \
    SHEET(SHEET_FIST_LANDING_GOLD, 281, 29, 50, strikePictures) \
    SHEET(SHEET_CHEF_DASH_GOLD, 282, 64, 75, seafarerSkillPictures) \
    SHEET(SHEET_SPARK_TRAIL_PINK, 283, 22, 28, impactPictures) \
    SHEET(SHEET_CHEF_KICK_GOLD, 284, 70, 70, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_SHOT_GOLD, 285, 111, 90, seafarerSkillPictures) \
    SHEET(SHEET_STORMLORD_FLASH, 286, 50, 100, skyBossPictures) \
    SHEET(SHEET_STORMLORD_BEAM, 287, 76, 27, skyBossPictures) \
    SHEET(SHEET_JESTER_BALL, 288, 30, 30, skyBossPictures) \
    SHEET(SHEET_JESTER_HIT, 289, 60, 60, impactPictures) \
    SHEET(SHEET_SUPER_ATTACK, 290, 60, 60, impactPictures) \
    SHEET(SHEET_JESTER_PUFF, 291, 47, 48, skyBossPictures) \
    SHEET(SHEET_WIRELORD_BALL, 292, 78, 24, skyBossPictures) \
    SHEET(SHEET_WIRELORD_GLOW, 293, 50, 14, skyBossPictures) \
    SHEET(SHEET_SHAKING_RING, 294, 57, 57, impactPictures) \
    SHEET(SHEET_ARCHER_BOW, 295, 34, 24, skyBossPictures) \
    SHEET(SHEET_ARCHER_PUFF, 296, 36, 63, skyBossPictures) \
    SHEET(SHEET_LANCER_RIDER, 297, 83, 47, skyBossPictures) \
    SHEET(SHEET_SHARDS, 298, 24, 24, impactPictures) \
    SHEET(SHEET_SHARDS_BIG, 299, 26, 26, impactPictures) \
    SHEET(SHEET_WEAPON_CUT, 300, 80, 25, impactPictures) \
    SHEET(SHEET_WEAPON_CUT_WIDE, 301, 80, 32, impactPictures) \
    SHEET(SHEET_NET_CAGES, 302, 14, 14, markPictures) \
    SHEET(SHEET_CATCH_STAR, 303, 49, 25, markPictures) \
    SHEET(SHEET_SPIRIT_BOLT_TRAIL, 304, 10, 7, skyBossPictures) \
    SHEET(SHEET_SPIRIT_BOLT, 305, 16, 12, skyBossPictures) \
    SHEET(SHEET_TOWER_FOOT, 306, 38, 22, markPictures) \
    SHEET(SHEET_TOWER_SPARKS, 307, 4, 5, markPictures) \
    SHEET(SHEET_DASH_COPIES, 309, 78, 70, strikePictures) \
    SHEET(SHEET_SPLITTER_CRACK, 310, 73, 59, skyBossPictures) \
    SHEET(SHEET_SPLITTER_CHASM, 311, 149, 179, skyBossPictures) \
    SHEET(SHEET_QUAKE, 312, 121, 77, impactPictures) \
    SHEET(SHEET_QUAKE_ROCK, 314, 96, 39, impactPictures) \
    SHEET(SHEET_QUAKE_ROCKS, 315, 77, 54, impactPictures) \
    SHEET(SHEET_CHARGE_TRAIL, 316, 44, 47, classSkillPictures) \
    SHEET(SHEET_FLURRY_BURST_GOLD, 317, 90, 50, classSkillPictures) \
    SHEET(SHEET_FIST_FLIGHT_GOLD, 318, 35, 25, strikePictures) \
    SHEET(SHEET_TORNADO_SKY, 319, 32, 70, classSkillPictures) \
    SHEET(SHEET_DASH_HIT, 320, 62, 44, impactPictures) \
    SHEET(SHEET_SPIN_CUT, 321, 52, 70, impactPictures) \
    SHEET(SHEET_BLADE_COPIES_GREY, 322, 32, 60, strikePictures) \
    SHEET(SHEET_COMBO_KICK, 323, 92, 64, kickAndPowerPictures) \
    SHEET(SHEET_NAVIGATOR_CAST_FLASH_PINK, 324, 70, 50, bladeAndBoltPictures) \
    SHEET(SHEET_CHEF_SPARK_PINK, 325, 32, 31, seafarerSkillPictures) \
    SHEET(SHEET_SHARD_TRAIL, 326, 26, 26, impactPictures) \
    SHEET(SHEET_LIGHT_BEAM, 327, 38, 198, impactPictures) \
    SHEET(SHEET_THUNDER_LIGHT, 328, 38, 27, impactPictures) \
    SHEET(SHEET_THUNDER_BOLT, 329, 56, 31, impactPictures) \
    SHEET(SHEET_DECOY, 330, 46, 49, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_SHOT_RED, 332, 111, 90, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_WIND_UP_RED, 333, 55, 25, seafarerSkillPictures) \
    SHEET(SHEET_BARRAGE_PELLET_BIG, 334, 75, 42, desertBossPictures) \
    SHEET(SHEET_FLAME_COLUMN, 335, 80, 80, impactPictures) \
    SHEET(SHEET_FIRE_SMOKE_RING, 336, 74, 30, kickAndPowerPictures) \
    SHEET(SHEET_TRIGGER_NAME, 338, 60, 16, impactPictures) \
    SHEET(SHEET_MARK_UNDYING, 350, 25, 44, effectStripPictures) \
    SHEET(SHEET_STAKE, 351, 35, 62, weaponPictures) \
    SHEET(SHEET_BLOWPIPE, 352, 52, 15, weaponPictures) \
    SHEET(SHEET_DART, 353, 9, 7, weaponPictures) \
    SHEET(SHEET_STAKE_DUST, 354, 40, 47, weaponPictures) \
    SHEET(SHEET_PIPE_HAND, 355, 9, 10, weaponPictures) \
    SHEET(SHEET_LEAP_STREAK, 356, 40, 80, mapEventPictures) \
    SHEET(SHEET_BLADE_SWEEPS, 357, 100, 100, weaponPictures) \
    SHEET(SHEET_BLADE_AFTERIMAGE, 358, 51, 22, weaponPictures) \
    SHEET(SHEET_BLADE_SLASH, 359, 64, 64, weaponPictures) \
    SHEET(SHEET_PILLAR_LATE, 366, 15, 20, skyBossPictures) \
    SHEET(SHEET_EXHAUSTION, 367, 35, 14, markPictures) \
    SHEET(SHEET_IMMUNITY, 368, 56, 92, markPictures) \
    SHEET(SHEET_LANTERN, 369, 37, 59, markPictures) \
    SHEET(SHEET_LANTERN_FLAME, 370, 14, 16, markPictures) \
    SHEET(SHEET_REFUSE_DEATH_BANNER, 381, 64, 35, markPictures) \
    SHEET(SHEET_FULL_SET_GLOW, 382, 58, 80, impactPictures) \
    SHEET(SHEET_ROCKET, 385, 15, 27, markPictures) \
    SHEET(SHEET_ROCKET_LAUNCHER, 386, 12, 22, markPictures) \
    SHEET(SHEET_CLASS_COLUMN_RED, 387, 24, 240, impactPictures) \
    SHEET(SHEET_COSTUME_HEARTS, 388, 8, 7, markPictures) \
    SHEET(SHEET_COSTUME_HEART_BLINK, 389, 11, 11, markPictures) \
    SHEET(SHEET_DIGITS_SUPER_BIG, 390, 22, 22, effectStripPictures) \
    SHEET(SHEET_HEART_GROUND_RING, 392, 101, 44, markPictures) \
    SHEET(SHEET_HEART_BIG, 393, 110, 110, markPictures) \
    SHEET(SHEET_HEART_GLOW, 394, 126, 41, markPictures) \
    SHEET(SHEET_HEART_SPARKS, 395, 69, 32, markPictures) \
    SHEET(SHEET_HEART_SMALL, 396, 20, 20, markPictures) \
    SHEET(SHEET_MARK_DAMAGE_DOWN, 398, 19, 19, effectStripPictures) \
    SHEET(SHEET_ABSORB_BADGE, 399, 61, 16, effectStripPictures) \
    SHEET(SHEET_MARK_POWER_DOWN, 400, 20, 20, effectStripPictures) \
    SHEET(SHEET_STOMP, 402, 60, 40, impactPictures) \
    SHEET(SHEET_DRAGON_TAP, 403, 40, 40, impactPictures) \
    SHEET(SHEET_CANNON_SHOT_TOP, 404, 111, 90, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_RETREAT, 405, 20, 54, seafarerSkillPictures) \
    SHEET(SHEET_CHEF_SPARK_VIOLET, 406, 42, 34, seafarerSkillPictures) \
    SHEET(SHEET_LIGHT_BEAM_WIDE, 407, 52, 199, impactPictures) \
    SHEET(SHEET_GONG, 408, 50, 50, impactPictures) \
    SHEET(SHEET_BLADE_CUT_TEAL, 409, 40, 40, bladeAndBoltPictures) \
    SHEET(SHEET_FIST_ARM_GOLD, 410, 40, 30, strikePictures) \
    SHEET(SHEET_CAGE, 411, 40, 60, impactPictures) \
    SHEET(SHEET_CHEF_DASH_VIOLET, 412, 64, 75, seafarerSkillPictures) \
    SHEET(SHEET_RUSH_POSE, 413, 91, 73, bladeAndBoltPictures) \
    SHEET(SHEET_WHIRLPOOL, 414, 60, 40, impactPictures) \
    SHEET(SHEET_RUSH_SLASH, 415, 30, 30, bladeAndBoltPictures) \
    SHEET(SHEET_DECOY_LIGHT, 416, 30, 16, seafarerSkillPictures) \
    SHEET(SHEET_SWORD_WAVE, 417, 40, 24, classSkillPictures) \
    SHEET(SHEET_MISSILE_RED, 418, 40, 30, seafarerSkillPictures) \
    SHEET(SHEET_CANNON_WIND_UP_TOP, 419, 55, 25, seafarerSkillPictures) \
    SHEET(SHEET_SWORDMAN_SWEEP_PINK, 420, 70, 70, impactPictures) \
    SHEET(SHEET_BLADE_BAND_VIOLET, 421, 50, 74, bladeAndBoltPictures) \
    SHEET(SHEET_TORNADO_SEA, 422, 32, 70, classSkillPictures) \
    SHEET(SHEET_BLADE_COPIES, 423, 32, 60, strikePictures) \
    SHEET(SHEET_RIFT, 426, 40, 60, techniquePictures) \
    SHEET(SHEET_CHANTER_FAN, 427, 60, 50, techniquePictures) \
    SHEET(SHEET_GALE, 428, 40, 20, techniquePictures) \
    SHEET(SHEET_EEL_FANG, 429, 30, 20, techniquePictures) \
    SHEET(SHEET_EEL_FANG_BLUE, 430, 36, 24, techniquePictures) \
    SHEET(SHEET_SAND_GRAINS, 431, 12, 12, techniquePictures) \
    SHEET(SHEET_RUSH_SLASH_TOP, 440, 40, 40, bladeAndBoltPictures) \
    SHEET(SHEET_SWORD_WAVE_GOLD, 441, 40, 24, classSkillPictures) \
    SHEET(SHEET_BLADE_CUT_GOLD, 442, 60, 20, bladeAndBoltPictures) \
    SHEET(SHEET_WHIRLWIND, 443, 50, 60, impactPictures) \
    SHEET(SHEET_BLADE_COPIES_VIOLET, 444, 32, 60, strikePictures) \
    SHEET(SHEET_BLADE_CUT_ORANGE, 445, 44, 44, bladeAndBoltPictures) \
    SHEET(SHEET_WAVE, 446, 50, 50, strikePictures) \
    SHEET(SHEET_FIST_COPY, 447, 40, 40, strikePictures) \
    SHEET(SHEET_GONG_BIG, 448, 50, 50, impactPictures) \
    SHEET(SHEET_FIGHTER_BURST, 449, 60, 30, impactPictures) \
    SHEET(SHEET_GUNNER_BURST, 450, 60, 60, feedbackImpactPictures) \
    SHEET(SHEET_DECOY_LIGHT_RED, 453, 30, 16, seafarerSkillPictures) \
    SHEET(SHEET_GUNNER_BURST_SMALL, 456, 20, 20, feedbackImpactPictures) \
    SHEET(SHEET_COMBO_WHIRL, 460, 70, 44, kickAndPowerPictures) \
    SHEET(SHEET_THUNDER_LIGHT_VIOLET, 462, 38, 27, impactPictures) \
    SHEET(SHEET_STORM_PILLAR, 464, 50, 60, impactPictures) \
    SHEET(SHEET_SWORDMAN_SWEEP_GOLD, 466, 70, 60, impactPictures) \
    SHEET(SHEET_TORNADO_VIOLET, 467, 32, 70, classSkillPictures) \
    SHEET(SHEET_STOMP_WIDE, 468, 60, 30, impactPictures) \
    SHEET(SHEET_CHEF_BARRAGE, 470, 64, 75, seafarerSkillPictures)
// clang-format on

namespace sheetids {

// A sheet: its effect-image id and the size of its frames.
struct SheetId {
    // Tells one sheet from another. cutAt keeps it and sheetAfter adds n to it. It is not a
    // position in the list, because the ids have gaps: 73 is followed by 75, and 89 by 92.
    // sheetAfter does not look the new id up, so the run must really exist and share one size.
    // From SHEET_SWORDMAN_CUT_WHITE, id 14, n = 2 gives {16, 55, 55}, the same as the gold cut; n
    // = 4 would give {18, 55, 55}, although the row for 18 says 20 by 21.
    int id;
    // Width of one frame in pixels, not of the whole sheet; the number of frames is not kept here.
    // It is 0 when sheetById was given an id without a row, so code that divides a picture's size
    // by it has to test for 0 first. cutAt replaces it in a copy: cutAt(SHEET_SPARK_BURST, 32, 32)
    // gives {108, 32, 32}, while the constant keeps 38 by 38.
    int w;
    // Height of one frame, after the width, as in the rows. The constants, both helpers and the
    // default case of sheetById fill this struct by position, and all three members are int.
    // Changing the order of the members, or swapping two numbers in a row, would therefore still
    // compile and give wrong cuts: SHEET_CLASS_COLUMN is 15 wide and 240 high, not the other way
    // round.
    int h;
};

// Turns one row into one definition. The row for SHEET_FIRE_RAIN_DROP becomes inline constexpr
// SheetId SHEET_FIRE_RAIN_DROP{7, 34, 64}; and the family is dropped, so the compiler does not
// notice a misspelt family here. The semicolon belongs to the macro because the rows have nothing
// between them. inline lets every source file that includes this header share one definition. The
// braces refuse a value that does not fit an int, such as a fraction.
#define CORVESSA_SHEET_CONSTANT(name, id, w, h, family) inline constexpr SheetId name{id, w, h};
// Hands the macro above to the list, which applies it to each row. It must come after SheetId and
// inside the namespace, where the constants are to live, and before sheetById, which returns them
// by name. Two rows with the same name stop the build here. In the list, every row but the last
// needs its closing backslash. A // comment between rows would swallow all the rows after it,
// because lines are joined before comments are removed. The helper macro is undefined straight
// after use, while CORVESSA_SHEET_IDS stays defined for the second expansion and for files that
// include this one.
CORVESSA_SHEET_IDS(CORVESSA_SHEET_CONSTANT)
#undef CORVESSA_SHEET_CONSTANT

// The same picture cut into frames of another size.
constexpr SheetId cutAt(SheetId s, int w, int h) { return {s.id, w, h}; }
// The sheet n ids after `first` in a run of sheets drawn alike, of its size.
constexpr SheetId sheetAfter(SheetId first, int n) { return {first.id + n, first.w, first.h}; }
// The sheet of an id chosen at run time; no size for an id the catalogue does not hold.
constexpr SheetId sheetById(int id) {
    // Each row becomes a case that returns its constant, so a lookup cannot disagree with the
    // named sheet: 7 gives {7, 34, 64}. Two rows with the same id make a duplicate case and stop
    // the build; the constants alone would not show that mistake. An id without a row, such as 74
    // or a negative number, reaches the default and comes back as {74, 0, 0}, with the id kept and
    // the size unknown. No row has a size of 0, so a width of 0 is a sure sign of that. Without
    // the default, such an id would run off the end of the function.
    switch (id) {
// clang-format off
#define CORVESSA_SHEET_CASE(name, id, w, h, family) \
    case id:                                        \
        return name;
        // clang-format on
        CORVESSA_SHEET_IDS(CORVESSA_SHEET_CASE)
#undef CORVESSA_SHEET_CASE
        default: return {id, 0, 0};
    }
}

}  // namespace sheetids
