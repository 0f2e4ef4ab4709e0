#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"

class mGraphics;
namespace platform {
class FontFace;
}

// A font face at one size and colour. The client picks one of the static font objects by
// face weight and colour; texts are measured and drawn in logical pixels.
class mFont {
public:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int CENTER = 2;

    static constexpr int8_t RED = 0;
    static constexpr int8_t YELLOW = 1;
    static constexpr int8_t GREEN = 2;
    static constexpr int8_t FATAL = 3;
    static constexpr int8_t MISS = 4;
    static constexpr int8_t ORANGE = 5;
    static constexpr int8_t ADDMONEY = 6;
    static constexpr int8_t MISS_ME = 7;
    static constexpr int8_t FATAL_ME = 8;
    static constexpr int8_t GREY = 8;
    static constexpr int8_t HP = 9;
    static constexpr int8_t MP = 10;

    // Font colours as 0xRRGGBB: white, green, violet, orange, blue, yellow, red, black, brown.
    static const int colorTable[9];
    // Text and outline colours of the outlined fonts (id 25 to 34), by id − 25.
    static const int borderTextColors[10];
    static const int borderColors[10];

    // Vertical correction of every font: −3 at zoom level 1, else 1.
    static int yAddFont;

    static std::shared_ptr<mFont> gI;
    static std::shared_ptr<mFont> tahoma_7b_red, tahoma_7b_blue, tahoma_7b_white, tahoma_7b_yellow, tahoma_7b_black,
        tahoma_7b_green, tahoma_7b_violet, tahoma_7b_orange, tahoma_7b_brown;
    static std::shared_ptr<mFont> tahoma_7_yellow, tahoma_7_red, tahoma_7_blue, tahoma_7_green, tahoma_7_white,
        tahoma_7_black, tahoma_7_violet, tahoma_7_orange, tahoma_7_brown;
    static std::shared_ptr<mFont> number_yellow, number_red, number_green, number_orange;
    static std::shared_ptr<mFont> bigNumber_red, bigNumber_yellow, bigNumber_green, bigNumber_While, bigNumber_blue,
        bigNumber_orange, fontBigBorder, font_f12_White, tahoma_7_white_Border, tahoma_7b_yellow_Border;
    // The same objects as tahoma_7b_red, tahoma_7_yellow and tahoma_7_green.
    static std::shared_ptr<mFont> nameFontRed, nameFontYellow, nameFontGreen;

    // Font number: chooses face, size and vertical correction.
    int8_t id = 0;
    // Index into colorTable.
    int8_t colorIndex = 0;
    std::shared_ptr<platform::FontFace> myFont;
    // Size in logical pixels.
    int sizef = 0;
    // The text is drawn yAdd logical pixels above the requested y.
    int yAdd = 0;
    platform::Color color1;
    platform::Color color2;
    // Line height in real pixels, measured on first use.
    int height = 0;
    // Width of "o" in logical pixels: the fallback width of every character.
    int wO = 0;

    // Makes every font object for the current zoom level (again when called again).
    static void loadmFont();

    mFont(int8_t id, int8_t colorP);

    void drawString(mGraphics& g, const std::string& st, int x, int y, int align);
    // idFont ≥ 1 draws in that colour of colorTable instead of the font's own.
    void setTypePaint(mGraphics& g, const std::string& st, int x, int y, int align, int8_t idFont);
    int getWidth(const std::string& st);
    int getWidthExactOf(const std::string& st);
    int getHeight();
    // The lines of src that fit lineWidth logical pixels.
    std::vector<std::string> splitFontArray(const std::string& src, int lineWidth);
    // The pieces between occurrences of separator, empty pieces kept.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

private:
    void drawOnce(mGraphics& g, const std::string& st, int x, int y, int align, const platform::Color& color);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
