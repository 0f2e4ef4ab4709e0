#include "base/Point.h"

#include <cstdint>

namespace {
// Positions wrap around like the game's 32-bit ints instead of overflowing.
int addWrap(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
}  // namespace

Point::Point(int px, int py) : x(px), y(py) {}

void Point::update() {
    x = addWrap(x, vx);
    y = addWrap(y, vy);
    f = addWrap(f, 1);
}
