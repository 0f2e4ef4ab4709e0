#pragma once

#include <cstdint>

// A movement message's record, waiting for the next game-screen frame.
class ObjMove {
public:
    ObjMove(int cat, int id, int x, int y)
        : typeObj(static_cast<int8_t>(cat)),
          id(static_cast<int16_t>(id)),
          x(static_cast<int16_t>(x)),
          y(static_cast<int16_t>(y)) {}

    // A movement message's record joins the game screen's queue unless the queue already
    // holds more than 50 (a flood of moves is dropped, not kept); false when dropped.
    static bool addToQueue(int cat, int id, int x, int y);

    int8_t typeObj = 0;
    int16_t id = 0;
    int16_t x = 0;
    int16_t y = 0;
    // The object left the map; the record is skipped.
    bool isRemove = false;
};
