#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"

class Point;

// What the last full change-map message said of one map, so that a short change-map message
// can enter it again. The cache lives for the whole run, across reconnections.
class DataMap {
public:
    // The map's item blob and tile blob.
    sbyteArray dataItemMap;
    sbyteArray dataMap;
    // Every gate of the message, after classification.
    mVector<std::shared_ptr<Point>> vecPointMap;
    int16_t hBack = 0;
    int8_t IdBack = 0;
    std::string nameMap;

    // Map id as decimal text -> the map's record.
    static MyHashTable<std::shared_ptr<DataMap>> hashDataMap;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
