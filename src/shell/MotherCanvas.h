#pragma once

#include <memory>

class mGraphics;

// The canvas base: the logical screen size every painter reads, the zoom choice, the four
// operations the game canvas overrides, and the desktop keys' slots.
class MotherCanvas {
public:
    MotherCanvas() = default;
    virtual ~MotherCanvas() = default;

    // The canvas base the midlet made for the zoom choice.
    static std::shared_ptr<MotherCanvas> instance;

    // Logical screen width and height, their halves and quarters.
    static int w, h, hw, hh, w4, h4;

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
