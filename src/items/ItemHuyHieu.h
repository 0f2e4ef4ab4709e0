#pragma once

#include <cstdint>
#include <string>

#include "items/MainItem.h"

// A crew badge of the badge store (typeObject 107), drawn from the crew icons.
class ItemHuyHieu : public MainItem {
public:
    ItemHuyHieu(int16_t id, int16_t iconId, const std::string& name, const std::string& info);
    void paint(mGraphics& g, int x, int y, int w) override;
    int menuKind() const override;
};
