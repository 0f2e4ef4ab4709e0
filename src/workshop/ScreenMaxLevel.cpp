/*
 * Draws the attribute rows held in Player over the last screen and turns a tap or the 5 key into a
 * request for one point on the selected row. setData must run after that list changes: it fits the
 * panel and the scroll limit to the row count, while painting and input read the live list. Both
 * input paths set idSelect and go through setAction, which sends the request and leaves the local
 * values alone. Painting and hit testing share the same row height and scroll offset, so a change
 * to the layout of one has to be made in the other.
 */
#include "workshop/ScreenMaxLevel.h"

#include <algorithm>
#include <string>

#include "base/MaxLevelAttribute.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

constexpr int kEnglish = 1;
// Index into mimgBgB, so the list needs at least nine entries before the piece is drawn; paint
// checks this.
constexpr int kCornerPiece = 8;

// A strip that is null draws nothing, so callers need no check of their own.
void centred(mGraphics& g, const std::shared_ptr<FrameImage>& strip, int frame, int x, int y) {
    if (strip) strip->drawFrame(frame, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
}

void text(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

}  // namespace

std::shared_ptr<ScreenMaxLevel> ScreenMaxLevel::instance;

// Built on first use and again after resetStatics. The constructor reads the canvas size, so the
// canvas must be set up before the first call.
ScreenMaxLevel& ScreenMaxLevel::gI() {
    if (!instance) instance = std::make_shared<ScreenMaxLevel>();
    return *instance;
}

ScreenMaxLevel::ScreenMaxLevel() {
    w = std::min(MotherCanvas::w - 10, 180);
    h = std::min(MotherCanvas::h - 10, 240);
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2;
    wItemCur = CanvasDisplay::isTouch ? 24 : 20;
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    // Only touch screens give the button a place and a picture. setData changes h but not x, y or
    // w, so this corner position stays right after the panel shrinks.
    if (CanvasDisplay::isTouch) cmdClose->setPos(x + w - 14, y + 14, MainTab::fraCloseTab2, "");
    right = cmdClose;
    backCMD = cmdClose;
}

int ScreenMaxLevel::rowCount() const { return Player::vecMaxLevelAttri.size(); }

void ScreenMaxLevel::setData() {
    const int n = rowCount();
    // Two rows of heading plus a quarter row of gap: with 5 rows of 24 this is 24 * 7 + 6 = 174,
    // so a 240 high panel shrinks to 174. With 12 rows it is 342 and the height stays.
    const int fit = wItemCur * (n + 2) + wItemCur / 4;
    if (fit < h) h = fit;
    const int band = 2 * CanvasDisplay::hCommand;
    // The limit is what the rows need beyond the visible height, held at 0 when they fit;
    // canScroll then reports false and the scroll offset is ignored.
    list = ListNew(x, y + band, w, h - band, wItemCur, n, std::max(0, n * wItemCur + band - h), true);
}

void ScreenMaxLevel::setAction(int ac) {
    (void)ac;
    // Also covers an empty list, where idSelect rests at 0 and rowCount is 0.
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto& row = Player::vecMaxLevelAttri.elementAt(idSelect);
    if (row) WorldRequests::One_Point_Max_Level(0, row->Id);
}

void ScreenMaxLevel::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    WorkshopPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    paintThongThao(g, x, y, w, h);
    int a = y + wItemCur;
    // Half the width kept free for the title; the text title keeps this value, the picture title
    // replaces it with half its frame width.
    int b = 25;
    if (MotherCanvas::lowGraphic) {
        text(g, mFont::tahoma_7b_black, T::thongthao, x + w / 2, a, mFont::CENTER);
    } else {
        if (fraThongThao) b = fraThongThao->frameWidth / 2;
        centred(g, fraBanhLai, 0, x + w / 2 - b - 12, a);
        centred(g, fraBanhLai, 1, x + w / 2 + b + 12, a);
        centred(g, fraThongThao, MotherCanvas::language == kEnglish ? 1 : 0, x + w / 2, a);
    }
    const int level = GameScreenState::player ? GameScreenState::player->LvThongThao : 0;
    text(g, mFont::tahoma_7_yellow, std::to_string(level), x + w / 2 - b - 11, a - 5, mFont::CENTER);
    text(g, mFont::tahoma_7_white, std::to_string(Player::pointMaxLevelAttri), x + w / 2 + b + 13, a - 5,
         mFont::CENTER);

    const int n = rowCount();
    if (n > 0) {
        a += wItemCur + wItemCur / 4;
        g.setClip(x, a - wItemCur / 4, w, h - wItemCur / 4 - 2 * CanvasDisplay::hCommand);
        const int scroll = canScroll() ? list.cmx : 0;
        g.translate(0, -scroll);
        // Draws just the rows near the view. With rows of 24, a scroll of 100 and a height of 240,
        // first is 4 - 2 = 2 and last is 2 + 11 = 13, or n if that is smaller.
        const int first = std::max(scroll / wItemCur - 2, 0);
        const int last = std::min(first + h / wItemCur + 1, n);
        const bool keys = CanvasDisplay::isTouchNoOrPC();
        for (int i = first; i < last; ++i) {
            const auto& row = Player::vecMaxLevelAttri.elementAt(i);
            if (!row) continue;
            const int ry = a + i * wItemCur;
            // The template's name; a record the table does not know keeps its own.
            const MainInfoItem* tem = MainItem::attribute(row->Id);
            const std::string name = tem ? tem->name : row->name;
            text(g, mFont::tahoma_7b_black, name + ": ", x + 80, ry - 4, mFont::RIGHT);
            Interface_Game::paintHP_Thong_Thao(g, x + 80, ry - 4, w - 90, row->value, row->maxValue,
                                               keys && i == idSelect);
        }
    }
    // Ends the scroll translation, so that the corner piece and the buttons are placed in screen
    // coordinates.
    CanvasDisplay::resetTrans(g);
    if (!MotherCanvas::lowGraphic && mimgBgB.size() > kCornerPiece && mimgBgB[kCornerPiece]) {
        g.drawImage(mimgBgB[kCornerPiece], x + w - 36, y + h - 36, 0);
    }
    if (CanvasDisplay::isTouch) {
        cmdClose->paint(g, cmdClose->xCmd, cmdClose->yCmd);
    } else {
        MainScreen::paint(g);
    }
}

void ScreenMaxLevel::update() {
    if (inBehind) return;
    if (canScroll()) list.moveCamera();
    updateLastScreen();
}

void ScreenMaxLevel::updatekey() {
    const int step = takeVerticalStep();
    idSelect += step;
    if (step != 0) {
        // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not be given
        // an upper bound below the lower one.
        idSelect = std::clamp(idSelect, 0, std::max(rowCount() - 1, 0));
        if (canScroll()) list.setToX(idSelect * wItemCur - list.maxH / 2);
    } else if (MotherCanvas::keyMyHold[5]) {
        // Clearing the key here keeps one press from sending a request again on the next tick.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        // The server decides whether a point is left.
        setAction(0);
    }
    MainScreen::updatekey();
}

void ScreenMaxLevel::updatePointer() {
    if (canScroll()) list.update_Pos_UP_DOWN();
    // The base handles the pointer first; if isPointerSelect is no longer set afterwards, the tap
    // goes no further.
    MainScreen::updatePointer();
    if (!GameCanvas::isPointerSelect || !GameCanvas::isPoint(x, y, w, h)) return;
    GameCanvas::isPointerSelect = false;
    const int scroll = canScroll() ? list.cmx : 0;
    // Row 0 begins one and a half rows below the panel's top. With rows of 24 and no scroll, a tap
    // 70 below y gives 70 - 48 + 12 = 34, which is row 1.
    const int at = GameCanvas::py + scroll - y - 2 * wItemCur + wItemCur / 2;
    // Above the first row is no row (division alone would round it to row 0).
    if (at < 0) return;
    const int row = at / wItemCur;
    if (row >= rowCount()) return;
    idSelect = row;
    // Without points left a tap still moves the selection but sends nothing.
    if (Player::pointMaxLevelAttri > 0) setAction(0);
}

void ScreenMaxLevel::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_CLOSE && CanvasScreens::gameScr) GameScreenState::gameScreen()->Show();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ScreenMaxLevel::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(ScreenMaxLevel);
