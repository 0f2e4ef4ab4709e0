/*
 * Packs and unpacks message bodies in big-endian order. The writer appends to its own buffer and
 * returns itself for chaining; the reader walks a body it only refers to, which must outlive it,
 * and checks each read through need().
 */
#include "worldserver/transport/Wire.h"

namespace worldserver {

BodyWriter& BodyWriter::byte(int v) {
    b_.push_back(static_cast<uint8_t>(v & 0xFF));
    return *this;
}

BodyWriter& BodyWriter::shortv(int v) {
    b_.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    b_.push_back(static_cast<uint8_t>(v & 0xFF));
    return *this;
}

// Only the low 32 bits are written: 300 gives 00 00 01 2C and -1 gives FF FF FF FF.
BodyWriter& BodyWriter::intv(int64_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b_.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
    return *this;
}

BodyWriter& BodyWriter::longv(int64_t v) {
    for (int shift = 56; shift >= 0; shift -= 8) b_.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
    return *this;
}

BodyWriter& BodyWriter::utf(const std::string& text) {
    const size_t n = text.size() > 65535 ? 65535 : text.size();
    shortv(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) b_.push_back(static_cast<uint8_t>(text[i]));
    return *this;
}

BodyWriter& BodyWriter::bytes(const Bytes& data) {
    for (uint8_t v : data) b_.push_back(v);
    return *this;
}

BodyWriter& BodyWriter::blob(const Bytes& data) {
    intv(static_cast<int64_t>(data.size()));
    return bytes(data);
}

bool BodyReader::need(size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap. After one failure even a read
    // that would fit is refused.
    if (!ok_ || b_.size() - pos_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}

int8_t BodyReader::byte() {
    if (!need(1)) return 0;
    return static_cast<int8_t>(b_[pos_++]);
}

int16_t BodyReader::shortv() {
    if (!need(2)) return 0;
    // The cast restores the sign: FF FE becomes -2.
    const auto v = static_cast<int16_t>((b_[pos_] << 8) | b_[pos_ + 1]);
    pos_ += 2;
    return v;
}

int32_t BodyReader::intv() {
    if (!need(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | b_[pos_ + static_cast<size_t>(i)];
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string BodyReader::utf() {
    if (!need(2)) return {};
    // The length is read unsigned; shortv() would make 80 00 negative instead of 32768.
    const size_t n = (static_cast<size_t>(b_[pos_]) << 8) | b_[pos_ + 1];
    pos_ += 2;
    if (!need(n)) return {};
    std::string s(b_.begin() + static_cast<long>(pos_), b_.begin() + static_cast<long>(pos_ + n));
    pos_ += n;
    return s;
}

}  // namespace worldserver
