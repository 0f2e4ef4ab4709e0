#include "skills/DelaySkill.h"

std::shared_ptr<DelaySkill> DelaySkill::getDelay(int16_t index) {
    (void)index;
    return std::make_shared<DelaySkill>();
}

void DelaySkill::paint(mGraphics& g, int x, int y, int w) {
    (void)g;
    (void)x;
    (void)y;
    (void)w;
}
