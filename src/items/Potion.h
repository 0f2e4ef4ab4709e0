#pragma once

#include <cstdint>
#include <memory>

class MainImage;

// Potion templates and crew icons.
class Potion {
public:
    // The crew icon record of that id; its picture may be missing.
    static std::shared_ptr<MainImage> getIconClan(int16_t id);
    // The cached large crew icon; none for id -1 and while its picture is missing.
    static std::shared_ptr<MainImage> getIconClanBig(int16_t id);
};
