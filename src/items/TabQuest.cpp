/*
 * Lists the player's quests as scrolling rows and opens a dialog for the chosen one. Rows are read
 * from Player::vecQuest on each use, while IdSelect and questCur hold the selection that keys and
 * taps change through getQuestCur. beginFocus must run before the list is used, since it sets the
 * scroll area and limit from the current quest count. update moves the scroll position, the bar
 * and the two marquees, and paint draws from all of these.
 */
#include "items/TabQuest.h"

#include <algorithm>

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemPictures.h"
#include "items/MainQuest.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

bool TabQuest::isNewQuest = false;
std::shared_ptr<iCommand> TabQuest::cmdShow;

namespace {

constexpr int kIconIndex = 4;

}  // namespace

TabQuest::TabQuest(const std::string& name) : marName(0), marInfo(0) {
    nameTab = name;
    indexIconTab = kIconIndex;
    wItemCur = isBigScreen ? 36 : 32;
    initCmd();
    // Real widths replace the zeros of the initialiser list; both leave room for the indent of the
    // text, 30 for titles and 36 for the place line.
    marName = MarqueeText(wCur - miniItem - 30);
    marInfo = MarqueeText(wCur - miniItem - 36);
    // One row more than fits, so a partly scrolled view is still filled: a height of 200 with rows
    // of 32 gives 6 + 1 = 7.
    maxPaint = wItemCur > 0 ? hCur / wItemCur + 1 : 1;
}

// cmdShow is static, so the newest page replaces the command and becomes its listener.
void TabQuest::initCmd() { cmdShow = std::make_shared<iCommand>(T::show, CMD_SHOW, this); }

int TabQuest::questCount() const { return Player::vecQuest ? Player::vecQuest->size() : 0; }

// Returns null outside the list; paint relies on this because its row loop may run past the last
// quest.
std::shared_ptr<MainQuest> TabQuest::questAt(int index) const {
    if (index < 0 || index >= questCount()) return nullptr;
    return Player::vecQuest->elementAt(index);
}

std::string TabQuest::rowTitle(const MainQuest& q) {
    if (q.statusQuest == MainQuest::STATUSQUEST_ADD) {
        return T::newquest + (q.typeMainSub == MainQuest::MAIN ? q.getMainSub() : "");
    }
    return q.name + q.getMainSub();
}

// Steps left and springs back every 6 ticks: ticks 0 to 5 give 0, 0, -1, -1, -2, -2, and tick 6
// gives 3 - 3 = 0 again.
int TabQuest::arrowShift(int tick) { return 3 * (tick / 6) - tick / 2; }

void TabQuest::beginFocus() {
    // The scroll limit is what the rows and a margin need beyond the box, never below 0: 10 rows
    // of 32 with miniItem 5 in a height of 200 give 320 + 15 - 200 = 135.
    list = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0, std::max(0, questCount() * wItemCur + 3 * miniItem - hCur),
                   true);
    scrQuest.setInfo(miniItem + wCur + xCurBegin, yCurBegin + miniItem / 2, hCur - 2 * miniItem, SCROLL_COLOUR);
    if (CanvasDisplay::isTouchNoOrPC()) {
        IdSelect = 0;
        center = nullptr;
        if (questCount() > 0) {
            getQuestCur(0);
            center = cmdShow;
        }
        okCMD = center;
    } else {
        // With touch input no row is selected until one is tapped.
        IdSelect = -1;
    }
}

void TabQuest::getQuestCur(int index) {
    questCur = questAt(index);
    // An index outside the list clears the selection but leaves the marquee texts as they were.
    if (!questCur) return;
    const std::string title =
        questCur->statusQuest == MainQuest::STATUSQUEST_ADD ? T::newquest : questCur->name + questCur->getMainSub();
    marName.setdata(title, mFont::tahoma_7b_black);
    marInfo.setdata(questCur->strNPC_Map, mFont::tahoma_7_black);
}

void TabQuest::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_SHOW && questCur) showDialogQuest();
}

void TabQuest::showDialogQuest() {
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setinfoQuest(questCur, false);
    CanvasScreens::currentDialog = dialog;
}

void TabQuest::update() {
    list.moveCamera();
    // Runs after moveCamera so that the bar gets this frame's position.
    scrQuest.setYScrool(list.cmx, list.cmxLim);
    marName.update2();
    marInfo.update();
}

void TabQuest::updatekey() {
    const int n = questCount();
    const bool up = GameCanvas::keyMove(1);
    const bool down = GameCanvas::keyMove(3);
    if (up || down) {
        GameCanvas::ClearkeyMove(1);
        GameCanvas::ClearkeyMove(3);
        if (n > 0) {
            // The clamp stops at both ends without wrapping, and also turns a start of -1 into row
            // 0.
            IdSelect = std::clamp(IdSelect + (up ? -1 : 1), 0, n - 1);
            getQuestCur(IdSelect);
            if (questCur) {
                center = cmdShow;
                okCMD = cmdShow;
            }
            // Aims the lower edge of the row at the middle of the box: row 5 at 32 high in a
            // height of 200 gives 192 - 100 = 92.
            if (CanvasDisplay::isTouchNoOrPC()) list.setToX(wItemCur * (IdSelect + 1) - hCur / 2);
        }
    } else if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
        MainScreen::setTypeTab(TabScreen::TAB);
    }
    MainTab::updatekey();
}

void TabQuest::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointerSelect && questCount() > 0 && wItemCur > 0 &&
        GameCanvas::isPointSelect(xCurBegin, yCurBegin, wCur, hCur)) {
        // The tap is consumed even when it lands below the last row.
        GameCanvas::isPointerSelect = false;
        const int off = GameCanvas::py + list.cmx - yCurBegin;
        // Division truncates toward zero, so a small negative offset would pick row 0 without this
        // test. With py 150, yCurBegin 60, cmx 40 and rows of 32, the offset 130 gives row 4.
        const int row = off < 0 ? -1 : off / wItemCur;
        if (row >= 0 && row < questCount()) {
            // A first tap selects the row; a tap on the row already selected opens its dialog.
            if (row == IdSelect) {
                getQuestCur(row);
                showDialogQuest();
            } else {
                IdSelect = row;
                getQuestCur(row);
            }
            center = cmdShow;
        }
    }
    MainTab::updatePointer();
}

// Starts from a reset transform, so it can be called again within one paint. Afterwards y 0 is the
// top of the whole list, not of the visible part.
void TabQuest::setClip(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    g.setClip(xCurBegin - 1, yCurBegin + 1, wCur + 2, hCur - miniItem - 2);
    g.translate(xCurBegin, yCurBegin - list.cmx);
}

void TabQuest::paint(mGraphics& g) {
    ItemPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    paintRect(g, xCurBegin, yCurBegin, wCur, hCur - miniItem, BOR_NO, 4);
    g.saveCanvas();
    setClip(g);
    const bool shown = isFocusInside();
    const int first = wItemCur > 0 ? list.cmx / wItemCur : 0;
    int y = wItemCur * first + 2 * miniItem;
    const int textH = mFont::tahoma_7_white ? mFont::tahoma_7_white->getHeight() : CanvasDisplay::hText;
    // y advances in the loop header so that a skipped row still takes its space.
    for (int i = first; i < first + maxPaint; ++i, y += wItemCur) {
        const auto q = questAt(i);
        if (!q) continue;
        if (AvMain::fraQuest) {
            AvMain::fraQuest->drawFrame(q->statusQuest + 1, miniItem + 22, y + wItemCur / 4, mGraphics::TRANS_NONE,
                                        mGraphics::VCENTER | mGraphics::HCENTER, g);
        }
        const auto& titleFont =
            q->statusQuest == MainQuest::STATUSQUEST_ADD ? mFont::tahoma_7_blue : mFont::tahoma_7b_white;
        // Text scrolls only while the list is at rest, because the narrower clip is meant for a
        // row that stays in place.
        const bool running = shown && i == IdSelect && (marName.isRun || marInfo.isRun) && list.cmx == list.cmtoX;
        if (running) {
            g.setClip(miniItem + 30, y - 2, marName.maxW, wItemCur);
            if (titleFont) titleFont->drawString(g, rowTitle(*q), miniItem + 30 - marName.xplus, y - 2, mFont::LEFT);
            if (mFont::tahoma_7_white) {
                mFont::tahoma_7_white->drawString(g, q->strNPC_Map, miniItem + 36 - marInfo.xplus, y + textH - 4,
                                                  mFont::LEFT);
            }
            // Brings back the list's clip, or the rows below would be cut to the marquee's box.
            setClip(g);
        } else {
            if (titleFont) titleFont->drawString(g, rowTitle(*q), miniItem + 30, y - 2, mFont::LEFT);
            if (mFont::tahoma_7_white) {
                mFont::tahoma_7_white->drawString(g, q->strNPC_Map, miniItem + 36, y + textH - 4, mFont::LEFT);
            }
        }
        if (shown && i == IdSelect && AvMain::imgSelect) {
            g.drawRegion(AvMain::imgSelect, 0, 0, 12, 16, mGraphics::TRANS_MIRROR_ROT270,
                         static_cast<float>(miniItem + 16 + arrowShift(MotherCanvas::gameTick)),
                         static_cast<float>(y + 4), mGraphics::RIGHT | mGraphics::VCENTER);
        }
    }
    if (shown) {
        MainTab::paint(g);
        if (list.cmxLim > 0) scrQuest.paint(g);
    }
    CanvasDisplay::resetTrans(g);
    g.restoreCanvas();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabQuest::resetStatics() {
    isNewQuest = false;
    cmdShow = nullptr;
}

CORVESSA_STATIC_RESET(TabQuest);
