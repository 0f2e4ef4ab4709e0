#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;
struct WorldContent;
namespace msg {
struct Hit;
}

// The showcase maps: places where a newcomer sees what a fight, the sea and the sky look like.
// The cape's ferryman takes a player to each of them, and each has a gate back to the cape.
namespace showcase {

constexpr int16_t kSkillYard = 11;
// Where a player stands on the yard (its landing).
constexpr int16_t kYardStandX = 20 * 24, kYardStandY = 16 * 24;
constexpr int16_t kChiefIsle = 12;
constexpr int16_t kArena = 13;
constexpr int16_t kOpenSea = 14;
constexpr int16_t kRampartLane = 15;
constexpr int16_t kSeaToSky = 16;
// (Not 17: the client greets a newcomer to map 17 as to a village, as it does 9, 25, 33, 41, 49.)
constexpr int16_t kShrinePassage = 18;
constexpr int16_t kPrimevalField = 19;
// The weather valleys: this id plus the weather kind.
constexpr int16_t kFirstValley = 50;
constexpr int16_t kNightVale = 60;
constexpr int8_t kNightBackdrop = 18;

// Ground with a wall of cliffs along the top and along the bottom, a gate on the left back to
// the cape; the tileset is one of the three the world draws.
MapDef groundMap(int16_t id, const Said& name, int8_t tileset, int seed);

// A scripted player that stands on its spot and says nothing.
Bot standing(int16_t id, const std::string& name, int8_t clazz, int16_t level, int16_t x, int16_t y);
Monster monsterOn(int16_t id, int16_t templateId, int16_t x, int16_t y);
// A kind of monster that stays on its spot and strikes from there, gives no experience and
// hurts nobody by itself (the showcase maps' steps make it fight), leaving its drop when it falls.
struct StandingKind {
    int16_t id;
    Said name;
    int16_t level;
    int16_t hOne;
    int32_t maxHp;
    int16_t icon;
};
MonsterTemplate standingKind(const StandingKind& k, int16_t dropIcon, const Said& dropName);
// A character's stage on a scripted map (a passage, the giants' field): true, and the stage
// reset to its first at this step, when it has none on this map yet.
bool beginStage(Character& c, const MapDef& m, uint64_t ticks);

// The showcase maps and their dwellers, added to the world's content.
void addSkillYard(WorldContent& c);
void addFightMaps(WorldContent& c);
void addOpenSea(WorldContent& c);
void addWeatherValleys(WorldContent& c);
void addPassages(WorldContent& c);
void addPrimevalField(WorldContent& c);

// The boat-parts message of a character's boat (hull, mainsail, foresail, front rail).
Bytes boatParts(int16_t id);

}  // namespace showcase

// Every showcase map.
void addShowcases(WorldContent& c);
// The cape's ferryman's menu: every showcase map by name, in order.
std::vector<Said> ferryMenu(const WorldContent& c);
// The ferryman takes the player to the showcase map of the menu entry chosen.
bool answerFerry(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t choice, Replies& out);

// The class skills: three land skills and a sea skill per class, ten ids apart from class to
// class (the first is the class's first skill), each drawn by the effect of its level band.
namespace skillbook {

// The level a skill cannot pass.
constexpr int8_t kTopLevel = 30;
// "Not learned yet" in a book record.
constexpr int8_t kNotLearned = -1;
// The first attack effect as the class has it (a test may put another in its place).
constexpr int16_t kClassEffects = INT16_MIN;

int16_t skillId(int8_t clazz, int slot);
// The effect of a class skill at a level; -1 for a skill the class does not have.
int16_t effectOf(int8_t clazz, int slot, int level);
// The level the character has the skill at (kNotLearned when not learned).
int8_t levelOf(const Character& c, int16_t skill);
// Data kind 3: the character's book, every class skill learned or not.
Bytes book(const Character& c, int16_t attackEffect, Language language);

}  // namespace skillbook

// The own character's use of a skill on monsters, answered with the effect of the skill at its
// level and the hit results (damage, the second value of the higher bands, a critical mark).
void answerSkillUse(WorldState& w, MapDef& m, Character& c, int connection, int16_t skill,
                    const std::vector<msg::Hit>& hits, Replies& out);

// The yard's teacher: talking to her offers the next skill to learn or raise.
bool answerSkillTeacher(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out);

}  // namespace worldserver
