#pragma once

#include <cstdint>

#include "base/ArrayCast.h"

class DataInputStream;

// Monster templates. Until their entries are read into templates the table blob is kept as
// it came, and single templates as they came.
class CatalogyMonster {
public:
    // The whole table as received; null until one was read.
    static sbyteArray dataMon;
    // The last single template as received.
    static sbyteArray dataMonTemplate;
    // dis null (no stored copy): asks the server for the table. isSave: a server blob,
    // whose version becomes the held one. A blob that cannot be read throws.
    static void LoadDataMon(DataInputStream* dis, bool isSave);
    // One template on demand (the rest of the message); an empty one throws.
    static void LoadDataMonTemplate(DataInputStream& dis);
};
