#include "ui/ListNew.h"

#include <algorithm>
#include <cstdlib>

#include "shell/GameCanvas.h"

namespace {

// Movement under which a release still counts as a tap.
constexpr int kTapSlop = 20;
// Updates a still press may last and still be a tap.
constexpr int kTapHold = 5;
constexpr int kNoTap = -1000;
// A flick covers more than this over the last two samples.
constexpr int kFlick = 10;
constexpr int kFlingSpeed = 1000;

}  // namespace

ListNew::ListNew(int x_, int y_, int maxW_, int maxH_, int itemH_, int maxSize_, int limX, bool isLim0)
    : x(x_), y(y_), maxW(maxW_), maxH(maxH_), itemH(itemH_), maxSize(maxSize_), cmxLim(limX < 0 && isLim0 ? 0 : limX) {}

void ListNew::moveCamera() {
    if (cmRun != 0 && !pointerIsDowning) {
        cmtoX += cmRun / 100;
        if (cmtoX < 0) {
            cmtoX = 0;
        } else if (cmtoX > cmxLim) {
            cmtoX = cmxLim;
        } else {
            cmx = cmtoX;
        }
        const int next = 9 * cmRun;
        cmRun = next >= -999 && next <= 999 ? 0 : next / 10;
    }
    if (cmtoX != cmx && !pointerIsDowning) {
        const int t = cmdx + 4 * (cmtoX - cmx);
        cmx += t >> 4;
        cmdx = t & 15;
    }
}

void ListNew::setToX(int v) { cmtoX = std::min(std::max(v, 0), cmxLim); }

void ListNew::update_Pos_UP_DOWN() { updatePos(GameCanvas::py); }

void ListNew::updatePos_LEFT_RIGHT() { updatePos(GameCanvas::px); }

void ListNew::updatePos(int p) {
    if (GameCanvas::isPointerDown) {
        if (!pointerIsDowning) {
            if (GameCanvas::isPointer(x, y, maxW, maxH)) {
                pointerDownLastX[0] = pointerDownLastX[1] = pointerDownLastX[2] = p;
                pointerIsDowning = true;
                isDownWhenRunning = cmRun != 0;
                pointerDownFirstX = p;
                cmRun = 0;
            }
        } else {
            pointerDownTime++;
            if (pointerDownTime > kTapHold && pointerDownFirstX == p && !isDownWhenRunning) {
                pointerDownFirstX = kNoTap;
            }
            const int d = p - pointerDownLastX[0];
            if (d != 0) value = -1;
            pointerDownLastX[2] = pointerDownLastX[1];
            pointerDownLastX[1] = pointerDownLastX[0];
            pointerDownLastX[0] = p;
            cmtoX = std::min(std::max(cmtoX - d, 0), cmxLim);
            // Past either end the content follows at half the finger's speed.
            cmx -= cmx < 0 || cmx > cmxLim ? d / 2 : d;
        }
    }
    if (GameCanvas::isPointerClick && pointerIsDowning) {
        GameCanvas::isPointerClick = false;
        if (std::abs(p - pointerDownLastX[0]) < kTapSlop && std::abs(p - pointerDownFirstX) < kTapSlop &&
            !isDownWhenRunning && GameCanvas::isPointerSelect) {
            cmRun = 0;
            cmtoX = cmx;
            pointerDownFirstX = kNoTap;
        } else if (value == -1 && !isDownWhenRunning) {
            if (cmx < 0) {
                cmtoX = 0;
            } else if (cmx > cmxLim) {
                cmtoX = cmxLim;
            } else {
                const int e = p - pointerDownLastX[2];
                cmRun = e > kFlick ? -kFlingSpeed : e < -kFlick ? kFlingSpeed : 0;
            }
        }
        pointerIsDowning = false;
        pointerDownTime = 0;
    }
}
