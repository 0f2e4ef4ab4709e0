#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A byte array of message bodies and records: signed bytes, shared between the reader and
// whoever made it, and nullable ("no array" is not the same as an empty one).
using sbyteArray = std::shared_ptr<std::vector<int8_t>>;

inline sbyteArray newSbyteArray(size_t n = 0) { return std::make_shared<std::vector<int8_t>>(n); }

// Bit-for-bit copies between signed and unsigned bytes; no value changes.
class ArrayCast {
public:
    static std::vector<uint8_t> cast(const std::vector<int8_t>& in);
    static std::vector<int8_t> cast(const std::vector<uint8_t>& in);
};
