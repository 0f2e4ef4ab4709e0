#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/ArrayCast.h"

// Protects the records that can log in by themselves: the format tag "QVC1", a fresh
// 16-byte initialisation vector, then AES-256-CBC (PKCS#7) under a key bound to this device.
// The key is SHA-256 of label + device identifier + "|" + application identifier, derived
// anew for every call and wiped after it; it is never stored.
class LocalCredentialProtector {
public:
    static constexpr std::array<int8_t, 4> Magic = {'Q', 'V', 'C', '1'};
    static constexpr int IV_BYTES = 16;
    static constexpr int HEADER_BYTES = 4 + IV_BYTES;
    // The label when the setting names none (or names one of another shape).
    static constexpr const char* DefaultKeyLabel = "CorvessaCredKey-v1|";
    static constexpr int KEY_LABEL_LENGTH = 19;
    // The failure of a protected record too short to hold its content.
    static constexpr const char* TRUNCATED = "Encrypted credential payload is truncated";

    // The protected form of the plain content. No array throws std::invalid_argument
    // naming "plainData"; cipher failures throw platform::Crypto::Error.
    static sbyteArray Protect(const sbyteArray& plainData);
    // The plain content: decrypted when the record carries the tag (wasProtected true),
    // else the stored bytes unchanged. A tagged record of 20 bytes or fewer, or with part of
    // a cipher block at its end, throws std::invalid_argument(TRUNCATED); a wrong key or a
    // damaged ciphertext throws platform::Crypto::Error. The caller wipes the result.
    static sbyteArray UnprotectOrLegacy(const sbyteArray& storedData, bool& wasProtected);
    // Present, at least 4 bytes, starting with the tag.
    static bool HasMagic(const sbyteArray& data);
    // The 32-byte key. The caller wipes it.
    static std::array<uint8_t, 32> DeriveDeviceKey();
    // The label from the settings, or DefaultKeyLabel (with a log line) when it is not
    // 19 printable ASCII characters ending with "|".
    static std::string KeyLabel();
};
