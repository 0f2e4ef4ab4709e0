#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The trade message (-49): the window opens, offers, chat lines, locks, confirmations, the
// end of a trade and invitations.
class TradeMessages {
public:
    static constexpr int8_t TRADE_OPEN = 0;
    static constexpr int8_t TRADE_SET_ITEM = 1;
    static constexpr int8_t TRADE_CHAT = 2;
    static constexpr int8_t TRADE_LOCK = 3;
    static constexpr int8_t TRADE_OK = 4;
    static constexpr int8_t TRADE_CANCEL = 5;
    static constexpr int8_t TRADE_INVITE = 6;
    static constexpr int8_t TRADE_ACTION_DEL = 0;
    static constexpr int8_t TRADE_ACTION_SET = 1;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -49: byte op, byte side, then the op's fields.
    static void Trade(const std::shared_ptr<Message>& msg);
};
