#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "worldserver/Wire.h"

namespace worldserver {

// The world's hostile mode: bodies of the messages it knows, spoiled the ways a broken or
// malicious server spoils them (cut short, counts and lengths past the end, negative and
// out-of-range ids, huge pictures). For testing how the client copes.
class Hostile {
public:
    using Frame = std::pair<int8_t, Bytes>;

    explicit Hostile(uint32_t seed);

    // What goes out in place of one frame the world sends: the frame, spoiled now and then.
    Frame spoil(int8_t command, Bytes body);
    // The next crafted bad message, taking the catalogue in turn.
    Frame next();
    size_t catalogueSize() const { return catalogue_.size(); }

private:
    std::vector<Frame> catalogue_;
    size_t next_ = 0;
    std::mt19937 rng_;
};

}  // namespace worldserver
