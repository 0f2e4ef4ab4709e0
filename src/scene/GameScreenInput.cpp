// The game screen's keys and pointer: the cake key, the spectator camera, the own player's
// keys and the HUD's touch handling.
#include "scene/GameScreen.h"

#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/Passages.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/Player.h"

namespace {

// The select key that takes the cake out.
constexpr int kCakeKey = 5;

}  // namespace

// The cake key is dealt with first and cleared in both key arrays, so the player's and the base
// class's key handling below do not meet the same press again.
void GameScreen::updatekey() {
    const auto own = std::dynamic_pointer_cast<Player>(player);
    if (own && own->isNauBanh && MotherCanvas::keyMyHold[kCakeKey] && center) {
        MotherCanvas::keyMyHold[kCakeKey] = false;
        MotherCanvas::keyMyPressed[kCakeKey] = false;
        center->perform();
    }
    if (typeViewPlayer != VIEW_NORMAL) {
        updateKeyView();
    } else if (own) {
        own->updateKey();
    }
    AvMain::updatekey();
}

// The first key only stores the camera position as the origin with a zero offset; shifting starts
// with the next call. The view position is xCur - xMoveCam, which is why the left key adds to the
// offset.
void GameScreen::updateKeyView() {
    int dx = 0, dy = 0;
    if (GameCanvas::keyMove(MainObject::DIR_LEFT)) {
        dx = 10;
    } else if (GameCanvas::keyMove(MainObject::DIR_RIGHT)) {
        dx = -10;
    } else if (GameCanvas::keyMove(MainObject::DIR_UP)) {
        dy = 10;
    } else if (GameCanvas::keyMove(MainObject::DIR_DOWN)) {
        dy = -10;
    } else {
        return;
    }
    timeResetCam = 40;
    const auto cam = MainScreen::cameraMain;
    if (isMoveCamera) {
        xMoveCam += dx;
        yMoveCam += dy;
        if (cam) {
            // Limits the offset so that the view stays within 0 and the camera limit: with xCur
            // 100 an offset of 110 would give -10, so it becomes 100 and the view stops at 0.
            if (xCur - xMoveCam <= 0) xMoveCam = xCur;
            if (xCur - xMoveCam >= cam->xLimit) xMoveCam = xCur - cam->xLimit;
            if (yCur - yMoveCam <= 0) yMoveCam = yCur;
            if (yCur - yMoveCam >= cam->yLimit) yMoveCam = yCur - cam->yLimit;
        }
        return;
    }
    xCur = cam ? cam->xCam : 0;
    yCur = cam ? cam->yCam : 0;
    xMoveCam = 0;
    yMoveCam = 0;
    isMoveCamera = true;
}

void GameScreen::updatePointer() {
    AvMain::updatePointer();
    if (!LoadMap::isOnlineMap) {
        updatePointerMapOffLine();
        return;
    }
    // Tested after AvMain::updatePointer, so a screen change made there keeps the HUD from taking
    // the same touch.
    if (CanvasScreens::currentScreen.get() != this || !interfaceGame) return;
    if (typeViewPlayer != VIEW_NORMAL) {
        interfaceGame->updateViewKhanGia();
    } else {
        interfaceGame->updateInGame();
    }
}

void GameScreen::updatePointerMapOffLine() { Passages::pointer(); }

void GameScreen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}
