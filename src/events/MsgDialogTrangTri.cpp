/*
 * Draws a picture whose slots arrive at run time, hands counted ornaments out to those slots, and
 * swaps in the finished picture with sparkles and glows once each requirement is met.
 * setInfoTrangTri must come first: it stores the slots and sizes the counts to match.
 * updateDataTrangTri then fills the counts and sets isFullEvent, which update reads to spawn
 * sparkles and paint reads to choose which slots to show. The buttons only send requests; the
 * picture changes when new data is passed in.
 */
#include "events/MsgDialogTrangTri.h"

#include <algorithm>
#include <string>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "events/DecorationButtons.h"
#include "events/EventPictures.h"
#include "events/EventRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/EffectView.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kSparkle = 169;
constexpr int16_t kGlowPicture = 192;

}  // namespace

// The kind does two jobs: it picks the background in paint and goes along with each request in
// commandPointer.
MsgDialogTrangTri::MsgDialogTrangTri(int8_t kind) : typeTrangTri(kind) {}

void MsgDialogTrangTri::setInfoTrangTri(const std::vector<std::vector<int16_t>>& slots) {
    wDia = 220;
    hDia = 200;
    xDia = MotherCanvas::hw - 110;
    yDia = MotherCanvas::hh - 100;
    mpos = slots;
    cmdList.removeAllElements();
    // Counts run parallel to mpos and are indexed by slot in updateDataTrangTri and paint, so both
    // must keep the same length.
    mSoLuong.assign(mpos.size(), 0);
    cmdTrangTri = std::make_shared<iCommand>(T::trangtri, 0, this);
    cmdDoiQua = std::make_shared<iCommand>(T::doiqua, 1, this);
    auto close = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdClose = close;
    left = center = right = backCMD = okCMD = menuCMD = nullptr;
    if (CanvasDisplay::isTouch) {
        close->setPos(xDia + wDia - 13, yDia + 11, MainTab::fraCloseTab, "");
        // The two actions in the screen's bottom corners.
        const int y = MotherCanvas::h - iCommand::hButtonCmdNor / 2 + 2;
        cmdDoiQua->setPosXY(CanvasDisplay::wCommand - 3, y);
        cmdTrangTri->setPosXY(MotherCanvas::w - CanvasDisplay::wCommand + 3, y);
    }
    seatDecorationButtons(*this, close, cmdDoiQua, cmdTrangTri);
    meff.removeAllElements();
    isFullEvent = false;
}

// Each entry of mId pairs with the total at the same place in mvalue, and that total is dealt over
// the slots of its image in slot order. With two slots needing 3 and 5 and a total of 4, the first
// takes 3 and the second the remaining 1.
void MsgDialogTrangTri::updateDataTrangTri(const std::vector<int16_t>& mId, const std::vector<int>& mvalue) {
    // No ornaments reported means the picture is unfinished; the counts stay as they were.
    if (mId.empty()) {
        isFullEvent = false;
        return;
    }
    for (size_t p = 0; p < mId.size() && p < mvalue.size(); ++p) {
        int left = mvalue[p];
        for (size_t s = 0; s < mpos.size(); ++s) {
            if (mpos[s][IMAGE] != mId[p]) continue;
            const int placed = std::min<int>(mpos[s][NEED], left);
            mSoLuong[s] = placed;
            const bool usedUp = placed == left;
            left -= placed;
            if (usedUp) break;
        }
    }
    // A picture without slots never counts as full. A finished-picture slot has a negative
    // requirement, so its starting count of zero already meets it and does not hold the others
    // back.
    isFullEvent = !mpos.empty();
    for (size_t s = 0; s < mpos.size(); ++s) {
        if (mSoLuong[s] < mpos[s][NEED]) isFullEvent = false;
    }
}

void MsgDialogTrangTri::update() {
    MsgDialog::update();
    if (isFullEvent && MotherCanvas::gameTick % 6 == 0) {
        const int n = CRes::random(0, 5);
        for (int i = 0; i < n; ++i) {
            // Sparkles keep 50 pixels away from each edge, which leaves an area of 120 by 100 in
            // the 220 by 200 dialog.
            const int x = CRes::random(xDia + 50, xDia + wDia - 50);
            const int y = CRes::random(yDia + 50, yDia + hDia - 50);
            meff.addElement(std::make_shared<Effect_End>(kSparkle, 0, x, y, 0, nullptr));
        }
    }
    // Runs outside the condition above, so sparkles already made advance on the ticks that add
    // none.
    updateEffects(meff);
}

void MsgDialogTrangTri::paint(mGraphics& g) {
    EventPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    if (typeTrangTri == TT_LO_SUOI) {
        paintPaper_UpDown(g, xDia, yDia, wDia, hDia, wDia);
    } else {
        paintBgDialogTrangTri(g, xDia, yDia, wDia, hDia);
    }
    // Painted before the slots, so the sparkles lie behind the finished picture.
    if (isFullEvent) {
        for (const auto& e : meff) {
            if (e) e->paint(g);
        }
    }
    const int cx = xDia + wDia / 2;
    const int cy = yDia + hDia / 2;
    // Goes from the last slot to the first, which leaves slot 0 on top. The test comes before the
    // decrement, so the unsigned index stops after 0 and an empty list is skipped.
    for (size_t k = mpos.size(); k-- > 0;) {
        const auto& s = mpos[k];
        const bool finished = s[NEED] < 0;
        // The two groups exclude each other: ornament slots show until the picture is full,
        // finished-picture slots only afterwards.
        if (finished != isFullEvent) continue;
        const auto picture = ObjectData::getImageAll(s[IMAGE], ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER);
        if (!picture || !picture->img || s[FRAMES] <= 0) continue;
        const int frames = s[FRAMES];
        const int w = mImage::getImageWidth(picture->img->image);
        const int h = mImage::getImageHeight(picture->img->image) / frames;
        if (w <= 0 || h <= 0) continue;
        // Finished pictures and those of three or more frames animate by the clock. With two
        // frames, frame 1 means the slot has its full count and frame 0 that it has not; a single
        // frame stays at 0.
        int frame = 0;
        if (finished || frames >= 3)
            frame = CanvasDisplay::gameTickChia4 % frames;
        else if (frames == 2)
            frame = mSoLuong[k] == s[NEED] ? 1 : 0;
        const int x = cx + s[DX];
        const int y = cy + s[DY];
        g.drawRegion(picture->img, 0, frame * h, w, h, mGraphics::TRANS_NONE, static_cast<float>(x),
                     static_cast<float>(y), s[ANCHOR]);
        // Only a slot that needs several ornaments and still lacks some gets a label, such as 2/5.
        if (!finished && frames <= 2 && s[NEED] > 1 && mSoLuong[k] < s[NEED] && mFont::tahoma_7b_black) {
            mFont::tahoma_7b_black->drawString(g, std::to_string(mSoLuong[k]) + "/" + std::to_string(s[NEED]),
                                               x + s[LABEL_DX], y + s[LABEL_DY], mFont::CENTER);
        }
    }
    if (isFullEvent) {
        const auto glow =
            ObjectData::getImageAll(kGlowPicture, ObjectData::HashImageEffClient, ObjectData::IMAGE_EFF_CLIENT);
        if (glow && glow->img) {
            const int w = mImage::getImageWidth(glow->img->image);
            const int h = mImage::getImageHeight(glow->img->image) / 2;
            const int frame = (CanvasDisplay::gameTickChia4 / 2) % 2;
            const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
            for (const int dx : {-71, 70}) {
                g.drawRegion(glow->img, 0, frame * h, w, h, mGraphics::TRANS_NONE, static_cast<float>(cx + dx),
                             static_cast<float>(cy - 58), anchor);
            }
        }
    }
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    paintCmd(g);
}

void MsgDialogTrangTri::commandPointer(int index, int) {
    if (index == 0 || index == 1) {
        EventRequests::cmd_TrangTri(typeTrangTri, index);
    } else if (index == CMD_CLOSE) {
        CanvasScreens::end_Dialog();
    }
}
