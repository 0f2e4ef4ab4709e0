#pragma once

#include <cstdint>
#include <memory>

class FrameImage;
class mGraphics;

// Draws numbers with digit pictures: the damage digits by colour kind, the critical and
// absorb badges, the miss picture and the wanted posters' amounts. In every digit sheet
// frames 0..9 are the digits, 10 the thousands separator and 11 the minus sign.
class NumberDam {
public:
    static std::shared_ptr<FrameImage> fraImgSmallYellow, fraImgSmallRed, fraImgSmallWhite, fraImgBigRed,
        fraImgSuperBig, fraImgCri, fraImgMiss, fraImgWanted, fraImgSmallViolet, fraImgSmallGreen, fraImgSmallEffRed,
        fraImgSmallEffBlue, fraImgHapThu;

    // The value in the digits of a kind, the units digit right of x by half the number's
    // width; nothing for a kind without digits, and nothing in the call that loads a sheet.
    static void paintSmall(mGraphics& g, int64_t value, int x, int y, int type);
    // The miss picture (kind 17) centred at (x, y); nothing for other kinds.
    static void paintStringBig(mGraphics& g, int value, int x, int y, int type);
    // A bounty in hundreds (shown times 100) and a poster's amount as it stands.
    static void paintSmallWanted(mGraphics& g, int64_t value, int x, int y);
    static void paintSmallWantedPoster(mGraphics& g, int64_t value, int x, int y);
    // The loaded digit sheet of a kind; null when the kind has none or it is not loaded yet.
    static std::shared_ptr<FrameImage> getFraNum(int type);
    // Makes the sheets a kind draws with.
    static void loadImg(int type);
    // Digits of a non-negative value: 1 below 10 ... 10 below 10^10, else 11.
    static int checkLenght(int64_t value);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    static void paintWantedDigits(mGraphics& g, int64_t value, int x, int y);
};
