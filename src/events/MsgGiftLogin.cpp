/*
 * Shows a scrollable grid of gifts in one of two modes: a daily gift claimed with one command, or
 * a box from which the player chooses one gift and confirms. readCells turns the message into
 * cells, and setinfoShow_GiftLogin stores them and derives the size, the scrolling and the
 * commands from their number. Painting and tapping share rowDrawn, cellX and cellY, so what can be
 * tapped follows what is drawn. In box mode the main command asks a question first, and its
 * confirmation comes back to commandPointer, which sends the request.
 */
#include "events/MsgGiftLogin.h"

#include <algorithm>

#include "base/myReader.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "net/GlobalService.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Item_Drop.h"

namespace {

// The smallest cell: category, an empty name, icon, colour, count, daily state.
constexpr int kCellBytes = 1 + 2 + 2 + 1 + 2 + 1;
constexpr int kNameBandLit = 0x1FDB46;
constexpr int kNameBand = 0x7C573C;
constexpr int kTickFrame = 4;

}  // namespace

// The fields must be read in exactly this order, because each read moves the reader on. The count
// is checked against the smallest cell of 9 bytes before anything is reserved.
std::vector<std::shared_ptr<Item_Drop>> MsgGiftLogin::readCells(myReader& dis) {
    const int n = dis.checkCount(dis.readByte(), kCellBytes, "gift cells");
    std::vector<std::shared_ptr<Item_Drop>> cells;
    cells.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto cell = std::make_shared<Item_Drop>();
        cell->ID = static_cast<int16_t>(i);
        cell->typeObject = dis.readByte();
        cell->name = dis.readUTF();
        cell->IdIcon = dis.readShort();
        cell->colorName = dis.readByte();
        cell->num = dis.readShort();
        cell->typeGiftDaily = dis.readByte();
        cells.push_back(cell);
    }
    return cells;
}

void MsgGiftLogin::setinfoShow_GiftLogin(int8_t kind, const std::string& name, const std::string&,
                                         const std::vector<std::shared_ptr<Item_Drop>>& mitem, int8_t action,
                                         const std::string& nameCmd, const std::shared_ptr<MainItem>& box) {
    type = kind;
    mItemgift = mitem;
    nameDialog = name;
    itemMain = box;
    wItem = CELL;
    wItemInterface = 22;
    const int n = static_cast<int>(mItemgift.size());
    // Up to three cells shrink the dialog to fit: three give 46 * 3 + 28 = 166. From four on it
    // has the full width of four columns, 212, unless the screen is narrower.
    wDia = n <= 3 ? CELL * n + 28 : std::min(212, MotherCanvas::w);
    maxWShow = wDia;
    // (n - 1) / 4 is the number of rows after the first: 4 cells give 97, 5 give 143 and 9 give
    // 189. The fourth row would need 235, so the height stops at 200 and the rest is scrolled.
    hDia = std::min(CELL * ((n - 1) / 4) + 97, 200);
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2 - 5;
    hasScroll = n > 11;
    // The range left to scroll grows with the rows: 13 cells give 46 * 3 - 200 + 94 = 32.
    list = hasScroll ? ListNew(xDia, 32, wDia, hDia - 43, 0, 0, CELL * ((n - 1) / 4) - hDia + 94, false) : ListNew();

    cmdList.removeAllElements();
    auto main = std::make_shared<iCommand>(nameCmd, CMD_DAILY_LOGIN, action, this);
    auto close = std::make_shared<iCommand>(T::close, kind == TYPE_BOX_CHOICE ? CMD_CLOSE : CMD_CLOSE_GIFT, this);
    cmdClose = close;
    // The back key closes it, as it closes every dialog.
    backCMD = close;
    cmdList.addElement(main);
    cmdList.addElement(close);
    if (CanvasDisplay::isTouchNoOrPC()) {
        center = main;
        right = setPosCMD(close, POS_RIGHT);
    }
    if (CanvasDisplay::isTouch) close->setPos(xDia + wDia - 20, yDia + 19, MainTab::fraCloseTab, "");
    setPosCMD(main, POS_CENTER);
    // No gift is chosen at first, so confirming a box right away leads to the reminder in
    // commandPointer.
    idSelect = -1;
    wShowPaper = wDia;
}

// Picks the rows that can touch the frame at the present scroll. At cmx 0 these are rows 0 to 3;
// at cmx 50 row 0 has left and rows 1 to 4 are drawn.
bool MsgGiftLogin::rowDrawn(int row) const {
    if (!hasScroll) return true;
    const int cmx = list.cmx;
    return row >= cmx / CELL && row < (cmx + 23) / CELL + 4;
}

void MsgGiftLogin::paintBanner(mGraphics& g) {
    g.setColor(LOR_NEN_TIEU_DE);
    g.fillRoundRect(xDia + 20, yDia + 12, wDia - 40, 16, 4, 4);
    FontBorderColor(g, nameDialog, xDia + wDia / 2, yDia + 15, mFont::CENTER, 6, 5);
}

void MsgGiftLogin::paint(mGraphics& g) {
    paintPaper(g, MotherCanvas::hw - wShowPaper / 2, yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
    CanvasDisplay::resetTrans(g);
    paintBanner(g);
    paintRect(g, xDia + 10, yDia + 32, wDia - 20, hDia - 43, 0, 4);
    // Clipping is set before the shift, so it stays on the frame while the cells move under it.
    g.setClip(MotherCanvas::hw - wShowPaper / 2, yDia + 34, wShowPaper, hDia - 47);
    const int cmx = scroll();
    g.translate(0, -cmx);
    const int n = static_cast<int>(mItemgift.size());
    for (int i = 0; i < n; ++i) {
        const auto& cell = mItemgift[static_cast<size_t>(i)];
        // A null cell is skipped but keeps its place, since positions come from the index.
        if (!cell || !rowDrawn(i / COLUMNS)) continue;
        const int bx = cellX(i);
        const int by = cellY(i);
        const bool lit =
            cell->typeGiftDaily == Item_Drop::GIFT_DAILY_CURRENT || (type == TYPE_BOX_CHOICE && i == idSelect);
        paintImgButton(g, bx, by, 42, 42, lit ? 2 : 1);
        if (cell->IdIcon >= 0) cell->paintXY(g, bx + 26, by + 15);
        // A cell already claimed shows the tick in the place where the others show their count.
        if (cell->typeGiftDaily == Item_Drop::GIFT_DAILY_GOT) {
            if (fraAutoMpHp) {
                fraAutoMpHp->drawFrame(kTickFrame, bx + 14, by + 15, mGraphics::TRANS_NONE,
                                       mGraphics::VCENTER | mGraphics::HCENTER, g);
            }
        } else if (mFont::tahoma_7b_white) {
            mFont::tahoma_7b_white->drawString(g, std::to_string(cell->num), bx + 10, by + 11, mFont::CENTER);
        }
        g.setColor(lit ? kNameBandLit : kNameBand);
        g.fillRoundRect(bx + 2, by + 31, 38, 10, 4, 4);
        if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, cell->name, bx + 21, by + 30, mFont::CENTER);
    }
    // Undoes the scroll shift, otherwise the buttons would move with the cells.
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void MsgGiftLogin::update() {
    if (hasScroll) list.moveCamera();
    // A closing dialog only plays its closing and takes no more input.
    if (isClose) {
        updateClose();
        return;
    }
    updateOpen();
    if (CanvasDisplay::isTouchNoOrPC()) updatekey();
    updatePointer();
}

void MsgGiftLogin::updatekey() {
    if (hasScroll) {
        if (GameCanvas::keyMove(1)) {
            // Steps from the target cmtoX and not from the present position, so quick presses add
            // up while the camera is still moving.
            list.setToX(list.cmtoX - CanvasDisplay::hText);
            GameCanvas::ClearkeyMove(1);
        } else if (GameCanvas::keyMove(3)) {
            list.setToX(list.cmtoX + CanvasDisplay::hText);
            GameCanvas::ClearkeyMove(3);
        }
    }
    if (type == TYPE_BOX_CHOICE && !mItemgift.empty()) {
        // With nothing chosen yet either key chooses the first gift.
        stepByKeys(idSelect, static_cast<int>(mItemgift.size()), StepEnds::Clamp);
    }
    updatekeyCMD();
    updatekeyPC();
}

void MsgGiftLogin::updatePointer() {
    if (hasScroll) list.update_Pos_UP_DOWN();
    if (type == TYPE_BOX_CHOICE && GameCanvas::isPointerSelect) {
        const int cmx = scroll();
        const int n = static_cast<int>(mItemgift.size());
        for (int i = 0; i < n; ++i) {
            if (!rowDrawn(i / COLUMNS)) continue;
            // Cells are stored unscrolled, so the scroll is taken off to compare with the pointer.
            // The hit area is the whole 46 pixel pitch, wider than the 42 pixel button, and leaves
            // no gaps between cells.
            if (GameCanvas::isPointSelect(cellX(i), cellY(i) - cmx, CELL, CELL)) {
                idSelect = i;
                // Consumes the tap, so that it does not count again for the commands handled
                // below.
                GameCanvas::isPointerSelect = false;
                break;
            }
        }
    }
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->updatePointer();
    }
}

void MsgGiftLogin::commandPointer(int index, int subIndex) {
    // The daily gift needs no choice from the player: subIndex goes straight to the server and the
    // dialog stays open.
    if (index == CMD_DAILY_LOGIN && type == TYPE_DAILY_GIFT) {
        GlobalService::Daily_Login(subIndex);
        return;
    }
    if (index == CMD_DAILY_LOGIN) {
        // Guards the index before the gift's name is put into the question; -1 means nothing is
        // chosen.
        if (idSelect < 0 || idSelect >= static_cast<int>(mItemgift.size()) ||
            !mItemgift[static_cast<size_t>(idSelect)]) {
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::chuachonqua);
            return;
        }
        // Without a box item the dialog's title stands in for its name.
        const std::string box = itemMain ? itemMain->name : nameDialog;
        const std::string question = GameMidlet::format(
            T::hoidoiqua, std::vector<std::string>{mItemgift[static_cast<size_t>(idSelect)]->name, box});
        CanvasScreens::Start_Normal_DiaLog(question,
                                           std::make_shared<iCommand>(T::strconfirm, CMD_CONFIRM_DOI_QUA, this), true);
        return;
    }
    // Reached from the question's confirm command. idSelect is read only now, and it is the cell's
    // position in the list as received. Without a box item nothing is sent, but the dialog still
    // ends.
    if (index == CMD_CONFIRM_DOI_QUA) {
        if (itemMain) ItemRequests::Use_Item_BOX_CHOICE(itemMain->ID, itemMain->typeObject, idSelect);
        CanvasScreens::end_Dialog();
        return;
    }
    MsgDialog::commandPointer(index, subIndex);
}
