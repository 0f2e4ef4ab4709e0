#pragma once

#include <cstdint>
#include <memory>

class mGraphics;

// The cool-down of one hotkey slot.
class DelaySkill {
public:
    // The cool-down record of that hotkey slot.
    static std::shared_ptr<DelaySkill> getDelay(int16_t index);

    DelaySkill() = default;
    virtual ~DelaySkill() = default;

    // The cool-down shade over a w-pixel square at (x, y).
    virtual void paint(mGraphics& g, int x, int y, int w);
    // Time left of the cool-down; 0 or less when it is over (thin: always over).
    int value = 0;
};
