#include "scene/LoadMap.h"

int LoadMap::mapW = 0;
int LoadMap::mapH = 0;
int LoadMap::wTile = 24;
int8_t LoadMap::specMap = 0;

std::string LoadMap::getNameMap(int16_t mapId) {
    (void)mapId;
    return "";
}
