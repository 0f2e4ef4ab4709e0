#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class DataInputStream;
class mPart;

// The character parts the server sends on demand, and the character-part picture table.
class CharPartInfo {
public:
    static void resetStatics();

    // The picture table as last read; null until one was read.
    static sbyteArray dataCharPart;
    // The character parts by the decimal text of their id; a placeholder while one is asked for.
    static MyHashTable<std::shared_ptr<mPart>> hashMyPart;
    // Lookups of a missing part between two requests for it.
    static constexpr int RE_REQUEST_LOOKUPS = 200;

    // The part of that id, or a placeholder while it is fetched; never null. Stamps the lookup
    // time, asks for a part seen for the first time and again every 200 lookups while missing.
    static std::shared_ptr<mPart> getPart(int index);
    // Drops the parts of table not looked up for more than time seconds; a part never looked up
    // since it arrived stays.
    static void checkDelHashCharPart(MyHashTable<std::shared_ptr<mPart>>& table, int time);
    // dis null: the table is asked for. Otherwise the version (unless isSave is negative), a
    // length and the picture table; isSave 1 keeps the version. A length past the bytes left
    // throws before anything is read or kept.
    static void LoadDataCharPart(DataInputStream* dis, int isSave);
    static void loadImage(DataInputStream& dis, int sizeImage);
};
