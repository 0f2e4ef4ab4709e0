#pragma once

// The drawing context. Everything is drawn in logical pixels scaled by zoomLevel.
class mGraphics {
public:
    static int zoomLevel;
};
