#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The reward ladders' messages: top-up, spending and cumulative.
class LadderMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -90: op 0 the whole ladder (int total, byte n, n tiers {byte id, int cost, byte status,
    // short k, k rewards}); op 2 a claimed tier (byte position).
    static void ListTichNapThe(const std::shared_ptr<Message>& msg);
    // -96: the same fields for the spending ladder.
    static void ListTichTieu(const std::shared_ptr<Message>& msg);
    // -97: op 0 the whole ladder (byte n, n tiers {short cost, int amount, byte k, k rewards});
    // op 2 a tier's new amount (short cost, int amount).
    static void ListTichCongDon(const std::shared_ptr<Message>& msg);
};
