// Value bars and the short texts of numbers and durations that every screen uses.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"

namespace {

// Number, "," and the next digit, then the unit: 1,500,000 over 10^6 gives "1,5".
std::string oneDecimal(int64_t value, int64_t unit, const char* suffix) {
    // Both parts are cut, not rounded, so 1,999,999 over a million gives "1,9". The remainder is
    // below the unit, so times ten it stays far inside 64 bits.
    return std::to_string(value / unit) + "," + std::to_string((value % unit) * 10 / unit) + suffix;
}

void drawText(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& text, int x, int y) {
    // A font that is not loaded drops the text and leaves the rest of the bar intact. x is the
    // middle of the text, so callers pass the bar's centre.
    if (font) font->drawString(g, text, x, y, mFont::CENTER);
}

}  // namespace

// Returns the filled width in pixels. Zero means nothing to draw, while a value of at least 1
// fills at least one pixel, so a nearly empty bar still differs from an empty one.
int Interface_Game::barFill(int64_t value, int64_t max, int wRect) {
    if (value < 1 || max < 1 || wRect < 1) return 0;
    // The server may send a current value above its maximum: the bar is then full.
    value = std::min(value, max);
    // Above a million both numbers are first cut to whole thousands: 1,500,000 of 3,000,000 on 60
    // pixels is 1500 * 60 / 3000 = 30. A value under 1000 then counts as 0, and the clamp below
    // lifts it back to one pixel.
    int64_t f = max <= 1000000 ? value * wRect / max : (value / 1000) * wRect / std::max<int64_t>(max / 1000, 1);
    return static_cast<int>(std::clamp<int64_t>(f, 1, wRect));
}

// Shortens a maximum for the right side of "cur/max". Up to 99,999 it is written in full, and
// 100,000 becomes "100k". The M form starts one above the million, so 1,000,000 reads "1000k" and
// 1,500,000 reads "1,5M".
std::string Interface_Game::barMaxText(int max) {
    const int64_t m = max;
    if (m >= 1000000000) return oneDecimal(m, 1000000000, "B");
    if (m >= 1000001) return oneDecimal(m, 1000000, "M");
    if (m < 100000) return std::to_string(m);
    return std::to_string(m / 1000) + "k";
}

// The current value has no M or B form: 2,500,000 reads "2500k" even beside a maximum written as
// "2,5M".
std::string Interface_Game::barCurText(int cur) {
    if (cur >= 100000) return std::to_string(cur / 1000) + "k";
    return std::to_string(cur);
}

// Paints back to front: background, the hpEff bar, the fill, the moving light band and last the
// text. The type picks colours or, for 96 to 98, pictures from mImgPvPNew; isNum picks the text.
void Interface_Game::PaintHPMP(mGraphics& g, int type, int cur, int max, int x, int y, int plusHFont, int hrect,
                               int wRect, int isNum, bool isflip, int hpEff, bool isUpdateEff, int LvHeart) {
    const int8_t kind = static_cast<int8_t>(type);
    const bool duel = kind >= 96 && kind <= 98;
    const bool negative = kind < 0;
    if (negative) isflip = false;
    // Negative types borrow the colours of 2 (for -2) or 1 (for the rest) and are never mirrored.
    // Type 1 has no case below and keeps the two default colours.
    const int base = negative ? (kind == -2 ? 2 : 1) : kind;
    int back = 0x532E20, fill = 0xD00020;
    switch (base) {
        // clang-format off
        case 2: back = 0x495756; fill = 0x228ED4; break;
        case 3: back = 0x0E3207; fill = 0x39C91D; break;
        case 99: back = 0xD00020; fill = 0x208B08; break;
        case 100: back = 0x208B08; fill = 0x2D12D1; break;
        case 101: back = 0x2D12D1; fill = 0x17C5D5; break;
        case 103: back = 0x2CB0EE; fill = 0x5ED7FF; break;
        // clang-format on
        case 102:
        case 104:
        case 106: {
            // One colour row per ten levels: 0 to 9 use row 0, 37 uses row 3, and 90 or more stay
            // on row 9.
            const int tier = LvHeart < -9 ? 0 : std::clamp(LvHeart / 10, 0, 9);
            back = colorHPHeart[tier][1];
            fill = colorHPHeart[tier][0];
            // Below a tenth of the maximum the fill blinks, showing its third colour on two ticks
            // out of five.
            if (cur < max / 10 && MotherCanvas::gameTick % 5 <= 1) fill = colorHPHeart[tier][2];
            break;
        }
        default: break;
    }
    // With isNum 1 the bar measures a tenth of cur, while the text still gets cur whole: 500
    // against a maximum of 100 fills half the bar.
    const int value = isNum == 1 ? cur / 10 : cur;
    if (base == 103) {
        g.setColor(0x0055DA);
        g.fillRect(x - 1, y - 1, wRect + 2, hrect + 2);
    }
    if (!duel) {
        g.setColor(back);
        g.fillRect(x, y, wRect, hrect);
    }
    const int f = barFill(value, max, wRect);
    // An index past the end gives null, so the picture bars draw nothing while the set is empty.
    const auto pvp = [](size_t i) { return i < mImgPvPNew.size() ? mImgPvPNew[i] : nullptr; };
    if (hpEff >= 1 && max >= 1) {
        // This bar lies under the fill, so only what exceeds the fill shows: with hpEff 80, value
        // 50, max 100 and width 60, 48 pixels are painted and 30 covered, leaving 18. The upper
        // bound is at least 1 because std::clamp needs ordered bounds.
        const int t = std::clamp(barFill(hpEff, max, wRect), 1, std::max(wRect, 1));
        if (duel) {
            if (kind != 97 && pvp(1)) {
                // A mirrored bar stays fixed at its right end, so its start moves by the part that
                // is not filled.
                g.drawRegion(pvp(1), 0, 2 * hrect, t, hrect, isflip ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE,
                             static_cast<float>(isflip ? x + wRect - t : x), static_cast<float>(y), 0);
            }
        } else {
            g.setColor(0x000000);
            g.fillRect(isflip ? x + wRect - t : x, y, t, hrect);
        }
    }
    if (f > 0) {
        if (duel) {
            const auto img = pvp(kind == 97 ? 2 : 1);
            if (img) {
                // Types 96 and 98 share picture 1, as its second and first row of hrect pixels,
                // and the third row serves hpEff above. Type 97 has picture 2 to itself.
                g.drawRegion(img, 0, kind == 96 ? hrect : 0, f, hrect,
                             isflip ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE,
                             static_cast<float>(isflip ? x + wRect - f : x), static_cast<float>(y), 0);
            }
        } else {
            g.setColor(fill);
            g.fillRect(isflip ? x + wRect - f : x, y, f, hrect);
            if (base == 106) {
                g.setColor(0xF5FB54);
                g.fillRect(isflip ? x + wRect - f : x, y, f, 1);
            }
        }
    }
    if (isUpdateEff && value > 8 && !duel) {
        int& v = base == 1 ? vEffHP : vEffMP;
        const int* colors = base == 1 ? mcolorEffHp : mcolorEffMp;
        // The band is 2 + 2 + 2 + 1 = 7 pixels wide and is drawn only when it fits whole inside
        // the fill.
        if (v + 7 <= f) {
            static constexpr int widths[4] = {2, 2, 2, 1};
            int cx = x + v;
            for (int i = 0; i < 4; ++i) {
                g.setColor(colors[i]);
                g.fillRect(cx, y, widths[i], hrect);
                cx += widths[i];
            }
        }
        // The position advances on each paint, even when the band was not drawn, and is shared by
        // every bar using the same counter. On a 60 pixel bar it runs from 0 to 52, then starts
        // again.
        v += 2;
        if (v + 8 > wRect) v = 0;
    }
    if (isNum < 0 || isNum > 4) return;
    // Centres a 9 pixel text line and lifts it by one: a 13 pixel bar with plusHFont 0 puts the
    // text at y + 1.
    const int ty = y + plusHFont + (hrect - 9) / 2 - 1;
    const std::string both = barCurText(cur) + "/" + barMaxText(max);
    switch (isNum) {
        case 0: drawText(g, mFont::tahoma_7_white, both, x + wRect / 2, ty); break;
        case 1: drawText(g, mFont::tahoma_7_white, MainItem::strGetPercent(cur, 1), x + wRect / 2, ty); break;
        case 2: {
            // The small shadowed font in white: it reads on every bar colour.
            if (base == 104 && mFont::tahoma_7_white) {
                const int tw = mFont::tahoma_7_white->getWidth(both) + 4;
                g.setColor(0x000000);
                // The box shares the text's centre, ten pixels left of the bar's middle, and must
                // be painted before the text.
                g.fillRect(x + wRect / 2 - tw / 2 - 10, ty, tw, 11);
            }
            AvMain::Font3dSmall(g, both, x + wRect / 2 - 10, ty, mFont::CENTER, AvMain::COLOR_WHITE);
            break;
        }
        case 3: AvMain::Font3dSmall(g, both, x + wRect / 2, ty, mFont::CENTER, AvMain::COLOR_WHITE); break;
        case 4: drawText(g, mFont::tahoma_7_white, barCurText(cur), x + wRect / 2, ty); break;
        default: break;
    }
}

// The bar is built from frames of 10 by 12 pixels: 0 and 1 are the background and fill without
// focus, 2 and 3 the same with focus. The strip is loaded on first use and kept in AvMain; if
// loading fails, the next call tries again.
void Interface_Game::paintHP_Thong_Thao(mGraphics& g, int x, int y, int maxpaint, int cur, int max, bool isFocus) {
    if (!AvMain::fraNenThongThao) {
        auto img = mImage::createImage("/interface/thong_thao_2.png");
        if (img) AvMain::fraNenThongThao = std::make_shared<FrameImage>(img, 10, 12);
    }
    g.setColor(isFocus ? 0xFFFAD9 : 0xB09479);
    g.fillRect(x - 1, y, maxpaint + 2, 12);
    const auto& strip = AvMain::fraNenThongThao;
    auto tile = [&](int frame, int width) {
        if (width <= 0 || !strip) return;
        // Counting from width - 1 keeps the last piece between 1 and 10 pixels: width 20 is one
        // whole frame plus 10, width 25 is two plus 5. An empty last piece can't occur.
        const int whole = (width - 1) / 10;
        for (int i = 0; i < whole; ++i) strip->drawFrame(frame, x + i * 10, y, 0, 0, g);
        g.drawRegion(strip->imgFrame, 0, frame * 12, (width - 1) % 10 + 1, 12, mGraphics::TRANS_NONE,
                     static_cast<float>(x + whole * 10), static_cast<float>(y), 0);
    };
    tile(isFocus ? 2 : 0, maxpaint);
    // The product is taken in 64 bits because cur * maxpaint can pass the int range. The clamp
    // then limits the fill when cur is negative or above max, while the text below shows both
    // numbers unchanged.
    int f = max == 0 ? 0 : static_cast<int>(static_cast<int64_t>(cur) * maxpaint / max);
    f = std::clamp(f, 0, std::max(maxpaint, 0));
    if (f > 0) tile(isFocus ? 3 : 1, f);
    drawText(g, mFont::tahoma_7_white, std::to_string(cur) + "/" + std::to_string(max), x + maxpaint / 2, y);
}

void Interface_Game::PaintLoadData(mGraphics& g, int cur, int max, int xp, int yp, int w, int h, int hNum) {
    g.setColor(0x4C5355);
    g.fillRect(xp - 5, yp + 16, w + 4, h - 2);
    g.fillRect(xp - 2, yp + 13, w - 2, h + 4);
    g.setColor(0x292D2E);
    g.fillRect(xp - 4, yp + 15, w + 2, h);
    g.fillRect(xp - 3, yp + 14, w, 1);
    g.fillRect(xp - 3, yp + 15 + h, w, 1);
    g.setColor(0x2E3233);
    g.fillRect(xp - 3, yp + 15, w, h);
    if (max > 0 && cur > 0) {
        // Any progress above zero shows at least one pixel: 1 of 1000 on width 100 computes 0 and
        // is raised to 1.
        const int64_t f = std::clamp<int64_t>(static_cast<int64_t>(std::min(cur, max)) * w / max, 1, std::max(w, 1));
        g.setColor(0x9DC540);
        g.fillRect(xp - 3, yp + 15, static_cast<int>(f), h);
    }
    g.setColor(0x292D2E);
    // These single pixels darken the first and last column of the bar. They come after the green
    // fill, which would otherwise paint over them.
    for (int dx : {xp - 3, xp + w - 4}) {
        for (int dy : {yp + h + 3, yp + h + 14}) g.fillRect(dx, dy, 1, 1);
    }
    if (mFont::tahoma_7b_white) {
        mFont::tahoma_7b_white->drawString(g, std::to_string(cur) + "/" + std::to_string(max), xp - 3 + w / 2,
                                           yp + hNum, mFont::CENTER);
    }
}

// Cuts rather than rounds: 1,999 gives "1k". Only the M form has two decimals; negative numbers
// fall under the 1000 test and are written in full.
std::string Interface_Game::ConvertNumToStr(int num) {
    const int64_t n = num;
    if (n > 999999999) return oneDecimal(n, 1000000000, "B");
    if (n < 1000) return std::to_string(n);
    if (n < 1000000) return std::to_string(n / 1000) + "k";
    // Tens of thousands are the hundredths of a million. 1,050,000 leaves 5, which needs the
    // leading zero to read "1,05M" and not "1,5M".
    const int64_t hundredths = (n % 1000000) / 10000;
    return std::to_string(n / 1000000) + "," + (hundredths < 10 ? "0" : "") + std::to_string(hundredths) + "M";
}

// Hours are not wrapped into days: 90,061 seconds gives "25:01:01". From 100 hours on the first
// part simply grows to three digits.
std::string Interface_Game::ConvertTimeToStr(int seconds) {
    if (seconds < 0) return "00:00:00";
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}
