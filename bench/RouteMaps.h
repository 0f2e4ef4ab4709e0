#pragma once

#include <cstddef>

#include "scene/LoadMap.h"

namespace benchmaps {

// The largest map's side in cells.
constexpr int kRouteSide = 127;

// Open ground with the goal's cell walled in: the corner cell (126, 126) closed off by a wall
// on both of its neighbours, so the route search visits every cell before it gives up.
inline void unreachableRouteMap() {
    constexpr int side = kRouteSide;
    LoadMap::mapW = side;
    LoadMap::mapH = side;
    LoadMap::maxWMap = side * 24;
    LoadMap::maxHMap = side * 24;
    LoadMap::specMap = 0;
    LoadMap::mapType.assign(static_cast<size_t>(side * side), LoadMap::T_MAP_NORMAL);
    LoadMap::mapType[static_cast<size_t>(125 + 126 * side)] = LoadMap::T_MAP_STAND;
    LoadMap::mapType[static_cast<size_t>(126 + 125 * side)] = LoadMap::T_MAP_STAND;
}

}  // namespace benchmaps
