/*
 * Opens, drives and paints a pop-up menu, either as a scrolling list or as a talk box with
 * buttons. An opening secures its entry vector with takeEntries(), drops the old state with
 * beginMenu(), then lays out the box and sets isLoadData; until then updateMenu() and paintMenu()
 * stop early. updateMenuKey() turns keys and touches into a selection, and a touch on a list also
 * sets waitToPerform, which updateMenu() counts down before it performs the entry. Server choices
 * come back to commandPointer(), which sends them and closes the menu.
 */
#include "ui/Menu.h"

#include <algorithm>
#include <cstdlib>

#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "net/GlobalService.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"
#include "ui/RunWord.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

// Row height of a list on a pointer device.
constexpr int kTouchRow = 32;

// A missing font counts as 0 wide, so a list box then falls back to its fixed minimum widths.
int textWidth(const std::shared_ptr<mFont>& font, const std::string& text) { return font ? font->getWidth(text) : 0; }

// The talk text in lines of the plain black font.
std::vector<std::string> talkLines(const std::string& text, int width) {
    // Without the font the text breaks only at its own line breaks, and the width is ignored.
    const auto& font = mFont::tahoma_7_black;
    return font ? font->splitFontArray(text, width) : mFont::split(text, "\n");
}

int clampTo(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

Hook<Menu::WorldObjects> Menu::worldObjects{"Menu::worldObjects"};

// No vector counts as no entries, so loops over the entries need no null test of their own.
int Menu::entryCount() const { return menuItems ? menuItems->size() : 0; }

std::shared_ptr<iCommand> Menu::entryAt(int i) const { return menuItems ? menuItems->elementAt(i) : nullptr; }

std::vector<std::shared_ptr<iCommand>> Menu::entriesCopy() const {
    return menuItems ? menuItems->a : std::vector<std::shared_ptr<iCommand>>{};
}

int Menu::firstSelection() { return CanvasDisplay::isTouchNoOrPC() ? 0 : -1; }

// Must run before beginMenu(), which empties whatever vector menuItems still holds. With orEmpty
// the callers can use the result without a null test; startList() passes false because it treats
// an absent vector as nothing to show.
std::shared_ptr<Menu::CommandList> Menu::takeEntries(const std::shared_ptr<CommandList>& entries, bool orEmpty) {
    if (entries && entries == menuItems) {
        // Reopened with the vector it holds: keep it out of beginMenu's reach, without the close
        // entry the last opening added to it.
        entries->removeElement(cmdClose);
        menuItems.reset();
    }
    if (!entries && orEmpty) return std::make_shared<CommandList>();
    return entries;
}

void Menu::beginMenu() {
    cmdClose = std::make_shared<iCommand>(T::close, 1, this);
    // Stays false until the opening has finished its layout, so that updateMenu() and paintMenu()
    // do not work on half-set sizes.
    isLoadData = false;
    waitToPerform = 0;
    runText.reset();
    right.reset();
    menuSelectedItem = 0;
    // The vector is shared with whoever opened the menu last, so that owner sees it emptied too.
    if (menuItems) menuItems->removeAllElements();
    backCMD = cmdClose;
}

void Menu::showAsCurrent() {
    // A menu that is not shared cannot be held by the canvas; it is still marked shown.
    if (auto self = std::static_pointer_cast<Menu>(weak_from_this().lock())) {
        CanvasScreens::ShowMenu(self);
    } else {
        mSound::playSound(Sound_Key::SOUND_EFF_OPEN_MENU, mSound::volumeSound);
    }
}

// Last step of an opening, after the layout. resetBegin() also clears waitToPerform, so a choice
// left pending by the previous opening cannot fire on the new entries.
void Menu::showOpened() {
    menuSelectedItem = firstSelection();
    isLoadData = true;
    resetBegin();
    isShowMenu = true;
    showAsCurrent();
}

void Menu::startAt(const std::shared_ptr<CommandList>& entries, int pos, const std::string& title) {
    startList(entries, pos, title, false, 0, 0);
}

void Menu::setinfoDynamic(const std::shared_ptr<CommandList>& entries, int pos, int idMenu, int idNpc,
                          const std::string& title) {
    startList(entries, pos, title, true, idMenu, idNpc);
}

// Shared by startAt() and setinfoDynamic(). The order matters: the width comes from the captions,
// the height from the row count including the close entry, and setPos() needs both.
void Menu::startList(const std::shared_ptr<CommandList>& entries, int position, const std::string& title, bool dynamic,
                     int idMenu, int idNpc) {
    auto items = takeEntries(entries, false);
    beginMenu();
    isNPCMenu = NORMAL;
    nameMenu = title;
    pos = position;
    menuItems = items;
    // An opening with nothing to show leaves nothing shown, not an invisible menu that takes the input.
    if (!items || (!dynamic && items->size() == 0)) {
        // isLoadData is still false here, so nothing is updated or painted either.
        isShowMenu = false;
        return;
    }
    if (dynamic) {
        IdMenu = idMenu;
        IdNpc = idNpc;
        // Points every entry at this menu with index 2, so commandPointer() sends the selected row
        // to the server. The close entry is appended later and keeps its index 1, which only
        // closes.
        for (const auto& cmd : *items) {
            if (!cmd) continue;
            cmd->Pointer = this;
            cmd->indexMenu = 2;
        }
    }

    const bool touch = CanvasDisplay::isTouch;
    const int r = touch ? kTouchRow : CanvasDisplay::hCommand;
    menuW = r;
    // Rows that fit in about three quarters of the screen, less one. With a height of 240 and rows
    // of 32: 3 * 60 = 180, 180 / 32 = 5, so 4 rows.
    sizeMenu = (3 * (MotherCanvas::h / 4)) / r - 1;

    const auto& font = mFont::tahoma_7b_white;
    int widest = 0;
    for (const auto& cmd : *items) {
        if (!cmd) continue;
        int w = textWidth(font, cmd->caption) + 30;
        if (dynamic) {
            if (cmd->fraImgCaption) w += cmd->fraImgCaption->frameWidth;
            if (cmd->item) w += 20;
        } else {
            w += cmd->wimgCaption;
        }
        widest = std::max(widest, w);
    }
    const int titleWidth = textWidth(font, title);
    if (dynamic) {
        // At least 120 wide and never wider than the screen. The title gets more spare room here
        // than in a plain list.
        wUni = std::min(MotherCanvas::w, std::max({120, titleWidth + 45, widest}));
    } else {
        wUni = std::min(MotherCanvas::w, std::max({MotherCanvas::w / 3, titleWidth + 30, 120, widest}));
    }
    hPlus = CanvasDisplay::hCommand;
    cmx = cmtoX = 0;
    cmdx = 0;

    // With keys the close command is an ordinary last row. It is added before the count is taken,
    // so the height and the scroll limit include it. On touch it becomes a corner picture instead.
    if (!touch) items->addElement(cmdClose);
    const int n = items->size();
    menuH = std::min(n, sizeMenu) * r + 8;
    // The scroll limit is the height of the rows that do not fit: 6 entries with 4 visible rows of
    // 32 give 32 * 2 = 64, and a list that fits gives 0.
    cmxLim = n > sizeMenu ? r * (n - sizeMenu) : 0;
    setPos();
    if (touch) {
        cmdClose->setPos(menuX + wUni - (dynamic ? 8 : 11), menuY + CanvasDisplay::hCommand / 2 - hPlus + 4,
                         MainTab::fraCloseTab, "");
        right = cmdClose;
    }
    showOpened();
}

// Needs wUni, menuH and menuW already set. A code outside 0 to 4 leaves the position as it was.
// Since menuTemY is set equal to menuY, the box starts at its final place without sliding.
void Menu::setPos() {
    const int w = MotherCanvas::w;
    const int h = MotherCanvas::h;
    switch (pos) {
        case 0:
        case 1:
            menuX = pos == 0 ? 2 : w - wUni - 2;
            // At the bottom, room for the command bar is kept free only on devices without touch.
            menuY = h - CanvasDisplay::hCommand - menuH - 2 + (CanvasDisplay::isTouch ? CanvasDisplay::hCommand : 0);
            break;
        case 3:
            menuX = 2;
            menuY = 2;
            break;
        case 2:
        case 4:
            menuX = w / 2 - wUni / 2;
            menuY = h / 2 + menuW / 2 - menuH / 2 - CanvasDisplay::hCommand / 2 + 4;
            break;
        default: break;
    }
    menuTemY = menuY;
}

// Needs wUni. The caller derives the height from mStrTalk, which beginTalk() wrapped at the same
// wUni - 20 that the typed text gets here.
void Menu::setupTalk(const std::string& text, int height) {
    menuH = height;
    menuX = MotherCanvas::w / 2 - wUni / 2;
    menuY = menuTemY = MotherCanvas::h - menuH - 10;
    runText = std::make_shared<RunWord>();
    runText->startDialogChain(text, 0, menuX + 10, menuY + CanvasDisplay::hText + 10, wUni - 20, mFont::tahoma_7_white);
}

std::shared_ptr<Menu::CommandList> Menu::beginTalk(const std::shared_ptr<CommandList>& entries, const std::string& text,
                                                   int idNpc, int8_t kind, int archor) {
    auto items = takeEntries(entries, true);
    beginMenu();
    isNPCMenu = NPC_MENU;
    IdNpc = idNpc;
    typeO = kind;
    archorRunText = archor;
    nameMenu = text;
    menuItems = items;
    // Up to 300 wide and at least 10 narrower than the screen: a screen of 240 gives a box of 230
    // and text wrapped at 210.
    wUni = std::min(MotherCanvas::w - 10, 300);
    mStrTalk = talkLines(text, wUni - 20);
    return items;
}

void Menu::startAt_NPC(const std::shared_ptr<CommandList>& entries, const std::string& text, int idNpc, int8_t kind,
                       bool isHelp, int archor, bool isDynamic) {
    auto items = beginTalk(entries, text, idNpc, kind, archor);
    for (int i = 0; i < items->size(); ++i) {
        auto cmd = items->elementAt(i);
        if (!cmd) continue;
        if (!isHelp) cmd->setTypeSpec();
        // The position travels in subIndex, because index 3 makes commandPointer() send that and
        // not the selection. A tapped button thus sends its own number, whatever is selected.
        if (isDynamic) {
            cmd->Pointer = this;
            cmd->indexMenu = 3;
            cmd->subIndex = i;
        }
    }
    if (!isHelp) cmdClose->setTypeSpec();
    items->addElement(cmdClose);
    const int lines = static_cast<int>(mStrTalk.size());
    setupTalk(text, iCommand::hButtonCmdSpec + CanvasDisplay::hText * (lines + 2) + 5);
    // Runs after the close button has been added and the box placed, since the row is centred by
    // the button count and hangs from the bottom of the box.
    setPosNPC(iCommand::hButtonCmdSpec);
    showOpened();
}

void Menu::startAt_NPC_Quest(const std::shared_ptr<CommandList>& entries, const std::string& text, int idNpc,
                             int8_t kind, bool isQuest, int archor) {
    auto items = beginTalk(entries, text, idNpc, kind, archor);
    if (!isQuest) {
        cmdClose->setTypeSpec();
        items->addElement(cmdClose);
    }
    int lines = static_cast<int>(mStrTalk.size());
    // A quest talk is sized for at least three lines: one line of text gives a height of 5 * hText
    // plus half a button.
    if (isQuest) lines = std::max(lines, 3);
    setupTalk(text, CanvasDisplay::hText * (lines + 2) + iCommand::hButtonCmdNor / 2);
    for (const auto& cmd : *items) {
        if (!cmd) continue;
        cmd->setPosXY(menuX + wUni - iCommand::wButtonCmd / 2, menuY + menuH - iCommand::hButtonCmdNor / 2);
        // A tap anywhere in the box goes on.
        cmd->setTypeNone(menuX, menuY, wUni, menuH);
        cmd->isEffText = true;
    }
    showOpened();
}

// Adds no close entry and plays no opening sound. Of the geometry the owner has set, it reads
// menuW and menuH to work out the scroll limit.
void Menu::startTabMenu(const std::shared_ptr<CommandList>& entries) {
    auto items = takeEntries(entries, true);
    beginMenu();
    isNPCMenu = NORMAL;
    menuItems = items;
    isShowMenu = true;
    cmx = cmtoX = 0;
    cmdx = 0;
    // A row height of 0 gives no visible rows instead of a division by zero.
    sizeMenu = menuW > 0 ? menuH / menuW : 0;
    hPlus = CanvasDisplay::hCommand;
    const int n = items->size();
    // With menuH 100 and rows of 32, sizeMenu is 3. Three entries take 96, so max() makes the
    // limit 0; five take 160 and can scroll by 60.
    cmxLim = n > sizeMenu - 1 ? std::max(0, n * menuW - menuH) : 0;
    menuSelectedItem = firstSelection();
    isLoadData = true;
    resetBegin();
}

void Menu::setPosNPC(int hButton) {
    const int n = entryCount();
    const int step = iCommand::wButtonCmd + 6;
    // Half of the row, without the gap after the last button. For two buttons 70 wide the step is
    // 76 and xBegin is 2 * 38 - 3 = 73, so the centres lie 38 to each side of the middle of the
    // box.
    xBegin = n * (step / 2) - 3;
    for (int i = 0; i < n; ++i) {
        auto cmd = entryAt(i);
        if (!cmd) continue;
        cmd->setPos(menuX + iCommand::wButtonCmd / 2 + i * step + wUni / 2 - xBegin, menuY + menuH - hButton / 2 - 5,
                    std::shared_ptr<FrameImage>(), cmd->caption);
    }
    if (auto first = entryAt(0); first && CanvasDisplay::isTouchNoOrPC()) first->isSelect = true;
}

void Menu::resetBegin() {
    pointerDownLastX[0] = pointerDownLastX[1] = pointerDownLastX[2] = 0;
    pointerDownFirstX = 0;
    pointerDownTime = 0;
    pointerIsDowning = false;
    isDownWhenRunning = false;
    waitToPerform = 0;
    cmRun = 0;
    // The hook may be unset, in which case only the gesture is reset.
    if (auto* world = worldObjects.get()) world->resetOwnAction();
}

void Menu::commandPointer(int index, int subIndex) {
    switch (index) {
        case 0: performSelected(); break;
        case 1: doCloseMenu(); break;
        case 2:
        case 3:
            // Index 2 comes from a server list and sends the selected row; index 3 comes from a
            // talk button and sends the number stored in it.
            GlobalService::Dynamic_Menu(IdNpc, IdMenu, index == 2 ? menuSelectedItem : subIndex);
            doCloseMenu();
            GameCanvas::isPointerSelect = false;
            break;
        default: break;
    }
}

void Menu::performSelected() {
    auto cmd = entryAt(menuSelectedItem);
    if (!cmd) return;
    // The menu is hidden before the command runs, because the command may open this same menu
    // again; hiding it afterwards would close the new opening.
    if (!cmd->isDonotCloseMenu) isShowMenu = false;
    perform(cmd);
}

void Menu::perform(const std::shared_ptr<iCommand>& cmd) {
    if (!cmd) return;
    // Copies: the receiver may reopen this menu and drop the command meanwhile.
    const auto keep = cmd;
    const int index = keep->indexMenu;
    const int sub = keep->subIndex;
    if (AvMain* listener = keep->Pointer) {
        listener->commandPointer(index, sub);
    } else if (auto screen = CanvasScreens::currentScreen) {
        screen->commandMenu(index, sub);
    }
    GameCanvas::isPointerSelect = false;
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
}

// When another menu is current, this one keeps its shown flag and only the pointer gesture is
// ended.
void Menu::doCloseMenu() {
    if (CanvasScreens::menuCur.get() == this) isShowMenu = false;
    GameCanvas::isPointerSelect = false;
    GameCanvas::isPointerClick = false;
    GameCanvas::isPointerEnd = true;
}

void Menu::closeForChoice() {
    if (CanvasScreens::menuCur.get() == this) {
        isShowMenu = false;
    } else {
        doCloseMenu();
    }
}

void Menu::updateMenuKey() {
    if (!isShowMenu) return;
    if (timeShowSelect > 0) timeShowSelect--;
    if (isNPCMenu == NPC_MENU) {
        updateTalkKeys();
    } else {
        updateListKeys();
        updateListPointer();
        // An entry performed just above may already have hidden the menu, hence the second test.
        // The tap must fall outside the list, its title band and a margin of 5 pixels.
        if (isShowMenu && GameCanvas::isPointerSelect && CanvasScreens::menuCur.get() == this &&
            !GameCanvas::isPoint(menuX - 5, menuTemY - hPlus - 5, wUni + 10, menuH + hPlus + 10)) {
            doCloseMenu();
        }
    }
    updatekey();
    updatekeyPC();
}

void Menu::updateTalkKeys() {
    const int n = entryCount();
    const int old = menuSelectedItem;
    menuSelectedItem = stepWithin(menuSelectedItem, takeHorizontalStep(StepKeys::AnyArrow), n, StepEnds::Clamp);
    // The buttons carry their own highlight, so the flags are brought in line with the selection
    // whenever it moves.
    if (menuSelectedItem != old && CanvasDisplay::isTouchNoOrPC()) {
        for (int i = 0; i < n; ++i) {
            if (auto cmd = entryAt(i)) cmd->isSelect = i == menuSelectedItem;
        }
    }
    if (GameCanvas::UseKey(5)) {
        // Used up here, so that a held key does not choose again at every update.
        GameCanvas::clearKeyPressed(5);
        GameCanvas::clearKeyHold(5);
        // Unlike performSelected() this does not hide the box first. The close button and the
        // server choices hide it in commandPointer().
        perform(entryAt(menuSelectedItem));
    }
}

void Menu::updateListKeys() {
    const int n = entryCount();
    if (n == 0) return;
    bool moved = false;
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        menuSelectedItem = resetSelect(menuSelectedItem - 1, n - 1, true);
        moved = true;
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        menuSelectedItem = resetSelect(menuSelectedItem + 1, n - 1, true);
        moved = true;
    }
    // Without a key step the scroll target is left alone, so a list moved by dragging is not
    // pulled back to the selection.
    if (!moved) return;
    // Aims the lower edge of the selected row at the middle of the area. Row 3 with rows of 32 and
    // a height of 136 gives 32 * 4 - 68 = 60. At the first and last entry the scroll jumps there
    // without easing.
    cmtoX = clampTo(menuW * (menuSelectedItem + 1) - menuH / 2, 0, cmxLim);
    if (menuSelectedItem == 0 || menuSelectedItem == n - 1) cmx = cmtoX;
}

void Menu::updateListPointer() {
    const int r = menuW;
    const int y = GameCanvas::py;
    if (GameCanvas::UseKey(5) || GameCanvas::UseKey(12)) {
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        performSelected();
    }
    // A drag can start only inside the entry area, but once begun it is followed wherever the
    // pointer goes.
    if (GameCanvas::isPointerDown && !pointerIsDowning && GameCanvas::isPoint(menuX, menuY, wUni, menuH)) {
        beginDrag(y);
    } else if (pointerIsDowning && GameCanvas::isPointerDown) {
        pointerDownTime++;
        if (heldStill(y, valueTime)) {
            // A press that stays put selects the row under it, once.
            menuSelectedItem = r > 0 ? (y + cmtoX - menuY) / r : -1;
            pointerDownFirstX = NoTap;
        }
        // Any movement drops the selection, so on release the gesture counts as scrolling and not
        // as a choice.
        if (y != pointerDownLastX[0]) menuSelectedItem = -1;
        dragTo(y);
    }
    if (GameCanvas::isPointerClick && pointerIsDowning) {
        GameCanvas::isPointerClick = false;
        if (isTap(y, GameCanvas::isPointerSelect)) {
            pin();
            // The scroll offset turns the screen position into a row: with cmx 64, menuY 40 and y
            // 110 it is (64 + 110 - 40) / 32 = 4, the fifth entry. The entry is performed by
            // updateMenu(), not here.
            menuSelectedItem = r > 0 ? (cmx + y - menuY) / r : -1;
            waitToPerform = 1;
        } else if (menuSelectedItem < 0 && !isDownWhenRunning) {
            timeShowSelect = 0;
            // Reached when the drag left no row selected. A press that was held on a row and
            // released there performs that row in the next branch.
            springOrFling(y);
        } else if (menuSelectedItem >= 0 && pointerDownTime > valueTime) {
            waitToPerform = 1;
        }
        endDrag();
    }
    if (menuSelectedItem >= 0 && GameCanvas::isPointerDown && !GameCanvas::isPointerMove) timeShowSelect = 5;
    // Ends a drag whose pointer is up but which brought no click, so the next press starts afresh.
    if (pointerIsDowning && !GameCanvas::isPointerDown) endDrag();
}

void Menu::updateMenu() {
    if (!isLoadData) return;
    fling();
    // The step is proportional to the distance left, 240 for 60 pixels, and ease() applies it.
    // During a drag the finger sets the scroll, so no step is computed.
    if (cmtoX != cmx && !pointerIsDowning) cmvx = 4 * (cmtoX - cmx);
    ease();
    if (isNPCMenu == NPC_MENU) {
        if (runText) runText->updateDlg();
        const auto buttons = entriesCopy();
        for (const auto& cmd : buttons) {
            if (cmd) cmd->updatePointer();
        }
    }
    // Halves the distance but moves at least one pixel, so it always arrives: 10 above the goal
    // goes to 5, 3, 2, 1, 0.
    if (menuTemY > menuY) menuTemY -= std::max(1, (menuTemY - menuY) / 2);
    if (waitToPerform > 0) {
        waitToPerform--;
        if (waitToPerform == 0) {
            auto cmd = entryAt(menuSelectedItem);
            // A touch below the last entry leaves no command at the selection; the menu then
            // closes without performing anything.
            if (!cmd) {
                closeForChoice();
            } else {
                if (!cmd->isDonotCloseMenu) closeForChoice();
                perform(cmd);
                timeShowSelect = 5;
                GameCanvas::clearKeyHold();
                GameCanvas::clearKeyPressed();
                GameCanvas::isPointerEnd = true;
                GameCanvas::isPointerSelect = false;
            }
        }
    }
    AvMain::updatePointer();
}

void Menu::paintMenu(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    if (!isLoadData) return;
    if (isNPCMenu == NPC_MENU) {
        paintTalk(g);
    } else {
        paintList(g);
    }
}

void Menu::paintList(mGraphics& g) {
    const int r = menuW;
    const int n = entryCount();
    const int hc = CanvasDisplay::hCommand;
    // The paper and title follow the sliding menuTemY, while the rows below are placed from the
    // final menuY.
    paintPaper_UpDown(g, menuX - miniItem, menuTemY - hc, wUni + 2 * miniItem, miniItem + hc + menuH, wUni);
    g.setColor(LOR_NEN_TIEU_DE);
    g.fillRect(menuX + miniItem, menuTemY + miniItem / 2 - hc + 3, wUni - 2 * miniItem, 16);
    FontBorderColor(g, nameMenu, menuX + wUni / 2, menuTemY + hc / 4 - hPlus + 4, mFont::CENTER, COLOR_RED,
                    COLOR_YELLOW);

    g.setClip(menuX + 3, menuY + 3, wUni - 6, menuH - 6);
    g.translate(0, -cmx);
    if (pos == 0 || pos == 2 || pos == 4) {
        g.setColor(colorMenu[4]);
        for (int i = 0; i < n - 1; ++i) {
            g.fillRect(menuX + 8, menuY + r * (i + 1) + 2, wUni - 16, 2);
            g.fillRect(menuX + 9, menuY + r * (i + 1) + 1, wUni - 18, 4);
        }
    }
    if (r > 0) {
        const int count = sizeMenu + 2;
        // Paints one spare row on each side of the visible ones, for rows cut by the scroll. With
        // cmx 64, rows of 32, 4 visible and 10 entries, rows 1 to 6 are painted. Near the end the
        // window moves back so that it stays within the list.
        int first = std::max(0, cmx / r - 1);
        if (first + count > n) first = std::max(0, n - sizeMenu - 2);
        const int last = std::min(n, first + count);
        if (menuSelectedItem >= 0) paintSelect(g, menuX + 10, menuY + menuSelectedItem * r + 7, wUni - 20, r - 8);
        for (int i = first; i < last; ++i) {
            auto cmd = entryAt(i);
            if (!cmd) continue;
            int x = menuX + 12;
            int anchor = mFont::LEFT;
            // Captions follow the placement code, not the place of the box: code 4 centres the box
            // but keeps its captions on the left.
            if (pos == 1) {
                x = menuX + wUni - 6;
                anchor = mFont::RIGHT;
            } else if (pos == 2) {
                x = menuX + wUni / 2;
                anchor = mFont::CENTER;
            }
            cmd->paintCaptionImageMenu(g, x, menuY + i * r + r / 4 + 6, anchor, i == menuSelectedItem);
        }
    }
    CanvasDisplay::resetTrans(g);
    // The close picture, a placed right key, is painted where it answers the pointer.
    paintDockedKeys(g);
}

void Menu::paintTalk(mGraphics& g) {
    paintRect(g, menuX, menuTemY, wUni, menuH, BOR_MENU, 4);
    auto* world = worldObjects.get();
    const auto speaker = world ? world->objectName(IdNpc, typeO) : std::nullopt;
    // Without a speaker's name only the frame is painted; the name, the text and the buttons all
    // come after this test.
    if (!speaker) return;
    Font3dWhite(g, *speaker, menuX + 16, menuY + 8, mFont::LEFT);
    if (runText) runText->paintText(g, archorRunText);
    const auto buttons = entriesCopy();
    for (const auto& cmd : buttons) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}
