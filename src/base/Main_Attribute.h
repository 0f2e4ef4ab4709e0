#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MainInfoItem;

// One attribute line of an item or a character, as the server sends it.
class Main_Attribute {
public:
    // The ints are narrowed to the field widths.
    Main_Attribute(int type, int value, int valueP, std::string name, std::vector<std::shared_ptr<MainInfoItem>> minfo);

    int8_t type;
    int16_t value;
    int16_t valuePlus;  // the bonus part
    std::string name;
    std::vector<std::shared_ptr<MainInfoItem>> minfo;
};
