/*
 * Does the work the crew card and the master-and-disciple card have in common: the three member
 * buttons, their actions, the key steps and the drawing. A card makes the buttons in its
 * constructor, passes indexes it does not handle to memberAction and calls paintMember from its
 * own paint. Apart from ownRow, the code here reads mem without a null test, so the cards test it
 * first.
 */
#include "social/MsgInfoMem.h"

#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

bool MsgInfoMem::ownRow() const { return mem && GameScreenState::player && mem->name == GameScreenState::player->name; }

// The settings dialogs' step serves as it stands: a card never shows a help line.
void MsgInfoMem::update() { updateSettingsDialog(); }

void MsgInfoMem::updatePointer() {
    MsgDialog::updatePointer();
    // On touch screens the cards keep the close button out of cmdList, so it needs a pointer step
    // of its own.
    if (auto* close = closeButton(); close && CanvasDisplay::isTouch) close->updatePointer();
}

void MsgInfoMem::makeMemberButtons() {
    // The entry opens another member's profile: it is captioned as the member's, not as one's own.
    cmdInfo = std::make_shared<iCommand>(T::infoMemClan, CMD_INFO, this);
    cmdChat = std::make_shared<iCommand>(T::TroChuyen, CMD_CHAT, this);
    cmdAddFriend = std::make_shared<iCommand>(T::addFriend, CMD_ADD_FRIEND, this);
}

bool MsgInfoMem::memberAction(int index) {
    switch (index) {
        case CMD_INFO: GameScreen::ShowInfoOtherPlayer(mem->name); return true;
        case CMD_CHAT: GameScreen::ShowChatTab(mem->name); return true;
        case CMD_ADD_FRIEND: GlobalService::Friend(0, mem->id); return true;
        default: return false;
    }
}

void MsgInfoMem::stepButtonKeys(int n) { stepByKeys(idCommand, n, StepEnds::Wrap); }

void MsgInfoMem::paintMember(mGraphics& g, const std::string& rank, const std::vector<std::string>& lines, int ht) {
    const int x1 = xDia + 3 * miniItem;
    const int y1 = yDia + 3;
    MainObject::paintHeadListWhere(g, mem->head, mem->hair, mem->hat, x1 + 2 * miniItem, yDia + miniItem + 49,
                                   mGraphics::TRANS_MIRROR);
    FontBorderColor(g, mem->name, x1 + 2 * miniItem + 16, yDia + miniItem / 2 + 4, mFont::LEFT, 0, 7);
    if (auto f = mFont::tahoma_7b_black) {
        f->drawString(g, rank, x1 + 2 * miniItem + 16, y1 + ht, mFont::LEFT);
        // The rank takes the first line below y1 and the figures start at the second: with y1 at
        // 103 and ht 12 the rank stands at 115 and the figures at 127, 139 and so on.
        for (size_t i = 0; i < lines.size(); ++i)
            f->drawString(g, lines[i], x1, y1 + static_cast<int>(i + 2) * ht, mFont::LEFT);
    }
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    // Without touch the close button is in cmdList and the loop above has painted it already.
    if (auto* close = closeButton(); CanvasDisplay::isTouch && close) close->paint(g, close->xCmd, close->yCmd);
}
