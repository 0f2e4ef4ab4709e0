/*
 * Shows a scrolling list of goals with their progress and lets the player claim the reward of a
 * finished one. setinfo replaces the static rows, lays out the dialog and builds its commands;
 * after that update handles scrolling, taps and keys, and paint draws the rows shifted by
 * list.cmx. Each claim passes claimable and is sent as the row's position in vecArchi, so the rows
 * must keep the order they arrived in. A tap on a row claims at once, while keys go through the
 * centre command.
 */
#include "events/MsgArchiDaily.h"

#include <algorithm>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "events/EventPictures.h"
#include "events/EventRequests.h"
#include "events/InfoArchi.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

MsgArchiDaily::Rows MsgArchiDaily::vecArchi;

namespace {

constexpr int kChosenOutline = 0xB47D33;
constexpr int kChosenFill = 0xE0CF98;
constexpr int kRowFill = 0xA28D68;
constexpr int kNameBand = 0xC9A978;
constexpr int kChosenNameBand = 0xF6E8B0;
constexpr int kSeparator = 0xD8BA89;
// The other-item picture a locked row shows.
constexpr int16_t kLockedIcon = 19;

}  // namespace

void MsgArchiDaily::setinfo(const std::string& name, const Rows& vec) {
    // The old rows are emptied first: a dialog still holding them shows nothing stale.
    const Rows rows = vec;
    // vec is a reference and may name vecArchi itself, so the list is emptied only after rows has
    // taken the new entries.
    vecArchi.removeAllElements();
    vecArchi = rows;
    nameDialog = name;
    const int w = MotherCanvas::w;
    const int h = MotherCanvas::h;
    wDia = std::min(260, w);
    // On a screen 200 high hDia is 174 and yDia is 100 - 87 + 13 = 26, so the dialog ends exactly
    // at the bottom edge and leaves 26 pixels above it.
    hDia = h - 26 < 180 ? h - 26 : 180;
    xDia = w / 2 - wDia / 2;
    yDia = h / 2 - hDia / 2 + 13;
    wItem = ROW;
    const int n = vecArchi.size();
    // The scroll limit is the height of all rows less the hDia - 60 that the clip in paint shows:
    // n * ROW - 120 for a dialog 180 high.
    list = ListNew(xDia, yDia + 38, wDia, hDia - 40, 0, 0, n * ROW - hDia + 60, false);

    cmdList.removeAllElements();
    center = okCMD = nullptr;
    cmdReward = setPosCMD(std::make_shared<iCommand>(T::reward, CMD_REWARD, this), POS_CENTER);
    auto close = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdClose = close;
    if (CanvasDisplay::isTouch) {
        idSelect = CanvasDisplay::isTouchNoOrPC() ? 0 : -1;
        const int below = mimgBgA.empty() ? 19 : 0;
        close->setPos(xDia + wDia / 2 + 72, yDia - 14 + below, MainTab::fraCloseTab, "");
    } else {
        idSelect = 0;
        right = setPosCMD(close, POS_RIGHT);
    }
    backCMD = close;
    // Touch starts with the close button alone, because tapping a row claims without a command.
    if (CanvasDisplay::isTouch) {
        cmdList.addElement(close);
    } else {
        getCmd();
    }
}

bool MsgArchiDaily::claimable(int row) const {
    if (row < 0 || row >= vecArchi.size()) return false;
    const auto r = vecArchi.elementAt(row);
    return r && r->typeReward == InfoArchi::REWARD_READY;
}

void MsgArchiDaily::getCmd() {
    cmdList.removeAllElements();
    // With no row chosen, center and okCMD stay as they were. commandPointer tests claimable
    // again, so a command left over from another row sends nothing.
    if (idSelect >= 0 && idSelect < vecArchi.size()) {
        if (claimable(idSelect)) {
            center = okCMD = cmdReward;
            cmdList.addElement(cmdReward);
        } else {
            center = okCMD = nullptr;
        }
    }
    if (cmdClose) cmdList.addElement(cmdClose);
}

void MsgArchiDaily::setFocus(int value) {
    if (claimable(value)) EventRequests::Archi_Daily(value, 1);
}

void MsgArchiDaily::commandPointer(int index, int) {
    if (index == CMD_CLOSE) {
        CanvasScreens::end_Dialog();
    } else if (index == CMD_REWARD && claimable(idSelect)) {
        // A row already claimed (or not finished) keeps the command inert.
        EventRequests::Archi_Daily(idSelect, 1);
    }
}

void MsgArchiDaily::update() {
    list.moveCamera();
    updatePointer();
    updatekey();
    // Runs after the pointer and key handling, so a drag clears even a selection made in this same
    // frame.
    if (CanvasDisplay::isTouch && GameCanvas::isPointerMove) idSelect = -1;
}

void MsgArchiDaily::updatePointer() {
    list.update_Pos_UP_DOWN();
    const int n = vecArchi.size();
    if (n > 0 && GameCanvas::isPointerSelect && GameCanvas::isPointSelect(xDia + 30, yDia + 38, wDia - 60, hDia - 60)) {
        // list.cmx is the vertical scroll, despite its letter. With cmx equal to ROW, a tap on the
        // top edge of the box gives row 1.
        const int r = (GameCanvas::py + list.cmx - yDia - 38) / ROW;
        if (r >= 0 && r < n) {
            setFocus(r);
            idSelect = r;
        }
        // Cleared even when the tap falls below the last row, and before the commands run, so they
        // do not see the same tap.
        GameCanvas::isPointerSelect = false;
    }
    // A command may close the dialog or rebuild cmdList, so the loop runs over a copy.
    const CommandList cmds = cmdList;
    for (const auto& cmd : cmds) {
        if (cmd) cmd->updatePointer();
    }
}

void MsgArchiDaily::updatekey() {
    const int n = vecArchi.size();
    int move = 0;
    if (GameCanvas::keyMove(1)) {
        move = -1;
        GameCanvas::ClearkeyMove(1);
    } else if (GameCanvas::keyMove(3)) {
        move = 1;
        GameCanvas::ClearkeyMove(3);
    }
    if (move != 0 && n > 0) {
        idSelect = resetSelect(idSelect + move, n - 1, false);
        getCmd();
        // Scrolls until the lower edge of the chosen row lies in the middle of the visible box.
        if (CanvasDisplay::isTouchNoOrPC()) list.setToX(ROW * (idSelect + 1) - (hDia - 60) / 2);
    }
    updatekeyPC();
    if (!CanvasDisplay::isTouch) updatekeyCMD();
}

void MsgArchiDaily::paint(mGraphics& g) {
    EventPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    paintBG_AChi(g, xDia, yDia, wDia, hDia, TYPE_ARCHI);
    FontBorderColor(g, nameDialog, xDia + wDia / 2, mimgBgA.empty() ? yDia : yDia - 19, mFont::CENTER, 0, 8);
    CanvasDisplay::resetTrans(g);
    g.setClip(xDia + 28, yDia + 36, wDia - 56, hDia - 60);
    // The clip is set before this shift, so the box stays still while the rows move under it.
    g.translate(0, -list.cmx);
    const int n = vecArchi.size();
    for (int k = 0; k < n; ++k) {
        const auto row = vecArchi.elementAt(k);
        if (row) paintRow(g, k, *row);
    }
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void MsgArchiDaily::paintRow(mGraphics& g, int k, const InfoArchi& row) {
    const int y = rowY(k);
    const bool chosen = k == idSelect;
    // The outline is one pixel larger on each side, and the fill drawn over it leaves just the
    // border.
    if (chosen) {
        g.setColor(kChosenOutline);
        g.fillRect(xDia + 29, y + 4, wDia - 58, 38);
    }
    g.setColor(chosen ? kChosenFill : kRowFill);
    g.fillRect(xDia + 30, y + 5, wDia - 60, 36);
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    if (imgBorderIcon) g.drawImage(imgBorderIcon, xDia + 48, y + 23, anchor);
    // A locked row hides its own icon, name and progress behind general ones.
    const bool locked = row.typeReward == InfoArchi::REWARD_OFF;
    const int16_t iconId = locked ? kLockedIcon : row.idIcon;
    if (iconId >= 0) {
        const auto icon = ObjectData::getImageAll(iconId, ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER);
        if (icon && icon->img) g.drawImage(icon->img, xDia + 48, y + 23, anchor);
    }
    g.setColor(chosen ? kChosenNameBand : kNameBand);
    g.fillRect(xDia + 70, y + 9, wDia - 104, 12);
    const auto& bold = mFont::tahoma_7b_black;
    const auto& plain = mFont::tahoma_7_black;
    if (bold) bold->drawString(g, locked ? T::lastArchi : row.name, xDia + 72, y + 9, mFont::LEFT);
    if (!locked && plain) {
        plain->drawString(g, std::to_string(row.valueCur) + "/" + std::to_string(row.valueMax), xDia + wDia - 36, y + 9,
                          mFont::RIGHT);
    }
    // The second line only while it lies inside the rows' box.
    const int lineY = y - list.cmx + 24;
    // The scrolling text below replaces the rows' clip with its own, so without this test a row
    // partly out of view could draw over the frame. With hDia = 180 the line must start between 36
    // and 146 below yDia, both excluded.
    if (lineY > yDia + 36 && lineY < yDia + hDia - 34) {
        // The text slides left one pixel per game tick and jumps back after maxLechInfo ticks. The
        // test for a positive value also prevents a division by zero; otherwise the text stands
        // still in the last branch.
        if (row.typeReward == InfoArchi::REWARD_DOING && row.maxLechInfo > 0) {
            g.setClip(xDia + 70, y + 17, wDia - 104, 20);
            if (plain)
                plain->drawString(g, row.info, xDia + 85 - (MotherCanvas::gameTick % row.maxLechInfo), y + 24,
                                  mFont::LEFT);
            // Clips now count from the shifted origin, so adding cmx restores the box that paint
            // set before the shift.
            g.setClip(xDia + 28, yDia + 36 + list.cmx, wDia - 56, hDia - 60);
        } else if (row.typeReward == InfoArchi::REWARD_READY || row.typeReward == InfoArchi::REWARD_GOT || locked) {
            // The strip holds three badges, each 15 high: ready at 0, claimed at 15, locked at 30.
            const int badge =
                row.typeReward == InfoArchi::REWARD_READY ? 0 : (row.typeReward == InfoArchi::REWARD_GOT ? 15 : 30);
            if (imgReward) {
                g.drawRegion(imgReward, 0, badge, 28, 15, mGraphics::TRANS_NONE, static_cast<float>(xDia + wDia - 50),
                             static_cast<float>(y + 30), anchor);
            }
            const auto& font =
                row.typeReward == InfoArchi::REWARD_READY ? mFont::tahoma_7_green : mFont::tahoma_7_white;
            const std::string& word = row.typeReward == InfoArchi::REWARD_READY
                                          ? T::reward
                                          : (row.typeReward == InfoArchi::REWARD_GOT ? T::danhan : T::strlock);
            if (font) font->drawString(g, word, xDia + wDia - 60, y + 25, mFont::RIGHT);
        } else if (plain) {
            plain->drawString(g, row.info, xDia + 72, y + 24, mFont::LEFT);
        }
    }
    g.setColor(kSeparator);
    // The line is two pixels high and reaches one pixel into the next row, whose own fill starts
    // lower and leaves it visible.
    g.fillRect(xDia + 36, y + ROW - 1, wDia - 72, 2);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MsgArchiDaily::resetStatics() { vecArchi = {}; }

CORVESSA_STATIC_RESET(MsgArchiDaily);
