#pragma once

#include <cstdint>
#include <vector>

// One target of a skill use: the object's id and kind and the hit points to show.
class Object_Effect_Skill {
public:
    Object_Effect_Skill(int16_t id, int8_t kind) : ID(id), tem(kind) {}

    void setHP(int hpShowNew, int hpLastNew, int hpMagicNew) {
        hpShow = hpShowNew;
        hpLast = hpLastNew;
        hpMagic = hpMagicNew;
    }

    int16_t ID = 0;
    int8_t tem = 0;
    int hpShow = 0;
    int hpLast = 0;
    int hpMagic = 0;
    // Extra hit codes with their value and duration.
    std::vector<int> mEffTypePlus, mEff_HP_Plus, mEff_Time_Plus;
};
