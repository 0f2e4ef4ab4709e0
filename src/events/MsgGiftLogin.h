#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class Item_Drop;
class MainItem;
class myReader;

// A grid of reward cells, four a row: the daily login calendar (today's cell lit, claimed cells
// ticked, one command that claims today's gift) or a box whose one option the player picks and
// confirms.
class MsgGiftLogin : public MsgDialog {
public:
    static constexpr int8_t TYPE_DAILY_GIFT = 0;
    static constexpr int8_t TYPE_BOX_CHOICE = 1;
    // Cell pitch, the button inside it, and the columns of the grid.
    static constexpr int CELL = 46;
    static constexpr int COLUMNS = 4;

    std::vector<std::shared_ptr<Item_Drop>> mItemgift;
    // Height of the title band.
    int wItemInterface = 22;
    // The box being opened (choose mode only).
    std::shared_ptr<MainItem> itemMain;
    // A scroll camera only with more than eleven cells.
    bool hasScroll = false;

    // Reads a byte count and that many cells {category, name, icon, colour, short count, daily
    // state}; cell i gets id i. Throws on a body that ends early or a count it cannot hold.
    static std::vector<std::shared_ptr<Item_Drop>> readCells(myReader& dis);

    // Lays the dialog out; info is not shown.
    void setinfoShow_GiftLogin(int8_t kind, const std::string& name, const std::string& info,
                               const std::vector<std::shared_ptr<Item_Drop>>& mitem, int8_t action,
                               const std::string& nameCmd, const std::shared_ptr<MainItem>& box);

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    void paintBanner(mGraphics& g);

    // Top-left of cell i's button box, unscrolled.
    int cellX(int i) const { return xDia + 16 + CELL * (i % COLUMNS); }
    int cellY(int i) const { return yDia + 37 + CELL * (i / COLUMNS); }

private:
    bool rowDrawn(int row) const;
    int scroll() const { return hasScroll ? list.cmx : 0; }
};
