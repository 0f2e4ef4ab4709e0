/*
 * Runs the settings window for automatic pick-up, in which each of three rows holds one chosen
 * option. setinfoAuto_Get_Item fills the option table and copies the class-wide mValue into
 * editValue, so it has to run before the other instance methods have rows to work on. Keys go
 * through setSelect and taps through updatePointer; both change editValue and show the matching
 * help line. Confirming arrives in commandPointer, which copies editValue back, raises
 * Player::isGetItem, closes the window and asks for a save.
 */
#include "world/MsgAutoGetItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/SaveRms.h"

std::array<int, 3> MsgAutoGetItem::mValue{};

CORVESSA_STATIC_RESET(MsgAutoGetItem);

void MsgAutoGetItem::resetStatics() { mValue = {}; }

namespace {

constexpr int kRows = 3;

}  // namespace

void MsgAutoGetItem::setinfoAuto_Get_Item() {
    mAuto = {std::vector<int>{5, 7, 8, 6}, std::vector<int>{5, 1, 2, 6}, std::vector<int>{5, 6}};
    fontDia = mFont::tahoma_7_black;
    beginDia();
    auto ok = std::make_shared<iCommand>(T::xong, CMD_OK_AUTO_GET_ITEM, this);
    cmdList.addElement(ok);
    okCMD = ok;
    wShowPaper = 5;
    hItem = 28;
    const int w = std::clamp(MotherCanvas::w, 190, 210);
    // The option spacing follows the screen width: a screen 200 wide gives a 200 wide window with
    // columns of 20, one 240 wide gives 210 and 26.
    wItem = MotherCanvas::w >= 210 ? 26 : 20;
    maxWShow = wDia = w;
    hDia = 160;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - 85;
    if (!CanvasDisplay::isTouchNoOrPC()) miniItem = 28;
    // A filter value the server sent out of range is shown at the nearest option.
    for (int row = 0; row < kRows; ++row) {
        // mAuto must be filled before this, since an empty row would put the upper bound at -1,
        // below the lower one. The last row has two options, so a stored 3 becomes 1.
        editValue[row] = std::clamp(mValue[row], 0, static_cast<int>(mAuto[row].size()) - 1);
    }
    setPosCmdNew(-2, false);
}

void MsgAutoGetItem::showHelp(int row) {
    if (row < 0 || row >= static_cast<int>(T::mHelpGetItem.size())) return;
    const auto& lines = T::mHelpGetItem[row];
    const auto v = static_cast<size_t>(editValue[row]);
    // An option without a help line leaves the help text as it is.
    if (v < lines.size()) setInfoHelp(lines[v]);
}

void MsgAutoGetItem::setSelect(int value) {
    if (idSelect < 0 || idSelect >= kRows) return;
    const int last = static_cast<int>(mAuto[idSelect].size()) - 1;
    // The choice stops at either end instead of wrapping: in the last row, +1 from option 1 stays
    // at 1.
    editValue[idSelect] = std::clamp(editValue[idSelect] + value, 0, last);
    showHelp(idSelect);
}

void MsgAutoGetItem::update() { updateSettingsDialog(); }

void MsgAutoGetItem::updatekey() {
    if (const int step = rowKeys(kRows - 1)) setSelect(step);
    if (takeFire()) {
        if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
    }
}

void MsgAutoGetItem::updatePointer() {
    if (isClose) return;
    for (int row = 0; row < kRows; ++row) {
        // These positions repeat those in paint and have to change together with them. Each hit
        // box is centred on its icon and is as large as the row and column spacing, so
        // neighbouring boxes touch without gaps.
        const int y = yDia + 15 + 28 + 28 * row;
        for (int j = 0; j < static_cast<int>(mAuto[row].size()); ++j) {
            const int x = xDia + 85 + j * wItem;
            if (GameCanvas::isPointSelect(x - wItem / 2, y + 6 - 14, wItem, 28)) {
                editValue[row] = j;
                showHelp(row);
                // The tap is used up here, and the return keeps the base dialog from handling it
                // as well.
                GameCanvas::isPointerSelect = false;
                return;
            }
        }
    }
    MsgDialog::updatePointer();
}

void MsgAutoGetItem::commandPointer(int index, int subIndex) {
    if (index != CMD_OK_AUTO_GET_ITEM) {
        MsgDialog::commandPointer(index, subIndex);
        return;
    }
    mValue = editValue;
    Player::isGetItem = true;
    isClose = true;
    // Without saveRms the new filter still applies; just the save is skipped.
    if (CanvasScreens::saveRms) CanvasScreens::saveRms->SaveAutoGetItem();
}

void MsgAutoGetItem::paintSelect(mGraphics& g, int x, int y, int w) {
    g.setColor(LOR_FOCUS);
    g.fillRect(x, y + 28 * idSelect, w, 28);
}

void MsgAutoGetItem::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
    clipPaper(g);
    paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, 0xF3B74E);
    paintTitle(g, T::setting, xDia + wDia / 2, yDia + 15, 6);
    const int y0 = yDia + 15 + 28;
    // The band starts 8 above the text line and is 28 high, so it surrounds the row's text and
    // icons. miniItem widens it equally on both sides.
    if (CanvasDisplay::isTouchNoOrPC()) paintSelect(g, xDia + 18 - miniItem, y0 - 28 / 4 - 1, wDia - 36 + 2 * miniItem);
    for (int row = 0; row < kRows; ++row) {
        const int y = y0 + 28 * row;
        if (mFont::tahoma_7b_black && row < static_cast<int>(T::mAutoGetItem.size())) {
            mFont::tahoma_7b_black->drawString(g, T::mAutoGetItem[row], xDia + 71, y, mFont::RIGHT);
        }
        for (int j = 0; j < static_cast<int>(mAuto[row].size()); ++j) {
            const int x = xDia + 85 + j * wItem;
            // The marker is drawn first so that the option's icon lies on top of it.
            if (j == editValue[row] && imgHotKey) {
                g.drawImage(imgHotKey, x, y + 6, mGraphics::HCENTER | mGraphics::VCENTER);
            }
            if (fraAutoMpHp) {
                fraAutoMpHp->drawFrame(mAuto[row][j], x, y + 6, mGraphics::TRANS_NONE,
                                       mGraphics::HCENTER | mGraphics::VCENTER, g);
            }
        }
    }
    paintInfoHelp(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    CanvasDisplay::resetTrans(g);
}
