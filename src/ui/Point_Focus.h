#pragma once

#include <cstdint>

// A moving point with speed and target: the tutorial's pointing hand and effect paths. The
// effect code keeps its own state in the fields this class leaves alone.
class Point_Focus {
public:
    bool isSpeedUp = false;
    int8_t Dir = 0;
    int x = 0;
    int y = 0;
    int dis = 0;
    int fRe = 0;
    // Frame counter.
    int f = 0;
    int frame = 0;
    int vx = 0;
    int vy = 0;
    int toX = 0;
    int toY = 0;
    // Arrival distance.
    int maxdis = 0;
    int vxMax = 0;
    int vyMax = 0;
    // Angle.
    int goc = 0;
    int typeSpec = 0;

    Point_Focus() = default;
    Point_Focus(int x, int y);

    // Steers toward (toX, toY), speeds kept within -4..4; true on arrival, when it stops
    // without moving.
    bool update();
    // x += vx, y += vy, f += 1.
    void update_Vx_Vy();
};
