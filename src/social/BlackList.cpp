/*
 * Shows a list of players with a menu for the selected row and a refresh command. Both menus store
 * the chosen row in memCur before they open, and a refresh goes out through GameCommands and
 * raises isLoad. The static instance holds a reference to the current screen until it is replaced
 * or resetStatics drops it.
 */
#include "social/BlackList.h"

#include <utility>

#include "base/StaticState.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

// The game screen's own black-list entry.
constexpr int kGameBlackList = 22;

}  // namespace

std::shared_ptr<BlackList> BlackList::instance;

BlackList::BlackList(int8_t type_, std::shared_ptr<Rows> rows, const std::string& title, int page_)
    : PaintListScreen(type_, std::move(rows), title, 200, 180), page(page_) {
    cmdUpdateBlackList = std::make_shared<iCommand>(T::update, CMD_UPDATE_BLACK_LIST, 0, this);
}

void BlackList::commandPointer(int index, int subIndex) {
    if (index == CMD_UPDATE_BLACK_LIST) {
        GameCommands::gI().run(kGameBlackList, 0);
        isLoad = true;
        return;
    }
    PaintListScreen::commandPointer(index, subIndex);
}

void BlackList::doMenuTouchPlayer() {
    // The selection can lie outside the rows, for example when the list is empty, so it is checked
    // before the lookup. The player's own row opens no menu.
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    if (!mem || mem->isMe) return;
    memCur = mem;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdInfoPlayer);
    items->addElement(cmdMove);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

void BlackList::doMenu() {
    auto items = std::make_shared<Menu::CommandList>();
    std::string title = T::menu;
    // With touch this menu holds just the refresh entry, since a row's entries come from
    // doMenuTouchPlayer. With keys it adds the selected row's info and the move entry; without a
    // valid row the title stays T::menu.
    if (!CanvasDisplay::isTouch && idSelect >= 0 && idSelect < rowCount()) {
        if (const auto mem = vecPlayer->elementAt(idSelect)) {
            memCur = mem;
            title = mem->name;
            items->addElement(cmdInfoPlayer);
        }
    }
    items->addElement(cmdUpdateBlackList);
    if (!CanvasDisplay::isTouch) items->addElement(cmdMove);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, title);
}

void BlackList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    (void)i;
    (void)wsub;
    if (mem) FriendList::paintRow(g, *mem, x, y, hItem);
}

void BlackList::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(BlackList);
