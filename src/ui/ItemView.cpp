/*
 * Supplies do-nothing defaults: an item that overrides none of them paints nothing, and callers of
 * getImageAll must be ready for null.
 */
#include "ui/ItemView.h"

#include "engine/MainImage.h"

ItemView::ItemView(int8_t category) : typeObject(category), numPotion(0) {}

void ItemView::paint(mGraphics& g, int x, int y, int w) {
    (void)g;
    (void)x;
    (void)y;
    (void)w;
}

void ItemView::paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color) {
    (void)g;
    (void)x;
    (void)y;
    (void)w;
    (void)lech;
    (void)color;
}

std::shared_ptr<MainImage> ItemView::getImageAll() { return nullptr; }
