#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ArrayCast.h"

class mGraphics;

// A rectangle of a picture, the reader of the character-part small-image table, and the
// drawer of one character-part picture.
class SmallImage {
public:
    // At most this many table rows are read, whatever the count says.
    static constexpr int MAX_ROWS = 600;

    int16_t id = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t w = 0;
    int16_t h = 0;

    SmallImage(int id, int x, int y, int w, int h);

    // The small-image table: rows of {image index, x, y, w, h}; an empty row was never read.
    // Null until a table has been read. Nothing draws through it.
    static std::shared_ptr<std::vector<std::vector<int>>> smallImg;

    // Reads a table (int16 count, then entries of uint8 index and int16 x, y, w, h). Data that
    // ends early keeps the rows read so far; a negative count or no data keeps the old table.
    static void readImage(const sbyteArray& data);
    // Draws the whole picture of character part id from the character-part cache, which
    // asks the server for a missing part; nothing while it is missing. index is not used.
    static void drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor, int index);
    static void loadBigRMS();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
