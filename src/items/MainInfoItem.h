#pragma once

#include <cstdint>
#include <string>

// An attribute line of an item record, or an entry of the attribute-name table.
class MainInfoItem {
public:
    MainInfoItem() = default;
    // A record's line: attribute id and value, no colour of its own.
    MainInfoItem(int id, int value) : id(static_cast<int8_t>(id)), value(value) {}
    // A record's line with its colour or marker.
    MainInfoItem(int id, int value, int colorMain) : id(static_cast<int8_t>(id)), colorMain(colorMain), value(value) {}
    // A named line for the other pages.
    MainInfoItem(const std::string& name, int value) : value(value), name(name) {}

    // Attribute id of a line; its name comes from the attribute-name table.
    int8_t id = 0;
    // Colour id of this attribute's lines (table entries).
    int8_t color = 0;
    // Value format kind of MainItem::strGetPercent (table entries).
    int8_t ispercent = 0;
    // Colour or marker of a line, -1 when not given.
    int colorMain = -1;
    int value = 0;
    std::string name;
};
