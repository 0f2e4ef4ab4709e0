#include <memory>

#include "base/CRes.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/MainObject.h"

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
    for (int i = vecPlayers.size() - 1; i >= 0; --i) {
        const auto o = vecPlayers.elementAt(i);
        if (o && o->typeObject == MainObject::CAT_NPC) vecPlayers.removeElementAt(i);
    }
}

void GameScreen::addPlayer(const std::shared_ptr<MainObject>& obj) {
    if (obj) vecPlayers.addElement(obj);
}
