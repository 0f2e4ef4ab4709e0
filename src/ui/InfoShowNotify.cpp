/*
 * Times and moves one notice: setValue picks the font, measures the text with it and sets start
 * position, speed and life, then each update advances them until isRemove is set. A text narrower
 * than the bar stands centred for a short life, while a wider one scrolls through from the right
 * end.
 */
#include "ui/InfoShowNotify.h"

#include <algorithm>
#include <utility>

#include "engine/mFont.h"
#include "ui/AvMain.h"

namespace {

// Width of the display's notice bar; 0 without a display.
int noticeBarWidth() {
    auto* bar = InfoShowNotify::noticeBar.get();
    return bar ? bar->width() : 0;
}

// Room for the crew icon before the text.
constexpr int kIconRoom = 30;
constexpr int kSlideIn = 25;
constexpr int kSlideStep = 10;
constexpr int kScrollSpeed = 2;

}  // namespace

Hook<InfoShowNotify::NoticeBar> InfoShowNotify::noticeBar{"InfoShowNotify::noticeBar"};

InfoShowNotify::InfoShowNotify(const std::string& text, int type_)
    : strShow(text), fontpaint(mFont::tahoma_7_white), type(static_cast<int8_t>(type_)) {}

void InfoShowNotify::setValue(std::shared_ptr<mFont> font) {
    if (strShow.empty()) {
        isRemove = true;
        return;
    }
    time = 0;
    isRemove = false;
    setFont(std::move(font));
    const int bar = noticeBarWidth();
    if (type == INFO_PLAYER) {
        speed = 0;
        maxtime = 70;
        x = bar / 2;
        return;
    }
    w = (fontpaint ? fontpaint->getWidth(strShow) : 0) + (iconClan >= 0 ? kIconRoom : 0);
    maxtime = 500;
    x = 0;
    y = kSlideIn;
    if (w >= bar) {
        speed = kScrollSpeed;
    } else {
        speed = 0;
        maxtime = 150;
        // Centres the text: with a bar of 200 and w of 80, x is 140, so 60 pixels stay free on
        // both sides.
        x = w / 2 + bar / 2;
    }
}

void InfoShowNotify::setFont(std::shared_ptr<mFont> font) {
    if (font) {
        fontpaint = std::move(font);
        return;
    }
    switch (type) {
        case INFO_NOR:
        case INFO_PLAYER: fontpaint = mFont::tahoma_7_white; break;
        case INFO_IMP:
        case INFO_FIGHT: fontpaint = mFont::tahoma_7b_white; break;
        case INFO_SPE: fontpaint = mFont::tahoma_7b_yellow; break;
        // The tower types land here and keep the font they already have.
        default: break;
    }
}

void InfoShowNotify::update() {
    if (isPaint) {
        ++time;
        x += speed;
    }
    // A scrolling text has left the bar once x exceeds its own width plus the bar's. The slide
    // below runs even while isPaint holds time and x still.
    if (time > maxtime || x > w + noticeBarWidth()) {
        isRemove = true;
    } else if (y > 0) {
        // The offset goes 25, 15, 5, 0; max stops it from overshooting.
        y = std::max(0, y - kSlideStep);
    } else if (y < 0) {
        y = std::min(0, y + kSlideStep);
    }
}

void InfoShowNotify::paintQuickChat(mGraphics& g, int x_, int y_) {
    if (type == INFO_TOWER_MEM) {
        AvMain::FontBorderSmall(g, strShow, x_, y_, mFont::RIGHT, AvMain::COLOR_WHITE);
    } else if (type == INFO_TOWER_CAPTION) {
        AvMain::FontBorderSmall(g, strShow, x_, y_, mFont::RIGHT, AvMain::COLOR_YELLOW);
    }
}
