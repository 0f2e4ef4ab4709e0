#include "events/HuyHieuClanScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<HuyHieuClanScreen> HuyHieuClanScreen::instance;

namespace {

// Frames of one spin before its result shows: the wind-up, the turn and the chest opening.
constexpr int kSpinFrames = 194;
// The cell the coin stack and the badge are painted in.
constexpr int kCell = 32;

int panelH() { return std::min(MotherCanvas::h, HuyHieuClanScreen::H_MAX); }
int panelX() { return MotherCanvas::hw - HuyHieuClanScreen::W / 2; }
int panelY() { return MotherCanvas::hh - panelH() / 2; }

}  // namespace

HuyHieuClanScreen::HuyHieuClanScreen() {
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    if (GameCanvas::isTouch) {
        cmdClose->setPos(std::min(MotherCanvas::w - 9, panelX() + W - 13), panelY() + 13, MainTab::fraCloseTab, "");
    }
    right = cmdClose;
    backCMD = cmdClose;
}

void HuyHieuClanScreen::takeResult(int16_t coinsLeft, std::shared_ptr<Potion> badge) {
    Interface_Game::isPaintInfoServer = false;
    if (potionQuay) potionQuay->numPotion = coinsLeft;
    isThanhCong = badge != nullptr;
    if (badge) potionNhan = std::move(badge);
    StepQuaySo = STEP_BEGIN;
    tickAction = 0;
}

void HuyHieuClanScreen::update() {
    updateLastScreen();
    updateEffects();
    if (StepQuaySo == 0) return;
    // The result is revealed when the spin ends; the ticker comes back with it.
    if (++tickAction >= kSpinFrames) {
        Interface_Game::isPaintInfoServer = true;
        StepQuaySo = 0;
        tickAction = 0;
    }
}

void HuyHieuClanScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    GameCanvas::resetTrans(g);
    const int x = panelX(), y = panelY(), h = panelH();
    AvMain::paintRect(g, x, y, W, h, 1, 4);
    mFont::tahoma_7b_yellow->drawString(g, T::huyHieuHanhTrinh, MotherCanvas::hw, y + 6, 2);
    // The coins held, in their cell on the right.
    const int xCoin = MotherCanvas::hw + 90, yCoin = MotherCanvas::hh - kCell;
    AvMain::paintRect(g, xCoin - kCell / 2, yCoin - kCell / 2, kCell, kCell, 1, 4);
    if (potionQuay) {
        potionQuay->paintQuay(g, xCoin, yCoin, kCell);
        mFont::tahoma_7b_yellow->drawString(g, std::to_string(potionQuay->numPotion), xCoin + 1, yCoin + kCell / 2 + 2, 2);
    }
    // The last badge won, once its spin has ended.
    if (isThanhCong && potionNhan && StepQuaySo == 0) {
        potionNhan->paint(g, MotherCanvas::hw - 30, MotherCanvas::hh + 6, kCell);
    }
    // The soft keys (the close button among them) and the rising texts.
    MainScreen::paint(g);
    paintEffects(g);
}

void HuyHieuClanScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != -1) return;
    if (auto last = lastScreen) {
        last->Show(last->lastScreen);
    } else if (GameCanvas::gameScr) {
        GameCanvas::gameScr->Show();
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void HuyHieuClanScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(HuyHieuClanScreen);
