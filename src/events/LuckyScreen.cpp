#include "events/LuckyScreen.h"

#include <utility>

#include "ui/EffectView.h"
#include "ui/TabScreen.h"

namespace {

bool running(const std::shared_ptr<EffectView>& e) { return e && !e->isRemove && !e->isStop; }

}  // namespace

bool LuckyScreen::isUpdateVe = false;
mVector<std::shared_ptr<EffectView>> LuckyScreen::vecEffNum;

void LuckyScreen::addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                    std::shared_ptr<FrameImage> strip, int frame) {
    auto* maker = TabScreen::numbers.get();
    if (!maker) return;
    auto effect = maker->makeNumber(text, x, y, colorKind, std::move(strip), frame);
    if (!effect) return;
    // Finished texts give their slot to the new one, so a long session does not grow the list.
    const int n = vecEffNum.size();
    for (int i = 0; i < n; ++i) {
        if (!running(vecEffNum.elementAt(i))) {
            vecEffNum.setElementAt(effect, i);
            return;
        }
    }
    vecEffNum.addElement(effect);
}

void LuckyScreen::paint(mGraphics& g) {
    MainScreen::paint(g);
    for (const auto& e : vecEffNum) {
        if (running(e)) e->paint(g);
    }
}

void LuckyScreen::update() {
    const auto effects = vecEffNum;
    for (const auto& e : effects) {
        if (running(e)) e->update();
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void LuckyScreen::resetStatics() {
    isUpdateVe = false;
    vecEffNum = {};
}

CORVESSA_STATIC_RESET(LuckyScreen);
