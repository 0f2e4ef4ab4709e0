#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Text typed on the desktop keyboard (or given by an input script), in arrival order, for the
// text fields to take. Any thread may push and pop.
class TextInput {
public:
    // Older pieces are dropped beyond this, so text nobody reads cannot pile up.
    static constexpr size_t MaxPending = 256;

    static void push(const std::string& utf8);
    // The oldest pending piece, or none.
    static std::optional<std::string> pop();
    static size_t pending();
    static void clear();
};

}  // namespace platform
