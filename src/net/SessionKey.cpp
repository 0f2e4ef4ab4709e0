/*
 * XORs bytes with a repeating key whose position carries over from call to call, so both ends stay
 * in step only while each byte passes through once and in order.
 */
#include "net/SessionKey.h"

#include <string>
#include <utility>

SessionKey::SessionKey(Bytes key) {
    // An empty key stays null, so transform never indexes into a key of length 0.
    if (key && !key->empty()) key_ = std::move(key);
}

SessionKey::Bytes SessionKey::fromKeyMessage(const std::vector<int8_t>& body) {
    // Read as unsigned: the byte C8 means 200, not -56.
    const int n = body.empty() ? 0 : static_cast<uint8_t>(body[0]);
    if (n == 0) throw KeyError("Invalid session key length: 0");
    if (body.size() < static_cast<size_t>(n) + 1) {
        throw KeyError("Invalid session key length: " + std::to_string(n) + " (body holds " +
                       std::to_string(body.size() - 1) + " key bytes)");
    }
    auto key = std::make_shared<std::vector<int8_t>>(body.begin() + 1, body.begin() + 1 + n);
    // Works in place from left to right, so each step uses the byte already combined: 1, 2, 4
    // becomes 1, 3, 7.
    for (int i = 0; i + 1 < n; ++i) (*key)[i + 1] = static_cast<int8_t>((*key)[i + 1] ^ (*key)[i]);
    return key;
}

int8_t SessionKey::transform(int8_t b) {
    if (!key_) throw std::logic_error("Session key is not initialized");
    const auto& k = *key_;
    int8_t out = static_cast<int8_t>(b ^ k[static_cast<size_t>(cur_)]);
    if (++cur_ >= static_cast<int>(k.size())) cur_ = 0;
    return out;
}

void SessionKey::transform(const uint8_t* in, uint8_t* out, size_t n) {
    if (n == 0) return;
    if (!key_) throw std::logic_error("Session key is not initialized");
    const auto* k = reinterpret_cast<const uint8_t*>(key_->data());
    const size_t len = key_->size();
    // With a 3-byte key and the cursor at 2, four bytes use key bytes 2, 0, 1, 2 and leave the
    // cursor at 0.
    size_t c = static_cast<size_t>(cur_);
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(in[i] ^ k[c]);
        if (++c == len) c = 0;
    }
    cur_ = static_cast<int>(c);
}
