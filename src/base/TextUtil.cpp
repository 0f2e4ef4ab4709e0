#include "base/TextUtil.h"

std::string TextUtil::trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}
