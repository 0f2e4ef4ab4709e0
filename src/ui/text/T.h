#pragma once

#include <string>

// The fixed texts of the client, filled at start from the chosen language.
class T {
public:
    static std::string day;
    static std::string hour;
    static std::string minute;
    // The age-rating band's health notice.
    static std::string plus12;
};
