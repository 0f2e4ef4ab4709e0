#include "scene/GameScreen.h"

#include "net/GlobalService.h"

std::shared_ptr<MainObject> GameScreen::player;
int GameScreen::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreen::numMess = 0;
int GameScreen::indexHelp = -1;

bool GameScreen::getIsOffAdmin(int type) {
    (void)type;
    return false;
}

void GameScreen::addHelp(int type, int typeSub) {
    (void)type;
    (void)typeSub;
}

void GameScreen::ShowInfoOtherPlayer(const std::string& name) { GlobalService::Show_Player_Info(name); }
