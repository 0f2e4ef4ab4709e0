#pragma once

// The canvas base: the logical screen size every painter reads.
class MotherCanvas {
public:
    // Logical screen width and height, their halves and quarters.
    static int w, h, hw, hh, w4, h4;

    // The usable screen in real pixels.
    static int getWidth();
    static int getHeight();
};
