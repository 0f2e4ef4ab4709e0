/*
 * Keeps the screen's lists of boats and world objects in step. A boat sits in both vecBoat and one
 * map item layer, so adding and removing touch the two together. Other objects enter vecPlayers
 * through a capacity check, whose log line is throttled by a file-level time stamp that
 * resetActorStatics clears.
 */
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/NPC.h"

std::shared_ptr<iCommand> GameScreen::cmdGiaoTiep;

namespace {

constexpr size_t kBoatLayer = 3;

}  // namespace

void GameScreen::addBoatVec_And_mItem(const std::shared_ptr<Boat>& boat, bool isSort) {
    if (!boat) return;
    vecBoat.addElement(boat);
    auto& layer = LoadMap::mItemMap[kBoatLayer];
    layer.addElement(boat);
    if (isSort) CRes::quickSort(layer);
}

void GameScreen::removeBoatVec_And_mItem(const std::shared_ptr<Boat>& boat) {
    if (!boat) return;
    vecBoat.removeElement(boat);
    LoadMap::mItemMap[kBoatLayer].removeElement(std::static_pointer_cast<MainItemMap>(boat));
}

void GameScreen::RemoveAllNPC() {
    // Runs from the end because each removal shifts the later entries down; a forward walk would
    // skip the neighbour of every removed NPC.
    for (int i = vecPlayers.size() - 1; i >= 0; --i) {
        const auto o = vecPlayers.elementAt(i);
        if (!o || o->typeObject != MainObject::CAT_NPC) continue;
        if (const auto npc = std::dynamic_pointer_cast<NPC>(o)) npc->freeFootprint();
        vecPlayers.removeElementAt(i);
    }
}

namespace {

// Canvas time of the last line about the full world list.
int64_t fullLoggedAtMs = INT64_MIN;

}  // namespace

bool GameScreen::worldListFull() {
    if (vecPlayers.size() < MAX_WORLD_OBJECTS) return false;
    const int64_t now = MotherCanvas::timeNow;
    // Logs at most once in ten seconds: after a line at 5000, a call at 14999 is silent and one at
    // 15000 logs. Testing for INT64_MIN first keeps the subtraction from overflowing.
    if (fullLoggedAtMs == INT64_MIN || now < fullLoggedAtMs || now - fullLoggedAtMs >= 10000) {
        fullLoggedAtMs = now;
        ClientDiagnostics::Log("The map holds " + std::to_string(vecPlayers.size()) +
                               " world objects, the most it may (" + std::to_string(MAX_WORLD_OBJECTS) +
                               "); the server's further objects are dropped");
    }
    return true;
}

bool GameScreen::addPlayer(const std::shared_ptr<MainObject>& obj) {
    if (!obj) return false;
    // The own player gets in even when the list is full.
    if (obj != player && worldListFull()) return false;
    vecPlayers.addElement(obj);
    return true;
}

void GameScreen::resetActorStatics() { fullLoggedAtMs = INT64_MIN; }
