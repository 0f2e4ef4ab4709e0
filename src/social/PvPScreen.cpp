/*
 * Runs the window in which a player looks for a duel opponent and confirms the match. setAction is
 * the state switch: it chooses the text, the buttons, the countdown and the direction in which the
 * two figures slide. update then moves the figures and counts the seconds, and paint draws the
 * result. The buttons only send requests, so the state shown changes when setAction is called, not
 * when a button is pressed.
 */
#include "social/PvPScreen.h"

#include <utility>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/LoadImageStatic.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

enum Index { CMD_FIND = 0, CMD_CANCLE = 1, CMD_READY = 2, CMD_FIND_CANCLE = 3 };

constexpr int kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

struct Look {
    int16_t body, leg, weapon, hair;
};
// Parts of the opponent by class 1 to 5.
constexpr Look kLooks[] = {{3, 4, -1, 1}, {26, 27, 5, 24}, {30, 31, 180, 28}, {34, 35, 6, 32}, {38, 39, 7, 36}};

int64_t wallClock() { return mSystem::currentTimeMillis(); }

}  // namespace

std::shared_ptr<PvPScreen> PvPScreen::instance;
// The countdown reads time only through this pointer, so a replacement governs it until
// resetStatics puts wallClock back.
int64_t (*PvPScreen::clock)() = &wallClock;

PvPScreen::PvPScreen() {
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh + CanvasDisplay::hCommand / 2 - 95;
    yPaintChar = MotherCanvas::hh + CanvasDisplay::hCommand / 2 - 17;
    cmdFind = std::make_shared<iCommand>(T::find, CMD_FIND, this);
    cmdCancle = std::make_shared<iCommand>(T::cancel, CMD_CANCLE, this);
    cmdReady = std::make_shared<iCommand>(T::ready, CMD_READY, this);
    cmdFindCancle = std::make_shared<iCommand>(T::findCancle, CMD_FIND_CANCLE, this);
    // One missing picture is enough to call the loader.
    if (!imgPvpObjdef || !imgPvpVs || !imgPvpOk) LoadImageStatic::LoadImgPvP();
}

// Wraps the text to the box width less 10 px. With no font it stays a single line, so shownLines
// still has a last line to carry the countdown.
void PvPScreen::setStatus(const std::string& text) {
    mstrShow =
        mFont::tahoma_7_black ? mFont::tahoma_7_black->splitFontArray(text, w - 10) : std::vector<std::string>{text};
}

// Every action starts with no buttons and no moving dots, and each case adds back what it needs.
// The order of adding matters: setPosCmd makes the first of two buttons the confirm command and
// the second the back command.
void PvPScreen::setAction(int action) {
    isfind = false;
    vecCmd.removeAllElements();
    switch (action) {
        case PVP_OPEN:
            // Clears what an earlier search may have left on the same object before the window is
            // shown.
            objPvP = nullptr;
            timeReady = 0;
            isMeReady = isOtherReady = false;
            xMoveEff = vxMoveEff = 0;
            vecCmd.addElement(cmdFind);
            vecCmd.addElement(cmdCancle);
            setStatus(T::PvPOpen + " " + std::to_string(numPlayerWait) + T::soluongnguoicho);
            Show(GameScreenState::gameScreen());
            break;
        case PVP_FIND:
            isMeReady = isOtherReady = false;
            isfind = true;
            // Each figure moves outwards 5 px per update until update stops it at w / 4; the -5 in
            // other cases brings the figures back to the middle.
            vxMoveEff = 5;
            setStatus(T::PvPfind);
            vecCmd.addElement(cmdFindCancle);
            break;
        case PVP_FIND_CANCLE:
            isMeReady = isOtherReady = false;
            vxMoveEff = -5;
            setStatus(T::PvPfindCancle);
            vecCmd.addElement(cmdFind);
            vecCmd.addElement(cmdCancle);
            timeReady = 0;
            break;
        case PVP_FIND_OK:
            timeReady = READY_SECONDS;
            // Set together with timeReady, since update compares the clock with this moment as
            // soon as timeReady is above zero.
            timeBeginReady = clock();
            setStatus(T::PvPfindOk);
            vecCmd.addElement(cmdReady);
            vecCmd.addElement(cmdCancle);
            break;
        case PVP_READY:
            // The case only reads the two flags, so they must be set before the call. Once the own
            // side is ready the countdown ends and no button is left; if only the opponent is
            // ready, the countdown runs on and both choices stay.
            if (isMeReady) {
                timeReady = 0;
                setStatus(isOtherReady ? T::PvPready3 : T::PvPready);
            } else if (isOtherReady) {
                vecCmd.addElement(cmdReady);
                vecCmd.addElement(cmdCancle);
                setStatus(T::PvPready2);
            }
            break;
        // Sets no text of its own, so the window keeps showing the lines from the last setStatus.
        case PVP_ERROR:
            objPvP = nullptr;
            isMeReady = isOtherReady = false;
            vxMoveEff = -5;
            vecCmd.addElement(cmdFind);
            vecCmd.addElement(cmdCancle);
            timeReady = 0;
            break;
        default: break;
    }
    // Has to follow the switch, because the layout depends on how many buttons the case added.
    setPosCmd();
}

void PvPScreen::setPosCmd() {
    // The number of buttons changes between actions, and an old selection could lie past the end
    // of the new list.
    idCommand = 0;
    const int line = y + h - iCommand::hButtonCmdNor;
    if (vecCmd.size() == 1) {
        auto only = vecCmd.elementAt(0);
        only->setPosXY(MotherCanvas::hw, line);
        okCMD = only;
    } else if (vecCmd.size() >= 2) {
        // Two buttons sit half a button width to either side of the middle: with hw 120 and a
        // width of 70 their x values are 85 and 155.
        vecCmd.elementAt(0)->setPosXY(MotherCanvas::hw - iCommand::wButtonCmd / 2, line);
        vecCmd.elementAt(1)->setPosXY(MotherCanvas::hw + iCommand::wButtonCmd / 2, line);
        okCMD = vecCmd.elementAt(0);
        backCMD = vecCmd.elementAt(1);
    }
}

// A null object removes the opponent. A class outside 1 to 5 keeps the object with the look it
// came with; class 2 takes the second entry of kLooks, body 26, leg 27, weapon 5 and hair 24.
void PvPScreen::setObjPvp(std::shared_ptr<MainObject> obj, int clazz) {
    objPvP = std::move(obj);
    if (!objPvP || clazz < 1 || clazz > 5) return;
    const Look& look = kLooks[clazz - 1];
    objPvP->clazz = static_cast<int8_t>(clazz);
    objPvP->sethead(0);
    objPvP->sethair(look.hair);
    objPvP->hat = -1;
    objPvP->body = look.body;
    objPvP->leg = look.leg;
    objPvP->weapon = look.weapon;
}

void PvPScreen::update() {
    if (inBehind) return;
    updateLastScreen();
    if (vxMoveEff > 0) {
        xMoveEff += vxMoveEff;
        // Clamped because steps of 5 need not land on the limit: with w / 4 at 48 the offset would
        // go from 45 to 50.
        if (xMoveEff >= w / 4) {
            xMoveEff = w / 4;
            vxMoveEff = 0;
        }
    } else if (vxMoveEff < 0) {
        if (xMoveEff > 0) xMoveEff += vxMoveEff;
        if (xMoveEff <= 0) {
            xMoveEff = 0;
            vxMoveEff = 0;
        }
    }
    // A late frame catches up one second per frame.
    if (timeReady > 0 && clock() - timeBeginReady > 1000) {
        // Adding 1000 instead of storing the current time keeps the remainder: a second noticed
        // after 1016 ms counts the next one from 1000, so frame delays do not add up.
        timeBeginReady += 1000;
        timeReady--;
    }
}

std::vector<std::string> PvPScreen::shownLines() const {
    // A copy, so the dots and seconds added for one frame do not pile up in mstrShow.
    std::vector<std::string> lines = mstrShow;
    if (isfind) {
        const int t = MotherCanvas::gameTick % 20;
        // The dots run through a cycle of 20 ticks, five ticks for each step: tick 47 gives 7 and
        // two dots, tick 58 gives 18 and none.
        const std::string dots = t < 5 ? "." : t < 10 ? ".." : t < 15 ? "..." : "";
        for (auto& l : lines) l += dots;
    }
    // The empty test guards back(), which is undefined on an empty vector.
    if (timeReady > 0 && !lines.empty()) lines.back() += " " + std::to_string(timeReady) + "s.";
    return lines;
}

void PvPScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    paintBG_AChi(g, x - 12, y - 20, w + 24, h + 25, 2);
    const int cx = x + w / 2;
    const auto& me = GameScreenState::player;
    if (me) {
        // The same offset is subtracted for the own figure and added for the opponent, so at 0
        // both stand in the middle and at w / 4 they are w / 2 apart.
        me->paintCharSelect(g, cx - xMoveEff, yPaintChar, 2, 0);
        if (mFont::tahoma_7b_black)
            mFont::tahoma_7b_black->drawString(g, me->name, cx - xMoveEff, yPaintChar - 60, mFont::CENTER);
    }
    if (objPvP) {
        objPvP->paintCharSelect(g, cx + xMoveEff, yPaintChar, 0, 0);
        if (mFont::tahoma_7b_black) {
            mFont::tahoma_7b_black->drawString(g, objPvP->name, cx + xMoveEff, yPaintChar - 60, mFont::CENTER);
        }
    } else if (imgPvpObjdef && (vxMoveEff != 0 || xMoveEff >= w / 4)) {
        g.drawImage(imgPvpObjdef, cx + xMoveEff, yPaintChar + 2, kBottomCentre);
    }
    // Waits until there is room between the figures: in steps of 5 from 0, the offset first passes
    // 12 at 15.
    if (xMoveEff > 12 && imgPvpVs) g.drawImage(imgPvpVs, cx, yPaintChar - 24, kCentre);
    if (imgPvpOk) {
        if (isMeReady) g.drawImage(imgPvpOk, cx - xMoveEff - 20, yPaintChar, kBottomCentre);
        if (isOtherReady) g.drawImage(imgPvpOk, cx + xMoveEff + 20, yPaintChar, kBottomCentre);
    }
    const int ht = CanvasDisplay::hText;
    int ty = yPaintChar + ht / 2;
    if (mFont::tahoma_7_black) {
        const int points = me ? me->PointPvP : 0;
        // Entry 0 holds the wins and entry 1 the losses; a missing player or a shorter list reads
        // as 0.
        const int wins = me && me->mValuePvP.size() > 0 ? me->mValuePvP[0] : 0;
        const int losses = me && me->mValuePvP.size() > 1 ? me->mValuePvP[1] : 0;
        mFont::tahoma_7_black->drawString(g, T::pointPvP + std::to_string(points), x + 10, ty, mFont::LEFT);
        ty += ht;
        mFont::tahoma_7_black->drawString(g, T::thangthua + std::to_string(wins) + "/" + std::to_string(losses), x + 10,
                                          ty, mFont::LEFT);
        ty += ht;
        for (const auto& line : shownLines()) {
            mFont::tahoma_7_black->drawString(g, line, cx, ty, mFont::CENTER);
            ty += ht;
        }
    }
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void PvPScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_FIND: SocialRequests::PvP(PVP_FIND); break;
        case CMD_FIND_CANCLE: SocialRequests::PvP(PVP_FIND_CANCLE); break;
        case CMD_READY: SocialRequests::PvP(PVP_READY); break;
        case CMD_CANCLE:
            SocialRequests::PvP(PVP_CANCLE);
            // The previous screen is handed its own lastScreen, not this window, so its way back
            // stays what it was. Without a previous screen only the request is sent.
            if (auto last = lastScreen) last->Show(last->lastScreen);
            break;
        default: break;
    }
}

void PvPScreen::updatekey() {
    if (!CanvasDisplay::isTouch && vecCmd.size() > 0) {
        stepByKeys(idCommand, vecCmd.size(), StepEnds::Clamp);
        if (MotherCanvas::keyMyHold[5]) {
            // Cleared before the command runs, so holding the key does not perform it again on the
            // next frame.
            GameCanvas::clearKeyHold(5);
            GameCanvas::clearKeyPressed(5);
            if (auto cmd = vecCmd.elementAt(idCommand)) cmd->perform();
        }
    }
    updatekeyPC();
}

void PvPScreen::updatePointer() {
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}

void PvPScreen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

void PvPScreen::resetStatics() {
    instance = nullptr;
    clock = &wallClock;
}

CORVESSA_STATIC_RESET(PvPScreen);
