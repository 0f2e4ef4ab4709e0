#pragma once

#include <string>

// Small text helpers shared by the settings, the command line and the server list.
class TextUtil {
public:
    // The text without blanks (space, tab, line breaks, form feed) at either end.
    static std::string trim(const std::string& s);
};
