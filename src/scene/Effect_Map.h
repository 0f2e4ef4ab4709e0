#pragma once

#include <cstdint>

class mGraphics;

// The weather layer of a map, or with kind SEA the sea waves on shallow water.
class Effect_Map {
public:
    static constexpr int8_t GREEN_LEAF = 0;
    static constexpr int8_t SNOW = 1;
    static constexpr int8_t FLOWER = 2;
    static constexpr int8_t RAIN = 3;
    static constexpr int8_t SEA = 4;
    static constexpr int8_t MAI = 5;
    static constexpr int8_t PHAO = 6;
    static constexpr int8_t DAO = 7;
    static constexpr int8_t RAIN_THUNDER = 8;
    static constexpr int8_t DARK = 9;

    Effect_Map(int8_t kind, int8_t level);
    virtual ~Effect_Map() = default;

    // The kind; stays 0 for a sea layer.
    int8_t type = 0;
    // Rain fall speed: 5 below level 3, else 6.
    int8_t hRain = 5;

    // One weather step, every frame.
    virtual void update() {}
    // One sea step, every frame.
    virtual void updateSea() {}
    virtual void paintLast(mGraphics&) {}
    virtual void paintSea(mGraphics&) {}
};
