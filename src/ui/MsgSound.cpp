/*
 * Runs a dialog with two on/off rows whose toggles write straight to the shared flags in mSound,
 * so a change is live before the dialog closes. setinfoSound() has to run first: it sets the
 * layout and notes the music flag, which stopMusic() later compares with the live one. Keys move
 * idSelect and then toggle that row, while a tap toggles its row directly. The done command saves
 * both flags, settles the music and closes.
 */
#include "ui/MsgSound.h"

#include <memory>
#include <vector>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kRowHeight = 28;
constexpr int kTapWidth = 80;

void toggle(std::atomic<bool>& flag) { flag.store(!flag.load()); }

}  // namespace

Hook<MsgSound::MapMusic> MsgSound::mapMusic{"MsgSound::mapMusic"};

void MsgSound::setinfoSound() {
    fontDia = mFont::tahoma_7_black;
    beginDia();
    auto done = std::make_shared<iCommand>(T::xong, CMD_CLOSE_SOUND, this);
    cmdList.addElement(done);
    okCMD = done;
    wItem = kRowHeight;
    wShowPaper = 5;
    maxWShow = wDia = 100;
    hDia = 130;
    // Half of wDia, so the 100-wide dialog is centred; change the two together.
    xDia = MotherCanvas::hw - 50;
    yDia = MotherCanvas::hh - 70;
    isMusicCur = mSound::isMusic.load();
    setPosCmdNew(-2, false);
}

void MsgSound::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != CMD_CLOSE_SOUND) return;
    auto record = std::make_shared<std::vector<int8_t>>();
    // Byte 0 is music and byte 1 is effects: music on with effects off is stored as 1, 0.
    record->push_back(mSound::isMusic.load() ? 1 : 0);
    record->push_back(mSound::isSound.load() ? 1 : 0);
    CRes::saveShared("MAIN_SOUND", record);
    stopMusic();
    closeDialog();
}

// Music that was on at opening and is still on is left alone, so the track does not start over.
void MsgSound::stopMusic() {
    if (!mSound::isMusic.load()) {
        mSound::stopAll();
    } else if (!isMusicCur) {
        mSound::idCurent = -1;
        if (auto* music = mapMusic.get()) music->play();
    }
}

void MsgSound::setSelect() {
    if (idSelect == 0) {
        toggle(mSound::isMusic);
    } else {
        toggle(mSound::isSound);
    }
}

void MsgSound::update() { updateSettingsDialog(); }

void MsgSound::updatekey() {
    if (GameCanvas::keyMove(1)) {
        // idSelect stays 0 or 1: this branch stops at 0, and the next one steps only from 0.
        if (idSelect > 0) --idSelect;
        GameCanvas::ClearkeyMove(1);
    } else if (GameCanvas::keyMove(3)) {
        if (idSelect <= 0) ++idSelect;
        GameCanvas::ClearkeyMove(3);
    } else if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        // One direction an update: a switch changes only when no row move came with it.
        setSelect();
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
    }
    if (MotherCanvas::keyMyHold[5]) {
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
    }
    updatekeyPC();
}

void MsgSound::updatePointer() {
    const int a = xDia + 10;
    // With wItem 28 this is yDia + 36, 7 above the label paint() draws at yDia + 43. The second
    // row's band starts 28 lower, where the first one ends.
    const int b = yDia + wItem - wItem / 4 + 15;
    if (GameCanvas::isPointSelect(a, b, kTapWidth, wItem)) {
        GameCanvas::isPointerSelect = false;
        toggle(mSound::isMusic);
    } else if (GameCanvas::isPointSelect(a, b + wItem, kTapWidth, wItem)) {
        GameCanvas::isPointerSelect = false;
        toggle(mSound::isSound);
    }
    MsgDialog::updatePointer();
}

void MsgSound::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    g.setColor(LOR_FOCUS);
    // The half miniItem added on the left is taken off the width, so the right edge stays put:
    // paint() passes xDia + 20 and 86, which ends at xDia + 92.
    g.fillRect(xbegin + miniItem / 2 - wItem / 2, ybegin + wItem * idSelect, wFocus - miniItem / 2, wItem);
}

void MsgSound::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
    clipPaper(g);
    paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, LOR_NEN_TIEU_DE);
    paintTitle(g, T::amthanh, xDia + wDia / 2, yDia + 15, 6);
    const int x0 = xDia + 20;
    const int y1 = yDia + 15 + wItem;
    if (CanvasDisplay::isTouchNoOrPC()) paintSelect(g, x0, y1 - wItem / 4 - 1, wItem + 58);
    const int y2 = y1 + wItem;
    const struct {
        int y;
        const std::string& label;
        bool on;
    } rows[2] = {{y1, T::nhacnen, mSound::isMusic.load()}, {y2, T::hieuung, mSound::isSound.load()}};
    for (const auto& row : rows) {
        if (imgBorderCombo) g.drawImage(imgBorderCombo, x0, row.y + 5, mGraphics::HCENTER | mGraphics::VCENTER);
        if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, row.label, xDia + 32, row.y, mFont::LEFT);
        if (row.on && fraCheck) {
            fraCheck->drawFrame(2, x0, row.y + 5, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
    }
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}
