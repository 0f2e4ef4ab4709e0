/*
 * Shows the inbox entries as a list and answers them. Opening a row sets memCur, and the commands
 * built in the constructor come back through commandPointer, which sends the matching request for
 * that entry. Several answers then take the entry out through settle, while deletion goes through
 * delMem. The entries belong to someone else and are changed in place, so the unread count is
 * refreshed after each removal. Icons and the duel command are static and shared by all inboxes.
 */
#include "social/MainEvent.h"

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MsgOtherCharInfo.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopRequests.h"
#include "world/MainObject.h"
#include "world/Player.h"

std::shared_ptr<mImage> MainEvent::imgNew;
std::shared_ptr<FrameImage> MainEvent::fraEvent;
std::shared_ptr<iCommand> MainEvent::cmdFight;

namespace {

// The inbox is the character sheet's list; the screen only reads it.
std::shared_ptr<PaintListScreen::Rows> borrow(mVector<std::shared_ptr<InfoMemList>>& entries) {
    // The empty owner means this pointer never frees the list and does not keep it alive. The
    // entries must therefore outlive the screen, and a removal made through the screen changes the
    // caller's list itself.
    return std::shared_ptr<PaintListScreen::Rows>(std::shared_ptr<PaintListScreen::Rows>(), &entries);
}

}  // namespace

MainEvent::MainEvent(int type_, mVector<std::shared_ptr<InfoMemList>>& entries)
    : PaintListScreen(static_cast<int8_t>(type_), borrow(entries), T::cmdEvent, 180, 180) {
    // On touch the menu below stays empty, so the list gains the height of one command button.
    if (CanvasDisplay::isTouch) hContent += iCommand::hButtonCmdNor;
    isDelEvent = true;
    auto make = [this](const std::string& caption, int index, int sub) {
        return std::make_shared<iCommand>(caption, index, sub, this);
    };
    cmdSetEvent = make(T::view, CMD_SET_EVENT, 0);
    cmdAddfriend = make(T::addFriend, CMD_ADD_FRIEND, 0);
    cmdAddParty = make(T::chapnhan, CMD_ADD_PARTY, 0);
    cmdDelEvent = make(T::del, CMD_DEL_EVENT, 0);
    // Being static, this command is replaced by each new inbox and then targets the newest one.
    cmdFight = make(T::chapnhan, CMD_FIGHT, 0);
    cmdTrade = make(T::chapnhan, CMD_TRADE, 0);
    cmdAcceptAddParty = make(T::chapnhan, CMD_ACCEPT_ADD_PARTY, 0);
    cmdInfoEnemy = make(T::info, CMD_INFO_ENEMY, 0);
    cmdTroChuyen = make(T::view, CMD_TRO_CHUYEN, 0);
    cmdAcceptClan = make(T::chapnhan, CMD_ACCEPT_CLAN, 0);
    cmdAcceptFightClan = make(T::chapnhan, CMD_FIGHT_CLAN, 0);
    // Shares its number with the accept command; only the sub index, 1 against 0, tells
    // commandPointer which answer was chosen.
    cmdCancelFightClan = make(T::cancel, CMD_FIGHT_CLAN, 1);
    cmdAcceptSudo = make(T::chapnhan, CMD_ACCEPT_SUDO, 0);
    vecMenu.removeAllElements();
    if (!CanvasDisplay::isTouch) {
        vecMenu.addElement(cmdSetEvent);
        vecMenu.addElement(cmdClose);
    }
    // The menu key still reaches the row's menu through the base menu command.
    okCMD = cmdSetEvent;
}

void MainEvent::beginShow() {
    if (!CanvasDisplay::isTouch) {
        idCommand = 0;
        for (int i = 0; i < vecMenu.size(); ++i) {
            if (auto c = vecMenu.elementAt(i)) c->isSelect = i == 0;
        }
    }
    setPosCmdNew(0, vecMenu);
}

void MainEvent::settle() {
    // Removal comes before the recount, so an accepted entry that was still unread drops out of
    // the number shown.
    vecPlayer->removeElement(memCur);
    updateInfo();
    InfoMemList::recountUnread();
    CanvasScreens::end_Dialog();
}

void MainEvent::commandPointer(int index, int subIndex) {
    // This copy keeps the entry alive while settle or delMem takes it out of the list and memCur
    // is cleared.
    const auto entry = memCur;
    switch (index) {
        case 2:
            // Command 2 is left to the base class, but the unread count is brought up to date
            // first.
            InfoMemList::recountUnread();
            PaintListScreen::commandPointer(index, subIndex);
            return;
        case CMD_SET_EVENT:
            // A valid selected row replaces memCur; without one, the entry set earlier, for
            // example through setMemCur, is opened.
            if (idSelect >= 0 && idSelect < rowCount()) memCur = vecPlayer->elementAt(idSelect);
            if (memCur) memCur->setAction();
            return;
        case CMD_ADD_FRIEND:
            if (!entry) return;
            // The request is sent first and the entry then goes at once, without waiting for a
            // reply.
            SocialRequests::Friend(3, entry->id);
            settle();
            return;
        case CMD_ADD_PARTY:
            if (!entry) return;
            SocialRequests::Party(4, entry->id);
            settle();
            return;
        case CMD_DEL_EVENT:
            if (entry) delMem(entry);
            CanvasScreens::end_Dialog();
            return;
        case CMD_FIGHT:
            if (!entry) return;
            // The wire holds a 16-bit id: the builder refuses a larger one rather than send another player's.
            SocialRequests::Fight(1, entry->id, entry->typeFight);
            settle();
            return;
        case CMD_TRADE:
            if (!entry) return;
            WorkshopRequests::Trade(6, entry->id, 0, 1, "");
            settle();
            return;
        case CMD_ACCEPT_ADD_PARTY:
            if (!entry) return;
            SocialRequests::Party(6, entry->id);
            settle();
            return;
        case CMD_INFO_ENEMY:
            // Looking at the challenger is not an answer, so the entry stays in the list.
            if (!entry) return;
            SocialRequests::Show_Player_Info(entry->name);
            // The profile offers to accept this challenge when it shows its sender.
            MsgOtherCharInfo::infoFight = entry;
            return;
        case CMD_TRO_CHUYEN: {
            const auto chat = CanvasScreens::chatTabScr;
            // Nothing happens when the chat screen is already the current one; otherwise it would
            // be handed itself as the second argument below.
            if (!entry || !chat || std::static_pointer_cast<MainScreen>(chat) == CanvasScreens::currentScreen) return;
            chat->openConversation(entry->name, CanvasScreens::currentScreen);
            return;
        }
        case CMD_ACCEPT_CLAN:
            if (entry) SocialRequests::Clan_CMD(12, "", entry->id, 0);
            return;
        case CMD_FIGHT_CLAN:
            if (!entry) return;
            // Sub index 1 sends 2 and any other sends 1. Only the dialog is closed here; the entry
            // is not removed.
            SocialRequests::Clan_Fight(subIndex == 1 ? 2 : 1, entry->id, entry->typeFight);
            CanvasScreens::end_Dialog();
            return;
        case CMD_ACCEPT_SUDO:
            if (entry) SocialRequests::Sudo_CMD(18, entry->name, entry->id, 0);
            return;
        default: PaintListScreen::commandPointer(index, subIndex); return;
    }
}

void MainEvent::doMenuTouchPlayer() {
    if (idSelect >= 0 && idSelect < rowCount()) memCur = vecPlayer->elementAt(idSelect);
    cmdSetEvent->perform();
}

void MainEvent::doMenu() {
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    if (!mem || mem->isMe) return;
    memCur = mem;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdSetEvent);
    // The first row gets no delete command, just as paintInfo draws no delete icon on it.
    if (idSelect != 0) items->addElement(cmdDelEvent);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

void MainEvent::delMem(const std::shared_ptr<InfoMemList>& mem) {
    if (!mem) return;
    mem->isNew = false;
    // Deleting a conversation's entry also asks the chat screen to deal with the tab of the same
    // name; other kinds have no tab to look for.
    if (mem->typeEvent == InfoMemList::ADD_CHAT && CanvasScreens::chatTabScr)
        CanvasScreens::chatTabScr->checkRemoveTab(mem->name);
    vecPlayer->removeElement(mem);
    if (memCur == mem) memCur = nullptr;
    updateInfo();
    // The row is already gone, so the limit fits the shorter list: after deleting one of five
    // entries, the last valid index passed is 3.
    if (CanvasDisplay::isTouchNoOrPC()) idSelect = resetSelect(idSelect, rowCount() - 1, false);
    InfoMemList::recountUnread();
}

void MainEvent::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    if (!mem) return;
    const int h = hItem;
    const int ht = CanvasDisplay::hText;
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, mem->name, x + 25, y, mFont::LEFT);
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, x + 30, y + ht, mFont::LEFT);
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    // The pictures are requested on each paint and may still be null afterwards, which is why
    // every use below tests its pointer.
    SocialPictures::gI().need();
    if (fraEvent) fraEvent->drawFrame(mem->indexIconEvent, x + 10, y + h / 2, mGraphics::TRANS_NONE, centre, g);
    if (mem->isNew && imgNew) g.drawImage(imgNew, x + 18, y + h / 2 - 8, centre);
    // Lines only separate rows, so the last row has none beneath it.
    if (i < rowCount() - 1) paintLine(g, x, y, wsub);
    if (CanvasDisplay::isTouch && i > 0 && imgIconDel) g.drawImage(imgIconDel, x + wsub, y + h / 2, centre);
}

void MainEvent::paintLine(mGraphics& g, int x, int y, int wsub) {
    g.setColor(colorMenu[4]);
    // Two overlapping bars give the line softened ends. With y 100 and hItem 40, the first covers
    // heights 136 to 137 and the second 135 to 138, but is one pixel shorter at each end.
    g.fillRect(x + 4, y - 6 + hItem + 2, wsub - 8, 2);
    g.fillRect(x + 5, y - 6 + hItem + 1, wsub - 10, 4);
}

void MainEvent::paintShort(mGraphics& g, int x, int y, const std::shared_ptr<InfoMemList>& mem) {
    if (!mem) return;
    // Turns the centre into a left edge: x 200 with a width of 120 gives 140, putting the icon's
    // centre at 155 and the name at 170.
    const int left = x - wShort / 2;
    AvMain::paintRect(g, left, y, wShort, hShort, 1, 2);
    SocialPictures::gI().need();
    if (fraEvent) {
        fraEvent->drawFrame(mem->indexIconEvent, left + 15, y + hShort / 2, 0, mGraphics::VCENTER | mGraphics::HCENTER,
                            g);
    }
    const int ht = CanvasDisplay::hText;
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, mem->name, left + 30, y + ht / 2, mFont::LEFT);
    // Multiplying before dividing keeps the two lines one text height apart even when it is odd:
    // 13 gives offsets 6 and 19.
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, left + 35, y + ht * 3 / 2, mFont::LEFT);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainEvent::resetStatics() {
    imgNew = {};
    fraEvent = {};
    cmdFight = {};
}

CORVESSA_STATIC_RESET(MainEvent);
