#pragma once

#include <cstdint>
#include <string>

// A crew as the server describes it.
class MainClan {
public:
    std::string name;
    // The captain's name.
    std::string nameCaption;
    int level = 0;
    int numMem = 0;
    int maxNumMem = 0;
    int8_t trungsinh = 0;
    int16_t idIcon = -1;
    int goldcoinClan = 0;
    int rubiClan = 0;
};
