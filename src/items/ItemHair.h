#pragma once

#include <cstdint>
#include <string>

#include "base/Hook.h"
#include "items/MainItem.h"

// A hair part (typeObject 103) or head part (108) of the shop, drawn as the character part.
class ItemHair : public MainItem {
public:
    // Draws one character part (world/).
    struct Parts {
        virtual ~Parts() = default;
        virtual void paintOnePart(mGraphics& g, int part, int slot, int x, int y) = 0;
    };
    static Hook<Parts> parts;

    // The character part slot it is drawn in: 5 for hair, 0 for a head.
    int8_t typePart = 0;

    ItemHair(int16_t id, int16_t iconId, const std::string& name, int8_t typeObject);
    void paint(mGraphics& g, int x, int y, int w) override;
    int menuKind() const override;
};
