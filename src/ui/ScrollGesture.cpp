/*
 * Moves a list offset in two ways. During a drag dragTo shifts cmx directly, and fling and ease
 * stand still; after endDrag, moveCamera lets the fling push the target cmtoX and the easing bring
 * cmx to it. On release, pin or springOrFling sets up what moveCamera does next.
 */
#include "ui/ScrollGesture.h"

#include <algorithm>
#include <cstdlib>

void ScrollGesture::moveCamera() {
    fling();
    ease();
}

void ScrollGesture::fling() {
    if (cmRun == 0 || pointerIsDowning) return;
    cmtoX += cmRun / 100;
    if (cmtoX < 0) {
        cmtoX = 0;
    } else if (cmtoX > cmxLim) {
        cmtoX = cmxLim;
    } else {
        // Inside the limits the offset follows the fling exactly.
        cmx = cmtoX;
    }
    const int next = 9 * cmRun;
    // A speed of 1000 falls to 900, then 810; at 111 or below the product is under 1000 and the
    // fling stops, instead of creeping on.
    cmRun = next > -1000 && next < 1000 ? 0 : next / 10;
}

void ScrollGesture::ease() {
    if (cmtoX == cmx || pointerIsDowning) return;
    // The gap counts in quarters, as 4/16. A gap of 3 gives t = 12: no move, 12 carried; the next
    // update gives 24: one pixel, 8 carried. Without the carry, small gaps would never close.
    const int t = cmdx + 4 * (cmtoX - cmx);
    cmx += t >> 4;
    cmdx = t & 15;
}

void ScrollGesture::setToX(int v) { cmtoX = std::min(std::max(v, 0), cmxLim); }

void ScrollGesture::beginDrag(int p) {
    pointerDownLastX[0] = pointerDownLastX[1] = pointerDownLastX[2] = p;
    pointerDownFirstX = p;
    // Must be read before cmRun is cleared below.
    isDownWhenRunning = cmRun != 0;
    cmRun = 0;
    pointerIsDowning = true;
    pointerDownTime = 0;
}

int ScrollGesture::dragTo(int p) {
    const int d = p - pointerDownLastX[0];
    pointerDownLastX[2] = pointerDownLastX[1];
    pointerDownLastX[1] = pointerDownLastX[0];
    pointerDownLastX[0] = p;
    cmtoX = std::min(std::max(cmtoX - d, 0), cmxLim);
    // Past either end the content follows the finger at half speed.
    cmx -= cmx < 0 || cmx > cmxLim ? d / 2 : d;
    return d;
}

bool ScrollGesture::heldStill(int p, int updates) const {
    return pointerDownTime > updates && pointerDownFirstX == p && !isDownWhenRunning;
}

bool ScrollGesture::isTap(int p, bool tapped) const {
    return std::abs(p - pointerDownLastX[0]) < TapSlack && std::abs(p - pointerDownFirstX) < TapSlack &&
           !isDownWhenRunning && tapped;
}

void ScrollGesture::pin() {
    cmRun = 0;
    cmtoX = cmx;
}

void ScrollGesture::springOrFling(int p) {
    if (cmx < 0) {
        cmtoX = 0;
    } else if (cmx > cmxLim) {
        cmtoX = cmxLim;
    } else {
        // The content keeps moving the way the finger moved: a downward flick scrolls to the start.
        const int e = p - pointerDownLastX[2];
        // Samples 100 and 115 give e = 15, so cmRun becomes -1000 and the offset shrinks.
        cmRun = e > FlingDistance ? -FlingSpeed : e < -FlingDistance ? FlingSpeed : 0;
    }
}

void ScrollGesture::endDrag() {
    pointerIsDowning = false;
    pointerDownTime = 0;
}
