/*
 * Checks the AES-CBC, AES-GCM, SHA-256, random and wiping functions against published answers,
 * round trips and damaged input. Hex helpers turn the vectors into bytes and results back into
 * text, and two wrappers size the buffers for the CBC calls. The failure tests fill the output
 * buffer with a marker beforehand, so they can see what a refused decryption leaves behind as well
 * as that it was refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Crypto.h"

namespace {

using platform::Crypto;
using Bytes = std::vector<uint8_t>;

// Reads two digits per byte, and a last unpaired digit is dropped. Writing i + 1 < size, not i <
// size - 1, keeps an empty string from wrapping the unsigned size.
Bytes hex(const std::string& h) {
    Bytes out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Fills a fixed-size array type from hex. The copy has no bound of its own, so the digits must not
// give more bytes than A holds; fewer leave zeros at the end.
template <class A>
A fixed(const std::string& h) {
    Bytes b = hex(h);
    A a{};
    std::copy(b.begin(), b.end(), a.begin());
    return a;
}

// Writes the high half of each byte first, in lower case to match the expected strings: 0x3f
// becomes "3f".
std::string hexOf(const uint8_t* p, size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s.push_back(d[p[i] >> 4]);
        s.push_back(d[p[i] & 15]);
    }
    return s;
}

// The buffer must already have its padded size when the cipher writes into it; it is then cut to
// the length returned.
Bytes encrypt(const Crypto::Key& key, const Crypto::Iv& iv, const Bytes& plain) {
    Bytes out(Crypto::paddedSize(plain.size()));
    out.resize(Crypto::aes256CbcEncrypt(key, iv, plain.data(), plain.size(), out.data()));
    return out;
}

// Plain text is never longer than its cipher text, so that size is enough, and the returned length
// drops the padding: 80 bytes come back as 64. A Crypto::Error passes through to the caller.
Bytes decrypt(const Crypto::Key& key, const Crypto::Iv& iv, const Bytes& cipher) {
    Bytes out(cipher.size());
    out.resize(Crypto::aes256CbcDecrypt(key, iv, cipher.data(), cipher.size(), out.data()));
    return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Crypto::Key kNistKey = fixed<Crypto::Key>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Crypto::Iv kNistIv = fixed<Crypto::Iv>("000102030405060708090a0b0c0d0e0f");
// 128 digits are 64 bytes, exactly four AES blocks, which is why padding adds a fifth.
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(CryptoTest, Aes256CbcMatchesTheNistVectorAndPadsWithAWholeBlock) {
    Bytes c = encrypt(kNistKey, kNistIv, hex(kNistPlain));
    ASSERT_EQ(c.size(), 80u);
    // The four NIST blocks, then the encrypted block of sixteen 0x10 padding bytes.
    EXPECT_EQ(hexOf(c.data(), 64), kNistCipher);
    EXPECT_EQ(hexOf(c.data() + 64, 16), "3f461796d6b0d6b2e0c2a72b4d80e644");
    EXPECT_EQ(decrypt(kNistKey, kNistIv, c), hex(kNistPlain));
}

TEST(CryptoTest, ShortInputsArePaddedToOneBlock) {
    struct Case {
        std::string plain;
        std::string cipher;
    };
    // Each padding byte holds the padding length: the empty text becomes sixteen bytes of 0x10,
    // and "abc" gets thirteen of 0x0d.
    const Case cases[] = {
        {"", "7e9248e5d829ca7593f0c549db2f5b8c"},
        {"abc", "83286afe49594ce405a251bdb203750f"},
    };
    for (const auto& c : cases) {
        Bytes plain(c.plain.begin(), c.plain.end());
        Bytes got = encrypt(kNistKey, kNistIv, plain);
        EXPECT_EQ(hexOf(got.data(), got.size()), c.cipher) << c.plain;
        EXPECT_EQ(decrypt(kNistKey, kNistIv, got), plain) << c.plain;
    }
}

TEST(CryptoTest, RoundTripsEveryLengthAroundTheBlockSize) {
    for (size_t n : {0, 1, 15, 16, 17, 31, 32, 33, 1000}) {
        Bytes plain(n);
        // Multiplying by 7 gives no repeat within 256 bytes, so swapped or repeated blocks would
        // show in the comparison.
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 3);
        Bytes c = encrypt(kNistKey, kNistIv, plain);
        // There is always at least one padding byte, so 15 gives 16 bytes, 16 gives 32 and 1000
        // gives 1008.
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(decrypt(kNistKey, kNistIv, c), plain) << n;
    }
}

// The plain text is forty bytes of 0x41, so the cipher text is 48 bytes and its last block carries
// eight bytes of padding. A single repeated value makes leaked plain text easy to spot in the
// output.
TEST(CryptoTest, WrongKeyTruncatedOrDamagedCiphertextFailsAndLeavesNoPlainText) {
    Bytes plain(40, 0x41);
    Bytes c = encrypt(kNistKey, kNistIv, plain);
    Crypto::Key other = kNistKey;
    other[31] ^= 1;

    struct Case {
        const char* name;
        Crypto::Key key;
        Bytes cipher;
    };
    // 47 bytes are no whole number of blocks.
    Bytes truncated(c.begin(), c.end() - 1);
    // The 32 bytes left are whole blocks, but they decrypt to nothing but 0x41, which is 65 and
    // too large for a padding length, so the padding check fails.
    Bytes oneBlockShort(c.begin(), c.end() - 16);
    Bytes damagedLast = c;
    damagedLast.back() ^= 0x80;
    const Case cases[] = {
        {"wrong key", other, c},
        {"cut by a byte", kNistKey, truncated},
        {"cut by a block", kNistKey, oneBlockShort},
        {"last block damaged", kNistKey, damagedLast},
        {"empty", kNistKey, Bytes{}},
    };
    for (const auto& k : cases) {
        // The marker 0x55 differs from 0x41, so bytes never written pass the leak check. The extra
        // 16 bytes give even the empty case a buffer to inspect.
        Bytes out(k.cipher.size() + 16, 0x55);
        // Most wrong keys break the padding; the rare one that leaves valid padding must
        // still not give back the plain text.
        try {
            size_t n = Crypto::aes256CbcDecrypt(k.key, kNistIv, k.cipher.data(), k.cipher.size(), out.data());
            EXPECT_NE(Bytes(out.begin(), out.begin() + static_cast<long>(n)), plain) << k.name;
        } catch (const Crypto::Error&) {
            // Blocks decrypted before the padding check are wiped again.
            for (size_t i = 0; i < out.size(); ++i) ASSERT_NE(out[i], 0x41) << k.name << " byte " << i;
        }
    }
    // A damaged block in front of the last turns into garbage without failing: CBC has no
    // integrity of its own.
    Bytes damagedFirst = c;
    // Under CBC this garbles the whole first block and flips the same bit in the second, turning
    // its first 'A' into '@'. The last block and its padding stay intact, so decryption returns
    // normally with the wrong text.
    damagedFirst[0] ^= 1;
    EXPECT_NE(decrypt(kNistKey, kNistIv, damagedFirst), plain);
}

TEST(CryptoTest, Sha256KnownAnswers) {
    struct Case {
        std::string input;
        const char* digest;
    };
    // The lengths reach different padding paths. At 56 bytes the end mark and the 8-byte length no
    // longer fit (56 + 1 + 8 = 65), so a second 64-byte block is needed; a million bytes fill
    // 15625 blocks exactly.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        auto d = Crypto::sha256(c.input.data(), c.input.size());
        EXPECT_EQ(hexOf(d.data(), d.size()), c.digest) << c.input.size();
    }
}

TEST(CryptoTest, RandomBytesDifferEachCall) {
    std::array<uint8_t, 32> a{};
    std::array<uint8_t, 32> b{};
    Crypto::randomBytes(a.data(), a.size());
    Crypto::randomBytes(b.data(), b.size());
    EXPECT_NE(a, b);
    // Catches a call that reports nothing and leaves the buffer as it was.
    EXPECT_NE(a, (std::array<uint8_t, 32>{}));
}

TEST(CryptoTest, WipeClearsTheBufferWhenTheScopeEnds) {
    std::string text = "a secret that is longer than the short-string buffer";
    std::vector<int8_t> bytes(20, 7);
    std::array<uint8_t, 8> fixedBytes{1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t raw[4] = {9, 9, 9, 9};
    {
        Crypto::Wipe w1(text);
        Crypto::Wipe w2(bytes);
        Crypto::Wipe w3(fixedBytes);
        // A bare pointer carries no size, so the length is passed along.
        Crypto::Wipe w4(raw, sizeof raw);
        // A container is wiped as it is at the end, not as it was.
        bytes.resize(10);
    }
    // Wiping zeroes the contents and keeps the length; the text is not emptied.
    EXPECT_EQ(text, std::string(text.size(), '\0'));
    EXPECT_EQ(bytes, std::vector<int8_t>(10, 0));
    EXPECT_EQ(fixedBytes, (std::array<uint8_t, 8>{}));
    for (uint8_t b : raw) EXPECT_EQ(b, 0);
}

// The GCM reference cases of a zero key and a zero nonce: no text, then one zero block.
TEST(CryptoTest, AesGcmMatchesTheReferenceCases) {
    const Crypto::Key key{};
    const Crypto::Nonce nonce{};
    // Gives the zero-length input and output a real address to point to; the tag is the only
    // result.
    uint8_t none = 0;
    Crypto::Tag tag = Crypto::aes256GcmEncrypt(key, nonce, nullptr, 0, &none, 0, &none);
    EXPECT_EQ(hexOf(tag.data(), tag.size()), "530f8afbc74536b9a963b4f1c4cb738b");

    const Bytes block(16, 0);
    Bytes cipher(16);
    tag = Crypto::aes256GcmEncrypt(key, nonce, nullptr, 0, block.data(), block.size(), cipher.data());
    EXPECT_EQ(hexOf(cipher.data(), cipher.size()), "cea7403d4d606b6e074ec5d3baf39d18");
    EXPECT_EQ(hexOf(tag.data(), tag.size()), "d0d1c8a799996bf0265b98b5d48ab919");
    // Prefilled with 0xee so that a decryption that wrote nothing could not pass for the expected
    // block.
    Bytes back(16, 0xee);
    Crypto::aes256GcmDecrypt(key, nonce, nullptr, 0, cipher.data(), cipher.size(), tag, back.data());
    EXPECT_EQ(back, block);
}

// Any changed bit of the cipher text, the tag or the text in the clear, or another key,
// fails the check, and nothing of the text is handed on.
TEST(CryptoTest, AesGcmRefusesEveryChangedByte) {
    const Crypto::Key key = kNistKey;
    const Crypto::Nonce nonce{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Bytes aad = {'T', 'A', 'G', '!'};
    const Bytes plain = hex(kNistPlain);
    // GCM adds no padding, so the cipher text is as long as the plain text and the tag is kept
    // apart.
    Bytes cipher(plain.size());
    const Crypto::Tag tag =
        Crypto::aes256GcmEncrypt(key, nonce, aad.data(), aad.size(), plain.data(), plain.size(), cipher.data());
    // Tells whether a message is accepted and checks the buffer either way: the full plain text on
    // success, all zeros on refusal even though it started as 0x55.
    const auto opens = [&](const Crypto::Key& k, const Bytes& a, const Bytes& c, const Crypto::Tag& t) {
        Bytes out(c.size(), 0x55);
        try {
            Crypto::aes256GcmDecrypt(k, nonce, a.data(), a.size(), c.data(), c.size(), t, out.data());
        } catch (const Crypto::Error&) {
            EXPECT_EQ(out, Bytes(c.size(), 0));
            return false;
        }
        EXPECT_EQ(out, plain);
        return true;
    };
    // The unchanged message has to open first, otherwise the refusals below would prove nothing
    // about the changes.
    ASSERT_TRUE(opens(key, aad, cipher, tag));
    for (size_t i = 0; i < cipher.size(); ++i) {
        Bytes c = cipher;
        // Each round changes one bit in a fresh copy, so every position is tested alone.
        c[i] ^= 0x01;
        EXPECT_FALSE(opens(key, aad, c, tag)) << "cipher byte " << i;
    }
    for (size_t i = 0; i < tag.size(); ++i) {
        Crypto::Tag t = tag;
        t[i] ^= 0x80;
        EXPECT_FALSE(opens(key, aad, cipher, t)) << "tag byte " << i;
    }
    for (size_t i = 0; i < aad.size(); ++i) {
        Bytes a = aad;
        // The clear text is not encrypted but is covered by the tag, so even turning 'T' into 't'
        // must be refused.
        a[i] ^= 0x20;
        EXPECT_FALSE(opens(key, a, cipher, tag)) << "clear byte " << i;
    }
    Crypto::Key other = key;
    other[31] ^= 1;
    EXPECT_FALSE(opens(other, aad, cipher, tag));
}

}  // namespace
