#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// The session key of one connection with the cursor of one direction: byte i of that
// direction's stream (counted from the key message on) is XORed with key[i mod length].
// Each direction has its own object, so the two cursors never meet; the key bytes themselves
// never change once made and may be shared between threads.
class SessionKey {
public:
    using Bytes = std::shared_ptr<const std::vector<int8_t>>;

    // A failing key message ("Invalid session key length: " and the count).
    class KeyError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    SessionKey() = default;
    // A null or empty key is no key.
    explicit SessionKey(Bytes key);

    // The key that the key message's body carries: an unsigned count n (1 to 255), then n
    // bytes, each combined with the combined byte before it (the running XOR). Bytes after
    // the key are ignored. Throws KeyError for n = 0 or a body cut short.
    static Bytes fromKeyMessage(const std::vector<int8_t>& body);

    bool isSet() const { return key_ != nullptr; }
    const Bytes& bytes() const { return key_; }
    int cursor() const { return cur_; }

    // One byte through the transform; the cursor moves one step. Throws std::logic_error
    // without a key.
    int8_t transform(int8_t b);
    // `n` bytes from `in` to `out` (they may be the same place).
    void transform(const uint8_t* in, uint8_t* out, size_t n);

private:
    Bytes key_;
    int cur_ = 0;
};
