#include "ui/ListNew.h"

#include <algorithm>
#include <cstdlib>

#include "ui/GameCanvas.h"

namespace {

// A press that moves less than this is still a tap.
constexpr int kTapSlack = 20;
// Updates a still press lasts before it no longer counts as a tap.
constexpr int kTapTime = 5;
// Movement over the last two samples that starts a fling.
constexpr int kFlingDistance = 10;
constexpr int kFlingSpeed = 1000;
constexpr int kNoTap = -1000;

}  // namespace

ListNew::ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX, bool isLim0)
    : x(x), y(y), maxW(maxW), maxH(maxH), itemH(itemH), maxSize(maxSize), cmxLim(limX < 0 && isLim0 ? 0 : limX) {}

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
        cmRun = next > -1000 && next < 1000 ? 0 : next / 10;
    }
    if (cmtoX != cmx && !pointerIsDowning) {
        const int t = cmdx + 4 * (cmtoX - cmx);
        cmx += t >> 4;
        cmdx = t & 15;
    }
}

void ListNew::setToX(int v) { cmtoX = std::min(std::max(v, 0), cmxLim); }

void ListNew::update_Pos_UP_DOWN() { updatePointer(GameCanvas::py); }

void ListNew::updatePos_LEFT_RIGHT() { updatePointer(GameCanvas::px); }

void ListNew::updatePointer(int p) {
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
            if (pointerDownTime > kTapTime && pointerDownFirstX == p && !isDownWhenRunning) {
                pointerDownFirstX = kNoTap;
            }
            const int d = p - pointerDownLastX[0];
            if (d != 0) value = -1;
            pointerDownLastX[2] = pointerDownLastX[1];
            pointerDownLastX[1] = pointerDownLastX[0];
            pointerDownLastX[0] = p;
            cmtoX = std::min(std::max(cmtoX - d, 0), cmxLim);
            // Past either end the content follows the finger at half speed.
            cmx -= cmx < 0 || cmx > cmxLim ? d / 2 : d;
        }
    }
    if (GameCanvas::isPointerClick && pointerIsDowning) {
        GameCanvas::isPointerClick = false;
        if (std::abs(p - pointerDownLastX[0]) < kTapSlack && std::abs(p - pointerDownFirstX) < kTapSlack &&
            !isDownWhenRunning && GameCanvas::isPointerSelect) {
            // A tap pins the list; the tap flag stays for the owner to pick the item under it.
            cmRun = 0;
            cmtoX = cmx;
            pointerDownFirstX = kNoTap;
        } else if (value == -1 && !isDownWhenRunning) {
            if (cmx < 0) {
                cmtoX = 0;
            } else if (cmx > cmxLim) {
                cmtoX = cmxLim;
            } else {
                // The content keeps moving the way the finger moved.
                const int e = p - pointerDownLastX[2];
                cmRun = e > kFlingDistance ? -kFlingSpeed : e < -kFlingDistance ? kFlingSpeed : 0;
            }
        }
        pointerIsDowning = false;
        pointerDownTime = 0;
    }
}
