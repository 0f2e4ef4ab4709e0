/*
 * Fills a costume's MainItem fields and draws its cell, while menuKind points ItemMenu at the
 * FASHION rows for its commands.
 */
#include "items/ItemFashion.h"

#include "engine/MainImage.h"
#include "engine/mFont.h"
#include "items/ItemMenu.h"
#include "ui/AvMain.h"
#include "ui/MainTab.h"

ItemFashion::ItemFashion(int16_t id, int16_t iconId, const std::string& itemName, const std::string& text,
                         const std::vector<int16_t>& wear) {
    ID = id;
    idIcon = iconId;
    typeObject = 105;
    name = itemName;
    info = text;
    namepaint = itemName;
    mWearing = wear;
}

void ItemFashion::paint(mGraphics& g, int px, int py, int w) {
    paintColor(g, px, py, w);
    const auto img = getImage();
    // The picture holder can exist before its image does, so both are tested and the loading mark
    // fills in.
    if (img && img->img) {
        paintImgItem(g, img, px, py);
    } else {
        paintLoading(g, px, py);
    }
    if (LvUpgrade > 0) {
        // With wItem 28 the text is right-aligned at px + 12 and drawn from py + 3.
        AvMain::FontBorderColor(g, "+" + std::to_string(LvUpgrade), px + MainTab::wItem / 2 - 2,
                                py + MainTab::wItem / 2 - 11, mFont::RIGHT, 6, 0);
    }
}

int ItemFashion::menuKind() const { return ItemMenu::FASHION; }
