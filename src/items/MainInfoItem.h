#pragma once

#include <cstdint>
#include <string>

// One information line of an item, or an entry of the attribute-name table.
class MainInfoItem {
public:
    // Value format kind of MainItem::strGetPercent.
    int8_t ispercent = 0;
    std::string name;
    int value = 0;
};
