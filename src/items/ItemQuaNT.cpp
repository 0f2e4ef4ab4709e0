/*
 * Draws a reward or auction row in two separate calls, the framed icon with its count badge and
 * the text block with its own icon, from fields that the constructor and the caller fill in
 * beforehand.
 */
#include "items/ItemQuaNT.h"

#include "engine/MainImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "ui/AvMain.h"

ItemQuaNT::ItemQuaNT(const std::string& itemName, int8_t cat, int16_t id, int16_t num, int8_t color) {
    name = itemName;
    typeObject = cat;
    idIcon = id;
    numPotion = num;
    colorName = color;
}

void ItemQuaNT::paint(mGraphics& g, int px, int py, int w) {
    if (AvMain::imgKhungItem) g.drawImage(AvMain::imgKhungItem, px, py, mGraphics::HCENTER | mGraphics::VCENTER);
    MainItem::paint(g, px, py, w);
    paintNumPotion(g, px, py, w, numPotion);
}

void ItemQuaNT::paintInfo(mGraphics& g, int px, int py) {
    const auto img = getImage();
    if (img && img->img)
        g.drawRegion(img->img, 0, 0, 20, 20, mGraphics::TRANS_NONE, static_cast<float>(px + 4),
                     static_cast<float>(py + 4), 0);
    // A lone line sits at py + 8. Several start at py + 4 and step 13 pixels, so three lines land
    // at +4, +17 and +30.
    if (strShow.size() == 1) {
        AvMain::Font3dColor(g, strShow[0], px + 30, py + 8, mFont::LEFT, colorName);
        return;
    }
    for (size_t i = 0; i < strShow.size(); ++i) {
        AvMain::Font3dColor(g, strShow[i], px + 30, py + 4 + 13 * static_cast<int>(i), mFont::LEFT, colorName);
    }
}

void ItemQuaNT::setDauGia(int money, int time, int chot) {
    priceDauGia = money;
    timeRemain = time;
    giaChot = chot;
}
