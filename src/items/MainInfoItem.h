#pragma once

#include <cstdint>
#include <string>

// One information line of an item, or an entry of the attribute-name table.
class MainInfoItem {
public:
    MainInfoItem() = default;
    // A line of attribute id with that value, in no colour of its own.
    MainInfoItem(int id, int value) : id(static_cast<int8_t>(id)), value(value) {}

    // Attribute id of a line; its name comes from the attribute-name table.
    int8_t id = 0;
    // Value format kind of MainItem::strGetPercent.
    int8_t ispercent = 0;
    std::string name;
    int value = 0;
    // Colour of the line, -1 when not given.
    int colorMain = -1;
};
