// Thin forms of HUD layout members the notices read, with their start values, until the HUD
// layout itself defines them.
#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/NumberMess.h"
#include "world/MainObject.h"

// Gives the HUD's static members their start values and fills the tower pictures on request. The
// two number counters and the map watch are created here, so code that runs later finds an object
// behind them, while the tower strips and pictures stay empty until loadImageTOWER has run.
int Interface_Game::xInfoServer = 0, Interface_Game::yInfoServer = 50, Interface_Game::hInfoServer = 20;
bool Interface_Game::isSmallInfoServer = false;
int Interface_Game::yNumMess = 0, Interface_Game::xAutoFire = 0, Interface_Game::yAutoFire = 0,
    Interface_Game::xChat = 0, Interface_Game::yChat = 0, Interface_Game::keyPoint = 0, Interface_Game::timePointer = 0;
// maxWin starts below zero, which the duel header takes as no win pips to draw.
int Interface_Game::xTower = 0, Interface_Game::yTower = 0, Interface_Game::yQuickChat = 0,
    Interface_Game::yEffShowMoney = 0, Interface_Game::maxWin = -1;
bool Interface_Game::isAutoFireInterface = true;
mVector<std::shared_ptr<MainObject>> Interface_Game::vecfocus;
int Interface_Game::timeShowNear = 0;
int Interface_Game::xMoveTo = 0, Interface_Game::yMoveto = 0, Interface_Game::timeMoveTo = 0;
std::shared_ptr<NumberMess> Interface_Game::numMess = std::make_shared<NumberMess>(),
                            Interface_Game::numClan = std::make_shared<NumberMess>();
std::shared_ptr<CountDownTicket> Interface_Game::watchMap = std::make_shared<CountDownTicket>();
mVector<std::shared_ptr<MainItem>> Interface_Game::vecEffCurrent;
std::vector<std::shared_ptr<FrameImage>> Interface_Game::fraTower;
std::shared_ptr<mImage> Interface_Game::imgbgTower, Interface_Game::imgHoiSinhTower;

// The map watch shows on maps with a running countdown or a score.
bool Interface_Game::checkPaintWatch() {
    return watchMap && (watchMap->timeCountDown > 0 || watchMap->typeTime == 4 || LoadMap::idMap == 995);
}

void Interface_Game::loadImageTOWER() {
    // Emptying the list first keeps a second call from adding six more strips behind the old ones.
    fraTower.clear();
    for (int i = 0; i < 6; ++i) {
        auto img = mImage::createImage("/interface/tower" + std::to_string(i) + ".png");
        // Each picture holds two frames stacked vertically, so a 40 x 60 picture gives frames of
        // 40 x 30. A picture that failed to load still takes a null place, which keeps index i
        // tied to tower i.
        fraTower.push_back(img ? std::make_shared<FrameImage>(img, img->w, img->h / 2) : nullptr);
    }
    imgbgTower = mImage::createImage("/interface/tower10.png");
    imgHoiSinhTower = mImage::createImage("/interface/tower12.png");
}

