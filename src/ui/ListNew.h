#pragma once

// The scroll camera of a list, dialog body, tab page or menu taller (or, for tab strips, wider)
// than its box. It owns no items and paints nothing: the owner translates its painting by -cmx.
// The position moves by keys (setToX), by dragging, by a fling after a quick drag, and eases
// towards its target.
class ListNew {
public:
    // The box in which a press starts a drag.
    int x = 0;
    int y = 0;
    int maxW = 0;
    int maxH = 0;
    // Kept for the owner; nothing here reads them.
    int itemH = 0;
    int maxSize = 0;
    // Current offset; may leave 0..cmxLim while dragging (rubber band).
    int cmx = 0;
    // Target, kept within 0..cmxLim.
    int cmtoX = 0;
    int cmxLim = 0;
    // Sixteenths of a pixel carried by the easing.
    int cmdx = 0;
    // Fling speed in hundredths of a pixel per update; 0 when not flinging.
    int cmRun = 0;
    bool pointerIsDowning = false;
    // The drag started while a fling was running.
    bool isDownWhenRunning = false;
    int pointerDownTime = 0;
    // Where the drag started; -1000 once the press no longer counts as a tap.
    int pointerDownFirstX = 0;
    // The last three pointer coordinates, newest first.
    int pointerDownLastX[3] = {0, 0, 0};
    // -1 from the first movement of a drag on.
    int value = 0;

    // An empty camera; owners replace it once their sizes are known.
    ListNew() = default;
    // A negative limit counts as 0 when isLim0 is set.
    ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX, bool isLim0);

    // Fling and easing; once per owner update.
    void moveCamera();
    // Eases to value, held within 0..cmxLim.
    void setToX(int value);
    // Pointer handling along y, and along x; once per owner update, before the owner looks at taps.
    void update_Pos_UP_DOWN();
    void updatePos_LEFT_RIGHT();

private:
    void updatePointer(int p);
};
