#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "ui/MainScreen.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

int Player::indexRhythm = -1;
int Player::isShowDie = 0;
bool Player::isChangeLine = false;
std::shared_ptr<Boat> Player::boatKeyParty;

namespace {

int laneY(int lane) { return MapOff_Rampart::yHarcodeMapRampart + 24 * lane - 48; }

// A neighbouring lane: the only one from an outer lane, else one up or down at random.
int neighbourLane(int lane) {
    if (lane == 0) return 1;
    if (lane == 3) return 2;
    return CRes::random(2) == 0 ? lane - 1 : lane + 1;
}

// The first rock in the lane whose x lies strictly between the boat's x + lo and + hi.
bool rockAhead(int lane, int lo, int hi) {
    const int bx = MapOff_Rampart::xHardCodeMapRampart;
    for (int i = 0; i < MapOff_Rampart::vecDaBien.size(); ++i) {
        const auto& p = *MapOff_Rampart::vecDaBien.elementAt(i);
        const int x = p.x + p.x2;
        if (p.dis == lane && x > bx + lo && x < bx + hi) return true;
    }
    return false;
}

}  // namespace

void Player::updateMapRampart() {
    x += vx;
    y += vy;
    if (boatSea) {
        boatSea->x = x;
        boatSea->y = y;
    }
    if (tickNoRandomLine > 0) --tickNoRandomLine;
    if (tickChangeLine > 0) {
        if (--tickChangeLine == 0) {
            vy = 0;
            lineShowRampartCur = lineShowRampartNext;
            y = laneY(lineShowRampartCur);
        }
    } else if (lineShowRampartNext != lineShowRampartCur && isShowDie == 0) {
        vy = lineShowRampartNext > lineShowRampartCur ? 4 : -4;
        tickChangeLine = 6;
        tickNoRandomLine = 50;
    }
    if (isChangeLine && tickChangeLine == 0) {
        lineShowRampartNext = neighbourLane(lineShowRampartCur);
        isChangeLine = false;
    }
    const int phase = typeMoveMapRampart;
    if (phase == 0 && tickNoRandomLine == 0 && tickChangeLine == 0 && CRes::random(120) == 0) {
        isChangeLine = true;
    }
    if ((phase == 0 || phase == 2) && isShowDie != 12 && tickChangeLine == 0 &&
        rockAhead(lineShowRampartNext, 80, 120)) {
        isChangeLine = true;
        return;
    }
    if (phase == 2 && isShowDie == 2) {
        ++tickFinish;
        if (MapOff_Rampart::vecDaBien.size() == 0 || tickFinish > 100) {
            isShowDie = 12;
            MapOff_Rampart::vxHardcodeRampart = 0;
            vx = 5;
            vy = 0;
        }
    }
    if ((phase == 0 || phase == 2) && isShowDie == 12 && x > MotherCanvas::w - 50) {
        MapOff_Rampart::changeFinish();
        return;
    }
    if (phase == 1 && isShowDie == 0 && rockAhead(lineShowRampartNext, 50, 65)) {
        isShowDie = 1;
        MapOff_Rampart::vxHardcodeRampart = 0;
        tickChangeLine = 0;
        vx = -3;
        vy = lineShowRampartCur <= 1 ? 1 : -1;
    }
    if (phase == 1 && isShowDie == 1 && x < 0) {
        WorldRequests::Rampart(1, 0);
        isShowDie = 11;
    }
}

void Player::updateRampartFinish() {
    vx = 3;
    if (MotherCanvas::gameTick % 10 == 0 && CRes::random(4) == 0) vy = vy == 0 ? 1 : 0;
    x += vx;
    y += vy;
    if (boatSea) {
        boatSea->x = x;
        boatSea->y = y;
    }
}

void Player::updateMapGotoSky() {
    if (typeMoveGotoSky == 2) {
        x += vx;
        y += vy;
        if (vy < 10) ++vy;
    } else {
        move_to_XY_Normal();
        x += vx;
        y += vy;
    }
    if (boatSea) {
        boatSea->x = x;
        boatSea->y = y;
    }
    if (!MapGotoSky::isStopUpdateCamera && MainScreen::cameraMain) {
        MainScreen::cameraMain->moveCamera(x - MotherCanvas::w / 2, y - MotherCanvas::h / 3 * 2);
    }
}

void Player::updateMapGotoGod(int finalMove) {
    if (typeMoveGotoSky == 2 && finalMove == 1) {
        x += vx;
        y += vy;
        if (vy < 10) ++vy;
    } else if (typeMoveGotoSky == 3) {
        x += vx;
        y += vy;
        if (vx <= 3) ++vx;
    } else {
        move_to_XY_Normal();
        x += vx;
        y += vy;
    }
    if (boatSea) {
        boatSea->x = x;
        boatSea->y = y;
    }
}

void Player::paintGotoSky(mGraphics& g) {
    // The own boat stands in for the party leader's until the crew boat is built.
    paint(g);
}
