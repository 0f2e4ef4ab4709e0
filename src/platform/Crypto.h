#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// The ciphers the client needs, over OpenSSL's EVP interface: AES-256-CBC with PKCS#7
// padding, AES-256-GCM (authenticated), SHA-256, random bytes from the system's generator, and wiping of secret memory.
// Error texts never carry key, plain or cipher bytes.
class Crypto {
public:
    static constexpr size_t SHA256_BYTES = 32;
    static constexpr size_t AES256_KEY_BYTES = 32;
    static constexpr size_t AES_BLOCK_BYTES = 16;

    using Digest = std::array<uint8_t, SHA256_BYTES>;
    using Key = std::array<uint8_t, AES256_KEY_BYTES>;
    using Iv = std::array<uint8_t, AES_BLOCK_BYTES>;
    static constexpr size_t GCM_NONCE_BYTES = 12;
    static constexpr size_t GCM_TAG_BYTES = 16;
    using Nonce = std::array<uint8_t, GCM_NONCE_BYTES>;
    using Tag = std::array<uint8_t, GCM_TAG_BYTES>;

    // Any failure of a cipher call: a wrong key, damaged or truncated ciphertext, a failing
    // random generator.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static Digest sha256(const void* data, size_t size);

    // Bytes of the padded ciphertext of `size` plain bytes: always at least one more block.
    static size_t paddedSize(size_t size);
    // Encrypts `size` bytes into `out`, which holds paddedSize(size) bytes; returns that count.
    static size_t aes256CbcEncrypt(const Key& key, const Iv& iv, const void* plain, size_t size, void* out);
    // Decrypts `size` bytes into `out`, which holds `size` bytes; returns the plain length.
    // A wrong key, a damaged or a truncated ciphertext throws Error and leaves `out` wiped.
    static size_t aes256CbcDecrypt(const Key& key, const Iv& iv, const void* cipher, size_t size, void* out);

    // AES-256-GCM: `size` plain bytes into `size` cipher bytes at `out`, with the tag that
    // authenticates them and the `aadSize` bytes at `aad` (sent in the clear).
    static Tag aes256GcmEncrypt(const Key& key, const Nonce& nonce, const void* aad, size_t aadSize, const void* plain,
                                size_t size, void* out);
    // The other way; a tag that does not match (a wrong key, any changed byte of the cipher
    // text, the tag or the aad) throws Error and leaves `out` wiped.
    static void aes256GcmDecrypt(const Key& key, const Nonce& nonce, const void* aad, size_t aadSize,
                                 const void* cipher, size_t size, const Tag& tag, void* out);

    // Fills with bytes of the system's cryptographic generator; throws Error when it fails.
    static void randomBytes(void* out, size_t size);

    // Overwrites the memory with zeros in a way the compiler cannot drop.
    static void cleanse(void* data, size_t size);
    // The bytes a string, vector or array holds now.
    template <class C>
    static void cleanse(C& bytes) {
        if (!bytes.empty()) cleanse(bytes.data(), bytes.size() * sizeof(bytes[0]));
    }

    // Wipes a buffer when the scope that made it ends, however it ends. A container is
    // wiped as it is at that moment.
    class Wipe {
    public:
        Wipe(void* data, size_t size) : data_(data), size_(size) {}
        template <class C>
        explicit Wipe(C& bytes) : data_(&bytes), wipeContainer_([](void* c) { cleanse(*static_cast<C*>(c)); }) {}
        ~Wipe() {
            if (wipeContainer_) {
                wipeContainer_(data_);
            } else {
                cleanse(data_, size_);
            }
        }
        Wipe(const Wipe&) = delete;
        Wipe& operator=(const Wipe&) = delete;

    private:
        void* data_ = nullptr;
        size_t size_ = 0;
        void (*wipeContainer_)(void*) = nullptr;
    };
};

}  // namespace platform
