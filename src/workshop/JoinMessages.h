#pragma once

#include <memory>

#include "net/ReadMessenge.h"

// The join half of the split message: the recipe, the made count and the result of a join.
class JoinMessages {
public:
    // Reads the rest of a split message of the join type (the type byte already read).
    static void Join_Item(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
};
