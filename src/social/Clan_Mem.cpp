/*
 * Supplies the crew's part of a member list: how many rows there are, which member a row holds,
 * how it is drawn, what opens from it and how a fresh list is requested. The methods override
 * hooks of MemberListTab and read the crew's own vecMem, so a change to that list shows without
 * copying. The countdown tickupdate is static and handed to the base class, so instances share it.
 */
#include "social/Clan_Mem.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MsgInfoMemClan.h"
#include "social/SocialRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"

int Clan_Mem::tickupdate = 0;

namespace {

constexpr int kOwnBox = 0x40B034;
constexpr int kOtherBox = 0x98624B;

}  // namespace

int Clan_Mem::rowCount() const { return clan ? clan->vecMem.size() : 0; }

// Needs a bound crew and an index below rowCount(), which is 0 without a crew.
std::shared_ptr<InfoMemList> Clan_Mem::rowAt(int index) const { return clan->vecMem.elementAt(index); }

void Clan_Mem::askRefresh() { SocialRequests::Clan_CMD(17, std::string(), 0, 0); }

void Clan_Mem::openCard(const std::shared_ptr<InfoMemList>& row) {
    memDialog = std::make_shared<MsgInfoMemClan>(row);
    CanvasScreens::subDialog = memDialog;
}

void Clan_Mem::paintRow(mGraphics& g, const InfoMemList& m, int i, int y) {
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    const std::string own = GameScreenState::player ? GameScreenState::player->name : std::string();
    const int ht = std::max(1, CanvasDisplay::hText);
    // The player's own row is found by name and gets a different bubble and box colour.
    const bool mine = m.name == own;
    // Two pixels less than the row height, which leaves a gap between neighbouring rows.
    paintBorder(g, mine ? BG_GREEN : BG_BROWN, -1, 0, ROW_H - 2, y, i == idSelect);
    if (imgDonateClan) g.drawImage(imgDonateClan, xBe + wCon - 45, y + 1, 0);
    g.setColor(mine ? kOwnBox : kOtherBox);
    g.fillRect(xBe + wCon - 49, y + 16, 22, 9);
    if (imgLvClan) g.drawImage(imgLvClan, xBe + wCon - 26, y, 0);
    const int tx = xBe + 2 * miniItem + 16;
    FontBorderColor(g, m.name, tx, y + miniItem / 2, mFont::LEFT, COLOR_WHITE, COLOR_BLACK);
    if (auto f = mFont::tahoma_7b_black) {
        f->drawString(g, InfoMemList::getCaptionClan(m.chucInClan), tx + 6, y + ht - 1, mFont::LEFT);
    }
    if (auto f = mFont::tahoma_7_white) {
        f->drawString(g, std::to_string(m.numTangqua), xBe + wCon - 38, y + 15, mFont::CENTER);
    }
    if (auto f = mFont::tahoma_7b_white) f->drawString(g, std::to_string(m.Lv), xBe + wCon - 13, y + 7, mFont::CENTER);
    MainObject::paintHeadListWhere(g, m.head, m.hair, m.hat, xBe + 2 * miniItem + 2, y + miniItem + 45,
                                   mGraphics::TRANS_MIRROR);
    // typeOnline serves directly as the frame number; a negative value draws no mark.
    if (fraStatusOnline && m.typeOnline >= 0) {
        fraStatusOnline->drawFrame(m.typeOnline, xBe + 2 * miniItem + 17, y + miniItem + ht, mGraphics::TRANS_NONE,
                                   centre, g);
    }
}

void Clan_Mem::resetStatics() { tickupdate = 0; }

CORVESSA_STATIC_RESET(Clan_Mem);
