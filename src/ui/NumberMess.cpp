#include "ui/NumberMess.h"

#include "base/CRes.h"

namespace {

// A resting badge starts a hop with a chance of 1 in this many frames.
constexpr int kHopChance = 50;

}  // namespace

void NumberMess::update() {
    if (yNum > 0) {
        // Landed after the bounce below the rest line.
        yNum = 0;
        vNum = 0;
        isUpdatevNum = false;
    }
    // Also on the landing frame: a badge may hop again at once.
    if (yNum == 0 && CRes::random(kHopChance) == 0) {
        vNum = -(2 + CRes::random(2));
        isUpdatevNum = true;
    }
    if (isUpdatevNum || yNum != 0) yNum += vNum;
    vNum += 1;
}
