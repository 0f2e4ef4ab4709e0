/*
 * Lays out a scrolling grid of numbered buttons and turns a key press or a tap into one request to
 * the server. setinfoChangeArea has to run first: it sizes the grid, builds the list and creates
 * the commands the other methods use. From then on update moves the list, reads the keys and then
 * the pointer, and both inputs end in commandPointer with CMD_SELECT. They share idSelect, which
 * counts from 0 and is -1 while nothing is highlighted.
 */
#include "scene/MsgArea.h"

#include <algorithm>
#include <string>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/TabScreen.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/WorldRequests.h"

namespace {

// Tallest list shown without scrolling; at 30 pixels a row that is four full rows and part of a
// fifth.
constexpr int kMaxListH = 140;
constexpr int kFocusFrames = 10;

}  // namespace

// Any status other than 1, 2 or 3, negative ones included, falls back to colour 1, so every entry
// gets a label.
int MsgArea::colorOfStatus(int8_t status) {
    switch (status) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 2;
        default: return 1;
    }
}

void MsgArea::setinfoChangeArea(const std::vector<int8_t>& status, int8_t type) {
    beginDia();
    mStatus = status;
    typePaintArea = type;
    nameDialog = type == TYPE_PAGE_MARKET ? T::page : T::Area;
    fontDia = mFont::tahoma_7_black;
    wItem = hItem;
    wShowPaper = 5;
    const int n = entryCount();
    maxItemW = n <= 4 ? n : 5;
    // Rounds up to whole rows: 12 entries give 11 / 5 + 1 = 3. An empty list still gets one row,
    // so the dialog keeps a height.
    const int rows = n == 0 ? 1 : (n - 1) / std::max(maxItemW, 1) + 1;
    wDia = std::max(120, hItem * maxItemW);
    maxWShow = wDia;
    sizeBanner = std::min(120, wDia - 20);
    xDia = MotherCanvas::hw - wDia / 2;
    const int fullH = hItem * rows;
    if (fullH > kMaxListH) {
        hDia = kMaxListH;
        // Same centring as the other branch, since 140 / 2 + 5 = 75. With 23 entries the five rows
        // need 150 pixels, so the list can scroll by 10.
        yDia = MotherCanvas::hh - 75;
    } else {
        hDia = fullH;
        yDia = MotherCanvas::hh - hDia / 2 - 5;
    }
    list = ListNew(xDia, yDia, wDia, hDia, hItem, n, std::max(0, fullH - kMaxListH), true);

    cmdSelect = std::make_shared<iCommand>(T::select, CMD_SELECT, this);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE_AREA, this);
    if (CanvasDisplay::isTouch) {
        // Touch-only devices start with no entry highlighted; keys need a starting entry, so the
        // others begin at 0.
        idSelect = CanvasDisplay::isTouchNoOrPC() ? 0 : -1;
        cmdClose->setPos(xDia + wDia / 2 + sizeBanner / 2, yDia - 12, MainTab::fraCloseTab, "");
    } else {
        idSelect = 0;
        left = cmdSelect;
        right = cmdClose;
    }
    okCMD = cmdSelect;
    backCMD = cmdClose;
    GameCanvas::isPointerSelect = false;
    timePaintfocus = 0;
}

void MsgArea::scrollToSelection() {
    if (maxItemW <= 0) return;
    list.setToX(hItem * (idSelect / maxItemW) - hDia / 2);
}

void MsgArea::update() {
    if (isClose) {
        updateClose();
        return;
    }
    updateOpen();
    list.moveCamera();
    // The highlight of a tap lasts kFocusFrames updates, then the selection is dropped. Without
    // touch it stays, because the keys step from it.
    if (timePaintfocus > 0 && --timePaintfocus == 0 && CanvasDisplay::isTouch) idSelect = -1;
    updatekey();
    updatePointer();
}

void MsgArea::updatekey() {
    if (isClose) return;
    const int n = entryCount();
    // Left and right step one place, up and down a row of the grid.
    const int across = takeHorizontalStep();
    // The vertical step is taken only when there is no horizontal one, so one update never moves
    // diagonally.
    const int down = across != 0 ? 0 : takeVerticalStep();
    if (across != 0 || down != 0) {
        if (n > 0) {
            idSelect = stepWithin(idSelect, across != 0 ? across : down * maxItemW, n, StepEnds::Wrap);
            scrollToSelection();
        }
    } else if (MotherCanvas::keyMyHold[5]) {
        // The key is cleared before the command runs, so holding it does not select again on the
        // next update.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        commandPointer(CMD_SELECT, 0);
        return;
    }
    updatekeyPC();
}

bool MsgArea::pointerInEntries() const { return GameCanvas::isPointer(xDia, yDia, wDia, hDia); }

// Call it only after pointerInEntries: integer division rounds towards zero, so a point just left
// of the list would still count as column 0. With five columns, a point 70 right and 40 down in a
// list scrolled by 30 gives column 2, row 2, entry 12. Empty cells of the last row give -1.
int MsgArea::entryAtPointer() const {
    if (maxItemW <= 0) return -1;
    const int col = (GameCanvas::px - xDia) / hItem;
    const int row = (GameCanvas::py + list.cmx - yDia) / hItem;
    if (col < 0 || col >= maxItemW || row < 0) return -1;
    const int i = row * maxItemW + col;
    return i < entryCount() ? i : -1;
}

void MsgArea::updatePointer() {
    if (isClose) return;
    if (GameCanvas::isPointerDown && !GameCanvas::isPointerMove && pointerInEntries()) {
        const int i = entryAtPointer();
        if (i >= 0) {
            idSelect = i;
            timePaintfocus = kFocusFrames;
        }
    }
    // A drag scrolls the list, so it cancels the highlight that the press had set.
    if (GameCanvas::isPointerMove && GameCanvas::isPointerDown) {
        timePaintfocus = 0;
        idSelect = -1;
    }
    if (GameCanvas::isPointerSelect && pointerInEntries()) {
        const int i = entryAtPointer();
        if (i >= 0) {
            // Consumes the tap before acting on it; the return then keeps the closing dialog from
            // handling the pointer further.
            GameCanvas::isPointerSelect = false;
            idSelect = i;
            commandPointer(CMD_SELECT, 0);
            return;
        }
    }
    if (CanvasDisplay::isTouch && cmdClose) cmdClose->updatePointer();
    list.update_Pos_UP_DOWN();
    MsgDialog::updatePointer();
}

void MsgArea::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_SELECT) {
        if (idSelect >= 0 && idSelect < entryCount()) {
            if (typePaintArea == TYPE_AREA) {
                WorldRequests::Select_Area(0, idSelect);
                CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, false);
            } else {
                // The page of the market screen in view; -1 is the server's "no page".
                int market = -1;
                const auto& shown = CanvasScreens::tabMarketScr;
                if (shown && CanvasScreens::currentScreen == shown && shown->tabCurrent)
                    market = shown->tabCurrent->indexMarket;
                GlobalService::Market(GlobalService::MARKET_PAGE, market, idSelect, 0, 1);
            }
        }
        // The area request has just started a waiting dialog, so this one closes itself only if it
        // is still the current dialog.
        if (CanvasScreens::currentDialog.get() == this) closeDialog();
    } else if (index == CMD_CLOSE_AREA) {
        closeDialog();
    }
    GameCanvas::clearAll();
}

void MsgArea::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, xDia - 5, yDia - 32, wDia + 10, hDia + 44, wDia + 10, PAPER_NORMAL);
    g.setColor(0xF3B74E);
    g.fillRoundRect(xDia + wDia / 2 - sizeBanner / 2, yDia - 20, sizeBanner, 16, 4, 4);
    Font3dColor(g, nameDialog, xDia + wDia / 2, yDia - 18, mFont::CENTER, 5, 6);

    g.setClip(xDia, yDia, wDia, hDia);
    g.translate(0, -list.cmx);
    const int hText = fontDia ? fontDia->getHeight() : 0;
    for (int i = 0; i < entryCount(); ++i) {
        // maxItemW is 0 only when there are no entries, and then this loop does not run. Entry 7
        // of a five-column grid lands in column 2, row 1 and is labelled 8.
        const int r = i / maxItemW;
        const int c = i % maxItemW;
        const int bx = xDia + 4 + hItem * c;
        const int by = yDia + 4 + hItem * r;
        paintRectButton(g, bx, by, sizeButton, sizeButton, i == idSelect ? 1 : 0);
        Font3dColor(g, std::to_string(i + 1), bx + sizeButton / 2, by + hText / 2, mFont::CENTER, 7,
                    colorOfStatus(mStatus[static_cast<size_t>(i)]));
    }
    // Undoes the scroll offset, so the commands below are drawn at fixed screen positions.
    CanvasDisplay::resetTrans(g);
    if (CanvasDisplay::isTouch) {
        if (cmdClose) cmdClose->paint(g, cmdClose->xCmd, cmdClose->yCmd);
    } else {
        paintCmd(g);
    }
}
