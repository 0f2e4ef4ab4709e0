#include "skills/DelaySkill.h"

#include <string>

#include "engine/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

std::shared_ptr<DelaySkill> DelaySkill::getDelay(int16_t index) {
    const std::string key = std::to_string(index);
    auto delay = Player::delaySkill.get(key);
    if (!delay) {
        delay = std::make_shared<DelaySkill>();
        delay->timebegin = GameCanvas::timeNow;
        Player::delaySkill.put(key, delay);
    }
    return delay;
}

void DelaySkill::paint(mGraphics& g, int x, int y, int w) {
    (void)g;
    (void)x;
    (void)y;
    (void)w;
}

std::string DelaySkill::timeText(int v) {
    if (v >= 1000 || v <= -1000) return std::to_string(v / 1000);
    return "0." + std::to_string(v % 1000 / 100);
}

void DelaySkill::paintOnlytime(mGraphics& g, int x, int y, int w, int color) const {
    if (auto font = AvMain::setTextColor(color)) font->drawString(g, timeText(value), x + w / 2, y + w / 2 - 5, mFont::CENTER);
}
