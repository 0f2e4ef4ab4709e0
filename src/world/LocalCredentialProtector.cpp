/*
 * Seals byte records with AES-256-GCM under a key derived from this device and application, and
 * opens them again. Protect writes only the current form, while Unprotect tells the current, the
 * old CBC and the plain form apart by their leading tag. The key is not stored: it is derived anew
 * for each call, so a record opens only where label, device id and application id are all the same
 * as when it was written.
 */
#include "world/LocalCredentialProtector.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "platform/Crypto.h"
#include "platform/DeviceIdentity.h"

using platform::Crypto;

// The default has to meet the length that isLabel demands, since KeyLabel returns it unchecked.
static_assert(std::string_view(LocalCredentialProtector::DefaultKeyLabel).size() ==
              LocalCredentialProtector::KEY_LABEL_LENGTH);
// In CBC mode the IV is exactly one cipher block.
static_assert(Crypto::AES_BLOCK_BYTES == LocalCredentialProtector::IV_BYTES);

namespace {

bool isLabel(const std::string& s) {
    // The size test comes first, so back() is not called on an empty string. The final '|'
    // separates the label from the device id in the key text.
    if (s.size() != LocalCredentialProtector::KEY_LABEL_LENGTH || s.back() != '|') return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

}  // namespace

// The label is part of the key, so changing the setting makes records sealed under the earlier
// label unreadable.
std::string LocalCredentialProtector::KeyLabel() {
    std::string label = ClientConfig::get(ClientConfig::CREDENTIAL_KEY_LABEL, DefaultKeyLabel);
    if (isLabel(label)) return label;
    ClientDiagnostics::Log(std::string("Setting ") + ClientConfig::CREDENTIAL_KEY_LABEL +
                           " is not 19 ASCII characters ending with '|'; using the default");
    return DefaultKeyLabel;
}

std::array<uint8_t, 32> LocalCredentialProtector::DeriveDeviceKey() {
    std::string device = platform::DeviceIdentity::deviceUniqueIdentifier();
    // Declared after the string it covers, so it is destroyed before it.
    Crypto::Wipe wipeDevice(device);
    const std::string label = KeyLabel();
    const std::string app = platform::DeviceIdentity::applicationIdentifier();
    // Sized first so that no grown copy of the text is left behind unwiped.
    std::string text;
    text.reserve(label.size() + device.size() + 1 + app.size());
    Crypto::Wipe wipeText(text);
    // The hashed text is label, device id, '|', application id. Order and separators must stay as
    // they are, or existing records no longer open.
    text.append(label).append(device).append("|").append(app);
    return Crypto::sha256(text.data(), text.size());
}

namespace {

template <class Tag>
bool startsWith(const sbyteArray& data, const Tag& tag) {
    return data && data->size() >= tag.size() && std::equal(tag.begin(), tag.end(), data->begin());
}

// Three of a tag's four bytes: a tag that was damaged, not the start of a plain record
// (whose first two bytes are the length of a name far longer than any record).
template <class Tag>
bool nearly(const sbyteArray& data, const Tag& tag) {
    if (!data || data->size() < tag.size()) return false;
    int differ = 0;
    for (size_t i = 0; i < tag.size(); ++i) differ += (*data)[i] != tag[i] ? 1 : 0;
    // An exact match counts 0 and has been handled by startsWith before; two or more differences
    // are taken for plain data.
    return differ == 1;
}

sbyteArray openCurrent(const sbyteArray& stored) {
    using P = LocalCredentialProtector;
    // The layout is tag, nonce, ciphertext, authentication tag. This test keeps the unsigned
    // subtraction below from wrapping; a record of exactly OVERHEAD_BYTES is valid and holds empty
    // content.
    if (stored->size() < static_cast<size_t>(P::OVERHEAD_BYTES)) throw P::Damaged();
    Crypto::Nonce nonce{};
    std::memcpy(nonce.data(), stored->data() + P::Magic.size(), nonce.size());
    const size_t cipherBytes = stored->size() - P::OVERHEAD_BYTES;
    Crypto::Tag tag{};
    std::memcpy(tag.data(), stored->data() + stored->size() - tag.size(), tag.size());
    Crypto::Key key = P::DeriveDeviceKey();
    Crypto::Wipe wipeKey(key);
    auto plain = newSbyteArray(cipherBytes);
    try {
        // The leading tag is passed as associated data, so it is authenticated along with the
        // ciphertext, just as Protect passed it.
        Crypto::aes256GcmDecrypt(key, nonce, stored->data(), P::Magic.size(),
                                 stored->data() + P::Magic.size() + nonce.size(), cipherBytes, tag, plain->data());
    } catch (const Crypto::Error&) {
        // A changed byte and a key from another device both fail authentication, and callers see
        // the same Damaged for either.
        throw P::Damaged();
    }
    return plain;
}

sbyteArray openOld(const sbyteArray& stored) {
    using P = LocalCredentialProtector;
    // Unlike the current form, a bare header is refused here: the old form needs at least one
    // cipher block.
    if (stored->size() <= static_cast<size_t>(P::HEADER_BYTES)) throw std::invalid_argument(P::TRUNCATED);
    Crypto::Iv iv{};
    std::memcpy(iv.data(), stored->data() + P::OldMagic.size(), iv.size());
    const size_t cipherBytes = stored->size() - P::HEADER_BYTES;
    // Whole blocks or nothing: a record with part of a block was cut short, whatever the key.
    if (cipherBytes % Crypto::AES_BLOCK_BYTES != 0) throw std::invalid_argument(P::TRUNCATED);
    Crypto::Key key = P::DeriveDeviceKey();
    Crypto::Wipe wipeKey(key);
    auto plain = newSbyteArray(cipherBytes);
    size_t n = Crypto::aes256CbcDecrypt(key, iv, stored->data() + P::HEADER_BYTES, cipherBytes, plain->data());
    // Shrinking keeps the buffer; the bytes past the plain content were never written.
    plain->resize(n);
    return plain;
}

}  // namespace

bool LocalCredentialProtector::HasMagic(const sbyteArray& data) {
    return startsWith(data, Magic) || startsWith(data, OldMagic);
}

sbyteArray LocalCredentialProtector::Protect(const sbyteArray& plainData) {
    if (!plainData) throw std::invalid_argument("plainData");
    Crypto::Key key = DeriveDeviceKey();
    Crypto::Wipe wipeKey(key);
    Crypto::Nonce nonce{};
    // GCM must not use a nonce twice under one key, and the key is the same on every call, so each
    // record draws a new one.
    Crypto::randomBytes(nonce.data(), nonce.size());

    const size_t size = plainData->size();
    auto out = newSbyteArray(OVERHEAD_BYTES + size);
    // Must come before the encryption, which reads the tag from out as associated data.
    std::copy(Magic.begin(), Magic.end(), out->begin());
    std::memcpy(out->data() + Magic.size(), nonce.data(), nonce.size());
    int8_t* cipher = out->data() + Magic.size() + nonce.size();
    const Crypto::Tag tag =
        Crypto::aes256GcmEncrypt(key, nonce, out->data(), Magic.size(), plainData->data(), size, cipher);
    std::memcpy(cipher + size, tag.data(), tag.size());
    return out;
}

sbyteArray LocalCredentialProtector::Unprotect(const sbyteArray& storedData, Form& form) {
    if (startsWith(storedData, Magic)) {
        // The form is set before opening, so the caller knows it even when opening throws.
        form = Form::Current;
        return openCurrent(storedData);
    }
    if (startsWith(storedData, OldMagic)) {
        form = Form::Old;
        return openOld(storedData);
    }
    form = Form::Plain;
    // One wrong byte in a tag would otherwise pass a sealed record off as plain data.
    if (nearly(storedData, Magic) || nearly(storedData, OldMagic)) throw Damaged();
    // Plain data comes back as the same array, not a copy, and null comes back as null.
    return storedData;
}

sbyteArray LocalCredentialProtector::UnprotectOrLegacy(const sbyteArray& storedData, bool& wasProtected) {
    Form form = Form::Plain;
    // Set before Unprotect, so it holds even if that throws; both tagged forms count as protected.
    wasProtected = HasMagic(storedData);
    sbyteArray plain = Unprotect(storedData, form);
    return plain;
}
