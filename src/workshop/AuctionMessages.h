#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The auction message: the whole list that opens the auction screen, and single new bids.
class AuctionMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -91: op 0 the list {byte n, n rows}; op 1 a new bid {byte id, short bidder, int price,
    // int seconds left}.
    static void ListDauGia(const std::shared_ptr<Message>& msg);
};
