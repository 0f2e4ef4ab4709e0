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

    // Most records one movement message may queue.
    static constexpr int MAX_QUEUED = 51;

    int8_t typeObj = 0;
    int16_t id = 0;
    int16_t x = 0;
    int16_t y = 0;
    // The object left the map; the record is skipped.
    bool isRemove = false;
};
