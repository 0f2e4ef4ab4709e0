#include "skills/DelaySkill.h"

#include <string>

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
