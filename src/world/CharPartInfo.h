#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class DataInputStream;
class mPart;

// The character-part table; its version comes first. Until its entries are read into their own tables the blob is
// kept as it came.
class CharPartInfo {
public:
    static void resetStatics();

    // The table's entries as received; null until a table was read.
    static sbyteArray dataCharPart;
    // The character parts by the decimal text of their id; a placeholder while one is asked for.
    static MyHashTable<std::shared_ptr<mPart>> hashMyPart;
    // dis null (no stored copy): nothing to do; the server sends it unasked. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadDataCharPart(DataInputStream* dis, bool isSave);
};
