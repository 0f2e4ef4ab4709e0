#include "social/Sudo_Mem.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemSudo.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "social/Sudo_Screen.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

mVector<std::shared_ptr<InfoMemList>> Sudo_Mem::vecSudo;
int Sudo_Mem::tickupdate = 0;

std::shared_ptr<InfoMemList> Sudo_Mem::selected() const {
    if (idSelect < 0 || idSelect >= rows()) return nullptr;
    return vecSudo.elementAt(idSelect);
}

void Sudo_Mem::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    wItem = ROW_H;
    CamDetailChat = ListNew(xBe, yBe, wCon, hCon, ROW_H, 0, std::max(0, rows() * ROW_H - hCon), true);
    cmdView = std::make_shared<iCommand>(T::view, CMD_VIEW, this);
    cmdUpdate = std::make_shared<iCommand>(T::update, CMD_UPDATE, this);
    if (!GameCanvas::isTouch) {
        center = cmdView;
        left = cmdUpdate;
    }
    okCMD = cmdView;
}

void Sudo_Mem::updateLimCam() {
    const int limit = rows() * ROW_H - hCon;
    if (limit > 0) CamDetailChat.cmxLim = limit;
}

void Sudo_Mem::setXCam() { CamDetailChat.setToX(idSelect * ROW_H - hCon / 4); }

void Sudo_Mem::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_VIEW) {
        doMenuTouchPlayer();
    } else if (index == CMD_UPDATE) {
        SocialRequests::Send_Sudo(Sudo_Screen::SUBCMD_SUDO_LIST);
        tickupdate = WAIT_REFRESH;
    }
}

void Sudo_Mem::doMenuTouchPlayer() {
    auto row = selected();
    if (!row) return;
    GameCanvas::subDialog = std::make_shared<MsgInfoMemSudo>(row);
}

void Sudo_Mem::update() {
    CamDetailChat.moveCamera();
    if (tickupdate > 0) --tickupdate;
}

void Sudo_Mem::updatekey() { stepRowKeys(rows()); }

void Sudo_Mem::updatePointer() { tapRows(rows(), ROW_H, tickupdate > 0, cmdUpdate.get(), cmdView.get()); }

void Sudo_Mem::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    if (paintWaiting(g, tickupdate > 0)) return;
    SocialPictures::gI().need();
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    minChat = std::max(0, CamDetailChat.cmx / ROW_H - 1);
    maxChat = minChat + hCon / ROW_H + 2;
    const int x = xBe - 2;
    const int w = wCon + 4;
    const int xt = x + 45;
    const int ws = w - 52;
    for (int i = minChat; i <= maxChat && i < rows(); ++i) {
        const auto& m = vecSudo.elementAt(i);
        if (!m) continue;
        const int y = yBe + ROW_H * i;
        paintRect(g, x, y, w - 1, 40, 1, 3);
        paintRect(g, xt, y + 2, ws, 14, 1, 1);
        if (auto f = mFont::tahoma_7b_black) f->drawString(g, m->title, xt + ws / 2, y + 3, mFont::CENTER);
        if (auto f = mFont::tahoma_7b_white) f->drawString(g, m->name, xt + ws / 2, y + 22, mFont::CENTER);
        if (imgBorderIcon) g.drawImage(imgBorderIcon, x + 20, y + 20, centre);
        MainObject::paintHeadListWhere(g, m->head, m->hair, m->hat, x + 18, y + 54, mGraphics::TRANS_NONE);
        if (fraStatusOnline && m->typeOnline >= 0) {
            fraStatusOnline->drawFrame(m->typeOnline, xt + ws / 10, y + 28, mGraphics::TRANS_NONE, centre, g);
        }
        if (imgLvClan) g.drawImage(imgLvClan, xt + (ws / 5) * 4 + 5, y + 17, 0);
        if (auto f = mFont::tahoma_7b_white) {
            f->drawString(g, std::to_string(m->Lv), xt + (ws / 5) * 4 + 18, y + 24, mFont::CENTER);
        }
    }
    GameCanvas::resetTrans(g);
    paintCmd(g);
}

void Sudo_Mem::resetStatics() {
    vecSudo.removeAllElements();
    tickupdate = 0;
}

CORVESSA_STATIC_RESET(Sudo_Mem);
