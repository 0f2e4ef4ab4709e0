/*
 * Supplies the tab screens with floating numbers: fillEffectHooks() puts a factory into
 * TabScreen::numbers whose makeNumber() returns an EffectNum as a plain EffectView, so the screens
 * need not know the effect class.
 */
#include "effects/EffectHooks.h"

#include <memory>
#include <string>
#include <utility>

#include "effects/EffectNum.h"
#include "ui/TabScreen.h"

namespace {

class NumbersOfEffects final : public TabScreen::Numbers {
public:
    std::shared_ptr<EffectView> makeNumber(const std::string& text, int x, int y, int colorKind,
                                           std::shared_ptr<FrameImage> strip, int frame) override {
        return std::make_shared<EffectNum>(text, x, y, colorKind, std::move(strip), frame);
    }
};

}  // namespace

void fillEffectHooks() { TabScreen::numbers.fill(std::make_shared<NumbersOfEffects>()); }
