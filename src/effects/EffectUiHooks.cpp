/*
 * Lets the toolkit make a floating text through makeNumber and hold it as an EffectView, without
 * knowing the EffectNum class behind it.
 */
#include "effects/EffectUiHooks.h"

#include <utility>

#include "effects/EffectNum.h"
#include "ui/FeatureHooks.h"

void installEffectUiHooks() {
    FeatureHooks::effects.makeNumber = [](const std::string& text, int x, int y, int colorKind,
                                          std::shared_ptr<FrameImage> strip, int frame) -> std::shared_ptr<EffectView> {
        return std::make_shared<EffectNum>(text, x, y, colorKind, std::move(strip), frame);
    };
}
