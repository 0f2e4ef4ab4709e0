#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ItemQuaNT;
class mGraphics;

// One tier of a reward ladder: its threshold, claim state and rewards, and the small strip of
// reward cells drawn in its row, which slides to and fro while its row is selected.
class QuaNapThe {
public:
    // Set and shown only by the cumulative ladder.
    int rubyDaNap = 0;
    int cost = 0;
    // 0 below the threshold, 1 claimable, 2 claimed; as the server sent it.
    int8_t statusNhan = 0;
    // The reward count the message announced.
    int16_t numQua = 0;
    std::vector<std::shared_ptr<ItemQuaNT>> vecQua;
    // Strip offset in pixels; cells are drawn shifted left by it.
    int xplus = 0;
    // The strip animates; written by the row painter every frame.
    bool isRun = false;
    // false advancing (offset grows), true returning.
    bool isLeftRight = false;
    // Updates counted since the strip started running.
    int time = 0;
    int speed = 1;
    // Largest offset: strip width less window width.
    int limit = 0;
    int sizeItem = 29;
    int wPaintQua = 93;
    // Pause at either end, in updates.
    int timeDelay = 20;
    bool isDelay = false;
    // The value of time after which the pause ends.
    int t = 0;

    QuaNapThe(int cost, int8_t status, int16_t sizeQ);

    // The strip from (x, y): every reward shifted by xplus while it runs with more than three,
    // else the first three at rest.
    void paint(mGraphics& g, int x, int y);
    // One step of the strip's slide.
    void update();
    // The rewards painted: numQua, but never more than were read.
    int shownCount() const;
};
