#pragma once

#include <cstdint>
#include <string>

#include "base/ByteArrayInputStream.h"
#include "base/myReader.h"

// Reads a record: a myReader over the stream's array (shared, not copied). Errors are the
// reader's.
class DataInputStream {
public:
    explicit DataInputStream(const ByteArrayInputStream& in);

    int8_t readByte() { return r.readByte(); }
    int readUnsignedByte() { return r.readUnsignedByte(); }
    bool readBoolean() { return r.readBoolean(); }
    int16_t readShort() { return r.readShort(); }
    int32_t readInt() { return r.readInt(); }
    int64_t readLong() { return r.readLong(); }
    std::string readUTF() { return r.readUTF(); }
    int read(const sbyteArray& data) { return r.read(data); }
    int available() const { return r.available(); }
    void close() { r.close(); }

    myReader r;
};
