#include "scene/GameScreen.h"

std::shared_ptr<MainObject> GameScreen::player;
int GameScreen::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreen::numMess = 0;

bool GameScreen::getIsOffAdmin(int type) {
    (void)type;
    return false;
}
