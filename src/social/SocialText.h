#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/TextUtil.h"

// Names and previews are cut by characters: a cut inside a UTF-8 sequence would leave a
// broken character on screen and on the wire.
inline std::string firstChars(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < s.size(); ++n) i += TextUtil::utf8CharLength(s, i);
    return s.substr(0, std::min(i, s.size()));
}
