#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The friend message: friend requests for the inbox and the friend list the strangers filter
// reads. The friend screen itself is not made here.
class FriendMessages {
public:
    static constexpr int MAX_FRIENDS = 200;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -29: op 0 a request {short id, name}; 1 a removal {int id}; 2 the whole list {byte n,
    // n rows}; 3 one more friend {row}.
    static void Friend(const std::shared_ptr<Message>& msg);
};
