#include "ui/Scroll.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/mGraphics.h"

int Scroll::hRectScroll = 24;
int Scroll::maxRectScroll = 24;

namespace {

// One pixel of thumb lost per this many pixels of overscroll.
constexpr int64_t kSqueezeStep = 18;
constexpr int64_t kMaxSqueeze = 12;

}  // namespace

void Scroll::setInfo(int x_, int y_, int h_, int color_) {
    x = x_;
    y = y_;
    h = h_;
    color = color_;
    hRectScroll = maxRectScroll;
    hScroll = h_ - maxRectScroll;
}

void Scroll::setYScrool(int yS, int yMax) {
    if (yMax <= 0) return;
    // In 64 bits: a long list times the travel must not overflow.
    const int64_t pos = static_cast<int64_t>(yS) * hScroll / yMax;
    if (pos > hScroll) {
        hEffScroll = static_cast<int>(std::min((pos - hScroll) / kSqueezeStep, kMaxSqueeze));
        yScroll = hScroll;
    } else if (pos < 0) {
        hEffScroll = static_cast<int>(std::max(pos / kSqueezeStep, -kMaxSqueeze));
        yScroll = 0;
    } else {
        hEffScroll = 0;
        yScroll = static_cast<int>(pos);
    }
}

void Scroll::paint(mGraphics& g) {
    g.setColor(color);
    g.fillRect(x - 2, y - 1, 3, 1);
    g.fillRect(x - 3, y, 1, h - 1);
    g.fillRect(x + 1, y, 1, h - 1);
    g.fillRect(x - 2, y + h - 1, 3, 1);
    // Past the bottom the thumb's bottom stays at the track end; past the top its top stays put.
    const int top = hEffScroll > 0 ? y + yScroll + hEffScroll : y + yScroll;
    g.fillRect(x - 2, top, 3, hRectScroll - std::abs(hEffScroll));
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startHRectScroll = Scroll::hRectScroll;
const int startMaxRectScroll = Scroll::maxRectScroll;

}  // namespace

void Scroll::resetStatics() {
    hRectScroll = startHRectScroll;
    maxRectScroll = startMaxRectScroll;
}

CORVESSA_STATIC_RESET(Scroll);
