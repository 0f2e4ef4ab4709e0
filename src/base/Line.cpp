#include "base/Line.h"

#include <cstdint>

namespace {
// Positions wrap around like the game's 32-bit ints instead of overflowing.
int addWrap(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
}  // namespace

void Line::setLine(int px0, int py0, int px1, int py1, int pvx, int pvy, bool two) {
    x0 = px0;
    y0 = py0;
    x1 = px1;
    y1 = py1;
    vx = pvx;
    vy = pvy;
    is2Line = two;
}

void Line::update() {
    x0 = addWrap(x0, vx);
    y0 = addWrap(y0, vy);
    x1 = addWrap(x1, vx);
    y1 = addWrap(y1, vy);
    f = addWrap(f, 1);
}
