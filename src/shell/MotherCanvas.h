#pragma once

class mGraphics;

// The canvas base: the logical screen size every painter reads, and the four operations the
// game canvas overrides.
class MotherCanvas {
public:
    virtual ~MotherCanvas() = default;

    // Logical screen width and height, their halves and quarters.
    static int w, h, hw, hh, w4, h4;

    // The usable screen in real pixels.
    static int getWidth();
    static int getHeight();

    virtual void paint(mGraphics& g) { (void)g; }
    virtual void update() {}
    virtual void keyPressed(int keyCode) { (void)keyCode; }
    virtual void keyReleased(int keyCode) { (void)keyCode; }
};
