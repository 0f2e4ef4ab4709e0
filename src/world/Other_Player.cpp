#include "world/Other_Player.h"

Other_Player::Other_Player(int16_t id, int8_t kind, const std::string& name, int x, int y) {
    ID = id;
    typeObject = kind;
    this->name = name;
    this->x = toX = x;
    this->y = toY = y;
}
