#pragma once

// The usable part of the screen in real pixels: the full height, and the width right of the
// left safe-area inset. Measured once at start.
class ScaleGUI {
public:
    static float WIDTH;
    static float HEIGHT;

    static void initScaleGUI();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
