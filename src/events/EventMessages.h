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
    static void daily_Bonus(const std::shared_ptr<Message>& msg);
    // 69: title (the box's name), caption, byte n, n cells, short box id, byte box category;
    // shown as the sub-dialog.
    static void Potion_Choice(const std::shared_ptr<Message>& msg);
    // 37: op 0 opens the achievements (title, byte n, n rows); op 1 sets a row's reward state
    // (byte index, byte state).
    static void Archi_Daily(const std::shared_ptr<Message>& msg);
    // 47: op 1 closes the decoration picture, op 2 its ornaments' values (byte n, n bytes),
    // op 3 opens it.
    static void cmdEvent(const std::shared_ptr<Message>& msg);
    // 75: byte kind, byte op: 1 closes, 2 counts (byte n, n {short ornament, byte count}),
    // 3 opens with the slots (short n, n {short m, m shorts}).
    static void ReadEventTrangTri(const std::shared_ptr<Message>& msg);
    // 71: short object id, byte object kind, short seconds left, byte state.
    static void ReadTrongCay(const std::shared_ptr<Message>& msg);
};
