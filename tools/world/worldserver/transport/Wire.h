#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace worldserver {

using Bytes = std::vector<uint8_t>;

// A message body as the game protocol lays it out: big-endian numbers, texts as a 2-byte
// length and their UTF-8 bytes.
class BodyWriter {
public:
    BodyWriter& byte(int v);
    BodyWriter& shortv(int v);
    BodyWriter& intv(int64_t v);
    BodyWriter& longv(int64_t v);
    // Texts longer than 65535 bytes are cut at that length.
    BodyWriter& utf(const std::string& text);
    BodyWriter& bytes(const Bytes& data);
    // A 4-byte length, then the bytes.
    BodyWriter& blob(const Bytes& data);

    const Bytes& data() const { return b_; }
    Bytes take() { return std::move(b_); }
    size_t size() const { return b_.size(); }

private:
    Bytes b_;
};

// Reads a request body. A read past the end sets a sticky failure and yields zeros, so a
// handler reads all its fields and then asks ok() once.
class BodyReader {
public:
    explicit BodyReader(const Bytes& b) : b_(b) {}
    int8_t byte();
    int16_t shortv();
    int32_t intv();
    std::string utf();
    bool ok() const { return ok_; }
    size_t remaining() const { return ok_ ? b_.size() - pos_ : 0; }

private:
    bool need(size_t n);
    const Bytes& b_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace worldserver
