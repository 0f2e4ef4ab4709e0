#pragma once

#include <cstdint>

#include "base/ArrayCast.h"

class DataInputStream;

// The character-part table; its version comes first. Until its entries are read into their own tables the blob is
// kept as it came.
class CharPartInfo {
public:
    // The table's entries as received; null until a table was read.
    static sbyteArray dataCharPart;
    // dis null (no stored copy): nothing to do; the server sends it unasked. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadDataCharPart(DataInputStream* dis, bool isSave);
};
