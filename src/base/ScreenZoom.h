#pragma once

// The zoom level: real pixels per logical pixel, chosen once at start. The drawing context
// (mGraphics) derives from it, so mGraphics::zoomLevel names it; the record store, which keeps
// records per zoom level, reads it here.
class ScreenZoom {
public:
    static int zoomLevel;

    static void resetStatics();
};
