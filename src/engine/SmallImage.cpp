/*
 * Parses a binary table of picture rectangles into the shared smallImg and, separately, draws
 * whole character-part pictures from ObjectData's cache. Drawing takes its size from the cached
 * record, so it needs no table. A parse builds its rows aside and replaces the old table at the
 * end.
 */
#include "engine/SmallImage.h"

#include <algorithm>
#include <exception>

#include "base/myReader.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"

std::shared_ptr<std::vector<std::vector<int>>> SmallImage::smallImg;

SmallImage::SmallImage(int id_, int x_, int y_, int w_, int h_)
    : id(static_cast<int16_t>(id_)),
      x(static_cast<int16_t>(x_)),
      y(static_cast<int16_t>(y_)),
      w(static_cast<int16_t>(w_)),
      h(static_cast<int16_t>(h_)) {}

void SmallImage::readImage(const sbyteArray& data) {
    if (!data) return;
    myReader msg(data);
    int count = 0;
    try {
        count = msg.readShort();
    } catch (const std::exception&) {
        return;
    }
    if (count < 0) return;
    // All rows are created up front: a count of 700 gives 600 rows, and rows beyond an early end
    // of the data stay empty.
    auto table = std::make_shared<std::vector<std::vector<int>>>(static_cast<size_t>(std::min(count, MAX_ROWS)));
    try {
        for (auto& row : *table) {
            // Zeros go in first, so a row cut off midway still has five values.
            row.assign(5, 0);
            row[0] = msg.readUnsignedByte();
            for (int i = 1; i < 5; ++i) row[static_cast<size_t>(i)] = msg.readShort();
        }
    } catch (const std::exception&) {
        // Short data: what was read stays.
    }
    smallImg = std::move(table);
}

void SmallImage::drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor, int index) {
    (void)index;
    auto part = ObjectData::getImageAll(static_cast<int16_t>(id), ObjectData::HashImageCharPart, ObjectData::CHAR_PART);
    if (!part || !part->img || !part->img->image) return;
    g.drawRegion(part->img, 0, 0, part->w, part->h, transform, static_cast<float>(x), static_cast<float>(y), anchor);
}

void SmallImage::loadBigRMS() {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void SmallImage::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    smallImg = {};
}

CORVESSA_STATIC_RESET(SmallImage);
