/*
 * Keeps one shared cool-down record per index in Player::delaySkill and draws it over a hotkey
 * icon. The drawing reads value and limit but never changes them, so the countdown has to be
 * advanced elsewhere. Both paint methods format their text through timeText, so they show the same
 * time.
 */
#include "skills/DelaySkill.h"

#include <algorithm>
#include <string>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "ui/AvMain.h"
#include "world/Player.h"

std::shared_ptr<DelaySkill> DelaySkill::getDelay(int16_t index) {
    // The decimal form of the index is the map key, so later calls with this index share the
    // record stored here.
    const std::string key = std::to_string(index);
    auto delay = Player::delaySkill.get(key);
    if (!delay) {
        delay = std::make_shared<DelaySkill>();
        delay->timebegin = MotherCanvas::timeNow;
        Player::delaySkill.put(key, delay);
    }
    return delay;
}

void DelaySkill::paint(mGraphics& g, int x, int y, int w) {
    if (limit <= 0) return;
    const int s = std::min(w, MAX_SIDE);
    if (value > 0) {
        // With limit 5000, a value of 3000 gives step 3 and strip row 1; the inner max avoids
        // dividing by zero for limits below 5.
        const auto& strip = s > 24 ? AvMain::fraDelay : AvMain::fraDelay2;
        // A cool-down whose length leaves a remainder starts on step 5: no shade at first.
        const int k = value / std::max(1, limit / 5);
        if (k >= 0 && k <= 4 && strip && strip->imgFrame) {
            // Cuts the middle of the frame, which is treated as square.
            const int sx = strip->frameWidth / 2 - s / 2;
            const int sy = strip->frameHeight * (4 - k) + strip->frameWidth / 2 - s / 2;
            g.drawRegion(strip->imgFrame, sx, sy, s, s, mGraphics::TRANS_NONE, static_cast<float>(x),
                         static_cast<float>(y), mGraphics::TOP | mGraphics::LEFT);
        }
        if (mFont::tahoma_7_white)
            mFont::tahoma_7_white->drawString(g, timeText(value), x + s / 2, y + s / 2 - 5, mFont::CENTER);
    } else if (value >= -149) {
        // The flash that marks a cool-down just ended.
        g.setColor(FLASH_COLOUR);
        g.fillRoundRect(x + 1, y + 1, s - 2, s - 2, 4, 4);
    }
}

std::string DelaySkill::timeText(int v) {
    // Division truncates: 1999 shows "1", 950 shows "0.9".
    if (v >= 1000 || v <= -1000) return std::to_string(v / 1000);
    return "0." + std::to_string(v % 1000 / 100);
}

void DelaySkill::paintOnlytime(mGraphics& g, int x, int y, int w, int color) const {
    if (auto font = AvMain::setTextColor(color))
        font->drawString(g, timeText(value), x + w / 2, y + w / 2 - 5, mFont::CENTER);
}
