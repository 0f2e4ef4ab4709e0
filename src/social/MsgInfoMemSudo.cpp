/*
 * Shows the card of one member of the master-and-disciple group and sends the kick and leave
 * requests. The constructor picks the buttons from whose row it is and from the own role; the
 * interaction menu adds the kick entry for a master. Kicking and leaving first open a confirmation
 * whose button comes back to commandPointer under a second index. Menus and confirmations can hold
 * the buttons longer than the card lives, so the destructor cuts their link to it.
 */
#include "social/MsgInfoMemSudo.h"

#include <string>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenCommands.h"
#include "social/InfoMemList.h"
#include "social/SocialRequests.h"
#include "social/Sudo_Screen.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

constexpr int kTitleBand = 0xF3B74E;
constexpr int kCellH = 27;

// Both tests read the own player's role, not the role of the member on the card.
bool master() { return Player::ChucInSudo == InfoMemList::CAPTION_SUPHU; }
bool disciple() { return Player::ChucInSudo == InfoMemList::CAPTION_DETU; }

}  // namespace

MsgInfoMemSudo::MsgInfoMemSudo(std::shared_ptr<InfoMemList> row) : MsgInfoMem(std::move(row)) {
    if (!mem) return;
    fontDia = mFont::tahoma_7_black;
    beginDia();
    cmdEnd = std::make_shared<iCommand>(T::close, CMD_END, this);
    cmdGiaoTiep = std::make_shared<iCommand>(T::Giaotiep, CMD_GIAOTIEP, this);
    makeMemberButtons();
    cmdKick = std::make_shared<iCommand>(T::kickClan, CMD_KICK, this);
    cmdLeave = std::make_shared<iCommand>(T::leaveSudo, CMD_LEAVE, this);
    cmdList.removeAllElements();
    // A master's own row gets neither button, so on touch the list can stay empty; the null test
    // on the first button below and the n > 0 test in updatekey allow for that.
    if (!ownRow()) {
        cmdList.addElement(cmdGiaoTiep);
    } else if (disciple()) {
        cmdList.addElement(cmdLeave);
    }
    if (!CanvasDisplay::isTouch) cmdList.addElement(cmdEnd);
    wDia = maxWShow = wShowPaper = WIDTH;
    // Without touch the close button sits in the list, and the card is taller by the command
    // height and 10 more.
    hDia = CanvasDisplay::isTouch ? HEIGHT : CanvasDisplay::hCommand + 150;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2;
    wItem = kCellH;
    setPosCmdNew(15, false);
    if (auto first = cmdList.elementAt(0)) first->isSelect = true;
    // On touch the close button is outside the list, so it gets its corner position here, which
    // needs the final yDia.
    if (CanvasDisplay::isTouch)
        cmdEnd->setPos(MotherCanvas::hw + 55, yDia - CanvasDisplay::hCommand / 2, MainTab::fraCloseTab, "");
    backCMD = cmdEnd;
}

MsgInfoMemSudo::~MsgInfoMemSudo() {
    // Menus and confirmations keep these buttons after the dialog is gone.
    for (const auto* c :
         {&cmdEnd, &cmdGiaoTiep, &cmdInfo, &cmdChat, &cmdAddFriend, &cmdKick, &cmdLeave, &cmdDoKick, &cmdDoLeave}) {
        // A null button, as on a card built without a row, is skipped, and so is one that points
        // elsewhere by now. A new command field that points at this card has to join the list
        // above.
        if (*c && (*c)->Pointer == this) (*c)->Pointer = nullptr;
    }
}

void MsgInfoMemSudo::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (!mem) return;
    switch (index) {
        case CMD_END: closeDialog(); break;
        case CMD_GIAOTIEP: {
            auto items = std::make_shared<GameScreenCommands::CommandList>();
            items->addElement(cmdInfo);
            items->addElement(cmdChat);
            items->addElement(cmdAddFriend);
            if (master()) items->addElement(cmdKick);
            GameScreenCommands::openMenu(items, mem->name);
            break;
        }
        case CMD_DO_KICK:
            // The request goes first because it reads mem; after end_Dialog nothing of this card
            // is used.
            SocialRequests::Sudo_CMD(Sudo_Screen::CLIENT_TYPE_KICK, mem->name, 0, 0);
            CanvasScreens::end_Dialog();
            break;
        case CMD_DO_LEAVE:
            SocialRequests::Sudo_CMD(Sudo_Screen::CLIENT_TYPE_LEAVE, std::string(), 0, 0);
            CanvasScreens::end_Dialog();
            break;
        case CMD_KICK:
            // The confirmation button is kept in a field so that the destructor can reach it.
            // Pressing it calls commandPointer again with CMD_DO_KICK, which sends the request.
            cmdDoKick = std::make_shared<iCommand>(T::kickClan, CMD_DO_KICK, this);
            CanvasScreens::Start_Normal_DiaLog(T::banmuon + mem->name + " " + T::roiSudo, cmdDoKick, true);
            break;
        case CMD_LEAVE:
            cmdDoLeave = std::make_shared<iCommand>(T::leaveSudo, CMD_DO_LEAVE, this);
            CanvasScreens::Start_Normal_DiaLog(T::banmuon + T::roiSudo, cmdDoLeave, true);
            break;
        default: memberAction(index); break;
    }
}

void MsgInfoMemSudo::updatekey() {
    const int n = cmdList.size();
    if (n > 0) {
        stepButtonKeys(n);
        // A focus outside the list goes back to the first button: with two buttons, 5 becomes 0,
        // not 1.
        if (idCommand < 0 || idCommand >= n) idCommand = 0;
        if (!CanvasDisplay::isTouch) {
            auto focused = cmdList.elementAt(idCommand);
            if (focused && focused->caption.empty()) idCommand = 0;
            for (int i = 0; i < n; ++i) {
                if (auto c = cmdList.elementAt(i)) c->isSelect = i == idCommand;
            }
        }
        if (takeFire()) {
            // The command may have closed the card, so nothing else runs after it in this step.
            if (auto c = cmdList.elementAt(idCommand)) c->perform();
            return;
        }
    }
    updatekeyPC();
}

void MsgInfoMemSudo::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    if (!mem) return;
    paintPaper_UpDown(g, xDia - 5, yDia - 32, wDia + 10, hDia + 44, wDia + 10);
    paintTitleBand(g, xDia + wDia / 2 - BANNER_W / 2, yDia - 20 - 8, BANNER_W, 16, kTitleBand);
    paintTitle(g, T::info, xDia + wDia / 2, yDia - 18 - 6, 6);
    paintMember(g, InfoMemList::getCaptionSudo(mem->chucInSudo),
                {T::capdo + ": " + std::to_string(mem->Lv), T::diemSudo + ": " + mem->expSudo}, CanvasDisplay::hText);
}
