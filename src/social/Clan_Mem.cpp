#include "social/Clan_Mem.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MsgInfoMemClan.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

int Clan_Mem::tickupdate = 0;

namespace {

constexpr int kOwnBox = 0x40B034;
constexpr int kOtherBox = 0x98624B;

}  // namespace

int Clan_Mem::rows() const { return clan ? clan->vecMem.size() : 0; }

std::shared_ptr<InfoMemList> Clan_Mem::selected() const {
    if (idSelect < 0 || idSelect >= rows()) return nullptr;
    return clan->vecMem.elementAt(idSelect);
}

void Clan_Mem::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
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

void Clan_Mem::updateLimCam() {
    const int limit = rows() * ROW_H - hCon;
    if (limit > 0) CamDetailChat.cmxLim = limit;
}

void Clan_Mem::setXCam() { CamDetailChat.setToX(idSelect * ROW_H - hCon / 4); }

void Clan_Mem::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_VIEW) {
        doMenuTouchPlayer();
    } else if (index == CMD_UPDATE) {
        SocialRequests::Clan_CMD(17, std::string(), 0, 0);
        tickupdate = WAIT_REFRESH;
    }
}

void Clan_Mem::doMenuTouchPlayer() {
    const auto row = selected();
    if (!row) return;
    memDialog = std::make_shared<MsgInfoMemClan>(row);
    GameCanvas::subDialog = memDialog;
}

void Clan_Mem::update() {
    CamDetailChat.moveCamera();
    if (tickupdate > 0) --tickupdate;
}

void Clan_Mem::updatekey() { stepRowKeys(rows()); }

void Clan_Mem::updatePointer() { tapRows(rows(), ROW_H, tickupdate > 0, cmdUpdate.get(), cmdView.get()); }

void Clan_Mem::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    if (paintWaiting(g, tickupdate > 0)) return;
    SocialPictures::gI().need();
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    const std::string own = GameScreen::player ? GameScreen::player->name : std::string();
    const int ht = std::max(1, GameCanvas::hText);
    minChat = std::max(0, CamDetailChat.cmx / ROW_H - 1);
    maxChat = minChat + hCon / ROW_H + 2;
    for (int i = minChat; i <= maxChat && i < rows(); ++i) {
        const auto& m = clan->vecMem.elementAt(i);
        if (!m) continue;
        const int y = yBe + ROW_H * i;
        const bool mine = m->name == own;
        paintBorder(g, mine ? BG_GREEN : BG_BROWN, -1, 0, ROW_H - 2, y, i == idSelect);
        if (imgDonateClan) g.drawImage(imgDonateClan, xBe + wCon - 45, y + 1, 0);
        g.setColor(mine ? kOwnBox : kOtherBox);
        g.fillRect(xBe + wCon - 49, y + 16, 22, 9);
        if (imgLvClan) g.drawImage(imgLvClan, xBe + wCon - 26, y, 0);
        const int tx = xBe + 2 * miniItem + 16;
        if (auto f = mFont::tahoma_7b_white) f->drawString(g, m->name, tx, y + miniItem / 2, mFont::LEFT);
        if (auto f = mFont::tahoma_7b_black) {
            f->drawString(g, InfoMemList::getCaptionClan(m->chucInClan), tx + 6, y + ht - 1, mFont::LEFT);
        }
        if (auto f = mFont::tahoma_7_white) {
            f->drawString(g, std::to_string(m->numTangqua), xBe + wCon - 38, y + 15, mFont::CENTER);
        }
        if (auto f = mFont::tahoma_7b_white) f->drawString(g, std::to_string(m->Lv), xBe + wCon - 13, y + 7, mFont::CENTER);
        MainObject::paintHeadListWhere(g, m->head, m->hair, m->hat, xBe + 2 * miniItem + 2, y + miniItem + 45,
                                       mGraphics::TRANS_MIRROR);
        if (fraStatusOnline && m->typeOnline >= 0) {
            fraStatusOnline->drawFrame(m->typeOnline, xBe + 2 * miniItem + 17, y + miniItem + ht, mGraphics::TRANS_NONE,
                                       centre, g);
        }
    }
    GameCanvas::resetTrans(g);
    paintCmd(g);
}

void Clan_Mem::resetStatics() { tickupdate = 0; }

CORVESSA_STATIC_RESET(Clan_Mem);
