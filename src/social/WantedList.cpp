/*
 * Shows bounty warrants as a paged list and as a single poster, and turns button presses into
 * requests to the server. The list keeps the full set of rows in one vector and copies the current
 * page into the vector its base class paints, so page changes go through SetListSize. Row and
 * side-column actions only send a request; the shown list itself is left as it is. Both
 * constructors leave the static instance pointers alone, and the poster's close button returns to
 * the list only when WantedList::instance has been set, otherwise to the game screen.
 */
#include "social/WantedList.h"

#include <algorithm>
#include <utility>

#include "base/StaticState.h"
#include "effects/NumberDam.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

// These indexes come back through commandPointer. An index handled there does not reach
// PaintListScreen, so a new value here must not reuse a number that the base class needs for its
// own commands.
enum ListIndex { CMD_NEXT = 12, CMD_PRE = 13, CMD_DS = 14, CMD_PHAT = 15, CMD_NHAN = 16, CMD_ROW_INFO = 20 };
enum PosterIndex { P_CLOSE = -1, P_NHAN = 0, P_HUY = 1, P_NHAN_THUONG = 2, P_XOA = 3 };

constexpr int kRowHeight = 42;
constexpr int kSelect = 0xB62222;
// The side buttons' plate (our art's width, used until the picture has loaded).
constexpr int kSideButtonW = 64;

// An index past the loaded set gives null, so callers can ask before the pictures are there and
// must test the result.
std::shared_ptr<mImage> khung(size_t i) { return i < AvMain::imgKhung.size() ? AvMain::imgKhung[i] : nullptr; }

void showGame() {
    if (auto game = GameScreenState::gameScreen()) game->Show();
}

}  // namespace

std::shared_ptr<WantedList> WantedList::instance;
std::shared_ptr<WantedPoster> WantedPoster::instance;

// The base gets a fresh empty vector rather than the rows given, because SetListSize clears
// vecPlayer before refilling it; sharing one vector would wipe the full set. Null rows are
// replaced by an empty vector, so allRows can be used without a test.
WantedList::WantedList(int8_t kind, std::shared_ptr<Rows> rows)
    : PaintListScreen(kind, std::make_shared<Rows>(), "", 190, 180),
      allRows(rows ? std::move(rows) : std::make_shared<Rows>()) {
    nameList = kind == TYPE_VIEW_LIST_PHAT_LENH ? T::nameWantedListDaPhat : T::nameWantedList;
    hItem = kRowHeight;
    textrong = T::danhSachTrong;
    cmdInfoPlayer = std::make_shared<iCommand>(T::info, CMD_ROW_INFO, this);
    cmdNext = std::make_shared<iCommand>(T::nextpage, CMD_NEXT, this);
    cmdPre = std::make_shared<iCommand>(T::prepage, CMD_PRE, this);
    cmdDs = std::make_shared<iCommand>(T::danhsach, CMD_DS, this);
    cmdPhat = std::make_shared<iCommand>(T::daPhat, CMD_PHAT, this);
    cmdNhan = std::make_shared<iCommand>(T::daNhan, CMD_NHAN, this);
    vecCmd.addElement(cmdDs);
    vecCmd.addElement(cmdPhat);
    vecCmd.addElement(cmdNhan);
    // Position of the list's own button in vecCmd, which must match the order of the three
    // addElement calls above: kind 3 marks button 1, kind 4 marks button 2, and other kinds mark
    // button 0.
    idDsCmdSelected = kind == TYPE_VIEW_LIST_PHAT_LENH ? 1 : kind == TYPE_VIEW_LIST_DA_NHAN ? 2 : 0;
    SetListSize();
    // The side column takes the box's left; the list moves right to make room.
    const int oldLeft = xSub;
    // With wDsCmd at 100 the list box moves 50 pixels right. The old left edge is saved first
    // because the side buttons are placed from it, and paintBg finds the same edge again as xSub -
    // wDsCmd / 2. The close button is placed after the shift, so it follows the moved box.
    xSub += wDsCmd / 2;
    setPosDsCmd(oldLeft + 8, ySub + 28);
    setDsCmdSelected();
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xSub + wSub - 14, ySub - 10, cmdClose->fraImageCmd, "");
        right = cmdClose;
    }
    setPosVecMenu(vecMenu);
}

// Cuts the current page out of allRows. With 23 rows and page 2, listSize is 23 - 20 = 3,
// countPage is (23 + 9) / 10 = 3, and vecPlayer gets rows 20 to 22. An empty set still counts as
// one page, so the footer reads 1/1. It must run again after each change of page or allRows, or
// the painted rows and the counts no longer agree.
void WantedList::SetListSize() {
    const int n = allRows->size();
    listSize = std::clamp(n - ROWS_PER_PAGE * page, 0, ROWS_PER_PAGE);
    countPage = std::max(1, (n + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    vecPlayer->removeAllElements();
    for (int i = 0; i < listSize; ++i) vecPlayer->addElement(allRows->elementAt(ROWS_PER_PAGE * page + i));
}

// Buttons are placed by their centre, 30 pixels apart, the same step paintBg_WantedList uses for
// the plates behind them; change both together. Without a loaded picture the centre is px + 32,
// from the fallback width of 64.
void WantedList::setPosDsCmd(int px, int py) {
    for (int i = 0; i < vecCmd.size(); ++i) {
        const auto& cmd = vecCmd.elementAt(i);
        const auto frame = khung(0);
        const int wBtn = frame && frame->w > 0 ? frame->w : kSideButtonW;
        // Two frames: plain and marked.
        cmd->setPos(px + wBtn / 2, py + 30 * i, frame, cmd->caption, 2);
    }
}

void WantedList::setDsCmdSelected() {
    for (int i = 0; i < vecCmd.size(); ++i) {
        const auto& cmd = vecCmd.elementAt(i);
        const bool marked = i == idDsCmdSelected;
        cmd->isSelect = marked;
        cmd->frameCmd = marked ? 1 : 0;
    }
}

// Pages run from 0 to countPage - 1 and do not wrap. With 3 pages, a step forward from page 2
// gives 3 and opens the last-page dialog, with page and selection untouched. On success the page
// is stored before SetListSize, which reads it, and the selection returns to the first row before
// the camera is set.
void WantedList::movePage(int by) {
    const int next = page + by;
    if (next < 0 || next >= countPage) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(by > 0 ? T::dialogLastPage : T::dialogFirstPage);
        return;
    }
    page = static_cast<int8_t>(next);
    idSelect = 0;
    SetListSize();
    setCamera();
}

void WantedList::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_NEXT: movePage(1); break;
        case CMD_PRE: movePage(-1); break;
        // The three side buttons ask for a list as a whole, so -1 is passed where the row requests
        // pass a warrant's id.
        case CMD_DS: SocialRequests::Send_Wanted_Poster(TYPE_SEND_REFESH, -1); break;
        case CMD_PHAT: SocialRequests::Send_Wanted_Poster(TYPE_VIEW_LIST_PHAT_LENH, -1); break;
        case CMD_NHAN: SocialRequests::Send_Wanted_Poster_Action(TYPE_VIEW_LIST_DA_NHAN, -1, ACTION_VIEW); break;
        case CMD_ROW_INFO:
            // memCur is the row doMenuTouchPlayer stored when it opened the menu, not a fresh
            // lookup by idSelect. The request depends on the list's kind: kind 0 asks for
            // TYPE_VIEW_INFO, kind 3 for TYPE_VIEW_INFO_PHAT_LENH, and other kinds send nothing.
            if (!memCur) break;
            if (type == TYPE_SEND_REFESH) {
                SocialRequests::Send_Wanted_Poster_Action(TYPE_VIEW_INFO, memCur->id, ACTION_VIEW);
            } else if (type == TYPE_VIEW_LIST_PHAT_LENH) {
                SocialRequests::Send_Wanted_Poster_Action(TYPE_VIEW_INFO_PHAT_LENH, memCur->id, ACTION_VIEW);
            }
            break;
        default: PaintListScreen::commandPointer(index, subIndex); break;
    }
}

// Opens the one-entry menu of the selected row. The row is kept in memCur because the menu's
// command arrives later through commandPointer. The title prefers the figure's name and falls back
// to the row's own name when there is no figure.
void WantedList::doMenuTouchPlayer() {
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto row = vecPlayer->elementAt(idSelect);
    if (!row) return;
    memCur = row;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdInfoPlayer);
    const std::string title = row->charShow ? row->charShow->name : row->name;
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, title);
}

// Offers the two page commands. The figure's name only replaces the generic title when a row with
// a figure is selected, so the menu also opens on an empty page.
void WantedList::doMenu() {
    std::string title = T::menu;
    if (idSelect >= 0 && idSelect < rowCount()) {
        if (const auto row = vecPlayer->elementAt(idSelect); row && row->charShow) title = row->charShow->name;
    }
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdNext);
    items->addElement(cmdPre);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, title);
}

void WantedList::updatekey() {
    PaintListScreen::updatekey();
    // The base class has handled the keys by now and may have moved idSelect off the page. On a
    // last page of 3 rows, 5 becomes 2; an empty page gives -1, which the row menus reject by
    // their range test.
    if (listSize == 0) {
        idSelect = -1;
    } else {
        idSelect = std::clamp(idSelect, 0, listSize - 1);
    }
}

void WantedList::updatePointer() {
    PaintListScreen::updatePointer();
    const auto side = vecCmd;
    for (int i = 0; i < side.size(); ++i) {
        // The marked button gets no taps, so pressing the side button of the list already shown
        // sends no request.
        if (i != idDsCmdSelected) side.elementAt(i)->updatePointer();
    }
}

void WantedList::paintBg(mGraphics& g) {
    // The background starts half a column left of the list box and 20 pixels above it, which takes
    // in the side column and the title strip. Its width and height grow by the same amounts, so
    // the right and bottom edges stay on the box.
    paintBg_WantedList(g, xSub - wDsCmd / 2, ySub - 20, wSub + wDsCmd / 2, hSub + 20, 0, wDsCmd);
    if (mFont::tahoma_7b_brown) {
        mFont::tahoma_7b_brown->drawString(g, nameList, xSub + wSub / 2, ySub + CanvasDisplay::hCommand / 2 + 3,
                                           mFont::CENTER);
    }
    if (mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(
            g, T::page + " " + std::to_string(page + 1) + "/" + std::to_string(countPage), xSub + wSub / 2,
            ySub + hSub - CanvasDisplay::hCommand / 2 - 20, mFont::CENTER);
    }
}

void WantedList::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    (void)wFocus;
    g.setColor(kSelect);
    // The frame follows idSelect in steps of hItem and is 40 high inside the 42-pixel row. Row 2
    // gives ybegin + 2 + 84 - 1, that is ybegin + 85.
    g.drawRect(xbegin, ybegin + 2 + idSelect * hItem - 1, wSub - 60, 40);
}

void WantedList::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    (void)i;
    (void)wsub;
    if (!mem) return;
    const int width = wSub;
    const int ht = CanvasDisplay::hText;
    paintBgMemListPhatLenh(g, x + 1, y, width - 61, 39);
    const auto& figure = mem->charShow;
    // A row may have no figure. Its name, bounty and level are then left out, while the plate, the
    // second text line and the head, which come from the row itself, are still painted.
    if (mFont::tahoma_7b_black && figure)
        mFont::tahoma_7b_black->drawString(g, figure->name, x + 42, y + 1, mFont::LEFT);
    const std::string second =
        type == TYPE_VIEW_LIST_PHAT_LENH ? T::nhanQuest + ": " + mem->namePlayerNhan : T::wantedBy + ": " + mem->name;
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, second, x + 42, y + ht, mFont::LEFT);
    if (fraMoney) fraMoney->drawFrame(0, x + 41, y + 2 * ht - 6, mGraphics::TRANS_NONE, 0, g);
    if (mFont::tahoma_7_black && figure) {
        mFont::tahoma_7_black->drawString(g, getDotNumber(figure->wanted), x + 54, y + 2 * ht - 6, mFont::LEFT);
    }
    SocialPictures::gI().need();
    if (type == TYPE_VIEW_LIST_PHAT_LENH && mem->isWantedSuccess == 1 && imgComplete) {
        g.drawImage(imgComplete, x + (width - 60) / 2 - 7, y + 1, 0);
    }
    if (type == TYPE_SEND_REFESH && fraStatusOnline) {
        fraStatusOnline->drawFrame(mem->typeOnline != 0 ? 1 : 0, x + width - 71, y + 2 * ht - 3, mGraphics::TRANS_NONE,
                                   0, g);
    }
    // The head is painted before the level badge and its number, so that these two lie over it.
    MainObject::paintHeadEveryWhere(g, mem->head, mem->hair, mem->hat, x + 21, y + 52, 0);
    // Under the head, inside the row.
    const int yLevel = y + 39 - 14;
    if (imgLvClan) g.drawImage(imgLvClan, x + 11, yLevel, 0);
    if (mFont::tahoma_7_white && figure) {
        mFont::tahoma_7_white->drawString(g, std::to_string(figure->Lv), x + 24, yLevel, mFont::LEFT);
    }
}

void WantedList::paint(mGraphics& g) {
    if (inBehind) return;
    SocialPictures::gI().need();
    PaintListScreen::paint(g);
    // While the chat window is the current screen the side buttons are left out, as they would
    // otherwise be painted after the base list and over what it drew. The cast brings both
    // pointers to MainScreen for the comparison.
    if (CanvasScreens::chatTabScr &&
        std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr) == CanvasScreens::currentScreen) {
        return;
    }
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void WantedList::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(WantedList);

// ---- the poster ----

WantedPoster::WantedPoster(int8_t kind, std::shared_ptr<InfoMemList> row) : SubScreen(kind), mem(std::move(row)) {
    wSub = wWanted;
    hSub = hWanted;
    xSub = MotherCanvas::hw - wSub / 2;
    ySub = MotherCanvas::hh - hSub / 2;
    cmdClose = std::make_shared<iCommand>(T::close, P_CLOSE, this);
    cmdNhan = std::make_shared<iCommand>(T::nhanQuest, P_NHAN, this);
    cmdHuy = std::make_shared<iCommand>(T::cancel, P_HUY, this);
    cmdNhanThuong = std::make_shared<iCommand>(T::nhanThuong, P_NHAN_THUONG, this);
    cmdXoa = std::make_shared<iCommand>(T::del, P_XOA, this);
    const int8_t success = mem ? mem->isWantedSuccess : 0;
    const int8_t gift = mem ? mem->isReceiveGift : 0;
    // The first matching branch decides, so order matters. Kind 5 with success 0 gets cancel even
    // when gift is 1; delete needs a success value other than 0 together with gift 1. Kind 4 gets
    // cancel at 0 and the reward at 1. Where nothing matches, or the row is null for a kind other
    // than 4 and 5, close is added alone or after the accept button of kind 1.
    if (kind == WantedList::TYPE_VIEW_INFO) {
        vecMenu.addElement(cmdNhan);
    } else if ((kind == WantedList::TYPE_VIEW_LIST_DA_NHAN || kind == WantedList::TYPE_VIEW_INFO_PHAT_LENH) &&
               success == 0) {
        vecMenu.addElement(cmdHuy);
    } else if (kind == WantedList::TYPE_VIEW_INFO_PHAT_LENH && gift == 1) {
        vecMenu.addElement(cmdXoa);
    } else if (kind == WantedList::TYPE_VIEW_LIST_DA_NHAN && success == 1) {
        vecMenu.addElement(cmdNhanThuong);
    }
    vecMenu.addElement(cmdClose);
    backCMD = cmdClose;
    setPosVecMenu(vecMenu);
    setCharHpaint();
}

void WantedPoster::setCharHpaint() {
    const auto figure = mem ? mem->charShow : nullptr;
    if (!figure) return;
    // The height hOne is needed twice in the sum below, so a figure whose hOne is not yet positive
    // gets setHeadBigBody first.
    if (figure->hOne <= 0) figure->setHeadBigBody();
    const int h = hWanted;
    // Centres the figure between 7/31 and 3/5 of the poster's height. For 154 these are 34 and 92,
    // so the middle is 34 + 29 = 63; a figure 50 high adds 25 and takes off 7, giving 81. Above a
    // height of 52 the correction is 10.
    hCharShow = 7 * h / 31 + (3 * h / 5 - 7 * h / 31) / 2 + figure->hOne / 2 - (figure->hOne > 52 ? 10 : 7);
}

void WantedPoster::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    SocialPictures::gI().need();
    if (CanvasDisplay::isTouch) {
        paintBG_WantedFull(g, xSub, ySub);
    } else {
        paintWantedPaper(g, xSub, ySub, wSub, hSub);
    }
    for (const auto& cmd : vecMenu) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    if (!mem) return;
    if (const auto& figure = mem->charShow) {
        figure->paintCharShow(g, xSub + wSub / 2, ySub + hCharShow, 0, false);
        FontBorderColor(g, figure->name, xSub + wSub / 2, ySub + 103, mFont::CENTER, COLOR_WHITE, COLOR_BROWN);
        NumberDam::paintSmallWantedPoster(g, figure->wanted, xSub + wSub / 2 + 4, ySub + 128);
    }
}

void WantedPoster::update() {
    if (inBehind) return;
    updateLastScreen();
}

void WantedPoster::commandPointer(int index, int subIndex) {
    (void)subIndex;
    const int id = mem ? mem->id : -1;
    switch (index) {
        case P_CLOSE:
            // The local pointer keeps the list alive while Show runs. The game screen is handed
            // over as the one behind it, so closing the list does not lead back to this poster.
            if (auto list = WantedList::instance) {
                list->Show(GameScreenState::gameScreen());
            } else {
                showGame();
            }
            break;
        case P_NHAN:
            SocialRequests::Send_Wanted_Poster(WantedList::TYPE_NHAN, id);
            showGame();
            break;
        case P_HUY:
            // The poster's own kind is sent along, as this button exists for both kind 4 and kind
            // 5. Delete below can name its kind outright, since only kind 5 gets that button.
            SocialRequests::Send_Wanted_Poster_Action(type, id, WantedList::ACTION_CANCEL);
            showGame();
            break;
        case P_NHAN_THUONG:
            SocialRequests::Send_Wanted_Poster_Action(type, id, WantedList::ACTION_NHAN_THUONG);
            showGame();
            break;
        case P_XOA:
            SocialRequests::Send_Wanted_Poster_Action(WantedList::TYPE_VIEW_INFO_PHAT_LENH, id,
                                                      WantedList::ACTION_REMOVE);
            break;
        default: break;
    }
}

void WantedPoster::updatekey() {
    stepButtonKeys(vecMenu, idCommand);
    if (MotherCanvas::keyMyHold[5]) {
        // The key is cleared before the command runs and before updatekeyPC, which tests key 5 as
        // well, so that one press is not taken twice.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (idCommand >= 0 && idCommand < vecMenu.size()) vecMenu.elementAt(idCommand)->perform();
    }
    updatekeyPC();
}

void WantedPoster::updatePointer() {
    MainScreen::updatePointer();
    const auto buttons = vecMenu;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
}

void WantedPoster::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(WantedPoster);
