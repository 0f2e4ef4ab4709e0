#include "ui/MarqueeText.h"

#include <utility>

#include "engine/mFont.h"

namespace {

// Updates the text stands still before it starts moving.
constexpr int kPause = 10;
// Extra travel so that the text's end clears the box edge.
constexpr int kOverrun = 20;
// How far back-and-forth text goes past its start.
constexpr int kBackLimit = -10;

}  // namespace

MarqueeText::MarqueeText(int maxW_) : maxW(maxW_) {}

void MarqueeText::setdata(const std::string& text_, std::shared_ptr<mFont> font) {
    fontPaint = std::move(font);
    text = text_;
    xplus = 0;
    time = 0;
    isLeftRight = false;
    const int tw = fontPaint ? fontPaint->getWidthExactOf(text) : 0;
    if (tw > maxW) {
        limit = tw - maxW + kOverrun;
        isRun = true;
    } else {
        isRun = false;
    }
}

void MarqueeText::update() {
    if (isRun) {
        ++time;
        if (time > kPause) xplus += speed;
    }
    if (!isRun || xplus >= limit) {
        xplus = 0;
        time = 0;
    }
}

void MarqueeText::update2() {
    if (!isRun) {
        xplus = 0;
        time = 0;
        return;
    }
    ++time;
    if (time <= kPause) return;
    xplus += isLeftRight ? -speed : speed;
    // Each end sets the direction rather than toggling it, so a shift already beyond an end
    // turns back instead of flipping every update.
    if (xplus > limit) isLeftRight = true;
    if (xplus < kBackLimit) isLeftRight = false;
}
