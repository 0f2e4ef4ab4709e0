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

static_assert(std::string_view(LocalCredentialProtector::DefaultKeyLabel).size() ==
              LocalCredentialProtector::KEY_LABEL_LENGTH);
static_assert(Crypto::AES_BLOCK_BYTES == LocalCredentialProtector::IV_BYTES);

namespace {

bool isLabel(const std::string& s) {
    if (s.size() != LocalCredentialProtector::KEY_LABEL_LENGTH || s.back() != '|') return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

}  // namespace

std::string LocalCredentialProtector::KeyLabel() {
    std::string label = ClientConfig::get(ClientConfig::CREDENTIAL_KEY_LABEL, DefaultKeyLabel);
    if (isLabel(label)) return label;
    ClientDiagnostics::Log(std::string("Setting ") + ClientConfig::CREDENTIAL_KEY_LABEL +
                           " is not 19 ASCII characters ending with '|'; using the default");
    return DefaultKeyLabel;
}

std::array<uint8_t, 32> LocalCredentialProtector::DeriveDeviceKey() {
    std::string device = platform::DeviceIdentity::deviceUniqueIdentifier();
    Crypto::Wipe wipeDevice(device);
    const std::string label = KeyLabel();
    const std::string app = platform::DeviceIdentity::applicationIdentifier();
    // Sized first so that no grown copy of the text is left behind unwiped.
    std::string text;
    text.reserve(label.size() + device.size() + 1 + app.size());
    Crypto::Wipe wipeText(text);
    text.append(label).append(device).append("|").append(app);
    return Crypto::sha256(text.data(), text.size());
}

bool LocalCredentialProtector::HasMagic(const sbyteArray& data) {
    return data && data->size() >= Magic.size() && std::equal(Magic.begin(), Magic.end(), data->begin());
}

sbyteArray LocalCredentialProtector::Protect(const sbyteArray& plainData) {
    if (!plainData) throw std::invalid_argument("plainData");
    Crypto::Key key = DeriveDeviceKey();
    Crypto::Wipe wipeKey(key);
    Crypto::Iv iv{};
    Crypto::randomBytes(iv.data(), iv.size());

    auto out = newSbyteArray(HEADER_BYTES + Crypto::paddedSize(plainData->size()));
    std::copy(Magic.begin(), Magic.end(), out->begin());
    std::memcpy(out->data() + Magic.size(), iv.data(), iv.size());
    size_t n = Crypto::aes256CbcEncrypt(key, iv, plainData->data(), plainData->size(), out->data() + HEADER_BYTES);
    out->resize(HEADER_BYTES + n);
    return out;
}

sbyteArray LocalCredentialProtector::UnprotectOrLegacy(const sbyteArray& storedData, bool& wasProtected) {
    wasProtected = HasMagic(storedData);
    if (!wasProtected) return storedData;
    if (storedData->size() <= static_cast<size_t>(HEADER_BYTES)) {
        throw std::invalid_argument(TRUNCATED);
    }
    Crypto::Iv iv{};
    std::memcpy(iv.data(), storedData->data() + Magic.size(), iv.size());
    const size_t cipherBytes = storedData->size() - HEADER_BYTES;
    // Whole blocks or nothing: a record with part of a block was cut short, whatever the key.
    if (cipherBytes % Crypto::AES_BLOCK_BYTES != 0) throw std::invalid_argument(TRUNCATED);
    Crypto::Key key = DeriveDeviceKey();
    Crypto::Wipe wipeKey(key);
    auto plain = newSbyteArray(cipherBytes);
    size_t n = Crypto::aes256CbcDecrypt(key, iv, storedData->data() + HEADER_BYTES, cipherBytes, plain->data());
    // Shrinking keeps the buffer; the bytes past the plain content were never written.
    plain->resize(n);
    return plain;
}
