#pragma once

#include <string>

namespace platform {

// Whole decimal numbers in text that comes from outside (command lines, scripts, settings).
class DecimalText {
public:
    // True when the whole text is one decimal integer from min to max; out is set then only.
    static bool parseInt(const std::string& text, int min, int max, int& out);
};

}  // namespace platform
