#pragma once

#include <cstdint>
#include <string>

// A material template: what every material of that id is called, looks like and costs.
class MainMaterial {
public:
    int16_t id = 0;
    std::string name;
    int8_t type = 0;
    int16_t idIcon = 0;
    int price = 0;
    int priceRuby = 0;
    bool isTrade = false;
};
