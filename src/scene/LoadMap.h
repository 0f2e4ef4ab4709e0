#pragma once

#include <cstdint>
#include <string>

// The current map.
class LoadMap {
public:
    // Size of the current map in tiles.
    static int mapW;
    static int mapH;
    // Tile side in logical pixels.
    static int wTile;
    // Kind of the current map.
    static int8_t specMap;

    // The name of a map; "" for an id without a map.
    static std::string getNameMap(int16_t mapId);
};
