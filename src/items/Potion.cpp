#include "items/Potion.h"

#include "engine/MainImage.h"
#include "engine/ObjectData.h"

std::shared_ptr<MainImage> Potion::getIconClan(int16_t id) {
    (void)id;
    return std::make_shared<MainImage>();
}

std::shared_ptr<MainImage> Potion::getIconClanBig(int16_t id) {
    if (id == -1) return nullptr;
    auto record = ObjectData::getImageAll(id, ObjectData::hashImageIconClanBig, ObjectData::ICON_CLAN_BIG);
    return record && record->img ? record : nullptr;
}

std::shared_ptr<Potion> Potion::getTemplatePotion(int16_t id) {
    (void)id;
    return nullptr;
}
