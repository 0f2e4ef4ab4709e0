#pragma once

#include <memory>
#include <string>

#include "effects/MainEffect.h"

class FrameImage;

// A floating text, number or image.
class EffectNum : public MainEffect {
public:
    std::string text;
    // Colour kind of the text.
    int colorKind = 0;
    // The image is frame `frame` of the strip, when there is one.
    std::shared_ptr<FrameImage> strip;
    int frame = 0;

    EffectNum(const std::string& text, int x, int y, int colorKind, std::shared_ptr<FrameImage> strip, int frame);
};
