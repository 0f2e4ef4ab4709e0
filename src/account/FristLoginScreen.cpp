#include "account/FristLoginScreen.h"

#include "engine/mGraphics.h"
#include "shell/GameCanvas.h"
#include "shell/MotherCanvas.h"

void FristLoginScreen::setBeginGame() {}

void FristLoginScreen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    g.setColor(COLOR_BG);
    g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
    MainScreen::paint(g);
}
