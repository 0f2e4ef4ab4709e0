#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/MainItem.h"

// A reward or auction row: an item of the list's category with its text lines.
class ItemQuaNT : public MainItem {
public:
    int sizeItem = 29;
    std::vector<std::string> strShow;
    int priceDauGia = 0;
    int timeRemain = 0;
    int giaChot = 0;

    ItemQuaNT(const std::string& name, int8_t cat, int16_t id, int16_t num, int8_t color);
    void paint(mGraphics& g, int x, int y, int w) override;
    // The icon's corner and the row's text, from (x, y).
    void paintInfo(mGraphics& g, int x, int y);
    void setDauGia(int money, int time, int giaChot);
};
