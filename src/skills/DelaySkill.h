#pragma once

#include <cstdint>
#include <memory>
#include <string>

class mGraphics;

// The cool-down of one hotkey slot: a skill by its list position, a potion, a timed buff or a
// special-attack mark (Player::HARDCODE_* bases). The records live in Player::delaySkill.
class DelaySkill {
public:
    // The cool-down record of that index, made ready (value -150, limit 0) on first use.
    static std::shared_ptr<DelaySkill> getDelay(int16_t index);

    DelaySkill() = default;
    virtual ~DelaySkill() = default;

    // Milliseconds left (ready at 0 or below), the full length for the sweep, 1 for a skill,
    // and the clock of the last update.
    int value = -150;
    int limit = 0;
    int8_t typeSkill = 0;
    int64_t timebegin = 0;

    // The record is ready: no cool-down runs.
    bool isCoolDown() const { return value <= 0; }

    // The overlay over the icon whose top-left corner is (x, y) and side w, at most 32 px:
    // while cooling the shade step of the time left and the time, just after the end a
    // light flash, else nothing.
    static constexpr int MAX_SIDE = 32;
    static constexpr int FLASH_COLOUR = 0xEEEECC;
    virtual void paint(mGraphics& g, int x, int y, int w);
    // Only the time left, in the regular font of the colour id, centred on the w-pixel square.
    void paintOnlytime(mGraphics& g, int x, int y, int w, int color) const;
    // The time left as shown: whole seconds from a second up, else "0." and the tenths.
    static std::string timeText(int value);
};
