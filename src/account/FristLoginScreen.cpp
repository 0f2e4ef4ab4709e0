#include "account/FristLoginScreen.h"

#include "engine/mGraphics.h"
#include "ui/InputDialog.h"
#include "ui/iCommand.h"
#include "shell/GameCanvas.h"
#include "shell/MotherCanvas.h"

std::shared_ptr<InputDialog> FristLoginScreen::input;
std::shared_ptr<iCommand> FristLoginScreen::cmdRegister;

void FristLoginScreen::setBeginGame() {}

void FristLoginScreen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    g.setColor(COLOR_BG);
    g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
    MainScreen::paint(g);
}
