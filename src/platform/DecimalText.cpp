/*
 * Accepts a number only when from_chars consumes the whole text, so "12x", " 7" and "+7" are
 * refused. A value too large for int comes back as an error code rather than wrapped.
 */
#include "platform/DecimalText.h"

#include <charconv>

namespace platform {

bool DecimalText::parseInt(const std::string& text, int min, int max, int& out) {
    if (text.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace platform
