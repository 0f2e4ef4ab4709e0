#pragma once

#include <cstdint>
#include <vector>

#include "worldserver/engine/Speech.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

// Every NPC of the world by id, for the subsystems that answer one.
namespace npc {
constexpr int16_t kGranny = 1;
constexpr int16_t kNetter = 2;
constexpr int16_t kSeaWatcher = 3;
constexpr int16_t kChandler = 4;
constexpr int16_t kSmith = 5;
constexpr int16_t kJoiner = 6;
constexpr int16_t kWheelKeeper = 17;
constexpr int16_t kFestivalHost = 18;
constexpr int16_t kCraftswoman = 19;
constexpr int16_t kHerald = 20;
constexpr int16_t kStorekeeper = 24;
constexpr int16_t kFerryman = 30;
// The skill yard's teacher: ten times the yard's map id.
constexpr int16_t kTeacher = 110;
}  // namespace npc

// A talk menu taken from what a subsystem or the world's maps hold.
using MenuOf = std::vector<Said> (*)(const WorldContent& c);

// One NPC: who it is, where it stands, how it looks and what its talk offers.
struct NpcRow {
    int16_t id = 0;
    int16_t mapId = 0;
    int16_t x = 0;
    int16_t y = 0;
    Said name;
    Said talkName;
    Said greeting;
    int8_t imageId = 0;
    // The talk menu's entries and what the NPC says to each; menuOf, when set, gives the menu.
    std::vector<Said> menu;
    std::vector<Said> replies;
    MenuOf menuOf = nullptr;
    bool workshop = false;
    bool listMenu = false;
};

// Every NPC, in the order each map lists its own.
const std::vector<NpcRow>& npcRows();
// The row of that NPC; every id the world answers has one.
const NpcRow& npcRow(int16_t id);
// Every NPC placed on its map (the maps are in the content already).
void placeNpcs(WorldContent& c);

}  // namespace worldserver
