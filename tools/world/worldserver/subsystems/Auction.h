#pragma once

#include <cstdint>
#include <vector>

#include "worldserver/engine/Speech.h"

namespace worldserver {

// One lot of the harbour's auction house (AuctionRequests): what is sold, its price, the world
// step its bidding ends at, its buy-out price (0 none) and who bids highest (-1 no one).
struct AuctionLot {
    int8_t id = 0;
    int8_t category = 0;
    int16_t itemId = 0;
    Said name;
    int16_t icon = 0;
    int16_t count = 1;
    int8_t colour = 0;
    int32_t price = 0;
    uint64_t endsAt = 0;
    int32_t buyOut = 0;
    int16_t bidder = -1;
    bool claimed = false;
};

// The auction house's lots, opened at the first request (the world's slot, WorldState::part).
struct AuctionHouse {
    bool opened = false;
    std::vector<AuctionLot> lots;
};

}  // namespace worldserver
