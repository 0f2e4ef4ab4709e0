#pragma once

#include <cstdint>
#include <memory>

#include "items/MainItem.h"

class MainImage;

// A potion, and the potion templates and crew icons.
class Potion : public MainItem {
public:
    // The template's data has arrived.
    bool isUpdateTem = false;

    // The crew icon record of that id; its picture may be missing.
    static std::shared_ptr<MainImage> getIconClan(int16_t id);
    // The cached large crew icon; none for id -1 and while its picture is missing.
    static std::shared_ptr<MainImage> getIconClanBig(int16_t id);
    // The potion template of that id; null while it is not known.
    static std::shared_ptr<Potion> getTemplatePotion(int16_t id);
};
