#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The prize-wheel messages: the lucky wheel, the shell wheel and the cup wheel.
class WheelMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // 54: op 0 opens the wheel; 3 the prizes (byte n, n {byte category, short icon});
    // 1 and 2 a result (byte n, n reward entries).
    static void Quay_So(const std::shared_ptr<Message>& msg);
    // 77: op 0 opens (title); 1 the cells (byte n, n {byte id, byte category, short icon,
    // int amount, byte taken}); 2 the chosen cell (byte).
    static void Quay_oc_sen(const std::shared_ptr<Message>& msg);
    // 82: as 54, and op 4 the ticket (short icon, short tickets, short spins made).
    static void Quay_WC(const std::shared_ptr<Message>& msg);
};
