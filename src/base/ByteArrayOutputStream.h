#pragma once

#include "base/ArrayCast.h"

// Where a DataOutputStream leaves a copy of everything written so far; no array before the
// first write.
class ByteArrayOutputStream {
public:
    ByteArrayOutputStream();

    sbyteArray arr;
};
