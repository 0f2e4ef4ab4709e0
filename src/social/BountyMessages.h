#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class myReader;

// The bounty room (-85), its reward chests (-86), the warrant lists and posters (-89), and
// the tournament match table (38).
class BountyMessages {
public:
    // -85 actions.
    static constexpr int8_t WANTED_OPEN = 0;
    static constexpr int8_t WANTED_FIND = 1;
    static constexpr int8_t WANTED_READY = 2;
    static constexpr int8_t WANTED_CANCLE = 3;
    static constexpr int8_t WANTED_UPDATE_POINT = 4;
    static constexpr int8_t WANTED_UPDATE_TIME_NEXT = 5;
    // -86 ops.
    static constexpr int8_t CHEST_W_UPDATE = 0;
    static constexpr int8_t CHEST_W_DEL = 1;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -85: byte action; 4 the bounty points, 5 the find button's countdown, others the room's state.
    static void Wanted(const std::shared_ptr<Message>& msg);
    // -86: byte op, byte slot; op 0 a new chest in the slot, op 1 the slot emptied.
    static void ChestWanted(const std::shared_ptr<Message>& msg);
    // -89: byte kind; 0 and 3 warrant lists, 1, 4 and 5 a poster.
    static void ListWantedServer(const std::shared_ptr<Message>& msg);
    // 38: byte n, n match rows; the rows read before a fault are shown.
    static void Table_Match(const std::shared_ptr<Message>& msg);
};
