#pragma once

#include "ui/ScrollGesture.h"

// The scroll camera of a list, dialog body, tab page or menu taller (or, for tab strips, wider)
// than its box. It owns no items and paints nothing: the owner translates its painting by -cmx.
// The position moves by keys (setToX), by dragging, by a fling after a quick drag, and eases
// towards its target (moveCamera), as every scrolling list does (ScrollGesture).
class ListNew : public ScrollGesture {
public:
    // The box in which a press starts a drag.
    int x = 0;
    int y = 0;
    int maxW = 0;
    int maxH = 0;
    // Kept for the owner; nothing here reads them.
    int itemH = 0;
    int maxSize = 0;
    // -1 from the first movement of a drag on.
    int value = 0;

    // An empty camera; owners replace it once their sizes are known.
    ListNew() = default;
    // A negative limit counts as 0 when isLim0 is set.
    ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX, bool isLim0);

    // Updates a still press lasts before it no longer counts as a tap.
    static constexpr int StillPressUpdates = 5;

    // Pointer handling along y, and along x; once per owner update, before the owner looks at taps.
    void update_Pos_UP_DOWN();
    void updatePos_LEFT_RIGHT();

private:
    void updatePointer(int p);
};
