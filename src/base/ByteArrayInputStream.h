#pragma once

#include "base/ArrayCast.h"

// The bytes of a record, for a DataInputStream to read.
class ByteArrayInputStream {
public:
    explicit ByteArrayInputStream(sbyteArray data);

    sbyteArray data;
};
