#pragma once

#include <cstdint>
#include <memory>

class mGraphics;

// The canvas base: the logical screen size every painter reads, the zoom choice, the four
// operations the game canvas overrides, and the desktop keys' slots. It also holds the part of
// the game canvas's state that the drawing and text layers read (the clock, the tick, the
// graphics level, the language, the key slots): GameCanvas derives from it, so
// MotherCanvas::gameTick and the others name these.
class MotherCanvas {
public:
    MotherCanvas() = default;
    virtual ~MotherCanvas() = default;

    // The canvas base the midlet made for the zoom choice.
    static std::shared_ptr<MotherCanvas> instance;

    // Logical screen width and height, their halves and quarters.
    static int w, h, hw, hh, w4, h4;

    // Canvas clock in milliseconds, refreshed every fifth tick; 0 until the first refresh.
    static int64_t timeNow;
    // Game tick, 0 to TICK_MAX then 0 again.
    static int gameTick;
    static constexpr int TICK_MAX = 12000;
    // Ticks from a stamp of gameTick to now, across the wrap: a stamp ahead of the tick was
    // taken before it wrapped.
    static int ticksSince(int stamp);
    // Low-graphics mode (fewer effects).
    static bool lowGraphic;
    // 0 Vietnamese, 1 English; also the server group.
    static int8_t language;

    // Key slots, indexed by slot number: held, pressed and not yet consumed, released.
    static constexpr int KEY_SLOTS = 55;
    static bool keyMyHold[KEY_SLOTS];
    static bool keyMyPressed[KEY_SLOTS];
    static bool keyMyReleased[KEY_SLOTS];

    // Chooses mGraphics::zoomLevel from the usable screen and fixes the logical size
    // (rounded up). Done once at start; a later change of screen size is not followed.
    void checkZoomLevel();

    // The usable screen in real pixels.
    static int getWidth();
    static int getHeight();

    bool hasPointerEvents() { return true; }
    // The game canvas has its own pointer handlers.
    void pointerPressed(int x, int y) {
        (void)x;
        (void)y;
    }
    void pointerDragged(int x, int y) {
        (void)x;
        (void)y;
    }
    void pointerReleased(int x, int y) {
        (void)x;
        (void)y;
    }

    // A desktop key's slot: the slot of client key code `code` (31 to 51), or -1 for a code
    // outside the desktop table; *handled says whether the press ends there.
    static int slotForPcKey(int code, bool* handled);
    // Marks the desktop key's slot held and pressed; true when the key is fully handled.
    static bool keyPressPc(int code);
    // Clears the held and pressed marks of the desktop key's slot; true when it has one.
    static bool keyReleasedPc(int code);

    virtual void paint(mGraphics& g) { (void)g; }
    virtual void update() {}
    virtual void keyPressed(int keyCode) { (void)keyCode; }
    virtual void keyReleased(int keyCode) { (void)keyCode; }

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
