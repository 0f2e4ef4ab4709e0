#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The dungeon lobby's message (-74): the member list, members' answers and the end.
class DungeonMessages {
public:
    static constexpr int8_t CHECK_LIST_PHO_BANG = 0;
    static constexpr int8_t CHECK_MEM_READY = 1;
    static constexpr int8_t CHECK_MEM_CANCLE = 2;
    static constexpr int8_t CHECK_ONE_MEM_CANCLE = 3;
    // A group larger than this is refused.
    static constexpr int MAX_MEMBERS = 50;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -74: byte op, short dialog id, then by op.
    static void List_Player_Check(const std::shared_ptr<Message>& msg);
};
