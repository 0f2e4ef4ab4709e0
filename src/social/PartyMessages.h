#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The party message: invitations and join requests for the inbox, and the member list.
class PartyMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -25: op 0 an invitation {short id, name}; 1 a member {short id, block}; 2 a removal
    // {short id}; 3 the party is gone; 5 the whole list {byte n, n x (short id, block)};
    // 7 a join request {short id, name}. Block: name, short map, byte leader, byte area.
    static void Party(const std::shared_ptr<Message>& msg);
};
