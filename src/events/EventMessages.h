#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The event messages: the daily login calendar, the choose-one box and the planted trees'
// countdowns.
class EventMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // 60: title, command caption, byte n, n cells; shown as the current dialog.
    static void daily_Bonus(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    // 69: title (the box's name), caption, byte n, n cells, short box id, byte box category;
    // shown as the sub-dialog.
    static void Potion_Choice(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    // 71: short object id, byte object kind, short seconds left, byte state.
    static void ReadTrongCay(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
};
