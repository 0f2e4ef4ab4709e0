#include "ui/Point_Focus.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kMaxSpeed = 3;

// One step of speed toward the target on one axis.
void steer(int pos, int to, int& v) {
    if (pos < to) {
        if (v <= kMaxSpeed) ++v;
    } else if (v >= -kMaxSpeed) {
        --v;
    }
}

// Distances in 64 bits: far-apart points must not overflow.
bool within(int a, int b, int d) { return std::llabs(static_cast<int64_t>(b) - a) < d; }

}  // namespace

Point_Focus::Point_Focus(int x_, int y_) : x(x_), y(y_) {}

bool Point_Focus::update() {
    steer(x, toX, vx);
    steer(y, toY, vy);
    if (within(x, toX, maxdis) && within(y, toY, maxdis)) {
        vx = 0;
        vy = 0;
        return true;
    }
    x += vx;
    y += vy;
    return false;
}

void Point_Focus::update_Vx_Vy() {
    x += vx;
    y += vy;
    ++f;
}
