/*
 * Runs a scrolling list of rows in a centred box and leaves the drawing of a row and its menus to
 * subclasses. Show lets the subclass prepare its data, then updateInfo fits the scroll range to
 * the row count; a change in that count needs updateInfo again. Keys and taps set idSelect, while
 * the player commands act on memCur, which the subclass has to set, as nothing here does.
 * Painting, tapping and scrolling share hItem and the list offset, so their geometry must change
 * together.
 */
#include "social/PaintListScreen.h"

#include <algorithm>
#include <utility>

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "ui/KeySteps.h"
#include "ui/MainDialog.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kTitleBand = 0xF3B74E;
constexpr int kSelectBar = 0xC0B5B3;

// These numbers come back to commandPointer through the commands built in the constructor, so each
// must stay distinct there.
enum Index {
    CMD_MOVE = -1,
    CMD_MENU = 0,
    CMD_MENU_PLAYER_OLD = 1,
    CMD_CLOSE = 2,
    CMD_INFO = 4,
    CMD_CHAT = 5,
    CMD_ADD_FRIEND = 6,
    CMD_MENU_PLAYER = 100,
};

}  // namespace

// The vector is shared with the caller, not copied, so rows added later show up here. A null one
// is replaced by an empty list. The size limits are cut down to fit the screen.
PaintListScreen::PaintListScreen(int8_t type_, std::shared_ptr<Rows> vec, const std::string& name, int maxWSub, int H)
    : SubScreen(type_),
      vecPlayer(vec ? std::move(vec) : std::make_shared<Rows>()),
      nameList(name),
      textrong(T::textrong) {
    hItem = 34;
    wSub = std::min(maxWSub, MotherCanvas::w - 30);
    hSub = std::min(H, MotherCanvas::h - CanvasDisplay::hCommand);
    xSub = MotherCanvas::hw - wSub / 2;
    ySub = MotherCanvas::hh - hSub / 2;
    hContent = hSub - CanvasDisplay::hCommand - iCommand::hButtonCmdNor - 10;

    cmdMenu = std::make_shared<iCommand>(T::cmdChucNang, CMD_MENU, 0, this);
    cmdMenuTouchPlayer = std::make_shared<iCommand>(T::menu, CMD_MENU_PLAYER, 0, this);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, 0, this);
    cmdInfoPlayer = std::make_shared<iCommand>(T::info, CMD_INFO, 0, this);
    cmdChat = std::make_shared<iCommand>(T::chat, CMD_CHAT, 0, this);
    cmdAddFriend = std::make_shared<iCommand>(T::addFriend, CMD_ADD_FRIEND, 0, this);
    cmdMove = std::make_shared<iCommand>(T::dichchuyen, CMD_MOVE, 0, this);
    vecMenu.addElement(cmdMenu);
    if (CanvasDisplay::isTouch) {
        // On touch the close button sits in the box's corner and stays out of vecMenu; otherwise
        // it joins the buttons reached by keys.
        cmdClose->setPos(xSub + wSub - 20, ySub + CanvasDisplay::hCommand / 2 + 6, MainTab::fraCloseTab, "");
        right = cmdClose;
    } else {
        vecMenu.addElement(cmdClose);
    }
    idCommand = 0;
    list = ListNew();
    // Places the buttons, so it has to follow the last addition to vecMenu.
    setPosCmdNew(0, vecMenu);
    backCMD = cmdClose;
    okCMD = cmdMenuTouchPlayer;
    menuCMD = cmdMenu;
}

int PaintListScreen::rowCount() const { return vecPlayer ? vecPlayer->size() : 0; }

void PaintListScreen::Show(std::shared_ptr<MainScreen> screen) {
    // A screen behind itself would be its own background and its own way back, so that case counts
    // as no previous screen.
    if (screen.get() == this) screen.reset();
    MainScreen::Show(std::move(screen));
    beginShow();
    updateInfo();
}

// Replaces the sliding list, dropping the old one's scroll state. Without touch, the selection
// becomes -1 for an empty list and 0 when it lies past the end; on touch it stays as it was.
void PaintListScreen::updateInfo() {
    setCamera();
    if (!CanvasDisplay::isTouch) {
        const int n = rowCount();
        if (n == 0) {
            idSelect = -1;
        } else if (idSelect >= n) {
            idSelect = 0;
        }
    }
}

void PaintListScreen::setCamera() {
    // Ten rows of 34 pixels with a margin of 5 in a 200-pixel area give 340 + 10 - 200 = 150; rows
    // that fit give 0.
    const int limit = std::max(0, rowCount() * hItem + 2 * miniItem - hContent);
    list = ListNew(xSub, ySub + CanvasDisplay::hCommand, wSub, hContent, 0, 0, limit, true);
}

void PaintListScreen::setClip(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    g.setClip(xSub, ySub + hBegin - 1, wSub, hContent - miniItem);
    g.translate(0, -list.cmx);
}

void PaintListScreen::update() {
    if (inBehind) return;
    list.moveCamera();
    updateLastScreen();
    const bool menuShown = CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu;
    // The count stands still while a menu or dialog is open, so the bar stays visible behind the
    // menu a tap opened.
    if (!menuShown && !CanvasScreens::currentDialog && timeShowFocus > 0) timeShowFocus--;
}

void PaintListScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    // Behind the chat window the list is only a background.
    if (CanvasScreens::chatTabScr &&
        std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr) == CanvasScreens::currentScreen) {
        return;
    }
    CanvasDisplay::resetTrans(g);
    paintBg(g);
    g.setClip(xSub, ySub + CanvasDisplay::hCommand + miniItem, wSub, hContent - miniItem);
    g.translate(0, -list.cmx);
    const int top = ySub + CanvasDisplay::hCommand;
    const int y = top + ROW_TOP;
    const int n = rowCount();
    if (isLoad) {
        // Waiting for the server's rows.
        if (const auto& waiting = MsgDialog::fraImgWaiting; waiting && waiting->nFrame > 0) {
            // The frame changes every 6 ticks: with 4 frames, tick 30 shows frame 30 / 6 % 4 = 1.
            waiting->drawFrame((MotherCanvas::gameTick / 6) % waiting->nFrame, xSub + wSub / 2, y + hItem,
                               mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
    } else if (n > 0) {
        if (idSelect >= 0 && (CanvasDisplay::isTouchNoOrPC() || timeShowFocus > 0)) {
            // Drawn before the rows so their text lies on top of the bar.
            paintSelect(g, xSub + 30, top + 8, wSub - 40);
        }
        for (int i = 0; i < n; ++i) paintInfo(g, vecPlayer->elementAt(i), xSub + 30, y + i * hItem, i, wSub - 60);
        // Kept without the scroll offset, which the translation adds while painting.
        yPaintFirst = y;
    } else if (mFont::tahoma_7_black) {
        mFont::tahoma_7_black->drawString(g, textrong, xSub + wSub / 2, ySub + hSub / 2, mFont::CENTER);
    }
    // Undoes the clip and the shift; otherwise the buttons would scroll with the rows and be cut
    // off.
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : vecMenu) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    if (auto cmd = right) cmd->paint(g, cmd->xCmd, cmd->yCmd);
}

void PaintListScreen::paintBg(mGraphics& g) {
    paintPaper_UpDown(g, xSub, ySub, wSub, hSub, hSub);
    g.setColor(kTitleBand);
    g.fillRoundRect(xSub + 20, ySub + CanvasDisplay::hCommand / 2 - 2, wSub - 40, 16, 4, 4);
    if (mFont::tahoma_7b_red) {
        mFont::tahoma_7b_red->drawString(g, nameList, xSub + wSub / 2, ySub + CanvasDisplay::hCommand / 2,
                                         mFont::CENTER);
    }
}

void PaintListScreen::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    g.setColor(kSelectBar);
    g.fillRect(xbegin + miniItem / 2 - 10, ybegin + idSelect * hItem, wFocus - miniItem / 2, hItem);
}

// Draws nothing by itself; a subclass that does not override it shows blank rows.
void PaintListScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                                int wsub) {
    (void)g;
    (void)mem;
    (void)xpaint;
    (void)ypaint;
    (void)i;
    (void)wsub;
}

void PaintListScreen::delMem(const std::shared_ptr<InfoMemList>& mem) { (void)mem; }

void PaintListScreen::updatekey() {
    stepButtonKeys(vecMenu, idCommand);
    const int step = takeVerticalStep();
    idSelect += step;
    if (step != 0) {
        idSelect = resetSelect(idSelect, rowCount() - 1, false);
        // Aims the scroll so that the lower edge of the selected row lies at mid-height.
        list.setToX(hItem * (idSelect + 1) - hContent / 2);
    }
    if (MotherCanvas::keyMyHold[5]) {
        // The key is cleared before the command runs, so what the command opens does not see the
        // same press.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (auto cmd = vecMenu.elementAt(idCommand)) cmd->perform();
    }
    updatekeyPC();
}

void PaintListScreen::updatePointer() {
    list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
    // A copy is walked, so a command that changes vecMenu does not upset the loop.
    const auto buttons = vecMenu;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
    const int n = rowCount();
    if (!GameCanvas::isPointerSelect || n == 0 ||
        !GameCanvas::isPoint(xSub, ySub + CanvasDisplay::hCommand, wSub, hContent)) {
        return;
    }
    GameCanvas::isPointerSelect = false;
    // Taps map from the first painted row, which stands ROW_TOP below the list's top.
    const int down = GameCanvas::py + list.cmx - CanvasDisplay::hCommand - ySub - ROW_TOP;
    // Division rounds toward zero, so a tap just above the first row would otherwise count as row
    // 0.
    if (down < 0) return;
    const int row = down / hItem;
    if (row >= n) return;
    const int px = GameCanvas::px;
    // The delete strip is the 30 pixels that end 15 short of the box's right edge. Row 0 is
    // exempt, and a delete neither selects the row nor opens its menu.
    if (isDelEvent && row != 0 && xSub + wSub - 45 < px && px < xSub + wSub - 15) {
        delMem(vecPlayer->elementAt(row));
        return;
    }
    // Set before the menu opens, so doMenuTouchPlayer can read which row was tapped.
    idSelect = row;
    doMenuTouchPlayer();
    timeShowFocus = 5;
}

// The player commands do nothing while memCur is null. Chat also needs the chat window to exist
// and opens it with the game screen behind.
void PaintListScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_MENU: doMenu(); break;
        case CMD_MENU_PLAYER_OLD:
        case CMD_MENU_PLAYER: doMenuTouchPlayer(); break;
        case CMD_CLOSE: close(); break;
        case CMD_INFO:
            if (memCur) GameScreen::ShowInfoOtherPlayer(memCur->name);
            break;
        case CMD_CHAT:
            if (memCur && CanvasScreens::chatTabScr) {
                CanvasScreens::chatTabScr->openConversation(memCur->name, CanvasScreens::gameScr);
            }
            break;
        case CMD_ADD_FRIEND:
            if (memCur) GlobalService::Friend(0, memCur->id);
            break;
        case CMD_MOVE:
            if (memCur) GlobalService::Move_To_Player(0, memCur->id);
            break;
        default: break;
    }
}

void PaintListScreen::close() {
    if (auto last = lastScreen) {
        // The previous screen is shown with its own predecessor, so going back step by step still
        // works from there. With neither it nor a game screen, the list stays open.
        last->Show(last->lastScreen);
    } else if (auto game = CanvasScreens::gameScr) {
        game->Show();
    }
}

bool PaintListScreen::keyBack() {
    if (!MainScreen::keyBack()) cmdClose->perform();
    return false;
}
