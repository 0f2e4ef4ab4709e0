#include "scene/Interface_Game.h"

#include <algorithm>
#include <cstdint>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "ui/AvMain.h"
#include "ui/InfoShowNotify.h"
#include "ui/NumberMess.h"
#include "items/MainItem.h"
#include "world/MainObject.h"
#include "social/InfoMemList.h"

std::shared_ptr<mImage>& Interface_Game::imgInfoNew = AvMain::imgInfoNew;
std::shared_ptr<mImage> Interface_Game::imgInfoServer, Interface_Game::imgIconMPHP, Interface_Game::imgIconMPHP2,
    Interface_Game::imgBorderNoti, Interface_Game::imgBorderNoti2, Interface_Game::imgHoavan, Interface_Game::imgInfo;
std::shared_ptr<FrameImage> Interface_Game::fraBorderNoti, Interface_Game::fraBorderNoti4;
std::vector<std::shared_ptr<mImage>> Interface_Game::mImgPvPType;
int Interface_Game::wInfoServer = 0;
int Interface_Game::xNumMess = 0;
int8_t Interface_Game::typeTouch = 0;
mVector<std::shared_ptr<InfoShowNotify>> Interface_Game::vecInfoServer("Interface.vecInfoServer");

void Interface_Game::load_Image_Pointer() {}

// The HUD buttons are placed from GameCanvas::isTaiTho when they are laid out; none exist yet.
void Interface_Game::setPosMenu_TaiTho() {}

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

void Interface_Game::UpdateShowHelp(mGraphics&) {}
void Interface_Game::paintShowHelp(mGraphics&, int) {}
void Interface_Game::paintInfoPlayer(mGraphics&, int, int, int, const std::shared_ptr<mFont>&) {}
void Interface_Game::paintInfoPlayer_Short(mGraphics&, int, int, int, const std::shared_ptr<mFont>&) {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

std::string Interface_Game::nameMap;

void Interface_Game::resetStatics() {
    resetComboStatics();
    resetNoticeStatics();
    resetThinHudStatics();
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
}

CORVESSA_STATIC_RESET(Interface_Game);

void Interface_Game::PaintHPMP(mGraphics& g, int type, int cur, int max, int x, int y, int /*plusHFont*/, int hrect,
                               int wRect, bool /*isNum*/, bool /*isflip*/, int /*hpEff*/, bool /*isUpdateEff*/,
                               int /*LvHeart*/) {
    if (max <= 0 || wRect <= 0 || hrect <= 0) return;
    g.setColor(0x000000);
    g.fillRect(x, y, wRect, hrect);
    const int64_t shown = std::clamp<int64_t>(cur, 0, max) * wRect / max;
    if (shown <= 0) return;
    g.setColor(type == 2 ? 0x2050E0 : 0xE02020);
    g.fillRect(x, y, static_cast<int>(shown), hrect);
}

// The combo display (its fields live in Interface_GameCombo.cpp).
void Interface_Game::resetComboStatics() {
    isCombo = false;
    timeCombo = 0;
    indexEffCombo = -1;
}

// The notices, pop-ups and map displays (their fields live in InterfaceNotices.cpp and
// InterfaceBanners.cpp).
void Interface_Game::resetNoticeStatics() {
    infoSpec = infoFight = infoNormal = nullptr;
    lastTick_2 = framepaint_2 = 0;
    isPaintInfoServer = true;
    vecQuickChatTower.removeAllElements();
    vecEventShow.removeAllElements();
    eventcur = nullptr;
    hShowEvent = timeShowEvent = 0;
    speedShowEvent = 6;
    maxTimePaint = 100;
    xShowNear = speedShowNear = 0;
    openEvent = nullptr;
    clanHasNews = nullptr;
    watchRevice = std::make_shared<CountDownTicket>();
    HPMap = maxHPMap = -1;
    wtable = yShowNameMap = speedShowNameMap = timeShowNameMap = 0;
    wtable2 = 60;
    hTextWatch = 20;
    indexPaintTable = 0;
    typeShowPvP = -1;
    tickShowPvP = 0;
    xShowEffPvP = yShowEffPvP = demShowEffPvP = 0;
    killLeft = truLeft = killRight = truRight = 0;
    valueHoiSinhTOWER = 0;
    static constexpr int16_t kTowerStart[9][2] = {{1, 1}, {3, 1}, {1, 1}, {5, 1}, {0, 1}, {5, 1}, {2, 1}, {4, 1}, {2, 1}};
    std::copy(&kTowerStart[0][0], &kTowerStart[0][0] + 18, &mValueTower[0][0]);
    typeTitleRoomFight = 0;
    imgBorderWW = nullptr;
}

// The thin HUD layout members (InterfaceNoticesThin.cpp).
void Interface_Game::resetThinHudStatics() {
    xInfoServer = 0;
    yInfoServer = 50;
    hInfoServer = 20;
    isSmallInfoServer = false;
    yNumMess = xAutoFire = yAutoFire = xChat = yChat = keyPoint = timePointer = 0;
    xTower = yTower = yQuickChat = yEffShowMoney = 0;
    maxWin = -1;
    isAutoFireInterface = true;
    vecfocus.removeAllElements();
    timeShowNear = 0;
    xMoveTo = yMoveto = timeMoveTo = 0;
    numMess = std::make_shared<NumberMess>();
    numClan = std::make_shared<NumberMess>();
    watchMap = std::make_shared<CountDownTicket>();
    vecEffCurrent.removeAllElements();
    fraTower.clear();
    imgbgTower = imgHoiSinhTower = nullptr;
}
