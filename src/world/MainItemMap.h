#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "world/MainObject.h"

class mImage;

// The base of the pictures placed on a map besides the tiles. Also a map-item template: the
// map loader keeps one per item id, an empty one (not loaded) while it is asked for.
class MainItemMap : public MainObject {
public:
    static constexpr int8_t ITEM_MAP = 0;
    static constexpr int8_t EFF_MAP = 1;
    static constexpr int8_t BOAT_MAP = 1;

    // A loaded, empty item, for subclasses that fill themselves.
    MainItemMap();
    // An empty template of that id, not loaded.
    explicit MainItemMap(int ID);
    // A loaded template or placed copy.
    MainItemMap(int IDItem, int IDImage, int dx2, int dy, std::vector<std::pair<int, int>> Block, int layer);

    // 0 a static picture; 1 animated or a boat, updated every frame.
    int8_t TypeItem = ITEM_MAP;
    // The map's item layer 0..5 (3 is depth-merged with the objects), -1 not loaded, 6 none.
    int8_t layer = 0;
    int16_t IDItem = 0;
    // Picture in the map-item image cache, -1 until the template arrives.
    int16_t IDImage = -1;
    // Walk cells blocked by the item: (column, row) offsets from its own cell.
    std::vector<std::pair<int, int>> Block;
    std::shared_ptr<mImage> img;
    bool isLoadDataOk = true;

    void paint(mGraphics& /*g*/) override {}
    void update() override {}
    // Overlaps the main camera's view with a margin of a whole picture; a static item takes
    // its size from its picture once that has arrived.
    virtual bool isInScreen();
};
