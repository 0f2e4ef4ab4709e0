#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

class MainImage;
class infoShow;
class mGraphics;

// What the toolkit paints of an item: its cell picture and count, its name row and the lines
// of its information panel. The item model (MainItem, items/) derives from it and paints
// itself; the toolkit's dialogs, commands, chat bubbles and the information panel hold items
// only through this view. Everything else of an item is the model's.
class ItemView {
public:
    // Kind of the item.
    int8_t typeObject = 0;
    // Stack count; 1 by default, 0 after the kind-only constructor.
    int16_t numPotion = 1;
    std::string name;
    // The name as the information panel shows it.
    std::string namepaint;
    // Required level.
    int16_t Lv_RQ = 0;
    int8_t LvUpgrade = 0;
    // Sockets, and how many of them, counted from the last, use the second socket picture.
    int8_t numLoKham = 0;
    int8_t numHoleDaDuc = 0;
    // Gem ids in the sockets; null without gems.
    std::shared_ptr<std::vector<int16_t>> mDaKham;
    // 1 locked.
    int8_t typelock = 0;
    // 1 a perfect item.
    int8_t isHoanMy = 0;
    // Special attack value: its icon when positive; negative values shorten the scroll pause.
    int8_t valueKickAn = 0;
    // 1 to 5: a class mark.
    int8_t charClass = 0;
    // Text colour id of the name; 9 a rainbow name.
    int8_t colorName = 0;
    // The attribute lines of the information panel.
    mVector<std::shared_ptr<infoShow>> vecInfo;
    // Size of the information panel for the lines, and how many pixels of lines do not fit.
    int wInfo = 0;
    int hInfo = 0;
    int hRunInfo = 0;

    ItemView() = default;
    virtual ~ItemView() = default;

    // The item centred at (x, y) in a w-pixel cell.
    virtual void paint(mGraphics& g, int x, int y, int w);
    // The item's picture centred at (x, y) in a w-pixel cell, with its count.
    virtual void paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color);
    // The item's cached picture record; its picture may still be missing.
    virtual std::shared_ptr<MainImage> getImageAll();

protected:
    // An item of that category; its count starts at 0.
    explicit ItemView(int8_t category);
};
