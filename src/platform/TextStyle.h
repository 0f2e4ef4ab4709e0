#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"

namespace platform {

class FontFace;

// How a text label is drawn: face, size in real pixels, alignment inside its box, colour.
struct TextStyle {
    enum class Align { UpperLeft, UpperCenter, UpperRight };

    std::shared_ptr<FontFace> face;
    int size = 14;
    Align align = Align::UpperLeft;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // The platform's default label style: no face, 14 px, upper left, white, no insets.
    static TextStyle defaultLabel();

    // Size of the text in real pixels; false when the style has no face or measuring fails.
    bool measure(const std::string& text, int& w, int& h) const;
};

}  // namespace platform
