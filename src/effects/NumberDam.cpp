/*
 * Paints numbers one digit picture at a time, from the units digit leftwards, because the digits
 * come off by remainder and division. The sheets are shared static pictures made on demand: a
 * digit painter that finds its sheet null loads it and returns, so the number first shows on a
 * later call. The type number ties the steps together, choosing the sheet in getFraNum, the
 * pictures in loadImg and the spacing in paintSmall. Bounties and poster amounts go through a
 * painter of their own that adds thousands separators.
 */
#include "effects/NumberDam.h"

#include <string>

#include "effects/SheetIds.h"
#include "effects/Sheets.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"

std::shared_ptr<FrameImage> NumberDam::fraImgSmallYellow, NumberDam::fraImgSmallRed, NumberDam::fraImgSmallWhite,
    NumberDam::fraImgBigRed, NumberDam::fraImgSuperBig, NumberDam::fraImgCri, NumberDam::fraImgMiss,
    NumberDam::fraImgWanted, NumberDam::fraImgSmallViolet, NumberDam::fraImgSmallGreen, NumberDam::fraImgSmallEffRed,
    NumberDam::fraImgSmallEffBlue, NumberDam::fraImgHapThu;

namespace {

using namespace sheetids;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kSeparator = 10;
constexpr int kMinus = 11;

std::shared_ptr<FrameImage> digits(SheetId s) { return sheets::grid(s, 5); }

// A badge frame by tick; a sheet whose picture gives no frame draws nothing.
void badge(mGraphics& g, const std::shared_ptr<FrameImage>& sheet, int tickDivisor, int x, int y) {
    // The frame count is the divisor below, so zero has to be turned away first. With a
    // tickDivisor of 3, four frames and tick 10, 10 / 3 = 3 and frame 3 is drawn.
    if (!sheet || sheet->nFrame <= 0) return;
    sheet->drawFrame((MotherCanvas::gameTick / tickDivisor) % sheet->nFrame, x, y, 0, kCentre, g);
}

}  // namespace

// Compares with growing powers of ten: 1234 fails 10, 100 and 1000 and passes 10000, which gives
// 4. The cap of 11 means the painters show just the lowest eleven digits of a longer value.
int NumberDam::checkLenght(int64_t value) {
    int64_t limit = 10;
    for (int n = 1; n <= 10; ++n, limit *= 10) {
        if (value < limit) return n;
    }
    return 11;
}

std::shared_ptr<FrameImage> NumberDam::getFraNum(int type) {
    switch (type) {
        case 13: return fraImgSmallYellow;
        case 14: return fraImgSmallRed;
        case 15: return fraImgSmallWhite;
        case 16: return fraImgBigRed;
        case 18: return fraImgWanted;
        case 19: return fraImgSmallViolet;
        case 20:
        case 25: return fraImgSmallGreen;
        case 21: return fraImgSmallEffRed;
        case 22: return fraImgSmallEffBlue;
        case 23: return fraImgSuperBig;
        default: return nullptr;
    }
}

void NumberDam::loadImg(int type) {
    switch (type) {
        case 13: fraImgSmallYellow = digits(SHEET_DIGITS_YELLOW); break;
        case 14: fraImgSmallRed = digits(SHEET_DIGITS_RED); break;
        case 15: fraImgSmallWhite = digits(SHEET_DIGITS_WHITE); break;
        // Both red kinds load the same three pictures, so whichever is painted first readies the
        // other as well.
        case 16:
        case 23:
            fraImgSuperBig = digits(SHEET_DIGITS_SUPER_BIG);
            fraImgBigRed = digits(SHEET_DIGITS_BIG_RED);
            fraImgCri = sheets::strip(SHEET_CRITICAL_BADGE);
            break;
        case 17: fraImgMiss = sheets::strip(SHEET_MISS_BADGE); break;
        case 18:
            fraImgWanted = std::make_shared<FrameImage>(mImage::createImage("/interface/numwanted.png"), 7, 11, 5);
            break;
        case 19: fraImgSmallViolet = digits(SHEET_DIGITS_VIOLET); break;
        case 20: fraImgSmallGreen = digits(SHEET_DIGITS_GREEN); break;
        case 25:
            fraImgSmallGreen = digits(SHEET_DIGITS_GREEN);
            fraImgHapThu = sheets::strip(SHEET_ABSORB_BADGE);
            break;
        case 21: fraImgSmallEffRed = digits(SHEET_DIGITS_EFFECT_RED); break;
        case 22: fraImgSmallEffBlue = digits(SHEET_DIGITS_EFFECT_BLUE); break;
        default: break;
    }
}

void NumberDam::paintSmall(mGraphics& g, int64_t value, int x, int y, int type) {
    switch (type) {
        case 13:
        case 14:
        case 15:
        case 16:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 25: break;
        default: return;
    }
    const auto sheet = getFraNum(type);
    if (!sheet) {
        loadImg(type);
        return;
    }
    // In 64 bits, so that the smallest int has its ten digits too.
    const bool negative = value < 0;
    const int64_t a = negative ? -value : value;
    const int n = checkLenght(a);
    int advance = 8, offset = 0;
    if (type == 16 || type == 25) {
        advance = 12;
        offset = 16;
    } else if (type == 23) {
        advance = 15;
    }
    // Start of the units digit. For 250 in kind 13 at x = 100, p is 108 and the digits land at
    // 108, 100 and 92. A negative number starts 5 further right to make room for its sign.
    int p = x + offset + (n - 1) * (advance / 2) + (negative ? 5 : 0);
    int64_t rest = a;
    for (int i = 0; i < n; ++i) {
        sheet->drawFrameNew(static_cast<int>(rest % 10), p, y, 0, kCentre, g);
        rest /= 10;
        p -= advance;
        // Kind 23 groups its digits by threes with a 2-pixel gap instead of a separator picture.
        if (type == 23 && (i + 1) % 3 == 0) p -= 2;
    }
    // p is now where a further digit would go.
    if (negative) sheet->drawFrameNew(kMinus, p - 2, y, 0, kCentre, g);
    if (type == 16) {
        if (!fraImgCri)
            loadImg(16);
        else
            badge(g, fraImgCri, 3, p - 10, y);
    } else if (type == 25) {
        // Kind 20 shares the green digits but does not load this badge, so the digits can be ready
        // while the badge is still null.
        if (!fraImgHapThu)
            loadImg(25);
        else
            badge(g, fraImgHapThu, 4, p - 28, y);
    }
}

void NumberDam::paintStringBig(mGraphics& g, int /*value*/, int x, int y, int type) {
    if (type != 17) return;
    if (!fraImgMiss) loadImg(17);
    fraImgMiss->drawFrame(0, x, y, 0, kCentre, g);
}

void NumberDam::paintSmallWanted(mGraphics& g, int64_t value, int x, int y) { paintWantedDigits(g, value * 100, x, y); }

void NumberDam::paintSmallWantedPoster(mGraphics& g, int64_t value, int x, int y) { paintWantedDigits(g, value, x, y); }

// The sign is dropped here: a negative amount is painted as its absolute value.
void NumberDam::paintWantedDigits(mGraphics& g, int64_t value, int x, int y) {
    if (!fraImgWanted) {
        loadImg(18);
        return;
    }
    const int64_t a = value < 0 ? -value : value;
    const int n = checkLenght(a);
    // Digits are 8 pixels apart and a separator takes 3 more. A bounty of 15 arrives as 1500, so n
    // is 4 and p starts at x + 15; the digits land at +15, +7, -1 and -12, with the separator at
    // -4.
    int p = x + 4 * (n - 1) + 3 * ((n - 1) / 3);
    int64_t rest = a;
    for (int i = 0; i < n; ++i) {
        fraImgWanted->drawFrameNew(static_cast<int>(rest % 10), p, y, 0, kCentre, g);
        rest /= 10;
        // The second test keeps a separator from standing in front of the leading digit, so 250
        // gets none.
        if ((i + 1) % 3 == 0 && i + 1 < n) {
            fraImgWanted->drawFrameNew(kSeparator, p - 3, y, 0, kCentre, g);
            p -= 3;
        }
        p -= 8;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void NumberDam::resetStatics() {
    // A new picture field must join this list, or it keeps its picture through a reset.
    for (auto* s : {&fraImgSmallYellow, &fraImgSmallRed, &fraImgSmallWhite, &fraImgBigRed, &fraImgSuperBig, &fraImgCri,
                    &fraImgMiss, &fraImgWanted, &fraImgSmallViolet, &fraImgSmallGreen, &fraImgSmallEffRed,
                    &fraImgSmallEffBlue, &fraImgHapThu})
        s->reset();
}

CORVESSA_STATIC_RESET(NumberDam);
