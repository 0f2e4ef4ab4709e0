/*
 * Runs a scrolling list of fixed-height rows whose content, refresh request and card come from the
 * subclass. setPos must run first, as it creates the camera and commands that the input and paint
 * methods use. A refresh starts a countdown that update lowers and that both painting and tapping
 * consult.
 */
#include "social/MemberListTab.h"

#include <algorithm>

#include "engine/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "ui/CanvasDisplay.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<InfoMemList> MemberListTab::selected() const {
    if (idSelect < 0 || idSelect >= rowCount()) return nullptr;
    return rowAt(idSelect);
}

void MemberListTab::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    wItem = rowH;
    CamDetailChat = ListNew(xBe, yBe, wCon, hCon, rowH, 0, std::max(0, rowCount() * rowH - hCon), true);
    cmdView = std::make_shared<iCommand>(T::view, CMD_VIEW, this);
    cmdUpdate = std::make_shared<iCommand>(T::update, CMD_UPDATE, this);
    if (!CanvasDisplay::isTouch) {
        center = cmdView;
        left = cmdUpdate;
    }
    okCMD = cmdView;
}

void MemberListTab::updateLimCam() {
    const int limit = rowCount() * rowH - hCon;
    if (limit > 0) CamDetailChat.cmxLim = limit;
}

// Leaves a quarter of the box above the selected row: row 5 at height 40 in a box of 200 scrolls
// to 150.
void MemberListTab::setXCam() { CamDetailChat.setToX(idSelect * rowH - hCon / 4); }

void MemberListTab::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_VIEW) {
        doMenuTouchPlayer();
    } else if (index == CMD_UPDATE) {
        askRefresh();
        waitTicks = WAIT_REFRESH;
    }
}

void MemberListTab::doMenuTouchPlayer() {
    const auto row = selected();
    if (row) openCard(row);
}

void MemberListTab::update() {
    CamDetailChat.moveCamera();
    if (waitTicks > 0) --waitTicks;
}

void MemberListTab::updatekey() { stepRowKeys(rowCount()); }

void MemberListTab::updatePointer() { tapRows(rowCount(), rowH, waitTicks > 0, cmdUpdate.get(), cmdView.get()); }

void MemberListTab::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    if (paintWaiting(g, waitTicks > 0)) return;
    SocialPictures::gI().need();
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    // One spare row above and some below cover partly visible ones. With cmx 130, rows of 40 and a
    // box of 200, this gives 2 to 9, while 3 to 8 are in view.
    minChat = std::max(0, CamDetailChat.cmx / rowH - 1);
    maxChat = minChat + hCon / rowH + 2;
    for (int i = minChat; i <= maxChat && i < rowCount(); ++i) {
        const auto m = rowAt(i);
        if (m) paintRow(g, *m, i, yBe + rowH * i);
    }
    // Undoes the scroll so the commands stay in place.
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
}
