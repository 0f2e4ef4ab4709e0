#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"

class Message;
class ReadMessenge;

// The server's messages about what the equipment page counts.
class EquipMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -61: one of the four refill countdowns starts.
    static void CountDown_Ticket(const std::shared_ptr<Message>& msg);

    EquipMessages() = delete;
};
