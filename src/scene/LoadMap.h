#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayCast.h"

class DataInputStream;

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
    // Kinds of the current map used by the world objects.
    static constexpr int8_t MAP_TRAIN = 3;
    static constexpr int8_t MAP_SEA = 4;
    // An ordinary online map, the current map's id and its size in pixels.
    static bool isOnlineMap;
    static int16_t idMap;
    static int maxWMap;
    static int maxHMap;

    // Walk values of a cell.
    static constexpr int T_MAP_NORMAL = 0;
    static constexpr int T_MAP_STAND = 1;
    static constexpr int T_MAP_SLOW = 2;
    static constexpr int T_MAP_NULL = -1;
    // The walk value of every cell, row by row (mapW per row).
    static std::vector<int8_t> mTypeTile;
    // The walk value of the cell under a map pixel; 1 (blocked) outside the map.
    static int getTile(int x, int y);
    // Column + row * mapW of the cell under a map pixel.
    static int getIndex(int x, int y);
    // The walk value blocks: -1 or 1.
    static bool Tile_Stand(int type);

    // The name of a map; "" for an id without a map.
    static std::string getNameMap(int16_t mapId);
    // Small tables the server sends at login: locked maps, maps per language, sea rows.
    static std::vector<int8_t> mLockMap;
    static std::vector<int16_t> mMapLang;
    static std::vector<std::array<int16_t, 6>> mSea;

    // The map-name and map-item tables as received; null until one was read.
    static sbyteArray dataNameMap;
    static sbyteArray dataItemMap;
    // dis null (no stored copy): asks the server for the names. isSave: a server blob, whose
    // version becomes the held one. A blob that cannot be read throws.
    static void LoadNameMap(DataInputStream* dis, bool isSave);
    // The map-item table; with no stored copy nothing is asked (the server sends it).
    static void load_Table_Map(DataInputStream* dis, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
