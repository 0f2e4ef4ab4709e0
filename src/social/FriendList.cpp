/*
 * Shows the own friends and sends the requests to refresh the list or remove someone. The rows
 * live in a static vector that FriendMessages fills and the screen reads in place, so a change
 * there needs updateInfo but no new screen. Both menus store the chosen row in memCur, and the
 * commands picked from them act on that row. isGetListFriend decides whether open shows the rows
 * or asks the server for them.
 */
#include "social/FriendList.h"

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

bool FriendList::isGetListFriend = false;
mVector<std::shared_ptr<InfoMemList>> FriendList::vecFriend;
std::shared_ptr<FriendList> FriendList::instance;

namespace {

// The screen reads the static rows in place; they outlive every screen.
std::shared_ptr<PaintListScreen::Rows> friendRows() {
    // The aliasing constructor with an empty owner gives a pointer that counts no references, so
    // letting go of it never deletes the static vector.
    return std::shared_ptr<PaintListScreen::Rows>(std::shared_ptr<PaintListScreen::Rows>(), &FriendList::vecFriend);
}

}  // namespace

FriendList::FriendList() : PaintListScreen(FRIEND_LIST, friendRows(), T::friendList, 200, 180) {
    cmdRemoveFriend = std::make_shared<iCommand>(T::delFriend, CMD_REMOVE_FRIEND, 0, this);
    cmdRefresh = std::make_shared<iCommand>(T::update, CMD_REFRESH, 0, this);
    if (CanvasDisplay::isTouch) {
        vecMenu.removeAllElements();
        vecMenu.addElement(cmdRefresh);
        idCommand = 0;
        setPosCmdNew(0, vecMenu);
    }
    okCMD = cmdMenu;
}

// Made on first use, and again on the next call after resetStatics has dropped it.
FriendList& FriendList::gI() {
    if (!instance) instance = std::make_shared<FriendList>();
    return *instance;
}

bool FriendList::isFriend(const std::string& name) {
    for (const auto& f : vecFriend) {
        if (f && f->name == name) return true;
    }
    return false;
}

void FriendList::open() {
    if (isGetListFriend) {
        gI().Show(GameScreenState::gameScreen());
    } else {
        // Nothing is shown yet: the screen comes up when the full list arrives in
        // FriendMessages::Friend.
        GlobalService::Friend(2, 0);
    }
}

void FriendList::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_REMOVE_FRIEND:
            // This is just the request. The row leaves vecFriend when the server's removal message
            // arrives.
            if (memCur) GlobalService::Friend(1, memCur->id);
            break;
        case CMD_REFRESH: GlobalService::Friend(2, 0); break;
        default: PaintListScreen::commandPointer(index, subIndex); break;
    }
}

void FriendList::doMenuTouchPlayer() {
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    // The own row opens no menu and leaves memCur as it was.
    if (!mem || mem->isMe) return;
    memCur = mem;
    auto items = std::make_shared<Menu::CommandList>();
    for (const auto& c : {cmdInfoPlayer, cmdChat, cmdRemoveFriend, cmdMove}) items->addElement(c);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

void FriendList::doMenu() {
    auto items = std::make_shared<Menu::CommandList>();
    std::string title = T::menu;
    if (idSelect >= 0 && idSelect < rowCount()) {
        if (const auto mem = vecPlayer->elementAt(idSelect)) {
            memCur = mem;
            title = mem->name;
            for (const auto& c : {cmdInfoPlayer, cmdChat, cmdRemoveFriend, cmdMove}) items->addElement(c);
        }
    }
    // Refresh is offered even with no row selected, so an empty list can still be asked for again;
    // the touch menu above leaves it out.
    items->addElement(cmdRefresh);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, title);
}

std::string FriendList::rowText(const InfoMemList& mem) {
    // A negative level counts as unknown, while level 0 is still written out.
    if (mem.Lv < 0) return mem.name;
    return mem.name + " - " + T::Lv + " " + std::to_string(mem.Lv);
}

void FriendList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    (void)i;
    (void)wsub;
    if (mem) paintRow(g, *mem, x, y, hItem);
}

void FriendList::paintRow(mGraphics& g, const InfoMemList& mem, int x, int y, int rowHeight) {
    // Asks for the pictures before painting; the status icon and both fonts are checked for null,
    // so a row is painted without the ones not there.
    SocialPictures::gI().need();
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    if (fraStatusOnline) fraStatusOnline->drawFrame(mem.typeOnline, x + 25, y + 5, mGraphics::TRANS_NONE, centre, g);
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, rowText(mem), x + 30, y, mFont::LEFT);
    if (mFont::tahoma_7_black)
        mFont::tahoma_7_black->drawString(g, mem.info, x + 25, y + CanvasDisplay::hText, mFont::LEFT);
    MainObject::paintHeadListWhere(g, mem.head, mem.hair, mem.hat, x + 10, y + rowHeight / 2 + 32,
                                   mGraphics::TRANS_NONE);
}

void FriendList::resetStatics() {
    isGetListFriend = false;
    // The vector is emptied and not replaced, so the pointer from friendRows stays valid. With the
    // flag cleared above, the next open asks the server again.
    vecFriend.removeAllElements();
    instance = nullptr;
}

CORVESSA_STATIC_RESET(FriendList);
