#pragma once

#include <cstdint>
#include <memory>

#include "base/Point.h"
#include "base/mVector.h"

class mGraphics;

// The run-time record of one skill: what a hotkey slot holds and what a skill use or a buff
// display is built from.
class MainSkill {
public:
    // Buff kinds.
    static constexpr int8_t BUFF_NULL = 0;
    static constexpr int8_t BUFF_NOR = 1;
    static constexpr int8_t BUFF_SPEC = 2;
    static constexpr int8_t BUFF_SHOW = 3;
    static constexpr int8_t BUFF_PLASH = 4;

    // Effect type: selects the cast pose and the skill effect.
    int16_t typeEffSkill = 0;
    // List index of the learned skill; also its cool-down slot.
    int16_t indexHotKey = 0;
    int16_t idIcon = 0;
    // Skill id, -1 for a use without a learned skill.
    int16_t ID = 0;
    int16_t typeEffBuff = 0;
    int16_t timebuff = 0;
    // Clock time at which the buff kind was set.
    int64_t timeBegin = 0;
    int8_t typeBuff = BUFF_NULL;
    // The hotkey holds a support skill.
    bool isBuff = false;

    // Own-player skill use: cool-down (ms), range (px), mana, power-fruit kind and level, the area
    // buff that skips the cool-down reductions, and the area point.
    int timeDelay = 0;
    int16_t range = 0;
    int mana = 0;
    int8_t typeFruit = 0;
    int8_t lvFruit = 0;
    bool isBuffSpecNew = false;
    int x = 0, y = 0;
    // Positioned special skill: its focus points and the direction it plays in.
    mVector<std::shared_ptr<Point>> vecPos;
    int8_t dirPos = 0;

    // Ids 1010 to 1014 are the special buffs, whose cool-down skips the player's reductions.
    MainSkill(int16_t id, int16_t effect) : typeEffSkill(effect), ID(id), isBuffSpecNew(id >= 1010 && id <= 1014) {}
    // Effect sub-kind handed to the skill effect; nothing sets it.
    int8_t typeSub = 0;

    void setTypeBuff(int8_t buff, int16_t effBuff, int16_t time);
    // The reach of another caster's use (px), from the range of its effect id; 48 for an id
    // outside the table (-1 among them).
    void getData();
    static const int16_t mRangeSkill[150];
    // The skill's icon centred on (x, y) with the border of its fruit level.
    void paint(mGraphics& g, int x, int y, int8_t fruitLevel) const;
    void setPos(int xNew, int yNew, const mVector<std::shared_ptr<Point>>& points, int8_t dir);
};
