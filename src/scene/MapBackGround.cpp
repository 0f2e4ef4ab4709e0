#include "scene/MapBackGround.h"

#include "engine/mGraphics.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"

void MapBackGround::setBGLogin() { isLogin = true; }

void MapBackGround::updateCloudLogin() {}

void MapBackGround::paintBgLogin(mGraphics& g) {
    GameCanvas::resetTrans(g);
    g.setColor(COLOR_LOGIN_SKY);
    g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
}

void MapBackGround::paintObjFristLogin(mGraphics& g) { (void)g; }

void MapBackGround::paintObjLastLogin(mGraphics& g) { (void)g; }
