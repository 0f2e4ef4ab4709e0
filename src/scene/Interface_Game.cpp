#include "scene/Interface_Game.h"

#include <algorithm>
#include <cstdint>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "social/MainClan.h"
#include "ui/AvMain.h"
#include "ui/NumberMess.h"
#include "world/MainObject.h"
#include "ui/InfoShowNotify.h"

std::shared_ptr<mImage>& Interface_Game::imgInfoNew = AvMain::imgInfoNew;
std::shared_ptr<mImage> Interface_Game::imgInfoServer, Interface_Game::imgIconMPHP, Interface_Game::imgIconMPHP2,
    Interface_Game::imgBorderNoti, Interface_Game::imgBorderNoti2, Interface_Game::imgHoavan, Interface_Game::imgInfo;
std::shared_ptr<FrameImage> Interface_Game::fraBorderNoti, Interface_Game::fraBorderNoti4;
std::vector<std::shared_ptr<mImage>> Interface_Game::mImgPvPType;
int Interface_Game::wInfoServer = 0;
int Interface_Game::xNumMess = 0;
int8_t Interface_Game::typeTouch = 0;
mVector<std::shared_ptr<InfoShowNotify>> Interface_Game::vecInfoServer("Interface.vecInfoServer");

void Interface_Game::addInfoServer(const std::shared_ptr<InfoShowNotify>& notice) {
    if (!notice) return;
    if (notice->type == InfoShowNotify::INFO_SPE) {
        vecInfoServer.insertElementAt(notice, 0);
    } else {
        vecInfoServer.addElement(notice);
    }
}


std::shared_ptr<InfoShowNotify> Interface_Game::infoPlayer;
int Interface_Game::wShowInfoPlayer = 0;
int Interface_Game::yEffInfoPlayer = 0;

void Interface_Game::addInfoPlayerNormal(const std::string& text, const std::shared_ptr<mFont>& font) {
    infoPlayer = std::make_shared<InfoShowNotify>(text, InfoShowNotify::INFO_PLAYER);
    infoPlayer->setValue(font);
    yEffInfoPlayer = 20;
    const auto& shown = infoPlayer->fontpaint;
    wShowInfoPlayer = (shown ? shown->getWidth(text) : 0) + 4;
}

void Interface_Game::updateShowEvent() {}
void Interface_Game::updateInfoServer() {}
void Interface_Game::UpdateShowHelp(mGraphics&) {}
void Interface_Game::paintShowHelp(mGraphics&, int) {}
void Interface_Game::paintShowEvent(mGraphics&) {}
void Interface_Game::paintInfoServer(mGraphics&) {}
void Interface_Game::paintBackInfoServer(mGraphics&, int, int, int) {}
void Interface_Game::paintNumMess(mGraphics&, int, int) {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

std::string Interface_Game::nameMap;

void Interface_Game::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    nameMap = {};
    imgInfoNew = {};
    imgInfoServer = {};
    imgIconMPHP = {};
    imgIconMPHP2 = {};
    imgBorderNoti = {};
    imgBorderNoti2 = {};
    imgHoavan = {};
    imgInfo = {};
    fraBorderNoti = {};
    fraBorderNoti4 = {};
    mImgPvPType = {};
    wInfoServer = {};
    xNumMess = {};
    typeTouch = {};
    vecInfoServer = {};
    infoPlayer = {};
    wShowInfoPlayer = {};
    yEffInfoPlayer = {};
    resetHudStatics();
}

CORVESSA_STATIC_RESET(Interface_Game);

void Interface_Game::resetHudStatics() {
    auto zero = [](auto& table) {
        for (auto& row : table) row[0] = row[1] = 0;
    };
    zero(mPosKillCur);
    zero(mPosKillSub);
    zero(mPosKillBuff);
    zero(mVChangTab);
    zero(mPosEffCurrent);
    zero(mPosMove);
    zero(mPosOther);
    zero(mSizeImgOther);
    xPointMove = yPointMove = 0;
    wArrowMove = 30;
    xBeginKill = yBeginKill = 0;
    wSkill = 28;
    lSkill = 50;
    gocBegin = 285;
    xFocus = yNumMess = xAutoFire = yAutoFire = xChat = yChat = 0;
    xInfoServer = hInfoServer = 0;
    yInfoServer = 50;
    isSmallInfoServer = false;
    xTower = yTower = xBeginCombo = yBeginCombo = yQuickChat = 0;
    keyPoint = timePointer = 0;
    isMove = true;
    isAutoFireInterface = true;
    vecfocus.removeAllElements();
    timeShowNear = 0;
    xMoveTo = yMoveto = timeMoveTo = 0;
    imgMove.clear();
    imgFire.clear();
    imgOther.clear();
    fraTower.clear();
    imgbgTower = imgHoiSinhTower = nullptr;
    mImgPvPNew.clear();
    timePaintIconSkill = 0;
    wComboSkill = 17;
    indexEffCombo = -1;
    timeCombo = frameCombo = timeEndCombo = 0;
    isCombo = true;
    isEffHP = isEffMP = false;
    vEffHP = vEffMP = 0;
    maxWin = -1;
    wMoneyEff = 145;
    mini = 5;
    tickeffShowMoney = yEffShowMoney = typeShowMoney = 0;
    frameIconfocus = 0;
    isNextFrame = true;
    vecEffCurrent.removeAllElements();
    vecClanDam.removeAllElements();
    numMess = std::make_shared<NumberMess>();
    numClan = std::make_shared<NumberMess>();
    watchMap = std::make_shared<CountDownTicket>();
    mCountKichAn.clear();
    // performGameCommand is wiring set at start-up, not state: it stays.
}

