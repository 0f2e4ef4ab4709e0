/*
 * Supplies the rows, refresh request, member card and row drawing that MemberListTab asks for
 * through its virtual methods. The rows live in the static vecSudo, which SudoMessages replaces,
 * so a new window can show the last known list before its own answer arrives.
 */
#include "social/Sudo_Mem.h"

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemSudo.h"
#include "social/SocialRequests.h"
#include "social/Sudo_Screen.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"

mVector<std::shared_ptr<InfoMemList>> Sudo_Mem::vecSudo;
int Sudo_Mem::tickupdate = 0;

std::shared_ptr<InfoMemList> Sudo_Mem::rowAt(int index) const { return vecSudo.elementAt(index); }

// Only sends the request; the rows stay as they are until the answering message replaces vecSudo.
void Sudo_Mem::askRefresh() { SocialRequests::Send_Sudo(Sudo_Screen::SUBCMD_SUDO_LIST); }

void Sudo_Mem::openCard(const std::shared_ptr<InfoMemList>& row) {
    CanvasScreens::subDialog = std::make_shared<MsgInfoMemSudo>(row);
}

void Sudo_Mem::paintRow(mGraphics& g, const InfoMemList& m, int index, int y) {
    (void)index;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    const int x = xBe - 2;
    const int w = wCon + 4;
    // Text starts 45 pixels in, clear of the head, and its strip ends 7 pixels before w: with wCon
    // 160, w is 164, ws is 112 and the strip ends at x + 157.
    const int xt = x + 45;
    const int ws = w - 52;
    paintRect(g, x, y, w - 1, 40, 1, 3);
    paintRect(g, xt, y + 2, ws, 14, 1, 1);
    if (auto f = mFont::tahoma_7b_black) f->drawString(g, m.title, xt + ws / 2, y + 3, mFont::CENTER);
    if (auto f = mFont::tahoma_7b_white) f->drawString(g, m.name, xt + ws / 2, y + 22, mFont::CENTER);
    if (imgBorderIcon) g.drawImage(imgBorderIcon, x + 20, y + 20, centre);
    MainObject::paintHeadListWhere(g, m.head, m.hair, m.hat, x + 18, y + 54, mGraphics::TRANS_NONE);
    // The status is the frame number, so a negative one draws no icon.
    if (fraStatusOnline && m.typeOnline >= 0) {
        fraStatusOnline->drawFrame(m.typeOnline, xt + ws / 10, y + 28, mGraphics::TRANS_NONE, centre, g);
    }
    if (imgLvClan) g.drawImage(imgLvClan, xt + (ws / 5) * 4 + 5, y + 17, 0);
    if (auto f = mFont::tahoma_7b_white) {
        f->drawString(g, std::to_string(m.Lv), xt + (ws / 5) * 4 + 18, y + 24, mFont::CENTER);
    }
}

void Sudo_Mem::resetStatics() {
    vecSudo.removeAllElements();
    tickupdate = 0;
}

CORVESSA_STATIC_RESET(Sudo_Mem);
