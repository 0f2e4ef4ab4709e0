/*
 * Floats a short text or a damage value over the scene. One createEffNum() prepares texts, which
 * rise at a steady speed; the other prepares values, which shoot up, drift sideways and brake.
 * update() moves either kind, counts very large values up and sets isStop at fRemove. paint()
 * picks the drawing by typeNum, and kinds that are not numbers go on to paintText(). numPaintDam
 * is shared by all values and spreads successive ones apart.
 */
#include "effects/EffectNum.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/CRes.h"
#include "effects/NumberDam.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "ui/AvMain.h"

int EffectNum::numPaintDam = 0;

namespace {

constexpr int kGreen = 1, kBlue = 4, kYellow = 5, kRed = 6, kBlack = 7;
constexpr int kMillion = 1000000;
constexpr int kCountFrom = 500000;

std::shared_ptr<mFont> fontOf(int kind) {
    switch (kind) {
        case EffectNum::COLOR_XP:
        case EffectNum::COLOR_EFF_COIN: return mFont::tahoma_7b_yellow;
        case EffectNum::COLOR_FIRE_PERSON: return mFont::tahoma_7b_red;
        case EffectNum::COLOR_OPTION: return mFont::tahoma_7_white;
        case EffectNum::COLOR_XP_SKILL: return mFont::tahoma_7b_violet;
        // A negative kind carries a text colour: -3 asks setTextColorName for colour 3.
        default: return kind < 0 ? AvMain::setTextColorName(-kind) : mFont::tahoma_7b_white;
    }
}

void drawWith(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& s, int x, int y) {
    // A font that is not there draws nothing.
    if (font) font->drawString(g, s, x, y, mFont::CENTER);
}

}  // namespace

EffectNum::EffectNum(const std::string& s, int px, int py, int typeColor) { createEffNum(s, px, py, typeColor); }

EffectNum::EffectNum(const std::string& s, int px, int py, int typeColor, std::shared_ptr<FrameImage> fra, int frm) {
    createEffNum(s, px, py, typeColor);
    // Attached after createEffNum(), which sets neither field; paint() then draws the strip's
    // frame beside the text.
    fraImgEff = std::move(fra);
    frame = frm;
}

EffectNum::EffectNum(int value, int ap, int px, int py, int typeColor) { createEffNum(value, ap, px, py, typeColor); }

void EffectNum::createEffNum(const std::string& s, int px, int py, int typeColor) {
    strContent = s;
    x = px;
    y = py;
    typeNum = typeColor;
    vy = -2;
    // At 2 pixels a tick for 20 ticks a text rises 40 pixels; the two experience kinds stop at 16
    // ticks and 32 pixels.
    fRemove = 20;
    if (typeColor == COLOR_XP || typeColor == COLOR_XP_SKILL) {
        fRemove = 16;
    } else if (typeColor == COLOR_EFF_COIN) {
        vy = -1;
        fRemove = CRes::random(25, 35);
    }
    fontPaint = fontOf(typeColor);
}

void EffectNum::createEffNum(int value, int ap, int px, int py, int typeColor) {
    const int n = ++numPaintDam;
    x = px;
    y = py;
    typeNum = typeColor;
    tickStop = 0;
    valueNum = value;
    valueAP = ap;
    vy = -CRes::random(7, 9);
    fRemove = CRes::random(26, 30);
    // Spreads values that appear together. Each third one goes straight up and the others drift by
    // 3 a tick: numbers 1 to 6 get 3, -3, 0, -3, -3, 0.
    if (n % 3 != 0) {
        vx = (n % 5) % 2 != 0 ? 3 : -3;
    } else {
        vx = 0;
    }
    // The braking starts after 6, 7 or 8 ticks, changing with every third number, so neighbours
    // come to rest at different heights.
    timeStop = (n % 9) / 3 + 6;
    if (typeColor == COLOR_BIG_CRI || typeColor == COLOR_HAP_THU) {
        valuePaintDam = value;
        timeStop = 8;
        // From a million on, the value is shown counting up from 500000 instead of at once, and
        // lives 20 ticks longer to leave time for it.
        if (value >= kMillion) {
            valuePaintDam = kCountFrom;
            isTrieuDam = true;
            levelPaint = 1;
            const int64_t above = static_cast<int64_t>(value) - kCountFrom;
            // A tenth of the distance, so the count takes ten ticks at most: 1000000 climbs by at
            // least 50000 a tick. The cap of 300000 makes larger values take longer.
            stepSuperDam = above < 3000010 ? static_cast<int>(above / 10) : 300000;
            fRemove += 20;
        }
    }
}

bool EffectNum::isNumberKind(int kind) {
    switch (kind) {
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 20:
        case 21:
        case 22:
        case 25: return true;
        default: return false;
    }
}

// Big criticals are the one number kind that does not fall at the end; update() brakes them for
// their whole life.
bool EffectNum::dropsAtEnd(int kind) { return isNumberKind(kind) && kind != COLOR_BIG_CRI; }

void EffectNum::update() {
    ++f;
    x += vx;
    y += vy;
    if (f >= fRemove) isStop = true;
    if (isTrieuDam) {
        if (valuePaintDam < valueNum) {
            // In 64 bits: a step past the largest int would wrap before the limit.
            const int64_t next = static_cast<int64_t>(valuePaintDam) + stepSuperDam + 100 * CRes::random(10);
            // The random 0 to 900 on top of the step makes the lower digits flicker, and the limit
            // makes the count land exactly on the value.
            valuePaintDam = static_cast<int>(std::min<int64_t>(next, valueNum));
        } else {
            // Counts the ticks since the full value was reached; the final lift below waits for
            // six of them.
            ++tickSuperDam;
        }
        valuePaintDam = std::min(valuePaintDam, valueNum);
    }
    ++tickStop;
    bool slows = typeNum == COLOR_BIG_CRI;
    if (dropsAtEnd(typeNum)) {
        // With fRemove at 28 the fall is set from tick 23 on. The position has already moved by
        // then, so it shows one tick later.
        if (f > fRemove - 6) {
            vy = 3;
        } else {
            slows = true;
        }
    }
    // Roughly halves the climb each tick: -8 goes to -4, -2 and 0. Reaching 0 also stops the
    // sideways drift. The test for a negative vy leaves a resting or falling number alone.
    if (slows && tickStop >= timeStop && vy < 0) {
        const int size = -vy;
        vy += size > 3 ? size / 2 : 2;
        if (vy >= 0) vx = vy = 0;
    }
    // Has to come after the braking, which would otherwise bring this slow rise back to 0 on the
    // same tick.
    if (tickSuperDam >= 6) vy = -1;
}

void EffectNum::paint(mGraphics& g) {
    int shift = 0;
    if (fraImgEff) {
        const int w = mFont::tahoma_7b_white ? mFont::tahoma_7b_white->getWidth(strContent) : 0;
        // The icon goes half a text width to the left and the text half an icon to the right, so
        // the two touch and stay centred on x as a pair. The width is measured in the white bold
        // font whichever font draws the text.
        fraImgEff->drawFrame(frame, x - w / 2, y + 5, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        shift = fraImgEff->frameWidth / 2;
    }
    const int px = x + shift;
    switch (typeNum) {
        case 13:
        case 14:
        case 15:
        case 20:
            NumberDam::paintSmall(g, valueNum, px, y, typeNum);
            // A second value above 0 is drawn smaller, down and to the right of the first.
            if (valueAP > 0) NumberDam::paintSmall(g, valueAP, px + 12, y + 12, COLOR_BIG_NUMBER_SMALL_V);
            break;
        case COLOR_BIG_CRI: {
            // Only a value that was counted up changes its look, at the moment the count is
            // complete.
            const bool done = isTrieuDam && valuePaintDam >= valueNum;
            NumberDam::paintSmall(g, valuePaintDam, px, y, done ? COLOR_SUPER_BIG_CRI : COLOR_BIG_CRI);
            if (valueAP > 0) NumberDam::paintSmall(g, valueAP, px + 12, y + 16, COLOR_BIG_NUMBER_SMALL_V);
            break;
        }
        case COLOR_BIG_MISS:
            NumberDam::paintStringBig(g, valueNum, px, y, COLOR_BIG_MISS);
            if (valueAP > 0) NumberDam::paintSmall(g, valueAP, px + 12, y + 14, COLOR_BIG_NUMBER_SMALL_V);
            break;
        case 21:
        case 22:
        case 25: NumberDam::paintSmall(g, valueNum, px, y, typeNum); break;
        default: paintText(g, px, y); break;
    }
}

void EffectNum::paintText(mGraphics& g, int px, int py) {
    const int c = mFont::CENTER;
    switch (typeNum) {
        case COLOR_XP:
        case COLOR_XP_SKILL:
            // The black copy goes first, one pixel down and right, so that it lies under the text
            // as a shadow.
            drawWith(mFont::tahoma_7b_black, g, strContent, px + 1, py + 1);
            drawWith(fontPaint, g, strContent, px, py);
            break;
        case COLOR_FIRE: AvMain::Font3dWhite(g, strContent, px, py, c); break;
        case COLOR_PLUS_HP: AvMain::FontBorderColor(g, strContent, px, py, c, kGreen, kBlack); break;
        case COLOR_PLUS_MP: AvMain::FontBorderColor(g, strContent, px, py, c, kBlue, kBlack); break;
        case COLOR_PUT_ITEM: AvMain::Font3dColor(g, strContent, px, py, c, kGreen); break;
        case COLOR_EFF_CRI: AvMain::Font3dColor(g, strContent, px, py, c, kYellow); break;
        case COLOR_EFF_MON_FIRE: AvMain::Font3dColor(g, strContent, px, py, c, kRed); break;
        default: drawWith(fontPaint, g, strContent, px, py); break;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// The next value is number 1 again, which restarts the pattern of drift and braking.
void EffectNum::resetStatics() { numPaintDam = 0; }

CORVESSA_STATIC_RESET(EffectNum);
