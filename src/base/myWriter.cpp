/*
 * Appends big-endian values to a growing byte array, with posWrite as the end of the body and
 * lenght as the capacity. A write calls ensureRoom for its full width before it puts the first
 * byte, so a value that finds no room leaves the body unchanged. getData copies out the finished
 * part.
 */
#include "base/myWriter.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "base/myReader.h"

myWriter::myWriter() : buffer(newSbyteArray(INITIAL_CAPACITY)) {}

void myWriter::ensureRoom(int n) {
    if (!buffer) throw std::logic_error("myWriter: write after close");
    if (posWrite < 0 || static_cast<size_t>(posWrite) > buffer->size())
        throw std::logic_error("myWriter: write position outside the buffer");
    if (static_cast<int64_t>(posWrite) + n > lenght) {
        // Written as a subtraction so that the test itself cannot overflow. A short at posWrite
        // 2047 needs 2049 bytes, so a capacity of 2048 grows to 2048 + 2 + 1024 = 3074.
        if (lenght > INT_MAX - n - GROW_SPARE) throw std::length_error("myWriter: body too large");
        int grown = lenght + n + GROW_SPARE;
        auto bigger = newSbyteArray(static_cast<size_t>(grown));
        size_t keep = std::min(buffer->size(), static_cast<size_t>(std::max(lenght, 0)));
        std::copy_n(buffer->begin(), keep, bigger->begin());
        buffer = std::move(bigger);
        lenght = grown;
    }
    // The fields are public; a lenght set larger than the real buffer is caught here, before put
    // writes past its end.
    if (static_cast<size_t>(posWrite) + static_cast<size_t>(n) > buffer->size())
        throw std::logic_error("myWriter: capacity does not match the buffer");
}

void myWriter::writeByte(int8_t v) {
    ensureRoom(1);
    put(static_cast<uint8_t>(v));
}

void myWriter::writeByte(int v) { writeByte(static_cast<int8_t>(v)); }

void myWriter::write(int8_t v) { writeByte(v); }

void myWriter::writeShort(int16_t v) {
    ensureRoom(2);
    auto u = static_cast<uint16_t>(v);
    put(static_cast<uint8_t>(u >> 8));
    put(static_cast<uint8_t>(u));
}

// 40000 is stored as 9C 40, which readUnsignedShort gives back as 40000 and readShort as -25536.
void myWriter::writeShort(int v) { writeShort(static_cast<int16_t>(v)); }

void myWriter::writeInt(int v) {
    ensureRoom(4);
    auto u = static_cast<uint32_t>(v);
    put(static_cast<uint8_t>(u >> 24));
    put(static_cast<uint8_t>(u >> 16));
    put(static_cast<uint8_t>(u >> 8));
    put(static_cast<uint8_t>(u));
}

void myWriter::writeBoolean(bool v) { writeByte(static_cast<int8_t>(v ? 1 : 0)); }

void myWriter::writeUTF(const std::string& s) {
    // Repaired before it is measured, because repair can lengthen the text: 11000 stray bytes
    // become 33000 and are refused.
    const std::string utf = myReader::decodeUTF8(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    if (utf.size() > static_cast<size_t>(MAX_UTF_BYTES))
        throw std::length_error("myWriter: string of " + std::to_string(utf.size()) + " UTF-8 bytes exceeds 32767");
    const int n = static_cast<int>(utf.size());
    // Room is made in two steps (count, then bytes); a failure in the second takes the count
    // back so that the body stays as it was.
    const int start = posWrite;
    writeShort(static_cast<int16_t>(n));
    if (n == 0) return;
    try {
        ensureRoom(n);
    } catch (...) {
        posWrite = start;
        throw;
    }
    std::memcpy(buffer->data() + posWrite, utf.data(), static_cast<size_t>(n));
    posWrite += n;
}

void myWriter::writeUTF(const char* s) {
    // Tested first, since building a std::string from a null pointer is undefined.
    if (!s) throw std::invalid_argument("myWriter: null string");
    writeUTF(std::string(s));
}

sbyteArray myWriter::getData() const {
    // A body without bytes gives null, not an empty array, so callers must test the result before
    // using it.
    if (!buffer || posWrite <= 0) return nullptr;
    size_t n = std::min(static_cast<size_t>(posWrite), buffer->size());
    return std::make_shared<std::vector<int8_t>>(buffer->begin(), buffer->begin() + static_cast<std::ptrdiff_t>(n));
}

void myWriter::close() { buffer.reset(); }
