#pragma once

class mGraphics;

// The thin vertical bar beside a scrolling list. It scrolls nothing itself: its owner tells
// it the list's offset every update, and a list pulled past either end squeezes the thumb
// against that end of the track.
class Scroll {
public:
    // x of the thumb's centre column (the thumb spans x - 2 to x), top and height of the track.
    int x = 0;
    int y = 0;
    int h = 0;
    // Outline and thumb colour (0xRRGGBB).
    int color = 0;
    // Thumb offset from the track top, 0..hScroll.
    int yScroll = 0;
    // Thumb travel: h minus the thumb height.
    int hScroll = 0;
    // Overscroll squeeze, -12..12: negative past the top, positive past the bottom.
    int hEffScroll = 0;

    // The thumb height painted, and the one setInfo gives; 16 on small screens.
    static int hRectScroll;
    static int maxRectScroll;

    Scroll() = default;

    void setInfo(int x, int y, int h, int color);
    // The thumb for list offset yS out of the largest offset yMax; nothing when yMax <= 0.
    void setYScrool(int yS, int yMax);
    void paint(mGraphics& g);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
