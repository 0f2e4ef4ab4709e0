#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ListChar_Screen.h"
#include "base/ArrayCast.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "base/ServerInfo.h"
#include "base/ServerList.h"
#include "base/myWriter.h"
#include "engine/mGraphics.h"
#include "platform/Crypto.h"
#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "support/FakeLoginFields.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/ILoginFields.h"
#include "world/LocalCredentialProtector.h"
#include "world/SaveRms.h"

namespace accounttest {

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::FakeLoginFields;
using testsupport::writeFile;

inline sbyteArray bytesOf(const std::string& s) {
    auto a = newSbyteArray(s.size());
    for (size_t i = 0; i < s.size(); ++i) (*a)[i] = static_cast<int8_t>(s[i]);
    return a;
}

inline std::string textOf(const sbyteArray& a) { return a ? std::string(a->begin(), a->end()) : "<none>"; }

// A record body as the data streams write it.
class Body {
public:
    Body& text(const std::string& s) {
        w_.writeUTF(s);
        return *this;
    }
    Body& byte(int b) {
        w_.writeByte(b);
        return *this;
    }
    std::string str() const { return textOf(w_.getData()); }

private:
    myWriter w_;
};

// The key as the record format defines it, computed here from its parts.
inline platform::Crypto::Key keyFor(const std::string& label, const std::string& deviceHex) {
    std::string text = label + deviceHex + "|" + platform::DeviceIdentity::applicationIdentifier();
    return platform::Crypto::sha256(text.data(), text.size());
}

inline std::string hexOf(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (unsigned char c : bytes) {
        s.push_back(d[c >> 4]);
        s.push_back(d[c & 15]);
    }
    return s;
}

// A record of the older protected form made by hand: tag "QVC1", the given IV, AES-256-CBC
// under the key.
inline std::string protectedRecord(const platform::Crypto::Key& key, const platform::Crypto::Iv& iv,
                                   const std::string& plain) {
    std::vector<uint8_t> out(platform::Crypto::paddedSize(plain.size()));
    out.resize(platform::Crypto::aes256CbcEncrypt(key, iv, plain.data(), plain.size(), out.data()));
    return "QVC1" + std::string(iv.begin(), iv.end()) + std::string(out.begin(), out.end());
}

// A record of the current form made by hand: tag "QVC2", the given nonce, AES-256-GCM under
// the key with the tag as the text in the clear, then the check.
inline std::string currentRecord(const platform::Crypto::Key& key, const platform::Crypto::Nonce& nonce,
                                 const std::string& plain) {
    std::string cipher(plain.size(), '\0');
    const std::string tag = "QVC2";
    const auto check = platform::Crypto::aes256GcmEncrypt(key, nonce, tag.data(), tag.size(), plain.data(),
                                                          plain.size(), cipher.data());
    return tag + std::string(nonce.begin(), nonce.end()) + cipher + std::string(check.begin(), check.end());
}

// The plain content of a protected record of either form, decrypted by hand.
inline std::string plainOf(const std::string& record, const platform::Crypto::Key& key) {
    if (record.compare(0, 4, "QVC2") == 0) {
        platform::Crypto::Nonce nonce{};
        std::copy(record.begin() + 4, record.begin() + 16, nonce.begin());
        platform::Crypto::Tag check{};
        std::copy(record.end() - 16, record.end(), check.begin());
        std::string out(record.size() - 32, '\0');
        platform::Crypto::aes256GcmDecrypt(key, nonce, record.data(), 4, record.data() + 16, out.size(), check,
                                           out.data());
        return out;
    }
    platform::Crypto::Iv iv{};
    std::copy(record.begin() + 4, record.begin() + 20, iv.begin());
    std::vector<uint8_t> out(record.size() - 20);
    out.resize(platform::Crypto::aes256CbcDecrypt(key, iv, record.data() + 20, record.size() - 20, out.data()));
    return std::string(out.begin(), out.end());
}

// Records in a temporary data folder at zoom level 2, three servers in group 0 and two in
// group 1, the Vietnamese group chosen, a fake login screen and a known device secret.
class CredentialsTest : public ::testing::Test {
protected:
    static constexpr const char* kSecretA = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecretB = "fedcba9876543210fedcba9876543210";

    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        ClientConfig::reload();
        mGraphics::zoomLevel = 2;
        setSecret(kSecretA);
        ServerList::serverInfos = {
            {std::make_shared<ServerInfo>("a", "h", 1), std::make_shared<ServerInfo>("b", "h", 2),
             std::make_shared<ServerInfo>("c", "h", 3)},
            {std::make_shared<ServerInfo>("e1", "h", 4), std::make_shared<ServerInfo>("e2", "h", 5)}};
        ILoginFields::set(login);
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }

    void setSecret(const std::string& secret) {
        writeFile(dir.file(platform::DeviceIdentity::SECRET_FILE_NAME), secret);
    }
    static platform::Crypto::Key keyA() { return keyFor(LocalCredentialProtector::DefaultKeyLabel, hexOf(kSecretA)); }
    // The account records are kept once for every zoom level.
    std::string record(const std::string& name) const { return readFile(dir.file(name)); }
    void writeRecord(const std::string& name, const std::string& bytes) const { writeFile(dir.file(name), bytes); }
    bool logHas(const std::string& needle) const { return log.contains(needle); }

    testsupport::TempDir dir;
    testsupport::LogCapture log{dir.path()};
    std::shared_ptr<FakeLoginFields> login = std::make_shared<FakeLoginFields>();
    SaveRms saveRms;
};

}  // namespace accounttest
