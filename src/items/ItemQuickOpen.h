#pragma once

#include <cstdint>

// A potion that can be opened straight from the quick bar.
class ItemQuickOpen {
public:
    explicit ItemQuickOpen(int16_t id) : id(id) {}
    int16_t id;
};
