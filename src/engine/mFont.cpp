/*
 * Turns a font number and colour index into a typeface, a size and a vertical correction, then
 * measures, wraps and draws text with them in logical pixels. The constructor reads
 * mGraphics::zoomLevel, so the zoom must be set before loadmFont builds the shared font objects. A
 * draw runs from drawString through setTypePaint, which picks colours and adds an outline for some
 * ids, to drawOnce, which fills a text style and hands it to mGraphics. Measuring uses the zoomed
 * size and divides back, and splitFontArray wraps lines by those measured widths.
 */
#include "engine/mFont.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "engine/mGraphics.h"
#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "engine/MotherCanvas.h"

const int mFont::colorTable[9] = {0xFFFFFF, 0x66DF31, 0xB482FF, 0xFE9D2A, 0x729DFF,
                                  0xFCFE3B, 0xFF0000, 0x131313, 0xB67531};
const int mFont::borderTextColors[10] = {0xFF0000, 0xFFEB04, 0x00FF00, 0xFFFFFF, 0x009DD4,
                                         0xFF0000, 0xFFFFFF, 0xFFFFFF, 0xFF0000, 0xFF0000};
const int mFont::borderColors[10] = {0x5C0000, 0x6D6401, 0x001E00, 0x000000, 0x002430,
                                     0x5C0000, 0x4E3D3D, 0x4E3D3D, 0x5C0000, 0x5C0000};

int mFont::yAddFont = 1;

std::shared_ptr<mFont> mFont::gI;
std::shared_ptr<mFont> mFont::tahoma_7b_red, mFont::tahoma_7b_blue, mFont::tahoma_7b_white, mFont::tahoma_7b_yellow,
    mFont::tahoma_7b_black, mFont::tahoma_7b_green, mFont::tahoma_7b_violet, mFont::tahoma_7b_orange,
    mFont::tahoma_7b_brown;
std::shared_ptr<mFont> mFont::tahoma_7_yellow, mFont::tahoma_7_red, mFont::tahoma_7_blue, mFont::tahoma_7_green,
    mFont::tahoma_7_white, mFont::tahoma_7_black, mFont::tahoma_7_violet, mFont::tahoma_7_orange, mFont::tahoma_7_brown;
std::shared_ptr<mFont> mFont::number_yellow, mFont::number_red, mFont::number_green, mFont::number_orange;
std::shared_ptr<mFont> mFont::bigNumber_red, mFont::bigNumber_yellow, mFont::bigNumber_green, mFont::bigNumber_While,
    mFont::bigNumber_blue, mFont::bigNumber_orange, mFont::fontBigBorder, mFont::font_f12_White,
    mFont::tahoma_7_white_Border, mFont::tahoma_7b_yellow_Border;
std::shared_ptr<mFont> mFont::nameFontRed, mFont::nameFontYellow, mFont::nameFontGreen;

namespace {

// Ids 25 to 34 map to indexes 0 to 9 of the two border tables, so widening this range needs longer
// tables too.
constexpr int kFirstOutlined = 25;
constexpr int kLastOutlined = 34;

// The floor of 1 keeps the divisions in getWidthExactOf and getHeight from dividing by zero when
// zoomLevel is 0.
int zoom() { return std::max(1, mGraphics::zoomLevel); }

platform::Color colorOf(int rgb) {
    return platform::Color{static_cast<float>((rgb >> 16) & 0xFF) / 256.0f,
                           static_cast<float>((rgb >> 8) & 0xFF) / 256.0f, static_cast<float>(rgb & 0xFF) / 256.0f,
                           1.0f};
}

// An index outside 0 to 8 falls back to entry 0, white, instead of reading past the table.
int tableColor(int index) { return mFont::colorTable[index >= 0 && index < 9 ? index : 0]; }

bool isOutlined(int id) { return id >= kFirstOutlined && id <= kLastOutlined; }

// The UTF-8 sequences of a text, one per character; a stray byte counts as one character.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        // The loop ends only if this length is at least 1, even on a malformed byte.
        const size_t n = TextUtil::utf8CharLength(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// An empty string counts as blank too, because all_of is true on an empty range; splitFontArray
// relies on that for its last line.
bool isBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

}  // namespace

// Each object keeps the face, size and offset chosen at the zoom level of this call. After a zoom
// change it must run again, and anyone who kept a shared_ptr from before still holds the old font.
void mFont::loadmFont() {
    yAddFont = mGraphics::zoomLevel == 1 ? -3 : 1;
    auto make = [](int fontId, int color) {
        return std::make_shared<mFont>(static_cast<int8_t>(fontId), static_cast<int8_t>(color));
    };
    gI = make(0, 0);
    tahoma_7b_red = make(1, 6);
    tahoma_7b_blue = make(2, 4);
    tahoma_7b_white = make(3, 0);
    tahoma_7b_yellow = make(4, 5);
    tahoma_7b_black = make(5, 7);
    // One id can serve several colours: 7 and 18 fix face and size, and the colour index alone
    // tells these objects apart.
    tahoma_7b_green = make(7, 1);
    tahoma_7b_violet = make(7, 2);
    tahoma_7b_orange = make(7, 3);
    tahoma_7b_brown = make(8, 8);
    tahoma_7_yellow = make(13, 5);
    tahoma_7_red = make(15, 6);
    tahoma_7_blue = make(16, 4);
    tahoma_7_green = make(17, 1);
    tahoma_7_white = make(18, 0);
    tahoma_7_black = make(18, 7);
    tahoma_7_violet = make(18, 2);
    tahoma_7_orange = make(18, 3);
    tahoma_7_brown = make(18, 8);
    number_yellow = make(20, 5);
    number_red = make(21, 6);
    number_green = make(22, 1);
    number_orange = make(24, 3);
    // From here to id 34 the colour index has no effect, since outlined fonts take their colours
    // from the border tables.
    bigNumber_red = make(25, 0);
    bigNumber_yellow = make(26, 0);
    bigNumber_green = make(27, 0);
    bigNumber_While = make(28, 0);
    bigNumber_blue = make(29, 0);
    bigNumber_orange = make(30, 0);
    fontBigBorder = make(31, 0);
    font_f12_White = make(32, 0);
    tahoma_7_white_Border = make(33, 0);
    tahoma_7b_yellow_Border = make(34, 0);
    nameFontRed = tahoma_7b_red;
    nameFontYellow = tahoma_7_yellow;
    nameFontGreen = tahoma_7_green;
}

mFont::mFont(int8_t fontId, int8_t colorP) : id(fontId), colorIndex(colorP) {
    const bool small = mGraphics::zoomLevel == 1;
    std::string face;
    if ((id >= 1 && id <= 9) || id == 19 || id == 31) {
        face = small ? "fontx1" : "fontbu";
        sizef = small ? 11 : 8;
        yAdd = small ? 2 : 3;
    } else if (id >= 10 && id <= 18) {
        face = small ? "fontx1" : "fontnho";
        sizef = 9;
        yAdd = small ? 2 : 4;
    } else if ((id >= 25 && id <= 30) || (id >= 32 && id <= 34)) {
        face = small ? "fontx1" : "fontbu";
        sizef = small ? 11 : 10;
        yAdd = small ? 2 : 5;
    } else {
        // 0 and 20..24, the number faces; any other number falls here too.
        face = "chelthm";
        sizef = 10;
        yAdd = 0;
    }
    // A null face is tolerated later: drawOnce then draws nothing and measuring uses its
    // fallbacks.
    myFont = platform::FontFace::load("FontSys/" + face);
    // Only the outlined path draws with color1; the plain path looks its colour up on each call so
    // that idFont can replace it.
    color1 = colorOf(isOutlined(id) ? borderTextColors[id - kFirstOutlined] : tableColor(colorIndex));
    color2 = color1;
    // If this measurement fails, the fallback multiplies a wO that is still 0, so wO stays 0 and
    // later fallback widths are 0 as well.
    wO = getWidthExactOf("o");
}

void mFont::drawString(mGraphics& g, const std::string& st, int x, int y, int align) {
    setTypePaint(g, st, x, y, align, 0);
}

// An idFont of 0 means the font's own colour, so it can't ask for white, which is entry 0. Values
// above 8 do end up white through tableColor. Outlined fonts ignore idFont.
void mFont::setTypePaint(mGraphics& g, const std::string& st, int x, int y, int align, int8_t idFont) {
    if (!isOutlined(id)) {
        const platform::Color color = colorOf(tableColor(idFont >= 1 ? idFont : colorIndex));
        drawOnce(g, st, x - 1, y - yAdd, align, color);
        return;
    }
    // A ring in the outline colour around the text, lifted as the text is: a ring left at
    // the unlifted y would stand a few pixels below the text as a second, dark copy of it.
    const platform::Color outline = colorOf(borderColors[id - kFirstOutlined]);
    // The offsets centre on x - 1, where the text itself goes: they are its eight neighbours, one
    // logical pixel away in each direction.
    static const int ring[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};
    for (const auto& d : ring) drawOnce(g, st, x + d[0], y - yAdd + d[1], align, outline);
    // Drawn last, so the text covers the middle of the ring and only the rim stays visible.
    drawOnce(g, st, x - 1, y - yAdd, align, color1);
}

void mFont::drawOnce(mGraphics& g, const std::string& st, int x, int y, int align, const platform::Color& color) {
    if (!myFont) return;
    platform::TextStyle style = platform::TextStyle::defaultLabel();
    style.face = myFont;
    style.size = sizef * zoom();
    style.color = color;
    // The label box is as wide as the screen, so right and centred text is placed by moving
    // the box left by the whole or half logical screen width.
    switch (align) {
        case LEFT: style.align = platform::TextStyle::Align::UpperLeft; break;
        case RIGHT:
            style.align = platform::TextStyle::Align::UpperRight;
            // With a screen width of 320 and x = 300, the box runs from -20 to 300, so
            // right-aligned text ends at x. Centred text gets a box from 140 to 460, whose middle
            // is 300.
            x -= MotherCanvas::w;
            break;
        case CENTER:
        // mGraphics::drawString passes its anchor on as align, so anchor values reach this switch
        // as well as the constants of mFont.
        case 3:
            style.align = platform::TextStyle::Align::UpperCenter;
            x -= MotherCanvas::w / 2;
            break;
        default:
            x = 0;
            y = 0;
            break;
    }
    // For a font with yAdd 3 and yAddFont 1, a text requested at y = 50 arrives here as 47 and is
    // drawn at 48.
    g.drawString(st, x, y + yAddFont, style);
}

int mFont::getWidth(const std::string& st) { return getWidthExactOf(st); }

int mFont::getWidthExactOf(const std::string& st) {
    if (st.empty()) return 0;
    int w = 0, h = 0;
    // The division truncates: 25 real pixels at zoom 2 give a width of 12.
    if (myFont && myFont->measure(st, sizef * zoom(), w, h)) return w / zoom();
    return wO * static_cast<int>(characters(st).size());
}

int mFont::getHeight() {
    // Zero marks a height not measured yet. The value is kept in real pixels, so the fallback of
    // 20 also shrinks with the zoom: at zoom 2 it gives 10.
    if (height == 0) {
        int w = 0, h = 0;
        height = (myFont && myFont->measure("Adg", sizef * zoom(), w, h)) ? h + 2 : 20;
    }
    return height / zoom();
}

// Fills each line greedily, measuring the whole line again after every added character instead of
// summing single widths.
std::vector<std::string> mFont::splitFontArray(const std::string& src, int lineWidth) {
    const std::vector<std::string> chars = characters(src);
    std::vector<std::string> lines;
    std::string line;
    size_t lineChars = 0;
    size_t i = 0;
    while (i < chars.size()) {
        const std::string& c = chars[i];
        // Both characters force a break and are dropped. The line is stored even when empty, so
        // blank lines inside the text survive.
        if (c == "\n" || c == "\b") {
            lines.push_back(line);
            line.clear();
            lineChars = 0;
            ++i;
            continue;
        }
        const size_t before = line.size();
        line += c;
        ++lineChars;
        if (getWidthExactOf(line) > lineWidth) {
            const size_t space = line.rfind(' ');
            if (space != std::string::npos) {
                // Break at the last space and take the characters after it again.
                const size_t after = characters(line.substr(space + 1)).size();
                lines.push_back(line.substr(0, space));
                line.clear();
                lineChars = 0;
                // Steps back to the first character after the space. For "ab cde" overflowing at i
                // = 5, after is 3 and i becomes 3, the "c"; the space itself is lost.
                i = i + 1 - after;
                continue;
            }
            // Without a space the line breaks before the character that overflowed. A single
            // character wider than lineWidth stays on its line, so the loop still advances.
            if (lineChars > 1) {
                lines.push_back(line.substr(0, before));
                line = c;
                lineChars = 1;
            }
        }
        ++i;
    }
    // A blank remainder is dropped: empty text gives no lines, and a final newline adds no empty
    // one.
    if (!isBlank(line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> mFont::split(const std::string& text, const std::string& separator) {
    // An empty separator would never advance; the text is then one piece.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest is added even when empty, so the result has at least one piece: "a," split at ","
    // gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startYAddFont = mFont::yAddFont;

}  // namespace

// Leaves every font pointer null, so loadmFont must run again before one is dereferenced. The
// colour tables are const and need no reset.
void mFont::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    yAddFont = startYAddFont;
    gI = {};
    tahoma_7b_red = {};
    tahoma_7b_blue = {};
    tahoma_7b_white = {};
    tahoma_7b_yellow = {};
    tahoma_7b_black = {};
    tahoma_7b_green = {};
    tahoma_7b_violet = {};
    tahoma_7b_orange = {};
    tahoma_7b_brown = {};
    tahoma_7_yellow = {};
    tahoma_7_red = {};
    tahoma_7_blue = {};
    tahoma_7_green = {};
    tahoma_7_white = {};
    tahoma_7_black = {};
    tahoma_7_violet = {};
    tahoma_7_orange = {};
    tahoma_7_brown = {};
    number_yellow = {};
    number_red = {};
    number_green = {};
    number_orange = {};
    bigNumber_red = {};
    bigNumber_yellow = {};
    bigNumber_green = {};
    bigNumber_While = {};
    bigNumber_blue = {};
    bigNumber_orange = {};
    fontBigBorder = {};
    font_f12_White = {};
    tahoma_7_white_Border = {};
    tahoma_7b_yellow_Border = {};
    nameFontRed = {};
    nameFontYellow = {};
    nameFontGreen = {};
}

CORVESSA_STATIC_RESET(mFont);
