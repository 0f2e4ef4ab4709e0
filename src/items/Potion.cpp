#include "items/Potion.h"

#include "engine/MainImage.h"

std::shared_ptr<MainImage> Potion::getIconClan(int16_t id) {
    (void)id;
    return std::make_shared<MainImage>();
}

std::shared_ptr<Potion> Potion::getTemplatePotion(int16_t id) {
    (void)id;
    return nullptr;
}
