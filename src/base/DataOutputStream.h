#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ByteArrayOutputStream.h"
#include "base/myWriter.h"

// Writes a record: every write goes to its own writer and then leaves the whole of what was
// written in bos->arr, ready to be stored. Errors are the writer's; a failed write leaves
// bos->arr as it was.
class DataOutputStream {
public:
    // bos must not be null (std::invalid_argument).
    explicit DataOutputStream(std::shared_ptr<ByteArrayOutputStream> bos);

    void writeByte(int8_t v);
    void writeShort(int16_t v);
    void writeUTF(const std::string& s);
    void writeUTF(const char* s);  // null throws std::invalid_argument
    void close();

    myWriter w;
    std::shared_ptr<ByteArrayOutputStream> bos;
};
