#pragma once

#include <cstdint>

#include "ui/ClanView.h"

// A crew as the server describes it; what the crew dialog shows sits in ClanView.
class MainClan : public ClanView {
public:
    // The crew store's money.
    int goldcoinClan = 0;
    int rubiClan = 0;
    // ---- what the crew emblem above a member shows ----
    int16_t ID = 0;
    // Border kind around the emblem, 0 none.
    int8_t borderIconClan = 0;
    // The member's rank: 0 captain, 1 deputy, others plain members.
    int8_t chucvu = -1;
};
