#pragma once

// The drag, fling and easing of a scrolling list, shared by the sliding list (ListNew), the
// menu and the lists built on them. It holds the scroll offset cmx that the owner subtracts
// when painting, and the drag history. The owner reads the pointer, decides when a press starts
// a drag and what a tap selects; the steps here move the offset the same way for every list.
class ScrollGesture {
public:
    // A release closer than this to both the press and the last sample is a tap.
    static constexpr int TapSlack = 20;
    // Movement over the last two samples that starts a fling, and the fling's speed.
    static constexpr int FlingDistance = 10;
    static constexpr int FlingSpeed = 1000;
    // pointerDownFirstX once the press no longer counts as a tap.
    static constexpr int NoTap = -1000;

    // Current offset; may leave 0..cmxLim while dragging (an elastic edge).
    int cmx = 0;
    // Target, kept within 0..cmxLim by the gesture.
    int cmtoX = 0;
    // The largest offset.
    int cmxLim = 0;
    // Sixteenths of a pixel carried by the easing.
    int cmdx = 0;
    // Fling speed in hundredths of a pixel per update; 0 when not flinging.
    int cmRun = 0;
    // A drag is in progress.
    bool pointerIsDowning = false;
    // The drag started while a fling was running.
    bool isDownWhenRunning = false;
    // Updates since the drag started.
    int pointerDownTime = 0;
    // Where the drag started; NoTap once the press no longer counts as a tap.
    int pointerDownFirstX = 0;
    // The last three pointer coordinates, newest first.
    int pointerDownLastX[3] = {0, 0, 0};

    // Fling, then easing; once per owner update.
    void moveCamera();
    // The fling step: moves the target by cmRun / 100 and slows the fling by a tenth.
    void fling();
    // The easing step: a quarter of the gap to the target, the fraction carried over.
    void ease();
    // Eases to value, held within 0..cmxLim.
    void setToX(int value);

    // A press at p starts a drag; a press stops a fling.
    void beginDrag(int p);
    // One update of a drag now at p: the history shifts and the offset follows the finger
    // (at half speed past either end). Returns the movement since the last sample.
    int dragTo(int p);
    // The press stayed at its first sample for more than `updates` updates of a drag that did
    // not interrupt a fling.
    bool heldStill(int p, int updates) const;
    // A release at p is a tap: close to the press and to the last sample, and not the press
    // that stopped a fling. `tapped` is the canvas's own tap flag.
    bool isTap(int p, bool tapped) const;
    // A tap pins the list where it stands.
    void pin();
    // The end of a drag that was no tap, released at p: past an end the target springs back,
    // else a quick last movement starts a fling the way the finger moved.
    void springOrFling(int p);
    // The drag is over.
    void endDrag();
};
