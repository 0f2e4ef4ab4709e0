#include "base/ArrayCast.h"

#include <cstring>

std::vector<uint8_t> ArrayCast::cast(const std::vector<int8_t>& in) {
    std::vector<uint8_t> out(in.size());
    if (!in.empty()) std::memcpy(out.data(), in.data(), in.size());
    return out;
}

std::vector<int8_t> ArrayCast::cast(const std::vector<uint8_t>& in) {
    std::vector<int8_t> out(in.size());
    if (!in.empty()) std::memcpy(out.data(), in.data(), in.size());
    return out;
}
