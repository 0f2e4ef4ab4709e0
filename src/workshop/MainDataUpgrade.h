#pragma once

#include <cstdint>

#include "base/ArrayCast.h"

class DataInputStream;

// The upgrade costs. Until its entries are read into their own tables the blob is
// kept as it came.
class MainDataUpgrade {
public:
    // The table's entries as received; null until a table was read.
    static sbyteArray dataUpgrade;
    // dis null (no stored copy): asks the server for it. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadDataUpgrade(DataInputStream* dis, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
