#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayCast.h"

// Builds a message body or record in the format myReader reads. The buffer starts at 2048
// bytes and grows only when a value does not fit, by the value's width plus 1024.
class myWriter {
public:
    static constexpr int INITIAL_CAPACITY = 2048;
    static constexpr int GROW_SPARE = 1024;
    // Strings carry a signed 16-bit byte count.
    static constexpr int MAX_UTF_BYTES = 32767;

    myWriter();

    void writeByte(int8_t v);
    void writeByte(int v);  // low 8 bits
    void write(int8_t v);
    void writeShort(int16_t v);
    void writeShort(int v);  // low 16 bits
    void writeInt(int v);
    void writeBoolean(bool v);
    // Ill-formed UTF-8 in s is written as U+FFFD. A string of more than MAX_UTF_BYTES bytes
    // throws std::length_error and writes nothing: a cut count would corrupt the stream.
    void writeUTF(const std::string& s);
    // A null string throws std::invalid_argument and writes nothing.
    void writeUTF(const char* s);

    // A copy of the posWrite bytes written so far, or no array at all when none were.
    sbyteArray getData() const;
    // Drops the buffer; later writes throw std::logic_error.
    void close();

    sbyteArray buffer;
    int posWrite = 0;
    int lenght = INITIAL_CAPACITY;

private:
    void ensureRoom(int n);
    void put(uint8_t b) { (*buffer)[static_cast<size_t>(posWrite++)] = static_cast<int8_t>(b); }
};
