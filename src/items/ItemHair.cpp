/*
 * Draws a shop hair or head item through the parts hook, which has to be filled first, and puts
 * the item in the HAIR menu group.
 */
#include "items/ItemHair.h"

#include "items/ItemMenu.h"

Hook<ItemHair::Parts> ItemHair::parts{"ItemHair::parts"};

ItemHair::ItemHair(int16_t id, int16_t iconId, const std::string& itemName, int8_t type) {
    ID = id;
    idIcon = iconId;
    typeObject = type;
    name = itemName;
    namepaint = itemName;
    typePart = type == 103 ? 5 : 0;
}

void ItemHair::paint(mGraphics& g, int px, int py, int /*w*/) {
    // An icon of -1 is drawn as part 0.
    value = idIcon == -1 ? 0 : idIcon;
    if (auto* p = parts.get()) p->paintOnePart(g, value, typePart, px, py);
}

int ItemHair::menuKind() const { return ItemMenu::HAIR; }
