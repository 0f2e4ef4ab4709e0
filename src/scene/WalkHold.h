#pragma once

#include <cstddef>
#include <vector>

// The walk cells one NPC footprint holds blocked, on the walk grid of one map load.
struct WalkHold {
    // The walk grid the cells belong to; a hold from an earlier map frees nothing.
    int grid = -1;
    std::vector<size_t> cells;
};
