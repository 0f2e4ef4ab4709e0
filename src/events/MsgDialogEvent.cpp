/*
 * Lays out and draws a decorated picture built from a fixed table of fourteen slots, and turns its
 * two action buttons into event requests. setInfoMerryCM copies the table into mpos and zeroes the
 * frames, updateDataCM later stores the reported frames and settles whether the finished picture
 * may show, and paint reads both on each pass. mpos starts empty, so a paint before the layout
 * draws no slot.
 */
#include "events/MsgDialogEvent.h"

#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "events/DecorationButtons.h"
#include "events/EventPictures.h"
#include "events/EventRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

// Slot 0 the base picture, 1 to 12 the ornaments, 13 the finished picture.
const int MsgDialogEvent::SLOT_TABLE[SLOTS][6] = {
    {50, 1, 0, -8, 33, 0},   {51, 2, 0, -103, 3, 0}, {52, 2, -12, -74, 3, 0}, {53, 2, 4, -58, 3, 0},
    {54, 2, -30, -28, 3, 0}, {55, 2, 30, -28, 3, 0}, {56, 2, 10, -83, 3, 0},  {57, 2, 22, -53, 3, 0},
    {58, 2, -19, -47, 3, 0}, {59, 2, 0, -25, 3, 0},  {60, 2, -18, -8, 3, 0},  {61, 2, 21, -12, 3, 0},
    {62, 2, 0, -120, 3, 0},  {63, 3, 0, -8, 33, 0},
};

void MsgDialogEvent::setInfoMerryCM() {
    wDia = 160;
    hDia = 150;
    xDia = MotherCanvas::hw - 80;
    yDia = MotherCanvas::hh - iCommand::hButtonCmdNor / 2 - 75;
    mpos.clear();
    for (const auto& row : SLOT_TABLE) mpos.emplace_back(row, row + 6);
    cmdList.removeAllElements();
    mvalueCM.assign(SLOTS, 0);
    cmdTrangTri = std::make_shared<iCommand>(T::trangtri, 0, this);
    cmdDoiQua = std::make_shared<iCommand>(T::doiqua, 1, this);
    auto close = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdClose = close;
    left = center = right = backCMD = okCMD = menuCMD = nullptr;
    if (CanvasDisplay::isTouch) {
        close->setPos(xDia + wDia - 13, yDia + 13, MainTab::fraCloseTab, "");
        // Both buttons share a line one button height below the dialog, each half a button plus 2
        // pixels off its middle.
        const int y = yDia + hDia + iCommand::hButtonCmdNor;
        cmdDoiQua->setPosXY(xDia + wDia / 2 - iCommand::wButtonCmd / 2 - 2, y);
        cmdTrangTri->setPosXY(xDia + wDia / 2 + iCommand::wButtonCmd / 2 + 2, y);
    }
    seatDecorationButtons(*this, close, cmdDoiQua, cmdTrangTri);
}

// Value i belongs to slot i + 1, because slot 0 is the base picture. For example {1, 0} puts frame
// 1 in slot 1 and frame 0 in slot 2, and the zero keeps the finished picture hidden. An empty list
// changes nothing, not even the flag.
void MsgDialogEvent::updateDataCM(const std::vector<int8_t>& mvalue) {
    if (mvalue.empty()) return;
    bool full = true;
    for (size_t i = 0; i < mvalue.size(); ++i) {
        if (i + 1 < static_cast<size_t>(SLOTS)) mvalueCM[i + 1] = mvalue[i];
        if (mvalue[i] == 0) full = false;
    }
    isFullEventCM = full;
}

void MsgDialogEvent::paint(mGraphics& g) {
    EventPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    paintPaper_UpDown(g, xDia - 5, yDia, maxWShow + 10, hDia, maxWShow + 10);
    const int cx = xDia + wDia / 2;
    const int cy = yDia + 140;
    for (int slot = 0; slot < SLOTS && slot < static_cast<int>(mpos.size()); ++slot) {
        const auto& s = mpos[static_cast<size_t>(slot)];
        // The finished picture is the last slot, so once allowed it is drawn over the base and the
        // ornaments.
        if (slot == SLOTS - 1 && !isFullEventCM) continue;
        const auto picture =
            ObjectData::getImageAll(static_cast<int16_t>(s[0]), ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER);
        // The frame count divides the picture's height below, so zero must be turned away here.
        if (!picture || !picture->img || s[1] <= 0) continue;
        const int frames = s[1];
        const int w = mImage::getImageWidth(picture->img->image);
        const int h = mImage::getImageHeight(picture->img->image) / frames;
        if (w <= 0 || h <= 0) continue;
        // The finished picture runs through its three frames by the clock; an ornament stands
        // still on its stored frame.
        int frame = slot == SLOTS - 1 ? CanvasDisplay::gameTickChia4 % 3 : mvalueCM[static_cast<size_t>(slot)];
        // A value the picture has no frame for shows its first.
        if (frame < 0 || frame >= frames) frame = 0;
        g.drawRegion(picture->img, 0, frame * h, w, h, mGraphics::TRANS_NONE, static_cast<float>(cx + s[2]),
                     static_cast<float>(cy + s[3]), s[4]);
    }
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    paintCmd(g);
}

void MsgDialogEvent::commandPointer(int index, int) {
    if (index == 0 || index == 1) {
        EventRequests::cmd_Event(index);
    } else if (index == CMD_CLOSE) {
        CanvasScreens::end_Dialog();
    }
}
