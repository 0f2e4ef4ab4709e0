/*
 * Draws a crew badge in its item cell and puts it in the BADGE menu group.
 */
#include "items/ItemHuyHieu.h"

#include "engine/MainImage.h"
#include "items/ItemMenu.h"
#include "items/Potion.h"

ItemHuyHieu::ItemHuyHieu(int16_t id, int16_t iconId, const std::string& itemName, const std::string& text) {
    ID = id;
    idIcon = iconId;
    typeObject = 107;
    name = itemName;
    info = text;
    namepaint = itemName;
}

void ItemHuyHieu::paint(mGraphics& g, int px, int py, int w) {
    paintColor(g, px, py, w);
    // The picture comes from the crew icons, not from getImage; the lookup is repeated at each
    // paint, so the loading mark gives way once the icon is there.
    const auto icon = Potion::getIconClan(idIcon);
    if (icon) {
        paintImgItem(g, icon, px, py);
    } else {
        paintLoading(g, px, py);
    }
}

int ItemHuyHieu::menuKind() const { return ItemMenu::BADGE; }
