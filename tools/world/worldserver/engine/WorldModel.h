#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "worldserver/engine/Speech.h"
#include "worldserver/transport/Wire.h"

namespace worldserver {

// Object kinds as every world message names them.
namespace kind {
constexpr int8_t PLAYER = 0;
constexpr int8_t MONSTER = 1;
constexpr int8_t NPC = 2;
constexpr int8_t ITEM = 3;
constexpr int8_t POTION = 4;
}  // namespace kind

// Character states of the character list.
constexpr int8_t CHAR_NORMAL = 0;
constexpr int8_t CHAR_DEL = 1;
constexpr int8_t CHAR_LOCK = 2;

// One stack or piece a character carries: its category (3 equipment, 4 potion, 7 material),
// id, count and, for equipment, its name, slot and icon.
struct BagItem {
    int8_t category = 0;
    int16_t id = 0;
    int16_t count = 1;
    Said name;
    int8_t slot = 0;
    int16_t icon = 0;
    // The upgrade level of a piece.
    int8_t upgrade = 0;
};

// One slot of a character's own page of the player market: what it holds, its price and its
// state (1 on sale, 4 bought and waiting to be taken).
struct MarketSlot {
    int16_t marketId = 0;
    BagItem item;
    int32_t price = 0;
    int8_t state = 0;
};

struct Character {
    int16_t id = 0;
    std::string name;
    int8_t clazz = 1;
    int16_t level = 1;
    int16_t head = 0;
    int16_t hair = 0;
    int8_t state = CHAR_NORMAL;
    // Minutes left of a pending deletion or a lock.
    int32_t minutesLeft = 0;
    int32_t maxHp = 100;
    int32_t hp = 100;
    int32_t maxMp = 50;
    int32_t mp = 50;
    int64_t xp = 0;
    int16_t mapId = 1;
    int16_t x = 0;
    int16_t y = 0;
    // The world step of the last hit taken: hit points and mana come back once the
    // character has been left alone for a while.
    uint64_t hurtAt = 0;
    // Ticks until a fallen character is brought home; -1 while alive or choosing is over.
    int homeIn = -1;
    // Server-kept client settings by id.
    std::map<int, Bytes> settings;
    // What the character carries and wears; the starting bag is given on the first entry.
    std::vector<BagItem> bag;
    std::map<int, BagItem> worn;
    bool bagGiven = false;
    // Quest statuses by quest id; a quest not named is offered.
    std::map<int16_t, int8_t> quests;
    // What the quests under way have counted so far, by quest id.
    std::map<int16_t, int16_t> questProgress;
    // Money in the bag (a new character starts with a little), and what the storage chest holds.
    int64_t gold = 2000;
    int32_t gems = 0;
    int64_t chestGold = 0;
    std::vector<BagItem> chest;
    // Attribute points not yet spent, and those spent on each attribute (by its row).
    int16_t attributePoints = 5;
    std::map<int8_t, int16_t> attributeSpent;
    // The character's market slots, and the scripted sellers' offers it has bought.
    std::vector<MarketSlot> market;
    std::set<int16_t> marketBought;
    // Skill levels by skill id, for the skills learned or raised since the start.
    std::map<int16_t, int8_t> skillLevels;
    // On a passage or the giants' field (stageMap): its stage (-1 none) and the world step the
    // stage began.
    int16_t stageMap = -1;
    int8_t passageStage = -1;
    int8_t passageAnswered = 0;
    uint64_t passageSince = 0;
};

struct Account {
    std::string user;
    std::string password;
    // Quick-play accounts log in by their token alone.
    std::string token;
    std::vector<int16_t> characters;
};

struct Gate {
    Said name;
    int16_t x = 0;
    int16_t y = 0;
    int16_t toMap = 0;
    int16_t toX = 0;
    int16_t toY = 0;
};

struct NpcDef {
    int16_t id = 0;
    Said name;
    Said talkName;
    Said greeting;
    int16_t x = 0;
    int16_t y = 0;
    int8_t imageId = 0;
    // The talk menu's entries and what the NPC says to each.
    std::vector<Said> menu;
    std::vector<Said> replies;
    // Talking opens the workshop instead of the menu.
    bool workshop = false;
    // The menu opens as a list even when a row of buttons would hold it (a longer menu always
    // does).
    bool listMenu = false;
};

struct MonsterTemplate {
    int16_t id = 0;
    Said name;
    int16_t level = 1;
    int16_t hOne = 30;
    int32_t maxHp = 50;
    int8_t typeMove = 0;
    int16_t idIcon = 0;
    int32_t xp = 10;
    int32_t damage = 5;
    // What it leaves when it dies, and what picking that up gives back, in percent of the
    // maximum hit points and mana (a potion; 0 and 0 for anything else).
    int16_t dropIcon = 0;
    Said dropName;
    int dropHpPercent = 0;
    int dropMpPercent = 0;
};

struct Monster {
    int16_t id = 0;
    int16_t templateId = 0;
    int16_t homeX = 0;
    int16_t homeY = 0;
    int16_t x = 0;
    int16_t y = 0;
    int32_t hp = 0;
    // Ticks until it revives; -1 while alive.
    int reviveIn = -1;
    // The player it fights back, -1 for none.
    int16_t target = -1;
    int attackIn = 0;
};

// A scripted other player: walks its route and says its lines now and then.
struct Bot {
    int16_t id = 0;
    std::string name;
    int8_t clazz = 1;
    int16_t level = 1;
    int16_t head = 0;
    int16_t hair = 0;
    std::vector<std::pair<int16_t, int16_t>> route;
    size_t leg = 0;
    int16_t x = 0;
    int16_t y = 0;
    std::vector<Said> lines;
    size_t nextLine = 0;
    int chatIn = 0;
};

struct Drop {
    int16_t id = 0;
    int8_t category = kind::POTION;
    int16_t icon = 0;
    Said name;
    int16_t owner = -1;
    int hpPercent = 0;
    int mpPercent = 0;
};

struct MapDef {
    int16_t id = 0;
    Said name;
    int8_t width = 0;
    int8_t height = 0;
    int8_t tileset = 0;
    Bytes cells;
    int8_t idBack = 0;
    int16_t hBack = 0;
    std::vector<Gate> gates;
    std::vector<NpcDef> npcs;
    std::vector<Monster> monsters;
    std::vector<Bot> bots;
    std::map<int16_t, Drop> drops;
    // The map's kind (4 the open sea, sailed by boat), and its weather (a negative kind: none).
    int8_t spec = 0;
    // A passage: the client builds the map of its kind itself.
    bool offline = false;
    int8_t weather = -1;
    int8_t weatherLevel = 0;
    // Where a character enters when it has no position on this map.
    int16_t startX = 0;
    int16_t startY = 0;
};

// The fixed content of the world: its maps and their dwellers, the monster kinds and the
// tables the client caches.
struct WorldContent {
    std::vector<MapDef> maps;
    std::vector<MonsterTemplate> monsterTemplates;
    std::vector<Account> accounts;
    std::vector<Character> characters;
    // Version of every cached table.
    int16_t tableVersion = 2;
    // Skill-effect id of the first attack skill every character learns.
    int16_t attackEffect = INT16_MIN;  // INT16_MIN: each class's own
};
WorldContent makeContent();
// The dungeon behind the herald's lobby.
constexpr int16_t kCave = 4;
// The arena the queue's matches are fought on, and the opponent who waits there.
constexpr int16_t kArena = 995;
constexpr int16_t kArenaOpponent = 951;

}  // namespace worldserver
