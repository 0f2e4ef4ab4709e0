#pragma once

#include <cstdint>
#include <string>

// One of the two giants of the little-garden event, driven by the server.
class BigBossPrimeval {
public:
    static constexpr int8_t ACTION_BIG_BOSS_STAND = 0;
    static constexpr int8_t ACTION_BIG_BOSS_FIRE = 1;
    static constexpr int8_t ACTION_BIG_BOSS_AVA = 2;
    static constexpr int8_t ACTION_BIG_BOSS_DIE = 3;

    explicit BigBossPrimeval(int8_t type);

    // 1, or any other value for the second giant.
    int type = 0;
    int x = 0, y = -40;
    int f = 0;
    int vyDie = 10;
    int action = ACTION_BIG_BOSS_STAND;
    int hp = 10, MaxHP = 20, mp = 10, MaxMP = 10;
    // Damage of the current attack.
    int dam = 0;
    std::string name;

    // A dead giant ignores every change; an attacking one ignores all but death.
    void setActionBigBoss(int8_t newAction);
    // The column it stands on when at rest.
    int homeColumn() const;
};
