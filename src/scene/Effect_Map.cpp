#include "scene/Effect_Map.h"

Effect_Map::Effect_Map(int8_t kind, int8_t level) {
    if (kind == SEA) return;
    type = kind;
    hRain = level < 3 ? 5 : 6;
}
