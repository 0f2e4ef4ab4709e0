#include "scene/GameScreen.h"

#include "ui/iCommand.h"

std::shared_ptr<MainObject> GameScreen::player;
int GameScreen::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreen::numMess = 0;
int GameScreen::indexHelp = -1;
std::shared_ptr<iCommand> GameScreen::cmdReConnect;

bool GameScreen::getIsOffAdmin(int type) {
    (void)type;
    return false;
}
