#pragma once

#include <cstdint>
#include <memory>

#include "net/ReadMessenge.h"

class MainItem;

// The join half of the split message: the recipe, the made result and the server's error.
class JoinMessages {
public:
    // The ops of the join type.
    static constexpr int8_t JOIN_ACTION_LIST = 0;
    static constexpr int8_t JOIN_ACTION_DONE = 1;
    static constexpr int8_t JOIN_ACTION_ERROR = 2;

    // Reads the rest of a split message of the join type (the type byte already read).
    static void Join_Item(const std::shared_ptr<Message>& msg);

    // A recipe entry: a light copy of a material that has a template, else an empty item.
    static std::shared_ptr<MainItem> entryOf(int16_t id, int8_t category, int16_t count);
};
