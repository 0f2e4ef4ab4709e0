/*
 * Shows a bounty ranking as one poster-sized card over the screen it was opened from. A single
 * index, idSelect, decides both the row painted and the sheets drawn behind the card; keys and
 * taps change it only through step, which keeps it inside the list. The previous screen goes on
 * being updated and painted underneath, and closing shows it again with its own predecessor
 * intact.
 */
#include "social/WantedScreen.h"

#include <utility>

#include "base/StaticState.h"
#include "effects/NumberDam.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

constexpr int CMD_CLOSE = -1;
// No sheets beside the card.
constexpr int NO_SHEETS = 3;

}  // namespace

std::shared_ptr<WantedScreen> WantedScreen::instance;

WantedScreen::WantedScreen(Rows rows, int8_t page_, int8_t maxpage_)
    : page(page_), maxpage(maxpage_), vecList(std::move(rows)) {
    w = wWanted;
    h = hWanted;
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2;
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdClose->setPos(MotherCanvas::w - iCommand::wButtonCmd / 2 - 4, MotherCanvas::h - iCommand::hButtonCmdNor / 2 - 4,
                     nullptr, T::close);
    // The one close command serves as the right soft key and as the back command, so that taps and
    // the back key both end in commandPointer.
    right = cmdClose;
    backCMD = cmdClose;
}

int WantedScreen::sheetKind() const {
    const int n = vecList.size();
    // NO_SHEETS must differ from the three sheet kinds, as paintBG_Wanted then takes its default
    // branch and draws the card alone. With 5 cards, index 0 shows sheets on the right, 4 on the
    // left, and 1 to 3 on both sides.
    if (n == 1) return NO_SHEETS;
    if (idSelect <= 0) return TYPE_RIGHT_WANTED;
    if (idSelect >= n - 1) return TYPE_LEFT_WANTED;
    return TYPE_CENTER_WANTED;
}

void WantedScreen::paintBg(mGraphics& g, int px, int py) { paintBG_Wanted(g, px, py, w, h, sheetKind()); }

void WantedScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    SocialPictures::gI().need();
    paintBg(g, x, y);
    if (idSelect >= 0 && idSelect < vecList.size()) paintInfo(g, vecList.elementAt(idSelect), x, y, w, h);
    paintCmd(g);
}

void WantedScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int px, int py, int width,
                             int height) {
    (void)height;
    // Works from its arguments alone, so other screens can use it for a card at any place. A null
    // row paints nothing, and a row without a figure paints its name only.
    if (!row) return;
    FontBorderColor(g, row->name, px + width / 2, py + 102, mFont::CENTER, COLOR_WHITE, COLOR_BROWN);
    if (auto figure = row->charShow) {
        figure->paintCharShow(g, px + width / 2, py + 80, 0, false);
        NumberDam::paintSmallWanted(g, figure->wanted, px + width / 2 + 4, py + 130);
    }
}

void WantedScreen::update() {
    if (inBehind) return;
    updateLastScreen();
    MainScreen::update();
}

void WantedScreen::step(int by) {
    const int next = idSelect + by;
    // No wrapping: a step past either end leaves the card as it is.
    if (next >= 0 && next < vecList.size()) idSelect = next;
}

void WantedScreen::updatekey() {
    if (const int by = takeHorizontalStep()) step(by);
    MainScreen::updatekey();
}

void WantedScreen::updatePointer() {
    // The soft keys come first. A tap on the close button is used up there, and the test below
    // then keeps it from turning the card as well.
    MainScreen::updatePointer();
    if (!GameCanvas::isPointerSelect) return;
    if (GameCanvas::isPoint(0, 0, MotherCanvas::hw, MotherCanvas::h)) {
        step(-1);
        GameCanvas::isPointerSelect = false;
    } else if (GameCanvas::isPoint(MotherCanvas::hw, 0, MotherCanvas::w - MotherCanvas::hw, MotherCanvas::h)) {
        // The right half is w - hw wide, so an odd screen loses no column: 321 with hw 160 gives
        // 160 and 161. Each half clears the tap it has used.
        step(1);
        GameCanvas::isPointerSelect = false;
    }
}

void WantedScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != CMD_CLOSE) return;
    // Passing the previous screen its own lastScreen keeps the chain behind it; passing this
    // window instead would make that screen's way back lead here.
    if (auto last = lastScreen) last->Show(last->lastScreen);
}

void WantedScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(WantedScreen);
