/*
 * Turns pointer state into scrolling along one axis, with both public entries feeding their
 * coordinate to one handler. A press inside the box begins a drag, later updates move it, and the
 * release ends it as a tap, a spring or fling, or neither.
 */
#include "ui/ListNew.h"

#include <algorithm>
#include <cstdlib>

#include "ui/GameCanvas.h"

ListNew::ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX, bool isLim0)
    : x(x), y(y), maxW(maxW), maxH(maxH), itemH(itemH), maxSize(maxSize) {
    // With isLim0 unset a negative limit is kept as given.
    cmxLim = limX < 0 && isLim0 ? 0 : limX;
}

void ListNew::update_Pos_UP_DOWN() { updatePointer(GameCanvas::py); }

void ListNew::updatePos_LEFT_RIGHT() { updatePointer(GameCanvas::px); }

void ListNew::updatePointer(int p) {
    if (GameCanvas::isPointerDown) {
        if (!pointerIsDowning) {
            if (GameCanvas::isPointer(x, y, maxW, maxH)) beginDrag(p);
        } else {
            pointerDownTime++;
            // A long still press is no tap.
            if (heldStill(p, StillPressUpdates)) pointerDownFirstX = NoTap;
            if (dragTo(p) != 0) value = -1;
        }
    }
    if (GameCanvas::isPointerClick && pointerIsDowning) {
        // The click is consumed here, while isPointerSelect is left for the owner.
        GameCanvas::isPointerClick = false;
        if (isTap(p, GameCanvas::isPointerSelect)) {
            // The tap flag stays for the owner to pick the item under it.
            pin();
            pointerDownFirstX = NoTap;
        } else if (value == -1 && !isDownWhenRunning) {
            springOrFling(p);
        }
        endDrag();
    }
}
