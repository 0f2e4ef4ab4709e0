#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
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

// A boat under a sailing player: it follows, and leaves its wake unless told not to.
void sail(Player& p, Boat& boat, bool wake, bool follow = true) {
    if (follow) {
        boat.updateXY(p.x, p.y, 0, p.type_left_right);
        if (p.vy != 0) boat.setLevelPaint();
    }
    if (wake) {
        const int facing = p.type_left_right;
        if (MotherCanvas::gameTick % 8 == 0) boat.addEffSea(p.x, p.y, Boat::EFF_SONG_DAU_THUYEN_MOVE, facing, -3);
        if (CRes::random(4) == 0) boat.addEffSea(p.x, p.y, Boat::EFF_SONG_MANG_THUYEN_MOVE, facing == 0 ? 2 : 0, -3);
        if (MotherCanvas::gameTick % 6 == 0) boat.addEffSea(p.x, p.y, Boat::EFF_VET_NUOC_MANG_THUYEN_STAND, facing, -3);
    }
    boat.updateBoat();
}

// The party sails the journeys on its leader's boat: made once the leader is in the world,
// dressed with his parts and crew icon; it stays unfinished, and is dressed again each frame,
// until both were there in the frame that made it.
void stepLeaderBoat(Player& me) {
    auto& boat = Player::boatKeyParty;
    if ((!boat || !boat->loadDataOk) && Player::vecParty.size() > 0 && Player::vecParty.elementAt(0)) {
        const int leader = Player::vecParty.elementAt(0)->id;
        for (int i = GameScreenState::vecPlayers.size() - 1; i >= 0; --i) {
            const auto o = GameScreenState::vecPlayers.elementAt(i);
            if (!o || o->ID != leader) continue;
            const bool made = !boat;
            if (made) boat = std::make_shared<Boat>(o->ID, o->x, o->y, 0, o->Dir);
            const bool parts = !o->myBoat.empty();
            if (parts) boat->setPartImage(o->myBoat, o->typePirate);
            const bool crew = static_cast<bool>(o->clan);
            if (crew) boat->idIconClan = o->clan->idIcon;
            if (made && parts && crew) boat->loadDataOk = true;
        }
    }
    if (boat) sail(me, *boat, me.typeMoveGotoSky != Player::GOTO_DIE);
}

}  // namespace

void Player::updateMapRampart() {
    if (!boatSea) {
        updateEye();
        updateChatPopup(dhCharPopup);
        return;
    }
    x += vx;
    y += vy;
    if (tickChangeLine > 0) --tickChangeLine;
    // A new target lane: the boat counts as in it at once and glides there over six frames.
    if (lineShowRampartNext != lineShowRampartCur) {
        vy = lineShowRampartNext > lineShowRampartCur ? 4 : -4;
        lineShowRampartCur = lineShowRampartNext;
        tickmove = 6;
        tickChangeLine = 50;
    }
    if (isChangeLine) {
        if (tickmove == 0) y = laneY(lineShowRampartCur);
        lineShowRampartNext = neighbourLane(lineShowRampartCur);
        isChangeLine = false;
    }
    boatSea->updateXY(x, y, 0, type_left_right);
    if (vy != 0) boatSea->setLevelPaint();
    if (tickmove > 0 && --tickmove == 0) {
        vy = 0;
        y = laneY(lineShowRampartCur);
    }
    sail(*this, *boatSea, true, false);
    const int phase = typeMoveMapRampart;
    if (tickChangeLine <= 0 && CRes::random(120) == 0 && lineShowRampartCur == lineShowRampartNext &&
        phase == RAMPART_FREE)
        lineShowRampartNext = neighbourLane(lineShowRampartCur);
    if (phase == RAMPART_FREE || phase == RAMPART_FINISH) {
        if (rockAhead(lineShowRampartNext, 80, 120)) {
            isChangeLine = true;
            return;
        }
        if (isShowDie == 2) {
            ++tickFinish;
            if (MapOff_Rampart::vecDaBien.size() == 0 || tickFinish > 100) {
                isShowDie = 12;
                MapOff_Rampart::vxHardcodeRampart = 0;
                vx = 5;
            }
        }
        if (isShowDie == 12 && x > MotherCanvas::w - 50) MapOff_Rampart::changeFinish();
    } else if (phase == RAMPART_DIE) {
        if (isShowDie == 0 && rockAhead(lineShowRampartNext, 50, 65)) {
            isShowDie = 1;
            MapOff_Rampart::vxHardcodeRampart = 0;
            // The drift toward the middle lanes must not be ended by a glide still counting down.
            tickmove = 0;
            vx = -3;
            vy = lineShowRampartCur <= 1 ? 1 : -1;
            return;
        }
        if (isShowDie == 1 && x < 0) {
            WorldRequests::Rampart(1, 0);
            isShowDie = 11;
        }
    }
    updateEye();
    updateChatPopup(dhCharPopup);
}

void Player::updateRampartFinish() {
    vx = 3;
    if (MotherCanvas::gameTick % 10 == 0 && CRes::random(4) == 0) vy = vy == 0 ? 1 : 0;
    x += vx;
    y += vy;
    if (boatSea) sail(*this, *boatSea, true);
    updateEye();
    updateChatPopup(dhCharPopup);
}

void Player::updateMapGotoSky() {
    stepLeaderBoat(*this);
    if (typeMoveGotoSky == GOTO_DIE) {
        x += vx;
        y += vy;
        if (vy < 10) ++vy;
    } else {
        move_to_XY_Normal();
        x += vx;
        y += vy;
    }
    if (boatSea) boatSea->updateXY(x, y, 0, type_left_right);
    if (!MapGotoSky::isStopUpdateCamera && MainScreen::cameraMain) {
        MainScreen::cameraMain->moveCamera(x - MotherCanvas::w / 2, y - MotherCanvas::h / 3 * 2);
    }
    updateEye();
    updateEffSpec();
    updateBuff();
}

void Player::updateMapGotoShrine(int finalMove) {
    stepLeaderBoat(*this);
    if (typeMoveGotoSky == GOTO_DIE && finalMove == 1) {
        x += vx;
        y += vy;
        if (vy < 10) ++vy;
    } else if (typeMoveGotoSky == GOTO_FINISH) {
        x += vx;
        y += vy;
        if (vx <= 3) ++vx;
    } else {
        move_to_XY_Normal();
        x += vx;
        y += vy;
    }
    if (boatSea) boatSea->updateXY(x, y, 0, type_left_right);
    updateEye();
    updateEffSpec();
    updateBuff();
}

void Player::paintGotoSky(mGraphics& g) {
    paintshadowFocus(g, 0);
    const auto& boat = boatKeyParty;
    int body = y - dy;
    if (boat) {
        boat->paintFrist(g);
        if (dy == 0) body = y - dySea / 10;
        boat->paintBuom(g);
    } else if (!isTanHinh) {
        paintShadow(g, x - dx);
    }
    if (!isTanHinh) {
        paintBuffFirst(g, x - dx, body);
        paintEffSpecFirst(g);
        // Everyone else of the journey stands in the boat, 7 px apart, facing the player's way.
        int k = GameScreenState::vecPlayers.size();
        for (int i = GameScreenState::vecPlayers.size() - 1; i >= 0; --i) {
            const auto o = GameScreenState::vecPlayers.elementAt(i);
            if (!o || o.get() == this) continue;
            o->Dir = Dir;
            o->type_left_right = type_left_right;
            o->paintWhenBoatOther(g, k * 7 + x - dx, body);
            --k;
        }
        paintChar(g, x - dx, body);
    }
    if (boat) boat->paintLastInMap(g);
    if (!isTanHinh) {
        paintBuffLast(g, x - dx, body);
        paintEffSpecLast(g);
    }
}
