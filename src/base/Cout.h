#pragma once

#include <string>

// Debug output of the image, font, sound, drawing and record code; nothing is kept.
class Cout {
public:
    static void println(const std::string& text);
    static void Log(const std::string& text);
    static void LogError(const std::string& text);
    static void LogError2(const std::string& text);
    static void LogWarning(const std::string& text);
};
