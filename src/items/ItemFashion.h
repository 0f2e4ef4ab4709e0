#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/MainItem.h"

// A costume (typeObject 105): the character parts it puts on.
class ItemFashion : public MainItem {
public:
    ItemFashion(int16_t id, int16_t iconId, const std::string& name, const std::string& info,
                const std::vector<int16_t>& wear);
    void paint(mGraphics& g, int x, int y, int w) override;
    int menuKind() const override;
};
