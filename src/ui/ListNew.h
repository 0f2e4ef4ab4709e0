#pragma once

// The scroll camera of a list, dialog body, tab page or menu taller (or, for tab strips,
// wider) than its box. It owns no items and paints nothing: its owner translates by -cmx.
// The position moves by keys (setToX), by dragging, by a fling after a quick drag and by
// easing towards the target.
class ListNew {
public:
    // The box in which a press starts a drag.
    int x = 0;
    int y = 0;
    int maxW = 0;
    int maxH = 0;
    // Kept for the owner; the camera does not read them.
    int itemH = 0;
    int maxSize = 0;
    // Scroll offset; may leave 0..cmxLim while dragging.
    int cmx = 0;
    // Target, within 0..cmxLim.
    int cmtoX = 0;
    int cmxLim = 0;
    // Sixteenths of a pixel carried by the easing.
    int cmdx = 0;
    // Fling speed in hundredths of a pixel per update.
    int cmRun = 0;
    bool pointerIsDowning = false;
    bool isDownWhenRunning = false;
    int pointerDownTime = 0;
    // Pointer coordinate at the start of the drag; -1000 once the press is no tap.
    int pointerDownFirstX = 0;
    // The last three pointer coordinates, newest first.
    int pointerDownLastX[3] = {0, 0, 0};
    // -1 from the first pointer movement of a drag on.
    int value = 0;

    ListNew() = default;
    // A negative limX with isLim0 gives a list that cannot scroll.
    ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX, bool isLim0);

    // Once per owner update: the fling, then the easing.
    void moveCamera();
    void setToX(int value);
    // Drags along y; once per owner update, before the owner handles taps.
    void update_Pos_UP_DOWN();
    // Drags along x.
    void updatePos_LEFT_RIGHT();

private:
    void updatePos(int p);
};
