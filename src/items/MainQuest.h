#pragma once

#include <cstdint>

#include "base/ArrayCast.h"

class DataInputStream;

// The quest-item names. Until its entries are read into their own tables the blob is
// kept as it came.
class MainQuest {
public:
    // The table's entries as received; null until a table was read.
    static sbyteArray dataNamePotionQuest;
    // dis null (no stored copy): asks the server for it. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadNamePotionQuest(DataInputStream* dis, bool isSave);
};
