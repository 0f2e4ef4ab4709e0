/*
 * Holds part of the HUD's shared static state, with the code that fills the player notice, runs
 * the help bubbles and puts the state back to its start values. Help bubbles live in a list owned
 * by GameScreenState: the update pass steps and removes them, while the paint pass only reads. The
 * reset goes through the notice fields, then the fields defined here, then the HUD layout and
 * counters. A new static field needs a line in one of those three functions, or it keeps its value
 * across a reset.
 */
#include "scene/Interface_Game.h"

#include <algorithm>
#include <cstdint>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/MainHelp.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "ui/AvMain.h"
#include "ui/InfoShowNotify.h"
#include "ui/NumberMess.h"
#include "world/MainObject.h"

// A reference, not a second pointer: assigning it, as resetStatics does, changes AvMain's image as
// well.
std::shared_ptr<mImage>& Interface_Game::imgInfoNew = AvMain::imgInfoNew;
std::shared_ptr<mImage> Interface_Game::imgInfoServer, Interface_Game::imgIconMPHP, Interface_Game::imgIconMPHP2,
    Interface_Game::imgBorderNoti, Interface_Game::imgBorderNoti2, Interface_Game::imgHoavan, Interface_Game::imgInfo;
std::shared_ptr<FrameImage> Interface_Game::fraBorderNoti, Interface_Game::fraBorderNoti4;
std::vector<std::shared_ptr<mImage>> Interface_Game::mImgPvPType;
int Interface_Game::wInfoServer = 0;
int Interface_Game::xNumMess = 0;
int8_t Interface_Game::typeTouch = 0;
mVector<std::shared_ptr<InfoShowNotify>> Interface_Game::vecInfoServer("Interface.vecInfoServer");

std::shared_ptr<InfoShowNotify> Interface_Game::infoPlayer;
int Interface_Game::wShowInfoPlayer = 0;
int Interface_Game::yEffInfoPlayer = 0;

// There is one slot, so a new notice replaces the one on show and restarts its offset at 20.
void Interface_Game::addInfoPlayerNormal(const std::string& text, const std::shared_ptr<mFont>& font) {
    infoPlayer = std::make_shared<InfoShowNotify>(text, InfoShowNotify::INFO_PLAYER);
    infoPlayer->setValue(font);
    yEffInfoPlayer = 20;
    // Measures with the font the notice itself holds after setValue, so the width matches what it
    // carries. A text 60 wide gives 64; without a font the width is just 4.
    const auto& shown = infoPlayer->fontpaint;
    wShowInfoPlayer = (shown ? shown->getWidth(text) : 0) + 4;
}

// Bubbles step in list order; a finished one goes and the pass goes on, and the first
// unfinished blocking one ends the pass.
void Interface_Game::UpdateShowHelp(mGraphics&) {
    const auto list = GameScreenState::vecHelp;
    if (!list) return;
    for (int i = 0; i < list->size(); ++i) {
        const auto step = list->elementAt(i);
        if (step) step->update();
        // Tested after update, so a bubble that finishes in this pass goes at once and does not
        // block those behind it. Null entries are cleared out too.
        if (!step || step->isRemove) {
            // Removal shifts the rest down by one; stepping the index back makes the loop visit
            // the entry that moved into this place.
            list->removeElementAt(i--);
            continue;
        }
        if (step->isBreak) break;
    }
}

// The bubbles of one placement (non-zero: in the map), up to the first blocking one among them.
void Interface_Game::paintShowHelp(mGraphics& g, int placement) {
    const auto list = GameScreenState::vecHelp;
    if (!list) return;
    const bool inMap = placement != 0;
    for (int i = 0; i < list->size(); ++i) {
        const auto step = list->elementAt(i);
        // Skipped before the isBreak test, so a blocking bubble in the map does not hide one on
        // the screen, nor the other way round.
        if (!step || step->isInMap != inMap) continue;
        step->paint(g);
        if (step->isBreak) break;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

std::string Interface_Game::nameMap;

void Interface_Game::resetStatics() {
    resetNoticeStatics();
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
    // Walks however many rows a table has, so tables of different lengths share it, but it clears
    // just the first two columns of a row.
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
    // Sizes the virtual pad: moveTypeKeypad doubles it to 60 for half the side, giving a 120 by
    // 120 press area.
    wArrowMove = 30;
    xBeginKill = yBeginKill = 0;
    // Width and height of a skill button's hit box, which is centred on the positions zeroed
    // above.
    wSkill = 28;
    lSkill = 50;
    gocBegin = 285;
    xFocus = yNumMess = xAutoFire = yAutoFire = xChat = yChat = 0;
    xInfoServer = hInfoServer = 0;
    yInfoServer = 50;
    isSmallInfoServer = false;
    xTower = yTower = xBeginCombo = yBeginCombo = yQuickChat = 0;
    // Without these a button lit before the reset would stay lit, as the highlight is held by this
    // code and timer.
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
    // New objects rather than null, so code that uses these after a reset finds them present;
    // anyone still holding the old ones keeps those.
    numMess = std::make_shared<NumberMess>();
    numClan = std::make_shared<NumberMess>();
    watchMap = std::make_shared<CountDownTicket>();
    mCountKichAn.clear();
    // performGameCommand is wiring set at start-up, not state: it stays.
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
    // Start values other than zero are written out here, since an empty initialiser would turn
    // them into 0.
    speedShowEvent = 6;
    maxTimePaint = 100;
    xShowNear = speedShowNear = 0;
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
    static constexpr int16_t kTowerStart[9][2] = {{1, 1}, {3, 1}, {1, 1}, {5, 1}, {0, 1},
                                                  {5, 1}, {2, 1}, {4, 1}, {2, 1}};
    // Copies the table as one flat run of 9 * 2 = 18 values, so mValueTower needs the same layout
    // of rows of two. The constant source stays unchanged, and every reset restores the same
    // numbers.
    std::copy(&kTowerStart[0][0], &kTowerStart[0][0] + 18, &mValueTower[0][0]);
    typeTitleRoomFight = 0;
    imgBorderWW = nullptr;
}
