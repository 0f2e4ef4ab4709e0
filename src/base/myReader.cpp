/*
 * Decodes a byte array from front to back, with posRead as the one cursor that the reads share. A
 * read is reported to the observer before its bytes are taken, through readByteAt, readBigEndian
 * or a block copy, and the array is reached through data(), which refuses a closed reader.
 * Failures leave as exceptions that describeFailure can put into words. decodeUTF8 does not touch
 * the cursor, so myWriter can use it as well.
 */
#include "base/myReader.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "base/StaticState.h"

thread_local myReader::Observer* myReader::observer = nullptr;

// The observer of the calling thread only; a test that maps fields sets its own again.
void myReader::resetStatics() { observer = nullptr; }

CORVESSA_STATIC_RESET(myReader);

myReader::myReader(sbyteArray data) : buffer(std::move(data)) {}

const std::vector<int8_t>& myReader::data() const {
    if (!buffer) throw std::logic_error("myReader: no array to read (closed)");
    return *buffer;
}

int myReader::size() const {
    size_t n = data().size();
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// The position goes to the end even if some bytes were left, so available() is 0 afterwards and
// the next readByte fails too.
void myReader::throwEof() {
    posRead = size();
    throw std::runtime_error(EOF_MESSAGE);
}

// The place that called a read, for the observer.
#define CALLER __builtin_return_address(0)

// CALLER has to be taken in the public method itself; in a shared helper it would name a place in
// this file instead of the code that reads.
int8_t myReader::readByte() {
    observe(CALLER, Observer::Kind::Byte);
    return readByteAt();
}

int8_t myReader::readByteAt() {
    const auto& d = data();
    if (posRead < 0) throw std::out_of_range("myReader: negative read position");
    if (posRead >= size()) throwEof();
    return d[static_cast<size_t>(posRead++)];
}

uint8_t myReader::readUnsignedByte() {
    observe(CALLER, Observer::Kind::Byte);
    return static_cast<uint8_t>(readByteAt());
}

bool myReader::readBoolean() {
    observe(CALLER, Observer::Kind::Byte);
    return readByteAt() != 0;
}

// Each byte moves the position first, so a value cut short leaves it one past the missing
// byte (and every later read fails too).
uint64_t myReader::readBigEndian(int width, const void* site) {
    // readUTF passes no site, because it has already reported the whole string as one Text read.
    if (site) {
        observe(site, width == 2 ? Observer::Kind::Short : width == 4 ? Observer::Kind::Int : Observer::Kind::Long);
    }
    const auto& d = data();
    const int n = size();
    uint64_t v = 0;
    for (int i = 0; i < width; i++) {
        // With 5 bytes and posRead at 4, readShort takes the last byte, fails on the second and
        // leaves posRead at 6, so available() is -1.
        int at = posRead;
        if (posRead < INT_MAX) posRead++;
        if (at < 0 || at >= n) throw std::out_of_range("myReader: value runs past the end of the body");
        v = (v << 8) | static_cast<uint8_t>(d[static_cast<size_t>(at)]);
    }
    return v;
}

// The bytes FF FE give -2 here and 65534 from readUnsignedShort.
int16_t myReader::readShort() { return static_cast<int16_t>(readBigEndian(2, CALLER)); }
uint16_t myReader::readUnsignedShort() { return static_cast<uint16_t>(readBigEndian(2, CALLER)); }
int32_t myReader::readInt() { return static_cast<int32_t>(readBigEndian(4, CALLER)); }
int64_t myReader::readLong() { return static_cast<int64_t>(readBigEndian(8, CALLER)); }

std::string myReader::readUTF() {
    observe(CALLER, Observer::Kind::Text);
    // The cast restores the sign: a count of FF FF becomes -1 and is refused, not taken as 65535.
    int len = static_cast<int16_t>(readBigEndian(2, nullptr));
    if (len < 0) throw std::length_error("myReader: negative string length");
    if (len == 0) return std::string();
    const auto& d = data();
    if (posRead < 0) throw std::out_of_range("myReader: negative read position");
    if (len > available()) throwEof();
    const auto* p = reinterpret_cast<const uint8_t*>(d.data()) + posRead;
    posRead += len;
    return decodeUTF8(p, static_cast<size_t>(len));
}

int myReader::read(const sbyteArray& out) {
    if (!out) return 0;
    observe(CALLER, Observer::Kind::Block, static_cast<int64_t>(out->size()), 1);
    // Called before the test for an empty array, so a closed reader throws even when no bytes are
    // wanted.
    const auto& d = data();
    if (out->empty()) return 0;
    if (posRead < 0) throw std::out_of_range("myReader: negative read position");
    size_t want = out->size();
    size_t left = posRead >= size() ? 0 : static_cast<size_t>(size() - posRead);
    size_t got = want < left ? want : left;
    // The bytes that are left are copied even when they are too few, so out may be partly filled
    // when throwEof throws.
    if (got > 0) std::copy_n(d.begin() + posRead, got, out->begin());
    posRead += static_cast<int>(got);
    if (got < want) throwEof();
    return want > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(want);
}

int myReader::available() const {
    // Taken in 64 bits: posRead is a public int, and subtracting a negative one from a large size
    // would overflow an int.
    int64_t left = static_cast<int64_t>(size()) - posRead;
    if (left > INT_MAX) return INT_MAX;
    if (left < INT_MIN) return INT_MIN;
    return static_cast<int>(left);
}

sbyteArray myReader::readRest() {
    observe(CALLER, Observer::Kind::Rest);
    auto rest = newSbyteArray(static_cast<size_t>(std::max(0, available())));
    read(rest);
    return rest;
}

int myReader::checkCount(int n, int size, const std::string& what) const {
    observe(CALLER, Observer::Kind::Count, n, size);
    // The product is 64-bit, so a large count cannot wrap round and pass. With 10 bytes left and a
    // size of 4, a count of 2 needs 8 and passes, while 3 needs 12 and throws. After an overrun
    // available() is negative, and even a count of 0 throws.
    if (n < 0 || static_cast<int64_t>(n) * size > available()) {
        throw std::length_error("bad count for " + what + ": " + std::to_string(n));
    }
    return n;
}

void myReader::close() { buffer.reset(); }

std::string myReader::describeFailure(const std::exception& e) {
    const std::string what = e.what();
    if (what == EOF_MESSAGE || dynamic_cast<const std::out_of_range*>(&e)) return "the data ends too early";
    return what.empty() ? "unknown error" : what;
}

std::string myReader::decodeUTF8(const uint8_t* s, size_t n) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        uint8_t b = s[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            i++;
            continue;
        }
        // Trailing byte count and the allowed range of the first one; the narrow ranges rule
        // out overlong forms, surrogates and values above U+10FFFF.
        int need = 0;
        uint8_t lo = 0x80, hi = 0xBF;
        // clang-format off
        if (b >= 0xC2 && b <= 0xDF) need = 1;
        else if (b == 0xE0) { need = 2; lo = 0xA0; }
        else if (b >= 0xE1 && b <= 0xEC) need = 2;
        else if (b == 0xED) { need = 2; hi = 0x9F; }
        else if (b >= 0xEE && b <= 0xEF) need = 2;
        else if (b == 0xF0) { need = 3; lo = 0x90; }
        else if (b >= 0xF1 && b <= 0xF3) need = 3;
        else if (b == 0xF4) { need = 3; hi = 0x8F; }
        // clang-format on
        if (need == 0) {
            out += kReplacement;
            i++;
            continue;
        }
        // The longest valid start of a sequence becomes one U+FFFD.
        int k = 1;
        for (; k <= need; k++) {
            if (i + k >= n) break;
            uint8_t c = s[i + k];
            if (c < lo || c > hi) break;
            // Only the first trailing byte has a narrowed range; the later ones may be anything
            // from 80 to BF.
            lo = 0x80;
            hi = 0xBF;
        }
        if (k > need) {
            out.append(reinterpret_cast<const char*>(s + i), static_cast<size_t>(need) + 1);
            i += static_cast<size_t>(need) + 1;
        } else {
            // E2 82 41 stops at k = 2: one U+FFFD stands for E2 82, and 41 is then read as the
            // letter A.
            out += kReplacement;
            i += static_cast<size_t>(k);
        }
    }
    return out;
}
