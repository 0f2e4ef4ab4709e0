#pragma once

class mGraphics;

// The part of the game canvas that screens lay out and paint by: the kind of device and
// screen, the bar and text sizes, the age-rating band, the graphics level, the slow
// animation tick and the speed-ups. GameCanvas derives from it, so CanvasDisplay::isTouch and
// the others name these; a file that needs nothing else of the canvas includes this header
// alone. The canvas's start-up sets them; they are defined and reset with the canvas's own
// statics (GameCanvas.cpp).
class CanvasDisplay {
public:
    // Touch input exists.
    static bool isTouch;
    // Logical width or height below 200.
    static bool isSmallScreen;
    // Touch screen with a logical height of 219 or less.
    static bool isShortH;
    static bool isSuperLowGraphic;
    // Backdrops switched off.
    static bool isOffBg;
    // The screen has a notch: the layout keeps clear of it and each frame starts black.
    static bool isTaiTho;

    // Soft-key bar height, text line height, soft-key width.
    static int hCommand;
    static int hText;
    static int wCommand;
    // Where the age-rating band's text starts.
    static int xPlus12;
    static int yPlus12;
    // A quarter of the game tick (gameTick, on the canvas base) for slow animations.
    static int gameTickChia4;
    // Speed-up percentage (nothing changes it) and the badge wheel's fixed speed-up.
    static int percent;
    static int hardcodeSpeedUp;

    // Predicates for all screens.
    static bool isTouchAndKey();
    static bool isTouchNoOrPC();
    // Device kinds of the build.
    static bool isIos();
    static bool isAndroid();
    static bool isDeviceStore();
    // Low graphics, or a WP phone on a map of kind 2 or 6.
    static bool isLowGraOrWP_PvP();
    // Removes g's translation and clips it to the whole logical screen.
    static void resetTrans(mGraphics& g);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
