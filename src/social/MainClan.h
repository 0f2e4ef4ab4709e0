#pragma once

#include <cstdint>

#include "ui/ClanView.h"

// A crew as the server describes it; what the crew dialog shows sits in ClanView.
class MainClan : public ClanView {
public:
    // The crew store's money.
    int goldcoinClan = 0;
    int rubiClan = 0;
    // ---- Combat: the crew's id ----
    int16_t ID = 0;
};
