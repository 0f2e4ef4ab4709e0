#pragma once

#include <cstdint>
#include <memory>

class MainImage;

// Potion templates and crew icons.
class Potion {
public:
    // The crew icon record of that id; its picture may be missing.
    static std::shared_ptr<MainImage> getIconClan(int16_t id);
};
