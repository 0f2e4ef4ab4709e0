/*
 * Wraps OpenSSL's EVP interface for SHA-256 and for AES-256 in CBC and GCM mode, and adds random
 * bytes and memory wiping. The cipher methods check the lengths, then hand the whole buffer to
 * runCipher or runGcm, which report a failed step through their return value. On such a failure
 * the calling method wipes the output and throws Crypto::Error. Each pass makes its own context,
 * so no cipher state carries over from one call to the next.
 */
#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace platform {

namespace {

// Lets unique_ptr free the context on every way out of a pass, early returns included.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// EVP counts in int; one block of room is kept for the padding.
constexpr size_t kMaxCipherInput = static_cast<size_t>(INT_MAX) - Crypto::AES_BLOCK_BYTES;

Ctx newContext() {
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw Crypto::Error("AES-256-CBC: no cipher context");
    return ctx;
}

// One whole CBC pass; the result's length, or -1 when a step failed.
int runCipher(bool encrypt, const Crypto::Key& key, const Crypto::Iv& iv, const void* in, size_t size, void* out) {
    Ctx ctx = newContext();
    auto* o = static_cast<unsigned char*>(out);
    int n = 0;
    int last = 0;
    // EVP's padding is left on, so encryption adds 1 to 16 bytes and decryption checks and strips
    // them.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return -1;
    }
    if (size > 0 &&
        EVP_CipherUpdate(ctx.get(), o, &n, static_cast<const unsigned char*>(in), static_cast<int>(size)) != 1) {
        return -1;
    }
    // The final block goes right after the n bytes already written. Encrypting 20 bytes, the
    // update writes 16 and this call 16 more, 32 in all; with empty input n is 0 and the padding
    // block is the whole output.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &last) != 1) return -1;
    return n + last;
}

}  // namespace

Crypto::Digest Crypto::sha256(const void* data, size_t size) {
    Digest d{};
    unsigned int n = 0;
    if (EVP_Digest(data, size, d.data(), &n, EVP_sha256(), nullptr) != 1 || n != d.size()) {
        throw Error("SHA-256 failed");
    }
    return d;
}

// Padding takes at least one byte, so whole blocks grow by one more: 15 bytes need 16, and 16 need
// 32.
size_t Crypto::paddedSize(size_t size) { return (size / AES_BLOCK_BYTES + 1) * AES_BLOCK_BYTES; }

// The buffer at out must have room for paddedSize(size) bytes, which is also how much is wiped on
// failure.
size_t Crypto::aes256CbcEncrypt(const Key& key, const Iv& iv, const void* plain, size_t size, void* out) {
    // Keeps the cast to int in runCipher and the padded length it returns within range.
    if (size > kMaxCipherInput) throw Error("AES-256-CBC: input too long");
    int n = runCipher(true, key, iv, plain, size, out);
    if (n < 0) {
        cleanse(out, paddedSize(size));
        throw Error("AES-256-CBC encryption failed");
    }
    return static_cast<size_t>(n);
}

// The buffer at out must hold size bytes, although the length returned is shorter by the padding.
size_t Crypto::aes256CbcDecrypt(const Key& key, const Iv& iv, const void* cipher, size_t size, void* out) {
    // Whole blocks only, and at least one: anything else is damaged before any key is tried.
    if (size == 0 || size % AES_BLOCK_BYTES != 0 || size > kMaxCipherInput) {
        throw Error("AES-256-CBC: ciphertext is not a whole number of blocks");
    }
    int n = runCipher(false, key, iv, cipher, size, out);
    if (n < 0) {
        // What was decrypted before the padding check failed is still plain text.
        cleanse(out, size);
        throw Error("AES-256-CBC decryption failed (wrong key or damaged data)");
    }
    return static_cast<size_t>(n);
}

namespace {

// One whole GCM pass over the aad and the text; false when a step failed (on decryption,
// a tag that does not match).
bool runGcm(bool encrypt, const Crypto::Key& key, const Crypto::Nonce& nonce, const void* aad, size_t aadSize,
            const void* in, size_t size, void* out, Crypto::Tag& tag) {
    Ctx ctx = newContext();
    auto* o = static_cast<unsigned char*>(out);
    int n = 0;
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before the nonce itself is loaded.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data(), encrypt ? 1 : 0) != 1) {
        return false;
    }
    // A null output marks these bytes as additional data, covered by the tag but not written out.
    // They must go in before the text.
    if (aadSize > 0 && EVP_CipherUpdate(ctx.get(), nullptr, &n, static_cast<const unsigned char*>(aad),
                                        static_cast<int>(aadSize)) != 1) {
        return false;
    }
    if (size > 0 &&
        EVP_CipherUpdate(ctx.get(), o, &n, static_cast<const unsigned char*>(in), static_cast<int>(size)) != 1) {
        return false;
    }
    // The expected tag has to be in place before the final call, which compares it.
    if (!encrypt &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()), tag.data()) != 1) {
        return false;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &last) != 1) return false;
    // The tag exists only once the final call has finished the pass.
    if (encrypt &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) != 1) {
        return false;
    }
    return true;
}

}  // namespace

// The output is exactly as long as the input, with the tag returned separately; decryption needs
// that tag and the same nonce and aad. A nonce must not be used twice with one key.
Crypto::Tag Crypto::aes256GcmEncrypt(const Key& key, const Nonce& nonce, const void* aad, size_t aadSize,
                                     const void* plain, size_t size, void* out) {
    if (size > kMaxCipherInput || aadSize > kMaxCipherInput) throw Error("AES-256-GCM: input too long");
    Tag tag{};
    if (!runGcm(true, key, nonce, aad, aadSize, plain, size, out, tag)) {
        cleanse(out, size);
        throw Error("AES-256-GCM encryption failed");
    }
    return tag;
}

void Crypto::aes256GcmDecrypt(const Key& key, const Nonce& nonce, const void* aad, size_t aadSize, const void* cipher,
                              size_t size, const Tag& tag, void* out) {
    if (size > kMaxCipherInput || aadSize > kMaxCipherInput) throw Error("AES-256-GCM: input too long");
    // runGcm takes the tag by non-const reference because encryption fills it in, so decryption
    // passes a copy.
    Tag check = tag;
    if (!runGcm(false, key, nonce, aad, aadSize, cipher, size, out, check)) {
        // Nothing of an unauthenticated text is handed on.
        cleanse(out, size);
        throw Error("AES-256-GCM: the record fails its check (wrong key, or damaged or altered data)");
    }
}

void Crypto::randomBytes(void* out, size_t size) {
    auto* p = static_cast<unsigned char*>(out);
    while (size > 0) {
        // RAND_bytes counts in int, so a larger request is filled in several pieces.
        int chunk = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        if (RAND_bytes(p, chunk) != 1) throw Error("random generator failed");
        p += chunk;
        size -= static_cast<size_t>(chunk);
    }
}

void Crypto::cleanse(void* data, size_t size) {
    // Unlike a plain memset, OPENSSL_cleanse is not optimised away when the buffer is not read
    // again.
    if (data && size > 0) OPENSSL_cleanse(data, size);
}

}  // namespace platform
