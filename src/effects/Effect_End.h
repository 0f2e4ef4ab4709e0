#pragma once

#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"

class MainObject;

// An effect of a numbered kind at a point, optionally bound to an object.
class Effect_End : public MainEffect {
public:
    static constexpr int END_MON_DIE = 92;
    static constexpr int END_BIG_BOSS = 100;
    static constexpr int END_ROCK_NEW = 110;
    static constexpr int END_SUPER_BOSS = 111;
    static constexpr int END_EFF_ICE_GOLEM = 116;
    static constexpr int END_EFF_ICE_SNOW = 117;

    Effect_End(int type, int subType, int x, int y, int dir, std::shared_ptr<MainObject> obj);

    int subType = 0;
    int dir = 0;
    // The object it was made for; null when none.
    std::shared_ptr<MainObject> objEff;
    // The object it stands at (id and kind), -1 when it stands at its point.
    int idObjTo = -1;
    int catObjTo = -1;
    // ---- Combat: the length the server gave an effect (0 the kind's own) ----
    int time = 0;
    // Where a travelling effect goes, and the item picture an aimed one carries (-1 none).
    int toX = 0, toY = 0;
    int16_t idPotion = -1;
};
