#include "base/Point.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "world/Camera.h"

// A thin world paint: the tiles under the camera. The full world paint replaces it.
void GameScreen::paint(mGraphics& g) {
    const auto cam = MainScreen::cameraMain;
    const int cx = cam ? cam->xCam : 0;
    const int cy = cam ? cam->yCam : 0;
    g.translate(-cx, -cy);
    LoadMap::paint(g);
    g.translate(cx, cy);
}

void GameScreen::createPoint(Point& p) { (void)p; }
