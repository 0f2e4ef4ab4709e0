/*
 * Trims blanks and steps through UTF-8 by the bit patterns of the bytes, without ruling out
 * overlong forms.
 */
#include "base/TextUtil.h"

std::string TextUtil::trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

size_t TextUtil::utf8CharLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC0 && c < 0xE0 ? 2 : 1;
    // When only E2 82 is left, the three bytes E2 announces do not fit, so E2 counts alone.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

size_t TextUtil::utf8Count(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A lone 0x80 uses up one character here, although utf8Count counts it as none.
std::string TextUtil::utf8Head(const std::string& s, size_t characters) {
    size_t at = 0;
    for (size_t n = 0; n < characters && at < s.size(); ++n) at += utf8CharLength(s, at);
    return s.substr(0, at);
}
