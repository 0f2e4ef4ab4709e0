#pragma once

// A segment whose two ends move together.
class Line {
public:
    Line() = default;

    void setLine(int x0, int y0, int x1, int y1, int vx, int vy, bool is2Line);
    // One step: both ends move by the speed, so the segment keeps its length and direction.
    void update();

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, vx = 0, vy = 0, f = 0, fRe = 0, idColor = 0, type = 0;
    bool is2Line = false;
};
