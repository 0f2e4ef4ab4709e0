/*
 * Runs the settings window for automatic potions, with an HP threshold, an MP threshold and a
 * potion priority. Opening it copies the class-wide values into the edit fields, which keys change
 * through setSelect and the pointer changes directly. On confirm, commandPointer writes them back,
 * drops the potions the player had chosen and asks for a save. Commands other than the confirm one
 * go on to MsgDialog.
 */
#include "world/MsgAutoMPHP.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/SaveRms.h"

int MsgAutoMPHP::mp = 30;
int MsgAutoMPHP::hp = 30;
int MsgAutoMPHP::typeUu = 0;

CORVESSA_STATIC_RESET(MsgAutoMPHP);

void MsgAutoMPHP::resetStatics() {
    mp = 30;
    hp = 30;
    typeUu = 0;
}

namespace {

constexpr int kRow = 28;
constexpr int kLastRow = 2;

// An index past the end gives an empty string, so a missing help text leaves just the number, such
// as "30%".
std::string helpLine(size_t index) { return index < T::mHelpAutoMPHP.size() ? T::mHelpAutoMPHP[index] : ""; }

}  // namespace

void MsgAutoMPHP::setinfoAuto_MP_HP() {
    fontDia = mFont::tahoma_7_black;
    beginDia();
    auto ok = std::make_shared<iCommand>(T::xong, CMD_OK_AUTO_MP_HP, this);
    cmdList.addElement(ok);
    okCMD = ok;
    wShowPaper = 5;
    wItem = kRow;
    wDia = hDia = maxWShow = 160;
    xDia = MotherCanvas::hw - 80;
    yDia = MotherCanvas::hh - 85;
    editHp = hp;
    editMp = mp;
    editUu = typeUu;
    setPosCmdNew(-2, false);
}

void MsgAutoMPHP::setSelect(int value) {
    switch (idSelect) {
        case 0:
            // One step is ten percent and the value stays within 0 to 90, so +1 at 90 changes
            // nothing.
            editHp = std::clamp(editHp + 10 * value, 0, 90);
            setInfoHelp(helpLine(0) + std::to_string(editHp) + "%");
            break;
        case 1:
            editMp = std::clamp(editMp + 10 * value, 0, 90);
            setInfoHelp(helpLine(1) + std::to_string(editMp) + "%");
            break;
        case 2:
            // With two choices both directions do the same, so the sign of value is not used.
            editUu = editUu == 0 ? 1 : 0;
            setInfoHelp(helpLine(2 + editUu));
            break;
        default: break;
    }
}

void MsgAutoMPHP::update() { updateSettingsDialog(); }

void MsgAutoMPHP::updatekey() {
    if (const int step = rowKeys(kLastRow)) setSelect(step);
    if (takeFire()) {
        if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
    }
    updatekeyPC();
}

void MsgAutoMPHP::updatePointer() {
    if (isClose) return;
    const int y0 = yDia + 15 + kRow;
    // The bars follow the pointer while it is pressed or dragged from inside them.
    if (GameCanvas::isPointerDown || GameCanvas::isPointerMove) {
        // The bar starts at xDia + 40 and is 90 wide, so 9 pixels stand for ten percent.
        // Subtracting 35 instead of 40 moves the switch about half a step earlier, which picks the
        // nearest step: a pointer at xDia + 85 gives 50 / 9 = 5, hence 50. Near the right end the
        // product reaches 100, which is why the limit 90 is passed along. The result is used only
        // if one of the bar tests below succeeds.
        const int v = resetSelect(((GameCanvas::px - xDia - 35) / 9) * 10, 90, false);
        if (GameCanvas::isPointLast(xDia + 40, y0 - 7, 90, kRow)) {
            editHp = v;
            setInfoHelp(helpLine(0) + std::to_string(editHp) + "%");
        } else if (GameCanvas::isPointLast(xDia + 40, y0 - 7 + kRow, 90, kRow)) {
            editMp = v;
            setInfoHelp(helpLine(1) + std::to_string(editMp) + "%");
        }
    }
    if (GameCanvas::isPointSelect(xDia + 70, y0 - 7 + 2 * kRow, 60, kRow)) {
        // xDia + 100 is halfway between the two icons drawn at xDia + 85 and xDia + 115.
        editUu = GameCanvas::px >= xDia + 100 ? 1 : 0;
        setInfoHelp(helpLine(2 + editUu));
        GameCanvas::isPointerSelect = false;
    }
    MsgDialog::updatePointer();
}

void MsgAutoMPHP::commandPointer(int index, int subIndex) {
    if (index != CMD_OK_AUTO_MP_HP) {
        MsgDialog::commandPointer(index, subIndex);
        return;
    }
    // The class-wide values change before the potions are reset and the save is requested, so
    // whatever reads them afterwards finds the new settings.
    hp = editHp;
    mp = editMp;
    typeUu = editUu;
    Player::isMPHP = true;
    isClose = true;
    // The priority may have changed: the next automatic use chooses its potions again.
    if (auto own = std::dynamic_pointer_cast<Player>(GameScreenState::player)) {
        own->hpPoi.reset();
        own->mpPoi.reset();
    }
    if (CanvasScreens::saveRms) CanvasScreens::saveRms->SaveAutoMp_Hp();
}

void MsgAutoMPHP::paintSelect(mGraphics& g, int x, int y, int w) {
    (void)w;
    g.setColor(LOR_FOCUS);
    // The left edge moves by half of miniItem and the width shrinks by the same amount, so the
    // right edge stays at x + 114 whatever miniItem is.
    g.fillRect(x + miniItem / 2 - kRow / 2, y + kRow * idSelect, 128 - miniItem / 2, kRow);
}

void MsgAutoMPHP::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
    clipPaper(g);
    paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, 0xF3B74E);
    paintTitle(g, T::setting, xDia + wDia / 2, yDia + 15, 6);
    const int y0 = yDia + 15 + kRow;
    if (CanvasDisplay::isTouchNoOrPC()) paintSelect(g, xDia + 30, y0 - kRow / 4 - 1, wDia);
    const int values[2] = {editHp, editMp};
    for (int row = 0; row < 2; ++row) {
        const int y = y0 + row * kRow;
        if (Interface_Game::imgIconMPHP) {
            // The icon image holds 10 by 10 pictures stacked downwards: row 0 takes the HP one at
            // 0, row 1 the MP one at 10.
            g.drawRegion(Interface_Game::imgIconMPHP, 0, row * 10, 10, 10, mGraphics::TRANS_NONE,
                         static_cast<float>(xDia + 34), static_cast<float>(y + 6),
                         mGraphics::HCENTER | mGraphics::VCENTER);
        }
        Interface_Game::PaintHPMP(g, row + 1, values[row] * 10, 100, xDia + 40, y, 0, 12, 90, 1, false, 0, false, 0);
    }
    const int y2 = y0 + 2 * kRow;
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, T::uutien, xDia + 30, y2, mFont::LEFT);
    if (imgHotKey) {
        // The marker sits under the chosen icon, at xDia + 85 for 0 and xDia + 115 for 1, and is
        // drawn before the icons so that they cover it.
        g.drawImage(imgHotKey, xDia + 85 + 30 * editUu, y2 + 6, mGraphics::HCENTER | mGraphics::VCENTER);
    }
    if (fraAutoMpHp) {
        fraAutoMpHp->drawFrame(0, xDia + 85, y2 + 6, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
        fraAutoMpHp->drawFrame(1, xDia + 115, y2 + 6, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER,
                               g);
    }
    paintInfoHelp(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    CanvasDisplay::resetTrans(g);
}
