#include "effects/EffectNum.h"

#include <utility>

#include "engine/FrameImage.h"

EffectNum::EffectNum(const std::string& text_, int x_, int y_, int colorKind_, std::shared_ptr<FrameImage> strip_,
                     int frame_)
    : text(text_), colorKind(colorKind_), strip(std::move(strip_)), frame(frame_) {
    x = x_;
    y = y_;
}
