#pragma once

#include <cstdint>
#include <string>

// What the crew dialog shows of a crew. The crew record (MainClan) derives from it.
class ClanView {
public:
    std::string name;
    // The captain's name.
    std::string nameCaption;
    int level = 0;
    int numMem = 0;
    int maxNumMem = 0;
    int8_t trungsinh = 0;
    int16_t idIcon = -1;

    virtual ~ClanView() = default;
};
