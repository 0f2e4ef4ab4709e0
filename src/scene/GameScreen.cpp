#include "scene/GameScreen.h"

#include "items/ItemQuickOpen.h"

#include "ui/iCommand.h"

std::shared_ptr<MainObject> GameScreen::player;
int GameScreen::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreen::numMess = 0;
bool GameScreen::isShowNameSUPER_BOSS = true;
bool GameScreen::isShowNameXpArena = false;
bool GameScreen::isShowNameWW = false;
bool GameScreen::isOpenDao = false;
mVector<std::shared_ptr<ItemQuickOpen>> GameScreen::vecQuickOpenPotion;
std::vector<int16_t> GameScreen::listMonsterCritter;
std::shared_ptr<iCommand> GameScreen::cmdReConnect;

bool GameScreen::getIsOffAdmin(int type) {
    (void)type;
    return false;
}
