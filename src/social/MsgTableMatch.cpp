/*
 * Shows tournament pairings as 80-pixel rows in a paper box that scrolls once the rows outgrow it.
 * setinfo must run with at least one row before the dialog is of use, since it sizes the box,
 * builds the list and creates the close command. Each update moves the list, then reads taps and
 * keys; paint shifts the rows by the list's offset and leaves the frame in place.
 */
#include "social/MsgTableMatch.h"

#include <algorithm>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/LoadImageStatic.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
// Font colour ids of the outlined names.
constexpr int RED = 6, BLUE = 4, BLACK = 7;

}  // namespace

// An unknown kind gives 0. paintRow does not consult this; it splits the names by how many the row
// really holds.
int InfoMatch::nameCount(int kind) {
    switch (kind) {
        case TYPE_1:
        case TYPE_ALL: return 2;
        case TYPE_2: return 4;
        default: return 0;
    }
}

// Empty rows still give a dialog, but one without a close command that paints nothing.
std::shared_ptr<MsgTableMatch> MsgTableMatch::Start_Match_Dialog(const std::vector<std::shared_ptr<InfoMatch>>& rows) {
    auto dialog = std::make_shared<MsgTableMatch>();
    dialog->setinfo(rows);
    return dialog;
}

void MsgTableMatch::setinfo(const std::vector<std::shared_ptr<InfoMatch>>& rows) {
    if (rows.empty()) return;
    vecMatch = rows;
    const int n = static_cast<int>(rows.size());
    wItem = ROW_HEIGHT;
    wDia = std::min(190, MotherCanvas::w);
    hDia = MotherCanvas::h < 226 ? MotherCanvas::h - 26 : 200;
    int range = 0;
    if (n * ROW_HEIGHT + 10 < hDia) {
        hDia = n * ROW_HEIGHT + 10;
    } else {
        // Two rows need 170 pixels, so a 200-pixel box shrinks to 170 and stays still. Three rows
        // keep the 200 and get a range of 240 - 200 + 15 = 55.
        range = n * ROW_HEIGHT - hDia + 15;
    }
    xDia = MotherCanvas::w / 2 - wDia / 2;
    yDia = MotherCanvas::h / 2 - hDia / 2 + 13;
    list = range > 0 ? ListNew(xDia, yDia, wDia, hDia - 16, 0, 0, range, true)
                     : ListNew(xDia, yDia, wDia, n * ROW_HEIGHT - 6, 0, 0, 0, true);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    setPosCMD(cmdClose, POS_RIGHT);
    if (CanvasDisplay::isTouchNoOrPC()) {
        right = cmdClose;
        backCMD = cmdClose;
    }
    if (!AvMain::fraMatch || !AvMain::imgFightMatch || !AvMain::imgStarMatch) LoadImageStatic::LoadImgMatch();
}

void MsgTableMatch::paintRow(mGraphics& g, const InfoMatch& row, int y) {
    const int a = xDia + 5;
    // The type doubles as the frame number, so the TYPE_ values must follow the order of the
    // frames.
    if (fraMatch) fraMatch->drawFrame(row.type, a + wDia / 2, y + 20, mGraphics::TRANS_NONE, kCentre, g);
    if (imgFightMatch) g.drawImage(imgFightMatch, a + wDia / 2, y + 58, kCentre);
    const int names = static_cast<int>(row.mname.size());
    const int b = names / 2;
    // Fewer than two names make no pairing; leaving here also keeps k % b below from dividing by
    // zero.
    if (b == 0) return;
    const int ht = CanvasDisplay::hText;
    for (int k = 0; k < names; ++k) {
        const bool leftSide = k < b;
        const int cx = leftSide ? a + wDia / 4 : a + 3 * (wDia / 4);
        const auto& font = leftSide ? mFont::tahoma_7b_red : mFont::tahoma_7b_blue;
        // Crew rows write the crew label above the name and ignore typeLeftRight.
        if (row.type == InfoMatch::TYPE_ALL) {
            const int c = y + 50;
            if (font) {
                font->drawString(g, T::Clan, cx, c - ht / 2, mFont::CENTER);
                font->drawString(g, row.mname[k], cx, c + ht / 2, mFont::CENTER);
            }
            continue;
        }
        const int ny = y + (row.type == InfoMatch::TYPE_2 ? 35 : 50) + 30 * (k % b);
        const bool outlined = leftSide ? row.typeLeftRight == 0 : row.typeLeftRight == 1;
        if (outlined) {
            FontBorderColor(g, row.mname[k], cx, ny, mFont::CENTER, leftSide ? RED : BLUE, BLACK);
        } else if (font) {
            font->drawString(g, row.mname[k], cx, ny, mFont::CENTER);
        }
    }
}

void MsgTableMatch::paint(mGraphics& g) {
    if (vecMatch.empty()) return;
    CanvasDisplay::resetTrans(g);
    paintPaper_UpDown(g, xDia, yDia, wDia, hDia, wDia);
    g.setClip(xDia + 10, yDia + 8, wDia - 20, hDia - 16);
    // The paper is drawn before this shift and so does not scroll with the rows.
    g.translate(0, -list.cmx);
    const int n = static_cast<int>(vecMatch.size());
    for (int i = 0; i < n; ++i) {
        const int y = yDia + ROW_HEIGHT * i;
        // A null row is skipped but keeps its 80 pixels, so the rows after it do not move up.
        if (vecMatch[i]) paintRow(g, *vecMatch[i], y);
        if (i == n - 1 || !imgStarMatch) continue;
        const int sx = xDia + wDia / 2 - 55;
        g.drawImage(imgStarMatch, sx, y + 84, 0);
        g.drawImage(imgStarMatch, sx + 40, y + 84, 0);
        // The last piece of the divider is cut to 38 by 5 pixels, or less when the image is
        // smaller, so the region stays within the image.
        g.drawRegion(imgStarMatch, 0, 0, std::min(38, imgStarMatch->w), std::min(5, imgStarMatch->h),
                     mGraphics::TRANS_NONE, static_cast<float>(sx + 80), static_cast<float>(y + 84), 0);
    }
    CanvasDisplay::resetTrans(g);
    if (!CanvasDisplay::isTouch) paintCmd(g);
}

void MsgTableMatch::update() {
    list.moveCamera();
    updatePointer();
    updatekey();
}

void MsgTableMatch::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointerSelect && !GameCanvas::isPoint(xDia, yDia, wDia, hDia)) {
        // A tap beside the table closes it and goes no further.
        GameCanvas::isPointerSelect = false;
        CanvasScreens::end_Dialog();
    }
}

void MsgTableMatch::updatekey() {
    const int n = static_cast<int>(vecMatch.size());
    const int before = idSelect;
    rowKeys(std::max(0, n - 1));
    if (idSelect != before && CanvasDisplay::isTouchNoOrPC()) {
        // Brings the lower edge of the chosen row to the middle of the view: for row 1 in a
        // 200-pixel box, 160 - 92 = 68.
        list.setToX(ROW_HEIGHT * (idSelect + 1) - (hDia - 16) / 2);
    }
    updatekeyCMD();
    updatekeyPC();
}

void MsgTableMatch::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_CLOSE) CanvasScreens::end_Dialog();
}
