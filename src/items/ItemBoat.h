#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/MainItem.h"

class MainImage;
class mGraphics;

// A boat part of the shop (typeObject 102), and the painter of boat parts.
class ItemBoat : public MainItem {
public:
    // The record's icon id, lifted into the boat pictures' icon range.
    static constexpr int16_t ICON_OFFSET = 500;

    ItemBoat(int16_t id, int16_t iconId, int16_t idImage, const std::string& name, int8_t type);
    std::shared_ptr<MainImage> getImage() override;
    int menuKind() const override;

    // One boat part, bottom-centred, dir the transform (2 mirrored): kind 0 hull and 3 front
    // piece on the waterline lifted by dy, 1 a sail 15 higher, 2 a two-frame sail 23 higher,
    // 100 + n the waving flag of pirate flag n; other kinds and missing pictures draw nothing.
    static void paintPartBoat(mGraphics& g, int id, int kind, int x, int y, int dy, int dir);
};
