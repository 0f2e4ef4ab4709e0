/*
 * Runs a pop-up column of candidate items: places it beside a slot, draws it, moves the selection
 * and sends the chosen piece. setinfoListItem has to come first, since it fills the list, makes
 * the commands and sets the row height that painting and taps divide by. Keys and taps change
 * idSelect, updateInfo derives the shown item, its comparison lines and the panel position from
 * it, and paint draws the result. The centre command and a second tap on the selected row both end
 * in commandPointer, which sends the use request and closes the dialog.
 */
#include "items/MsgListItem.h"

#include <algorithm>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kSelected = 0xDB0432;
// Caps the column's height; longer lists scroll.
constexpr int kVisibleRows = 5;

}  // namespace

MsgListItem::MsgListItem() {
    wInfo = 100;
    hInfo = 40;
}

void MsgListItem::setinfoListItem(const mVector<std::shared_ptr<MainItem>>& vec, int x, int y, int itemSize, int side) {
    dir = side;
    listItem = vec;
    const int n = listItem.size();
    // With no candidates the commands, the geometry and the scroll list stay as they were, and
    // paint draws nothing.
    if (n == 0) return;
    cmdClose = setPosCMD(std::make_shared<iCommand>(T::close, CMD_CLOSE, this), POS_RIGHT);
    cmdChangeEquip = setPosCMD(std::make_shared<iCommand>(T::tabEquip, CMD_CHANGE_EQUIP, this), POS_CENTER);
    // A slot size of 0 would make every row the same; one pixel keeps the row sums sound.
    itemSize = std::max(itemSize, 1);
    wDia = itemSize;
    hDia = itemSize * std::min(n, kVisibleRows);
    // With x 100 and rows of 20 the column starts at 122 on the right side; on the left it starts
    // at 76 and ends at 96.
    xDia = dir != 0 ? x + itemSize + 2 : x - itemSize - 4;
    // Centred on y, then pushed inside the screen. The bottom limit is applied last, so it wins
    // over the top one when the column cannot meet both.
    yDia = y - hDia / 2;
    if (yDia < 3) yDia = 2;
    if (yDia + hDia + 2 > MotherCanvas::h - CanvasDisplay::hCommand)
        yDia = MotherCanvas::h - hDia - CanvasDisplay::hCommand - 2;
    // The scroll range is the part that does not fit: 8 rows of 20 are 160 pixels in a column of
    // 100, which leaves 60. Five rows or fewer give 0.
    list = ListNew(xDia, yDia, wDia, hDia, 0, 0, std::max(0, itemSize * n - hDia), true);
    wItem = itemSize;
    if (CanvasDisplay::isTouchNoOrPC()) {
        idSelect = 0;
        updateInfo();
        right = cmdClose;
        backCMD = cmdClose;
        center = cmdChangeEquip;
        okCMD = cmdChangeEquip;
    } else {
        // Nothing is selected at first, so the first tap shows a piece and cannot already equip
        // it.
        idSelect = -1;
    }
}

void MsgListItem::updateInfo() {
    const auto item = listItem.elementAt(idSelect);
    if (!item) {
        itemCur = nullptr;
        vecInfoSS.removeAllElements();
        return;
    }
    itemCur = item;
    vecInfoSS.removeAllElements();
    if (const auto lines = MainItem::getInfoSS(item)) {
        for (const auto& l : *lines) vecInfoSS.addElement(l);
    }
    setPosInfo();
}

void MsgListItem::setPosInfo() {
    // This is the panel's centre, reckoned from the default width wInfo, with one row's width left
    // free between column and panel. For xDia 122, rows of 20 and width 100 it is 122 + 50 + 40 =
    // 212, so the panel starts at 162 while the column ends at 142.
    const int x = dir != 0 ? xDia + wInfo / 2 + 2 * wItem : xDia - wItem - wInfo / 2 - 2;
    setPosInfo(itemCur, x, yDia);
}

void MsgListItem::setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe) {
    const int iw = item ? item->wInfo : wInfo;
    const int ih = item ? item->hInfo : hInfo;
    int left = xbe - iw / 2;
    if (left + iw > MotherCanvas::w - 8) left = MotherCanvas::w - iw - 8;
    // Applied after the right-hand limit, so a panel too wide for the screen keeps its left edge
    // visible at 8. The top edge below is treated the same way.
    left = std::max(left, 8);
    int top = ybe;
    if (top + ih > MotherCanvas::h - CanvasDisplay::hCommand - 8)
        top = MotherCanvas::h - ih - CanvasDisplay::hCommand - 8;
    top = std::max(top, 8);
    xInfo = left;
    yInfo = top;
}

void MsgListItem::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    if (listItem.size() == 0 || wItem <= 0) return;
    paintRect(g, xDia - 2, yDia - 2, wDia + 2, hDia + 2, BOR_WHITE, 2);
    g.setClip(xDia, yDia, wDia, hDia);
    g.translate(0, -list.cmx);
    // Starts one row early and runs two past the column's row count, to cover rows cut at either
    // edge. At scroll 50 with rows of 20 in a column of 100 it tries rows 1 to 7, of which 2 to 7
    // show; indexes without an item are skipped.
    const int first = list.cmx / wItem - 1;
    for (int k = first; k < first + hDia / wItem + 2; ++k) {
        const auto item = listItem.elementAt(k);
        if (!item) continue;
        const int ry = yDia + k * wItem;
        const int cx = xDia + wItem / 2;
        const int cy = ry + wItem / 2;
        item->paintColor(g, cx, cy, wItem - 3);
        item->paintEffSub(g, cx, cy, wItem - 2, 1);
        item->paintEff_LvUp(g, cx, cy, wItem - 2, 1);
        paintDrawRect(g, xDia + 1, ry + 1, wItem - 3, wItem - 3);
        if (k == idSelect) {
            g.setColor(kWhite);
            g.drawRect(xDia + 1, ry + 1, wItem - 4, wItem - 4);
            g.setColor(kSelected);
            g.drawRect(xDia, ry, wItem - 2, wItem - 2);
        }
    }
    // Drops the scroll offset, so the panel and buttons stay put while the rows move.
    CanvasDisplay::resetTrans(g);
    if (itemCur) {
        MainTab::paintInfoEveryWhere(g, itemCur, &vecInfoSS, 0, xInfo, yInfo, wInfo, hInfo, false,
                                     GameScreenState::player, 0);
    }
    const bool menuOpen = CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu;
    if (!menuOpen) paintCmd(g);
}

void MsgListItem::update() {
    list.moveCamera();
    updatekey();
    updatePointer();
}

void MsgListItem::updatekey() {
    const int n = listItem.size();
    const int step = takeVerticalStep();
    if (step != 0 && n > 0) {
        idSelect = std::clamp(idSelect + step, 0, n - 1);
        updateInfo();
        // Aims the lower edge of the selected row at the column's middle: row 6 of 20 pixels in a
        // column of 100 gives 140 - 50 = 90.
        list.setToX(wItem * (idSelect + 1) - hDia / 2);
    }
    AvMain::updatekey();
    updatekeyPC();
}

void MsgListItem::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointerSelect && wItem > 0) {
        if (GameCanvas::isPointSelect(xDia, yDia, wDia, hDia)) {
            // The tap is used up before anything else, otherwise the check at the end would take
            // it for a tap outside and close the dialog.
            GameCanvas::isPointerSelect = false;
            // Undoes the drawing offset: a tap at 190 with the column at 100 and scroll 50 gives
            // 140 / 20, row 7.
            const int row = (GameCanvas::py + list.cmx - yDia) / wItem;
            if (row == idSelect && listItem.elementAt(row)) {
                cmdChangeEquip->perform();
                // The command has just ended this dialog, so nothing further is handled for it.
                return;
            }
            if (listItem.elementAt(row)) {
                idSelect = row;
                updateInfo();
            }
        }
    }
    AvMain::updatePointer();
    // A tap still pending after the column and the buttons have had their turn counts as outside
    // and closes the picker.
    if (GameCanvas::isPointerSelect) {
        GameCanvas::isPointerSelect = false;
        if (cmdClose) cmdClose->perform();
    }
}

void MsgListItem::commandPointer(int index, int subIndex) {
    if (index == CMD_CHANGE_EQUIP) {
        const auto item = listItem.elementAt(idSelect);
        if (!item) return;
        ItemRequests::Use_Item(item->ID, item->typeObject);
        // Closes at once, without waiting for an answer to the request.
        CanvasScreens::end_Dialog();
        return;
    }
    MsgDialog::commandPointer(index, subIndex);
}
