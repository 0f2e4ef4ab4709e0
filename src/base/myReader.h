#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/ArrayCast.h"

// Reads a message body or record: big-endian integers, one-byte flags and strings of a signed
// 16-bit UTF-8 byte count followed by the bytes. It reads the caller's array in place.
//
// A body that ends too early throws: a single byte (and every byte of a string or array)
// throws std::runtime_error(" loi doc sbyte eof "); a short, int or long throws
// std::out_of_range. A reader over no array, or a closed one, throws std::logic_error.
class myReader {
public:
    myReader() = default;
    explicit myReader(sbyteArray data);

    int8_t readByte();
    uint8_t readUnsignedByte();
    bool readBoolean();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    int64_t readLong();
    std::string readUTF();
    // Fills the whole array from the next bytes and returns its length; 0 for no array.
    int read(const sbyteArray& data);
    // Bytes not yet read; negative after a short, int or long ran past the end.
    int available() const;
    // The bytes not yet read, as a new array; empty when none are left.
    sbyteArray readRest();
    // n, a count of fields of `size` bytes each that must follow; a negative count or one the
    // rest cannot hold throws std::length_error naming what, before anything is made of it.
    int checkCount(int n, int size, const std::string& what) const;
    void close();

    // UTF-8 with every ill-formed sequence replaced by U+FFFD.
    static std::string decodeUTF8(const uint8_t* bytes, size_t n);

    static constexpr const char* EOF_MESSAGE = " loi doc sbyte eof ";
    // What went wrong with a read, in plain English words for the diagnostics log.
    static std::string describeFailure(const std::exception& e);

    sbyteArray buffer;
    int posRead = 0;

    // Sees each read of any reader on this thread as it begins: where, of what kind (a count
    // checked with checkCount passes the count and the field size) and from which place of
    // the code that reads. None is set in the client; the tests that map the fields of a
    // message set one.
    struct Observer {
        enum class Kind { Byte, Short, Int, Long, Text, Block, Rest, Count };
        virtual ~Observer() = default;
        virtual void onRead(const myReader& reader, int at, Kind kind, int64_t count, int size, const void* site) = 0;
    };
    static thread_local Observer* observer;
    static void resetStatics();

private:
    const std::vector<int8_t>& data() const;
    int size() const;
    // A read that tells the observer where it was called from (none: not told).
    uint64_t readBigEndian(int width, const void* site);
    int8_t readByteAt();
    void observe(const void* site, Observer::Kind kind, int64_t count = 0, int size = 0) const {
        if (observer) observer->onRead(*this, posRead, kind, count, size, site);
    }
    [[noreturn]] void throwEof();
};
