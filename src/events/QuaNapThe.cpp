/*
 * Lays out one row's reward strip and slides it to and fro. The constructor works out how far it
 * must travel, update moves the offset, and paint only reads it.
 */
#include "events/QuaNapThe.h"

#include <algorithm>

#include "items/ItemQuaNT.h"

QuaNapThe::QuaNapThe(int cost_, int8_t status, int16_t sizeQ) : cost(cost_), statusNhan(status), numQua(sizeQ) {
    const int width = sizeQ * (sizeItem + 3) - 3;
    // Cells are 29 wide with gaps of 3: three take 93 and fit, four take 125, so limit is 32.
    if (width > wPaintQua) {
        limit = width - wPaintQua;
        isRun = true;
    } else {
        isRun = false;
    }
}

int QuaNapThe::shownCount() const { return std::clamp(static_cast<int>(numQua), 0, static_cast<int>(vecQua.size())); }

void QuaNapThe::paint(mGraphics& g, int x, int y) {
    const int n = shownCount();
    const bool sliding = isRun && numQua > 3;
    const int shown = sliding ? n : std::min(n, 3);
    const int shift = sliding ? xplus : 0;
    for (int i = 0; i < shown; ++i) {
        if (const auto& item = vecQua[static_cast<size_t>(i)]) {
            item->paint(g, x + sizeItem / 2 + i * (sizeItem + 3) - shift, y + sizeItem / 2, sizeItem);
        }
    }
}

void QuaNapThe::update() {
    if (!isRun) {
        xplus = 0;
        time = 0;
        isDelay = false;
        return;
    }
    time++;
    if (isDelay) {
        if (time <= t) return;
        isDelay = false;
    }
    if (time > 10) xplus += isLeftRight ? -speed : speed;
    // The offset stops one step outside the range, and the first step after the pause brings it
    // back inside.
    if (xplus < 0 || xplus > limit) {
        isDelay = true;
        isLeftRight = !isLeftRight;
        t = time + timeDelay;
    }
}
