/*
 * Builds the dungeon lobby's two commands, sends the player's answer to the server and paints each
 * member's row. The constructor reads the leader flag, commandPointer answers with request 1 or 2,
 * and paintInfo draws from the row alone. The member list, the flag and the screen pointer are
 * static, so they outlive a single lobby until resetStatics restores them.
 */
#include "social/ListDungeon.h"

#include <utility>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/LoadMap.h"
#include "social/InfoMemList.h"
#include "ui/CanvasScreens.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/WorldRequests.h"

namespace {

enum Index { CMD_READY = 0, CMD_CANCLE = 1 };

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

}  // namespace

std::shared_ptr<PaintListScreen::Rows> ListDungeon::vecDungeon = std::make_shared<PaintListScreen::Rows>();
bool ListDungeon::isKey = false;
std::shared_ptr<ListDungeon> ListDungeon::instance;

ListDungeon::ListDungeon(int8_t type_, std::shared_ptr<Rows> rows, const std::string& title)
    : PaintListScreen(type_, std::move(rows), title, 180, 180) {
    // The caption is picked once, so isKey must be set before the lobby is built.
    cmdReady = std::make_shared<iCommand>(isKey ? T::start : T::ready, CMD_READY, this);
    cmdCancle = std::make_shared<iCommand>(T::cancel, CMD_CANCLE, this);
    vecMenu.removeAllElements();
    vecMenu.addElement(cmdReady);
    vecMenu.addElement(cmdCancle);
    idCommand = 0;
    setPosCmdNew(0, vecMenu);
    right = nullptr;
}

void ListDungeon::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_READY: WorldRequests::Check_List_Pho_Bang(1); break;
        case CMD_CANCLE:
            WorldRequests::Check_List_Pho_Bang(2);
            // Cancelling also returns to the game screen if there is one, while confirming leaves
            // the lobby open.
            if (CanvasScreens::gameScr) GameScreenState::gameScreen()->Show();
            break;
        default: PaintListScreen::commandPointer(index, subIndex); break;
    }
}

void ListDungeon::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    (void)i;
    (void)wsub;
    if (!mem) return;
    // The check box is the socket picture's first 20 x 20 cell, as in the spam filter's rows.
    if (imgDaKham) g.drawRegion(imgDaKham, 0, 0, 20, 20, mGraphics::TRANS_NONE, x + 8, y + 6, kCentre);
    if (fraCheck) {
        // Here typeOnline picks the mark: 1 draws frame 2, 2 draws frame 1, and any other value,
        // such as the initial -1, leaves the box empty.
        if (mem->typeOnline == 1) fraCheck->drawFrame(2, x + 8, y + 6, mGraphics::TRANS_NONE, kCentre, g);
        if (mem->typeOnline == 2) fraCheck->drawFrame(1, x + 8, y + 6, mGraphics::TRANS_NONE, kCentre, g);
    }
    // The raised name: a white shadow under the black text.
    if (mFont::tahoma_7b_white) mFont::tahoma_7b_white->drawString(g, mem->name, x + 21, y + 1, mFont::LEFT);
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, mem->name, x + 20, y, mFont::LEFT);
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, LoadMap::getNameMap(mem->idmap), x + 5, y + 17, mFont::LEFT);
}

void ListDungeon::resetStatics() {
    // A new list instead of an emptied one, so a screen still holding the old pointer keeps its
    // rows.
    vecDungeon = std::make_shared<Rows>();
    isKey = false;
    instance = nullptr;
}

CORVESSA_STATIC_RESET(ListDungeon);
