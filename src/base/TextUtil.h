#pragma once

#include <string>

#include <cstddef>

// Small text helpers shared by the settings, the command line, the server list and the
// UTF-8 handling of the fonts and text fields.
class TextUtil {
public:
    // The text without blanks (space, tab, line breaks, form feed) at either end.
    static std::string trim(const std::string& s);
    // Byte length of the UTF-8 character at s[i]; a stray or cut-off byte counts as one.
    static size_t utf8CharLength(const std::string& s, size_t i);
    // Number of UTF-8 characters: the bytes that do not continue a sequence.
    static size_t utf8Count(const std::string& s);
    // The first `characters` UTF-8 characters of s (all of s when it has no more).
    static std::string utf8Head(const std::string& s, size_t characters);
};
