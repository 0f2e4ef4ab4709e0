/*
 * Shows a scrolling list of payment tiers, each with its cost, a strip of rewards and a button,
 * plus a detail screen that lists the rewards of one tier. Each row has one command at the same
 * position in vecCmd, and that position travels as the command's subIndex, so commandPointer can
 * find the row again. Commands either open the detail or send a claim with the row's id. Rows and
 * buttons are kept in unscrolled coordinates, and list.cmx is subtracted wherever a screen
 * position is needed. The detail takes its size from the list held in NapTheScreen::instance and
 * shows that list again when closed.
 */
#include "events/NapTheScreen.h"

#include <algorithm>
#include <utility>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "events/EventRequests.h"
#include "events/QuaNapThe.h"
#include "items/ItemQuaNT.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kTitleBand = 0xF3B74E;
constexpr int kSelect = 0xB62222;
constexpr int kRowBody = 0xD8BA89;
constexpr int kRowBand = 0xAF9169;
constexpr int kScrollColour = 0x866C4E;
constexpr int kButtonDx = 150;
// Drop from a row's strip offset to the rewards themselves; the in-view test in paintStrip counts
// it too.
constexpr int kStripDy = 16;
// Width of the drawn button when its picture is missing.
constexpr int kButtonW = 52;

}  // namespace

std::shared_ptr<NapTheScreen> NapTheScreen::instance;
std::shared_ptr<NapTheInfo> NapTheInfo::instance;

NapTheScreen::NapTheScreen(std::shared_ptr<Rows> vec, int ruby)
    : NapTheScreen(std::move(vec), ruby, Kind{T::nameListNapThe, T::vnd, T::tichLuyNap}) {}

// The base class is initialised before the member kind, so k.title is read before k is moved from.
// build() comes last because it takes its offsets from kind.
NapTheScreen::NapTheScreen(std::shared_ptr<Rows> vec, int ruby, Kind k)
    : PaintListScreen(0, std::move(vec), k.title, 200, 180), rubyDaNap(ruby), kind(std::move(k)) {
    build();
}

void NapTheScreen::build() {
    // Without touch the panel is at most 160 wide and is centred again: a width of 200 becomes
    // 160, with xSub at hw - 80.
    if (!CanvasDisplay::isTouch) {
        wSub = std::min(wSub, 160);
        xSub = MotherCanvas::hw - wSub / 2;
    }
    idSelect = 0;
    hBegin = kind.hBegin;
    hItem = 53;
    hContent = hSub - kind.hContentLess;
    vecMenu.removeAllElements();
    right = nullptr;
    // With touch, close sits in the panel's corner as the right command; with keys, menu and close
    // go into vecMenu, which paint and updatePointer walk.
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xSub + wSub - 16, ySub + 24, MainTab::fraCloseTab, "");
        right = cmdClose;
    } else {
        vecMenu.addElement(cmdMenu);
        vecMenu.addElement(cmdClose);
        setPosVecMenu(vecMenu);
    }
    // A subIndex of -1 tells commandPointer to keep the current idSelect, so this one command
    // serves whichever row is selected.
    cmdInfoPlayer->indexMenu = CMD_VIEW;
    cmdInfoPlayer->subIndex = -1;
    // A null row still gets a view button. Skipping it would shift the later buttons away from
    // their rows, since vecCmd and the rows are read with the same index.
    for (int i = 0; i < rowCount(); ++i) {
        const auto row = rowAt(i);
        auto cmd = row ? makeTierButton(*row, i) : std::make_shared<iCommand>(T::view, CMD_VIEW, i, this);
        cmd->setPos(xSub + kButtonDx, rowTop(i) + kind.buttonDy, AvMain::fraCmdNhanNapThe, cmd->caption);
        // Measured once, at the first button, because the buttons share one picture; paintStrip
        // reserves this width beside the rewards.
        if (vecCmd.size() == 0) wCmdNhan = AvMain::fraCmdNhanNapThe ? AvMain::fraCmdNhanNapThe->frameWidth : kButtonW;
        vecCmd.addElement(cmd);
    }
    scroll.setInfo(xSub + wSub - 20 + miniItem, ySub + hBegin - 1, hContent - miniItem, kScrollColour);
}

// With kind.claimAll the button claims whatever the status is. Otherwise status 0, or a row
// without a tier, gives view, 1 gives a red claim button, and other values give the green claimed
// one.
std::shared_ptr<iCommand> NapTheScreen::makeTierButton(const InfoMemList& row, int position) {
    if (kind.claimAll) {
        auto cmd = std::make_shared<iCommand>(T::nhanQuest, CMD_NHAN, position, this);
        cmd->setTypeGreen();
        return cmd;
    }
    const int8_t status = row.quaNapThe ? row.quaNapThe->statusNhan : 0;
    if (status == 0) return std::make_shared<iCommand>(T::view, CMD_VIEW, position, this);
    if (status == 1) {
        auto cmd = std::make_shared<iCommand>(T::nhanQuest, CMD_NHAN, position, this);
        cmd->setTypeRed();
        return cmd;
    }
    auto cmd = std::make_shared<iCommand>(T::daNhan, CMD_DA_NHAN, position, this);
    cmd->setTypeGreen();
    return cmd;
}

// Gives null for a missing list or an index outside it, so callers test the result instead of
// checking the range themselves.
std::shared_ptr<InfoMemList> NapTheScreen::rowAt(int i) const {
    if (!vecPlayer || i < 0 || i >= vecPlayer->size()) return nullptr;
    return vecPlayer->elementAt(i);
}

// Changes the existing button in place, so its position and subIndex still lead to the same row.
// An id outside the buttons is ignored.
void NapTheScreen::setCmdDaNhanIndex(int8_t id) {
    if (id < 0 || id >= vecCmd.size()) return;
    const auto& cmd = vecCmd.elementAt(id);
    if (!cmd) return;
    cmd->caption = T::daNhan;
    cmd->indexMenu = CMD_DA_NHAN;
    cmd->setTypeGreen();
}

void NapTheScreen::setCamera() {
    // How far the rows overrun the view, never below 0: 5 rows of 53 in a view of 120 give 265 -
    // 120 + 2 = 147.
    const int limit = std::max(0, rowCount() * hItem - hContent + 2);
    list = ListNew(xSub + 20, ySub + CanvasDisplay::hCommand, wSub - 40, hContent, 0, 0, limit, true);
    // Brings the lower edge of the selected row to the middle of the view: row 2 with a view of
    // 120 asks for 53 * 3 - 60 = 99.
    list.setToX(hItem * (idSelect + 1) - hContent / 2);
}

void NapTheScreen::update() {
    if (inBehind) return;
    PaintListScreen::update();
    for (int i = 0; i < rowCount(); ++i) {
        const auto row = rowAt(i);
        if (row && row->quaNapThe) row->quaNapThe->update();
    }
    scroll.setYScrool(list.cmx, list.cmxLim);
}

void NapTheScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    // Both pointers are brought to the same base type for the comparison. While the chat tab is
    // the current screen, only the screen behind is painted here.
    if (CanvasScreens::chatTabScr &&
        std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr) == CanvasScreens::currentScreen) {
        return;
    }
    CanvasDisplay::resetTrans(g);
    paintBg(g);
    if (CanvasDisplay::isTouch && cmdClose) cmdClose->paint(g, cmdClose->xCmd, cmdClose->yCmd);
    setClip(g);
    if (idSelect >= 0) paintSelect(g, xSub + 19, ySub + hBegin - 1, wSub - 39);
    const int top = ySub + hBegin;
    for (int i = 0; i < rowCount(); ++i) {
        const int y = rowTop(i);
        // Rows more than one row height outside the view are skipped, so a partly visible row is
        // still drawn. With a view of 120, onScreen may run from top - 53 to top + 173.
        const int onScreen = y - list.cmx;
        if (onScreen < top - hItem || onScreen > top + hContent + hItem) continue;
        paintInfo(g, rowAt(i), xSub + 20, y, i, wSub - 40);
    }
    // The scroll bar and the menu commands stay fixed on the panel, so they are drawn after the
    // list's clip and shift are dropped.
    CanvasDisplay::resetTrans(g);
    if (list.cmxLim > 0) scroll.paint(g);
    for (const auto& cmd : vecMenu) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void NapTheScreen::paintBg(mGraphics& g) {
    paintPaper(g, xSub, ySub, wSub, hSub, wSub, AvMain::PAPER_NORMAL);
    g.setColor(kTitleBand);
    g.fillRoundRect(xSub + 20, ySub + 16, wSub - 40, 16, 4, 4);
    FontBorderColor(g, nameList, xSub + wSub / 2, ySub + 18, mFont::CENTER, 6, 5);
    paintTotal(g);
}

void NapTheScreen::paintTotal(mGraphics& g) {
    // The label ends 2 pixels left of the centre and the number starts 2 pixels right of it, so
    // the pair meets there however long the number is.
    FontBorderColor(g, kind.unit + " :", xSub + wSub / 2 - 2, ySub + 37, mFont::RIGHT, 1, 7);
    if (mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(g, Interface_Game::ConvertNumToStr(rubyDaNap), xSub + wSub / 2 + 2,
                                           ySub + 38, mFont::LEFT);
    }
}

void NapTheScreen::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    g.setColor(kSelect);
    g.drawRect(xbegin, ybegin + idSelect * hItem, wFocus, kind.selectH);
}

// A row without a tier leaves its place empty. The body is 48 high in a step of 53, which leaves a
// gap of 5 between rows.
void NapTheScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int w) {
    if (!mem || !mem->quaNapThe) return;
    const auto& tier = *mem->quaNapThe;
    g.setColor(kRowBody);
    g.fillRect(x, y, w, 48);
    g.setColor(kRowBand);
    g.fillRect(x + 2, y + 2, w - 4, 11);
    Font3dColor(g, kind.rowLead + " " + Interface_Game::ConvertNumToStr(tier.cost) + " " + kind.unit, x + w / 2, y + 2,
                mFont::CENTER, 5);
    // Buttons are drawn only for touch; with keys the same command is reached through doMenu.
    if (CanvasDisplay::isTouch) {
        if (const auto cmd = vecCmd.elementAt(i)) cmd->paintCmd1Frame(g, cmd->xCmd, cmd->yCmd);
    }
    paintStrip(g, *mem, x, y, i, w);
}

// Draws the rewards centred in the width left beside the button. With w 160, a strip of 83 and a
// button of 52, free is 160 - 83 - 57 = 20 and the strip starts at x + 10. A strip too wide for
// the space starts at x.
void NapTheScreen::paintStrip(mGraphics& g, InfoMemList& row, int x, int y, int i, int w) {
    auto& tier = *row.quaNapThe;
    int free = w - wPaintQua;
    if (CanvasDisplay::isTouch) free -= wCmdNhan + 5;
    const int xStrip = free >= -1 ? x + free / 2 : x;
    const int top = ySub + hBegin;
    const int band = y + kind.stripDy - list.cmx;
    // Only a selected strip inside the view may run, because its own clip replaces the list's and
    // would no longer cut it at the list's edges. With top 100, hContent 120 and miniItem 5, band
    // must lie between 84 and 170, both excluded.
    const bool inView = top < band + kStripDy && band + 45 < top + hContent - miniItem;
    if (i == idSelect && inView) {
        g.setClip(xStrip, y + kind.stripDy, wPaintQua + 1, hItem);
        tier.isRun = true;
        tier.paint(g, xStrip, y + kind.stripDy + kStripDy);
        // Puts the list's clip back for the rows painted after this one.
        setClip(g);
    } else {
        tier.isRun = false;
        tier.paint(g, xStrip, y + kind.stripDy + kStripDy);
    }
}

void NapTheScreen::updatePointer() {
    list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
    const auto buttons = vecMenu;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
    // A press may rebuild the ladder; the buttons of this one are kept for the loop.
    const auto tiers = vecCmd;
    for (int i = 0; i < tiers.size(); ++i) {
        if (const auto& cmd = tiers.elementAt(i)) {
            // The stored button position is unscrolled, so the place where it now appears is
            // passed for the hit test.
            cmd->updatePointerNapThe(xSub + kButtonDx, rowTop(i) - list.cmx + kind.buttonDy);
        }
    }
    const int n = rowCount();
    if (!GameCanvas::isPointerSelect || n == 0 || !GameCanvas::isPoint(xSub, ySub + hBegin, wSub, hContent)) return;
    // The tap is used up here. The first tap on a row selects it, and a tap on the row already
    // selected opens its menu.
    GameCanvas::isPointerSelect = false;
    // Turns the tap into a distance from the top of the first row: py 140, cmx 60, hBegin 55 and
    // ySub 20 give 125, and 125 / 53 is row 2.
    const int down = GameCanvas::py + list.cmx - hBegin - ySub;
    // Needed because integer division rounds towards zero: -10 / 53 is 0, and a tap above the
    // first row would select it.
    if (down < 0) return;
    const int row = down / hItem;
    if (row >= n) return;
    if (row == idSelect) {
        doMenuTouchPlayer();
    } else {
        idSelect = row;
    }
}

// For keys only: offers the selected row's own button command as a menu, so it views or claims
// just as the button would.
void NapTheScreen::doMenu() {
    if (CanvasDisplay::isTouch) return;
    if (idSelect < 0 || idSelect >= vecCmd.size() || !CanvasScreens::menuCur) return;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(vecCmd.elementAt(idSelect));
    CanvasScreens::menuCur->startAt(items, 2, T::menu);
}

// Remembers the row in memCur and offers cmdInfoPlayer, whose subIndex of -1 opens the detail of
// the selected row.
void NapTheScreen::doMenuTouchPlayer() {
    const auto row = rowAt(idSelect);
    if (!row || !CanvasScreens::menuCur) return;
    memCur = row;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdInfoPlayer);
    CanvasScreens::menuCur->startAt(items, 2, T::info);
}

// A claim moves the selection to its row and does nothing else here when that row is missing. The
// base class then receives the command too, handled or not.
void NapTheScreen::commandPointer(int index, int subIndex) {
    if (index == CMD_VIEW) {
        if (subIndex != -1) idSelect = subIndex;
        if (const auto row = rowAt(idSelect)) openDetail(row);
    } else if (index == CMD_NHAN || index == CMD_DA_NHAN) {
        if (const auto row = rowAt(subIndex)) {
            idSelect = subIndex;
            // A claimed tier asks again: the server answers for what is left to give.
            sendClaim(*row);
        }
    }
    PaintListScreen::commandPointer(index, subIndex);
}

// Sends the row's own id, not its position in the list.
void NapTheScreen::sendClaim(const InfoMemList& row) { EventRequests::Send_Nhan_NapTheScr(TYPE_NHAN, row.id); }

// The new detail reads NapTheScreen::instance for its size while it is being built, so the list
// should already be stored there; otherwise default sizes apply.
void NapTheScreen::openDetail(const std::shared_ptr<InfoMemList>& row) {
    NapTheInfo::instance = std::make_shared<NapTheInfo>(0, row);
    NapTheInfo::instance->Show(GameScreenState::gameScreen());
}

void NapTheScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(NapTheScreen);

// ---- the detail ----

NapTheInfo::NapTheInfo(int8_t type, std::shared_ptr<InfoMemList> m)
    : NapTheInfo(type, std::move(m), NapTheScreen::instance.get(),
                 Words{T::phanThuongNap, T::tichLuyNap, " " + T::vnd}) {}

// The list pointer is used only during build and is not kept, so the detail does not depend on it
// afterwards.
NapTheInfo::NapTheInfo(int8_t type, std::shared_ptr<InfoMemList> m, const PaintListScreen* from, Words w)
    : SubScreen(type), mem(std::move(m)), words(std::move(w)) {
    build(from);
}

void NapTheInfo::build(const PaintListScreen* from) {
    int width = from ? from->wSub : std::min(200, MotherCanvas::w - 30);
    // A wide panel is narrowed so the detail sits inside the list: 200 becomes 180, while 180 and
    // below stay as they are.
    if (width > 180) width -= 20;
    wSub = width;
    hSub = from ? from->hSub : std::min(180, MotherCanvas::h - CanvasDisplay::hCommand);
    xSub = MotherCanvas::hw - wSub / 2;
    ySub = MotherCanvas::hh - hSub / 2;
    idCommand = 0;
    idSelect = 0;
    hItem = 29;
    miniItem = 5;
    hContent = hSub - iCommand::hButtonCmdNor - 80;
    // The index -1 is the one commandPointer answers to.
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    vecMenu.addElement(cmdClose);
    setPosCmdNew(0, vecMenu);
    const QuaNapThe* tier = mem ? mem->quaNapThe.get() : nullptr;
    const int n = tier ? tier->numQua : 0;
    // The scroll limit is the height of the rewards plus a margin at both ends, less the view: 6
    // rewards in a view of 70 give 174 + 10 - 70 = 114.
    list =
        ListNew(xSub + 10, ySub + 68, wSub - miniItem - 20, hContent, 0, 0, n * hItem + 2 * miniItem - hContent, true);
    scroll.setInfo(xSub + wSub - 10, ySub + 69, hContent, kScrollColour);
    // Checked only after the list and scroll bar are set up, as paint and update use them even
    // without a tier.
    if (!tier || !mFont::tahoma_7_white) return;
    // Count and name are wrapped once here rather than at each paint. The lines are stored in the
    // tier's own item, so every new detail wraps them again for its width.
    for (const auto& item : tier->vecQua) {
        if (item)
            item->strShow =
                mFont::tahoma_7_white->splitFontArray(std::to_string(item->numPotion) + " " + item->name, wSub - 70);
    }
}

// The list that close returns to; with null, commandPointer leaves the detail open.
std::shared_ptr<PaintListScreen> NapTheInfo::ladder() const { return NapTheScreen::instance; }

void NapTheInfo::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    paintPaper(g, xSub, ySub, wSub, hSub, wSub, AvMain::PAPER_NORMAL);
    g.setColor(kTitleBand);
    g.fillRoundRect(xSub + 10, ySub + 16, wSub - 20, 16, 4, 4);
    FontBorderColor(g, words.title, xSub + wSub / 2, ySub + 18, mFont::CENTER, 6, 5);
    const QuaNapThe* tier = mem ? mem->quaNapThe.get() : nullptr;
    if (mFont::tahoma_7_black) {
        const std::string cost = tier ? Interface_Game::ConvertNumToStr(tier->cost) : "";
        mFont::tahoma_7_black->drawString(g, words.lead + " " + cost + words.tail, xSub + 10, ySub + 38, mFont::LEFT);
        mFont::tahoma_7_black->drawString(g, T::nhanduoc, xSub + 10, ySub + 52, mFont::LEFT);
    }
    paintRect(g, xSub + 10, ySub + 68, wSub - miniItem - 20, hContent, 0, 4);
    // The clip is set before the shift, so it stays on the frame while the rewards move under it.
    g.setClip(xSub + 10, ySub + 68, wSub - miniItem - 20, hContent);
    g.translate(0, -list.cmx);
    if (tier) {
        for (int i = 0; i < tier->shownCount(); ++i) {
            if (const auto& item = tier->vecQua[static_cast<size_t>(i)])
                item->paintInfo(g, xSub + 15, ySub + 73 + i * hItem);
        }
    }
    CanvasDisplay::resetTrans(g);
    if (list.cmxLim > 0) scroll.paint(g);
    if (cmdClose) cmdClose->paint(g, cmdClose->xCmd, cmdClose->yCmd);
}

void NapTheInfo::update() {
    updateLastScreen();
    AvMain::update();
    // The camera moves first, so the scroll bar is given this update's position and not the last
    // one.
    list.moveCamera();
    scroll.setYScrool(list.cmx, list.cmxLim);
}

void NapTheInfo::updatekey() {
    stepButtonKeys(vecMenu, idCommand);
    const int n = mem && mem->quaNapThe ? mem->quaNapThe->shownCount() : 0;
    const int step = takeVerticalStep();
    idSelect += step;
    if (step != 0) {
        // The inner max keeps the upper bound at 0 for an empty tier, since std::clamp needs its
        // bounds in order. With 4 rewards, a step down from 3 gives 4 and is brought back to 3.
        idSelect = std::clamp(idSelect, 0, std::max(0, n - 1));
        list.setToX(hItem * (idSelect + 1) - hContent / 2);
    }
    if (MotherCanvas::keyMyHold[5]) {
        // The key is cleared before the command runs, so the screen that the command shows does
        // not take the same press.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (auto cmd = vecMenu.elementAt(idCommand)) cmd->perform();
    }
    AvMain::updatekey();
}

void NapTheInfo::updatePointer() {
    AvMain::updatePointer();
    list.update_Pos_UP_DOWN();
    if (cmdClose) cmdClose->updatePointer();
}

void NapTheInfo::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != -1) return;
    if (const auto back = ladder()) back->Show(GameScreenState::gameScreen());
}

void NapTheInfo::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(NapTheInfo);
