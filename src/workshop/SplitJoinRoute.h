#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"

// Stands in for the split reader's route until it is in: the split message's join type goes on
// to the join reader, its split type is dropped.
class SplitJoinRoute {
public:
    static void Split_Join_Item(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    static void registerRoutes(GlobalMessageHandler& dispatcher);
};
