#pragma once

#include <string>

class mGraphics;

// A font face at one size and colour.
class mFont {
public:
    void drawString(mGraphics& g, const std::string& st, int x, int y, int align);
    int getWidth(const std::string& st);
};
