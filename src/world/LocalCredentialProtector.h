#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/ArrayCast.h"

// Protects the records that can log in by themselves under a key bound to this device: the
// format tag "QVC2", a fresh 12-byte nonce, the AES-256-GCM cipher text, then its 16-byte
// tag, which authenticates the format tag, the nonce and every cipher byte. Records of the
// older form (tag "QVC1", a 16-byte initialisation vector, AES-256-CBC with PKCS#7 and no
// check) are still read, and their owner saves them again in the new form.
// The key is SHA-256 of label + device identifier + "|" + application identifier, derived
// anew for every call and wiped after it; it is never stored.
class LocalCredentialProtector {
public:
    static constexpr std::array<int8_t, 4> Magic = {'Q', 'V', 'C', '2'};
    static constexpr int NONCE_BYTES = 12;
    static constexpr int TAG_BYTES = 16;
    // Bytes of the current form beside the content.
    static constexpr int OVERHEAD_BYTES = 4 + NONCE_BYTES + TAG_BYTES;
    static constexpr std::array<int8_t, 4> OldMagic = {'Q', 'V', 'C', '1'};
    static constexpr int IV_BYTES = 16;
    static constexpr int HEADER_BYTES = 4 + IV_BYTES;

    // What a stored record is: plain (no tag), protected in the older form, or in the current one.
    enum class Form { Plain, Old, Current };
    // A record that fails its check: damaged, altered, cut short, or saved under another
    // key. Nothing of its content is handed on.
    class Damaged : public std::runtime_error {
    public:
        Damaged() : std::runtime_error("Credential record fails its integrity check") {}
    };
    // The label when the setting names none (or names one of another shape).
    static constexpr const char* DefaultKeyLabel = "CorvessaCredKey-v1|";
    static constexpr int KEY_LABEL_LENGTH = 19;
    // The failure of a protected record too short to hold its content.
    static constexpr const char* TRUNCATED = "Encrypted credential payload is truncated";

    // The protected form (current) of the plain content. No array throws
    // std::invalid_argument naming "plainData"; cipher failures throw platform::Crypto::Error.
    static sbyteArray Protect(const sbyteArray& plainData);
    // The plain content and the form it was stored in; a plain record is returned unchanged.
    // A record of the current form that fails its check, or one whose first four bytes are
    // a tag with one byte changed, throws Damaged. An older-form record of 20 bytes or fewer,
    // or with part of a cipher block at its end, throws std::invalid_argument(TRUNCATED); a
    // wrong key or a damaged cipher text of that form throws platform::Crypto::Error. The
    // caller wipes the result.
    static sbyteArray Unprotect(const sbyteArray& storedData, Form& form);
    // The same, telling only whether the record carried a tag of either form.
    static sbyteArray UnprotectOrLegacy(const sbyteArray& storedData, bool& wasProtected);
    // Present, at least 4 bytes, starting with the tag of either form.
    static bool HasMagic(const sbyteArray& data);
    // The 32-byte key. The caller wipes it.
    static std::array<uint8_t, 32> DeriveDeviceKey();
    // The label from the settings, or DefaultKeyLabel (with a log line) when it is not
    // 19 printable ASCII characters ending with "|".
    static std::string KeyLabel();
};
