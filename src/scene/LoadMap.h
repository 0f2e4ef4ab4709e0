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
