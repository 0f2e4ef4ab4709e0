/*
 * Sends the player round the training map: at intervals it may choose another spot and a road to
 * it, and it starts auto fire whenever no road is left to walk.
 */
#include <vector>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "scene/LoadMap.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

int Player::indexPosMapTrain = 0;

namespace {

constexpr int kMaxPath = 200;

}  // namespace

void Player::updateMapTrain() {
    setCmdMapTrain();
    if (MotherCanvas::gameTick % 125 == 0) WorldRequests::Get_Xp_Map_Train(0);
    const auto& spots = mPosMapTrain;
    // Until the first route this is tried on each call, later on every 75th tick.
    if ((MotherCanvas::gameTick % 75 == 0 || !isBeginTrain) && CRes::random(3) == 0 && Action != AC_FIRE &&
        !spots.empty()) {
        toX = x;
        toY = y;
        if (!posTransRoad.empty()) countAutoMove = 1;
        // Ten draws at most: with a single spot and index 0, no draw would ever differ.
        for (int i = 0; i < 10; ++i) {
            const int pick = CRes::random(static_cast<int>(spots.size()));
            if (pick != indexPosMapTrain) {
                indexPosMapTrain = pick;
                break;
            }
        }
        // The index outlives the list, so the modulo keeps it inside a shorter one.
        const auto& spot = spots[static_cast<size_t>(indexPosMapTrain) % spots.size()];
        const int w = LoadMap::wTile > 0 ? LoadMap::wTile : 1;
        if (spot.size() >= 2) {
            auto road = LoadMap::updateFindRoad(spot[0], spot[1], x / w, y / w, kMaxPath, this);
            if (static_cast<int>(road.size()) > kMaxPath) road.clear();
            posTransRoad = road;
        }
        AutoFireCur = 0;
        isBeginTrain = true;
    }
    if (posTransRoad.empty()) setStart_EndAutoFire(true);
}
