/*
 * Shows a command list as a scrolling menu inside a tab page, with a Menu object holding the
 * entries, scroll position and selection. The constructor and beginFocus both go through fill,
 * which lays the menu out in the page's content box and restarts it. Updates and keys go to that
 * Menu before the page base, and paint reads its state back to draw just the rows near the view.
 */
#include "items/TabMenu.h"

#include <algorithm>

#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

constexpr int kAnchorCentre = 2;

}  // namespace

TabMenu::TabMenu(const std::string& name, const CommandList& entries) : menu(std::make_shared<Menu>()) {
    nameTab = name;
    indexIconTab = ICON_TAB;
    // The content box is the page base's; the rows are a command high.
    wItemCur = CanvasDisplay::hCommand;
    fill(entries);
}

void TabMenu::fill(const CommandList& entries) {
    Menu& m = *menu;
    m.menuX = xCurBegin;
    m.menuY = m.menuTemY = yCurBegin;
    m.wUni = wCur;
    // menuW holds the row height here, not a width: painting and scrolling both step by it.
    m.menuW = std::max(1, wItemCur);
    m.menuH = hCur - 3 * miniItem;
    m.startTabMenu(std::make_shared<CommandList>(entries));
    // A list lower than one row still shows its first row.
    m.sizeMenu = std::max(1, m.sizeMenu);
    m.menuSelectedItem = 0;
}

void TabMenu::beginFocus() {
    menu->cmx = menu->cmtoX = 0;
    // Fresh entries: the party and crew entries follow the player's state.
    fill(GameScreen::getMenu());
}

// Keeps a spare row on each side of the view. With rows 30 high, cmx 100, sizeMenu 5 and 20
// entries, first is 100 / 30 - 1 = 2 and end is 9; with 8 entries end drops to 8 and first to 1.
void TabMenu::visibleRows(int& first, int& end) const {
    const Menu& m = *menu;
    const int r = std::max(1, m.menuW);
    const int n = m.menuItems ? m.menuItems->size() : 0;
    first = std::max(0, m.cmx / r - 1);
    end = first + m.sizeMenu + 2;
    if (end > n) {
        end = n;
        first = std::max(0, end - m.sizeMenu - 2);
    }
}

void TabMenu::paintLine(mGraphics& g, int i) {
    const Menu& m = *menu;
    const int r = m.menuW;
    g.setColor(AvMain::colorMenu[4]);
    g.fillRect(m.menuX + 8, m.menuY + r * (i + 1) + 2, m.wUni - 16, 2);
    g.fillRect(m.menuX + 9, m.menuY + r * (i + 1) + 1, m.wUni - 18, 4);
}

void TabMenu::paint(mGraphics& g) {
    const Menu& m = *menu;
    const int r = m.menuW;
    const int n = m.menuItems ? m.menuItems->size() : 0;
    CanvasDisplay::resetTrans(g);
    g.setClip(xCurBegin - 1, yCurBegin + 1, wCur + 2, hCur - miniItem - 2);
    g.translate(0, -m.cmx);
    int first = 0;
    int end = 0;
    visibleRows(first, end);
    for (int i = first; i < end && i < n - 1; ++i) paintLine(g, i);
    // Painted before the captions so that the highlight lies under the text.
    if (MainScreen::setCurTypetab(1) && m.menuSelectedItem >= 0 && m.menuSelectedItem < n) {
        paintSelect(g, m.menuX + 10, m.menuY + m.menuSelectedItem * r + 7, m.wUni - 20, r - 8);
    }
    for (int i = first; i < end; ++i) {
        if (const auto entry = m.menuItems->elementAt(i)) {
            entry->paintCaptionImageMenu(g, m.menuX + m.wUni / 2, m.menuY + r / 4 + i * r + 4, kAnchorCentre,
                                         i == m.menuSelectedItem);
        }
    }
    CanvasDisplay::resetTrans(g);
    MainTab::paint(g);
}

void TabMenu::update() {
    menu->updateMenu();
    MainTab::update();
}

void TabMenu::updatekey() {
    // These two directions leave the list for the tab row, so the return keeps the Menu from
    // seeing the same key.
    if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
        MainScreen::setTypeTab(0);
        return;
    }
    menu->updateMenuKey();
    MainTab::updatekey();
}

void TabMenu::updatePointer() { MainTab::updatePointer(); }
