#pragma once

#include <cstdint>
#include <string>

#include "social/MainClan.h"

// A player's master-and-disciple group: the crew record's fields and the group points text.
class MainSudo : public MainClan {
public:
    // The group points text shown in the member dialog.
    std::string diemSudo;

    MainSudo() = default;
    // The group and the player's role in it (1 master, 2 disciple); groups carry no icon.
    MainSudo(int16_t id, int levelInClan) {
        ID = id;
        chucvu = levelInClan;
    }
};
