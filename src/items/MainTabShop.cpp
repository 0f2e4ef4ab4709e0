/*
 * Shows a page of items as a scrolling grid and handles selection by keys or by touch. IdSelect is
 * the selected cell, itemCur the item whose details are shown, and list.cmx the scroll offset that
 * painting and hit testing both apply. Selecting a cell goes through getMenuActionItem and
 * setPosCmd, which turn the item's actions into buttons and shortcuts. The update step moves the
 * camera, decides when the detail panel may appear and drops removed items. Several hooks do
 * nothing here, leaving a plain page without actions.
 */
#include "items/MainTabShop.h"

#include <algorithm>
#include <utility>

#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "ui/GameCanvas.h"
#include "skills/DelaySkill.h"
#include "ui/KeySteps.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "world/MainObject.h"

// The item to select again after the list changes; it is matched by kind and id, not by pointer.
std::shared_ptr<MainItem> MainTabShop::itemShipCur;
// Set to ask for one new search for itemShipCur; the next update clears it.
bool MainTabShop::isUpdateItemShip = false;
int MainTabShop::maxNumItemW = 5;
// Asks for one sort, carried out by the next page that gains focus.
bool MainTabShop::isSortInven = false;

namespace {

constexpr int kGridLine = 0xD6C7B8;
constexpr int kGridEdge = 0x6A4B2A;
constexpr int kScrollColor = 0x866C4E;
constexpr int kWhite = 0xFFFFFF;
// Item kinds painted over their colour background, and the potion kind.
bool hasColourBackground(int kind) { return kind == 102 || kind == 103 || kind == 3; }

// Kept at 1 or more because the grid code divides by it.
int columns() { return std::max(1, MainTabShop::maxNumItemW); }

}  // namespace

// Ignores both arguments and starts with an empty list of its own. The longer constructor
// delegates here and then puts the real values in place.
MainTabShop::MainTabShop(const std::string& name, std::shared_ptr<Items> items) {
    (void)name;
    (void)items;
    vecShop = std::make_shared<Items>();
}

MainTabShop::MainTabShop(const std::string& name, std::shared_ptr<Items> items, int capacity, int xbegin)
    : MainTabShop(name, items) {
    nameTab = name;
    // The caller's list is shared, not copied, so changes made to it elsewhere show up on this
    // page. The delegated call above received its own copy of the pointer, so items can still be
    // moved from here.
    vecShop = items ? std::move(items) : std::make_shared<Items>();
    maxSize = capacity;
    const int s = wItem;
    wCur = s * columns();
    // Centres the grid in the tab and shifts it right by 10. With xbegin 0, wTab 200 and a grid
    // 120 wide, it starts at 100 - 60 + 10 = 50.
    xCurBegin = xbegin + wTab / 2 - wCur / 2 + 10;
    yCurBegin = yTab + 32;
    rebuildGrid(capacity);
}

// Must run whenever the capacity changes, since the scroll limit depends on the number of rows.
// For example 30 cells in 5 columns of size 24 are 144 high; with hCur 100 and miniItem 4 the
// limit is 48. A grid that fits gets limit 0.
void MainTabShop::rebuildGrid(int capacity) {
    maxSize = capacity;
    const int limit = std::max(0, miniItem + wItem * rowCount() - hCur);
    list = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0, limit, true);
    scrShop.setInfo(xCurBegin + wCur + miniItem, yCurBegin + miniItem / 2, hCur - 2 * miniItem, kScrollColor);
}

MainTabShop::~MainTabShop() = default;

// Rounds up to whole rows: 11 cells in 5 columns give 10 / 5 + 1 = 3, and 10 cells give 9 / 5 + 1
// = 2.
int MainTabShop::rowCount() const { return (maxSize - 1) / columns() + 1; }

int MainTabShop::itemCount() const { return vecShop ? vecShop->size() : 0; }

void MainTabShop::paint(mGraphics& g) {
    const int s = wItem;
    const int c = columns();
    const int rows = rowCount();
    const int scroll = list.cmx;
    const bool inside = isFocusInside();

    paintRect(g, xCurBegin, yCurBegin, wCur, hCur - miniItem, BOR_NO, 3);
    g.setClip(xCurBegin - 1, yCurBegin + 1, wCur + 2, hCur - miniItem - 1);
    // From here until resetTrans the drawing uses grid coordinates, with the scroll offset already
    // taken off.
    g.translate(xCurBegin, yCurBegin - scroll);

    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        const auto item = vecShop->elementAt(i);
        if (!item) continue;
        const int col = i % c;
        const int row = i / c;
        // Skips rows wholly outside the view. With cells of 24 and a scroll of 48, row 1 ends at
        // 46 and is skipped, while row 2 ends at 70 and is drawn.
        if (row * s + 2 * (s / 2) - 2 < scroll || row * s + 2 > hCur + scroll - miniItem - 1) continue;
        const int cx = col * s + s / 2;
        const int cy = row * s + s / 2;
        if (hasColourBackground(item->typeObject)) item->paintColor(g, cx, cy, s);
        item->paint(g, cx, cy, s);
        // The cool-down is drawn over potions only, and only on a page whose indexIconTab is 0.
        if (indexIconTab == 0 && item->typeObject == MainObject::CAT_POTION) {
            if (auto delay = DelaySkill::getDelay(item->indexHotKey)) delay->paint(g, col * s + 1, row * s + 1, s - 1);
        }
        paintItemCur(g, item, col * s + s - 1, row * s + s - 1);
        if (i == IdSelect && inside) {
            g.setColor(kWhite);
            g.drawRect(col * s + 1, row * s + 1, s - 2, s - 2);
            if (!CanvasDisplay::isSmallScreen) g.drawRect(col * s + 2, row * s + 2, s - 4, s - 4);
        }
    }

    // Covers the cells that fill up the last row beyond the capacity: 11 cells in 5 columns make 3
    // rows, so cells 11 to 14 are covered. The image is cut to s - 1 to stay inside the cell.
    if (imgDelay && imgDelay->image) {
        const int cw = std::min(s - 1, mImage::getImageWidth(imgDelay->image));
        const int ch = std::min(s - 1, mImage::getImageHeight(imgDelay->image));
        for (int k = std::max(maxSize, 0); k < rows * c; ++k) {
            g.drawRegion(imgDelay, 0, 0, cw, ch, mGraphics::TRANS_NONE, static_cast<float>((k % c) * s + 1),
                         static_cast<float>((k / c) * s + 1), mGraphics::TOP | mGraphics::LEFT);
        }
    }

    // The lines are drawn after the items, so they stay visible over the edges of icons and
    // backgrounds.
    g.setColor(kGridLine);
    for (int k = 1; k < c; ++k) g.fillRect(s * k, 1, 1, s * rows);
    for (int j = 0; j <= rows; ++j) g.fillRect(1, s * j, wCur - 1, 1);

    // The frame edge, the detail panel and the buttons are placed in screen coordinates, so the
    // grid's translation must be gone first.
    CanvasDisplay::resetTrans(g);
    g.setColor(kGridEdge);
    g.fillRect(xCurBegin, yCurBegin + 2, 1, hCur - miniItem - 4);
    paintShowBoat(g, xTab + 22, yTab + hTab - 22);

    if (inside) {
        if (list.cmxLim > 0) scrShop.paint(g);
        if (isShowInfo && itemCur) {
            ShowInfo(g, itemCur, &vecInfoSS, 0, xInfo, yInfo, false, nullptr, TabInventory::LvUpgradeSS);
            if (cmdPlusItem) cmdPlusItem->paint(g, cmdPlusItem->xCmd, cmdPlusItem->yCmd);
        }
        if (CanvasScreens::getShowCmd()) {
            for (const auto& cmd : vecCmd) {
                if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
            }
        }
    }
    AvMain::paint(g);
}

void MainTabShop::update() {
    list.moveCamera();
    scrShop.setYScrool(list.cmx, list.cmxLim);
    // Compared with the offset of the previous update, which also catches a grid still gliding
    // after the finger has been lifted.
    const bool moved = list.cmx != cmxLastUpdate;
    cmxLastUpdate = list.cmx;
    if (moved || list.pointerIsDowning) {
        // The panel comes back only after the grid has stood still for the whole delay.
        isShowInfo = false;
        timeShowInfo = 0;
    } else if (itemCur) {
        updateShowInfo();
    }
    // The removed item is let go before a new selection is made, so the page does not keep showing
    // it.
    if (itemCur && itemCur->isRemove) {
        itemCur.reset();
        getItemCurNew();
    }
    if (isUpdateItemShip) updateItemShip();
    updateInshop();
    if (tickbuy > 0) tickbuy--;
}

void MainTabShop::updatekey() {
    const int c = columns();
    const int n = itemCount();
    if (const int side = takeHorizontalStep(); side < 0) {
        // A step left from the first column leaves the grid for the tabs instead of wrapping to
        // the row above.
        if (IdSelect % c == 0) {
            MainScreen::setTypeTab(0);
        } else {
            IdSelect--;
            getItemCurNew();
        }
    } else if (side > 0) {
        // This may run past the last item; getItemCurNew brings the index back into range.
        IdSelect++;
        getItemCurNew();
    } else if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        if (IdSelect >= c) IdSelect -= c;
        getItemCurNew();
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        // Moves down only if an item lies below: with 12 items in 5 columns, cell 6 goes to 11 and
        // cell 7 stays.
        if (IdSelect < n - c) IdSelect += c;
        getItemCurNew();
    }
    AvMain::updatekey();
    updatekeyPC();
}

// Call after changing IdSelect: it hides the panel, restarts its delay, clamps the index, scrolls
// to the row and rebuilds the buttons. An empty list leaves IdSelect at -1, so the row is taken as
// 0 and no actions are requested.
void MainTabShop::getItemCurNew() {
    isShowInfo = false;
    timeShowInfo = 0;
    const int n = itemCount();
    if (IdSelect < 0) IdSelect = 0;
    if (IdSelect >= n) IdSelect = n - 1;
    const int row = std::max(IdSelect, 0) / columns();
    // Aims the lower edge of the selected row at the middle of the view: row 4 with cells of 24
    // and hCur 100 gives 120 - 50 = 70.
    list.setToX((row + 1) * wItem - hCur / 2);
    if (IdSelect >= 0) setPosCmd(getMenuActionItem());
}

void MainTabShop::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointerSelect && GameCanvas::isPoint(xCurBegin, yCurBegin, wCur, hCur)) {
        const int s = wItem;
        const int c = columns();
        // Adding the scroll offset turns the screen position into a position within the whole
        // grid.
        const int down = GameCanvas::py + list.cmx - yCurBegin;
        // The right edge pixel belongs to the last column, not to the next row; a tap above
        // the first row of a grid pulled down is on no cell.
        const int col = std::min((GameCanvas::px - xCurBegin) / s, c - 1);
        if (down >= 0) {
            const int cell = col + (down / s) * c;
            const auto item = vecShop ? vecShop->elementAt(cell) : nullptr;
            // A tap on a cell without an item clears the selection along with its buttons.
            if (!item) {
                itemCur.reset();
                isShowInfo = false;
                IdSelect = -1;
                setPosCmd(nullptr);
            } else {
                // Marks the tap as used before the buttons further down get their turn.
                GameCanvas::isPointerSelect = false;
                // The first tap selects a cell and a second tap on the same cell opens its menu.
                if (cell == IdSelect) {
                    if (cmdMenu) cmdMenu->perform();
                } else {
                    isShowInfo = false;
                    timeShowInfo = 0;
                    IdSelect = cell;
                    setPosCmd(getMenuActionItem());
                }
            }
            if (!MainScreen::setCurTypetab(1)) MainScreen::setTypeTab(1);
        }
    }
    // Copies: a performed action may replace the buttons.
    const Commands buttons = vecCmd;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
    if (isShowInfo && cmdPlusItem) {
        // The local pointer keeps the command alive while it runs, even if its action replaces
        // cmdPlusItem.
        const auto plus = cmdPlusItem;
        plus->updatePointer();
    }
    AvMain::updatePointer();
}

// Replaces all buttons and shortcuts with those for the given actions; null just clears them. One
// or two actions get their own buttons on touch, or the center and left commands otherwise. More
// than two are gathered behind cmdMenu.
void MainTabShop::setPosCmd(const std::shared_ptr<Commands>& actions) {
    left.reset();
    center.reset();
    // The shortcuts go with the buttons: they must not reach the actions of an item no
    // longer selected.
    okCMD.reset();
    menuCMD.reset();
    vecCmd.removeAllElements();
    if (!actions) return;
    // A copy: the subclass may hand over a vector it keeps.
    Commands cmds = *actions;
    // The extra command counts towards the limit: two actions plus this one make three, so the
    // menu takes over.
    if (auto extra = getCmdLeft()) cmds.addElement(extra);
    const bool touch = CanvasDisplay::isTouch;
    if (cmds.size() > 2) {
        if (!cmdMenu) return;
        if (touch) {
            vecCmd.addElement(setPosCMD(cmdMenu, POS_CENTER));
            okCMD = cmdMenu;
        } else {
            center = cmdMenu;
        }
        return;
    }
    const auto first = cmds.elementAt(0);
    const auto second = cmds.elementAt(1);
    if (touch) {
        for (const auto& cmd : cmds) {
            if (cmd) vecCmd.addElement(cmd);
        }
        if (first) okCMD = setPosCMD(first, POS_CENTER);
        if (second) menuCMD = setPosCMD(second, POS_LEFT);
    } else {
        center = first;
        left = second;
    }
}

void MainTabShop::beginFocus() {
    isShowInfo = false;
    timeShowInfo = 0;
    const bool keys = CanvasDisplay::isTouchNoOrPC();
    // Without keys the page opens with nothing selected, so that the first tap only selects. The
    // boat page is the exception and starts on cell 0 below.
    if (!keys) {
        IdSelect = -1;
        setPosCmd(nullptr);
        itemCur.reset();
    }
    if (keys || typeNPCShop == SHOP_BOAT) {
        IdSelect = 0;
        if (itemCount() > 0) setPosCmd(getMenuActionItem());
    }
    // The flag is shared by all pages, so the first one to sort its list clears the request for
    // the others.
    if (isSortInven && vecShop) {
        // Sorted in place: the page shows a list the character sheet owns, and a copy would
        // no longer follow the server's updates.
        if (const auto sorted = MainItem::SortVecItem(vecShop); sorted && sorted != vecShop) *vecShop = *sorted;
        isSortInven = false;
    }
}

void MainTabShop::setPosInfo() {
    if (!itemCur) return;
    const int row = std::max(IdSelect, 0) / columns();
    // Puts the panel just under the selected row as it appears on screen: row 2 with cells of 24
    // and a scroll of 24 gives yCurBegin + 72 - 24 + 4.
    setPosInfo(itemCur, xCurBegin + wTab, yCurBegin + wItem * (row + 1) - list.cmx + 4);
    if (CanvasDisplay::isTouch) addButtonPlus();
}

// Follows a list entry that was replaced by a new object in the same cell. The panel is hidden
// because it was showing the old object; without a current item nothing happens.
void MainTabShop::updateInfo() {
    const auto item = vecShop ? vecShop->elementAt(IdSelect) : nullptr;
    if (item && itemCur && item != itemCur) {
        itemCur = item;
        isShowInfo = false;
    }
}

void MainTabShop::updateItemShip() {
    // Cleared before the search, so a request that finds nothing is not repeated on every update.
    isUpdateItemShip = false;
    if (!itemCur || !itemShipCur) return;
    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        const auto item = vecShop->elementAt(i);
        if (item && item->typeObject == itemShipCur->typeObject && item->ID == itemShipCur->ID) {
            IdSelect = i;
            updateInfo();
            return;
        }
    }
}

void MainTabShop::paintItemCur(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y) {
    (void)g;
    (void)item;
    (void)x;
    (void)y;
}

void MainTabShop::paintShowBoat(mGraphics& g, int x, int y) {
    (void)g;
    (void)x;
    (void)y;
}

void MainTabShop::updateInshop() {}

// Null stands for no actions, which setPosCmd answers by clearing the buttons.
std::shared_ptr<MainTabShop::Commands> MainTabShop::getMenuActionItem() { return nullptr; }

std::shared_ptr<iCommand> MainTabShop::getCmdLeft() { return nullptr; }

void MainTabShop::addButtonPlus() {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startMaxNumItemW = MainTabShop::maxNumItemW;

}  // namespace

void MainTabShop::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    itemShipCur = {};
    isUpdateItemShip = {};
    // Restored from the saved start value, because clearing it like the other fields would give 0
    // and not the 5 of its definition.
    maxNumItemW = startMaxNumItemW;
    isSortInven = {};
}

CORVESSA_STATIC_RESET(MainTabShop);
