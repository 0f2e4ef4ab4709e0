/*
 * Checks how credential records are sealed and opened, in both directions: records sealed by the
 * class are opened with keys the tests hold, and records built by hand are given to the class to
 * read. Two layouts are covered, the older one tagged QVC1 and the current one tagged QVC2, and
 * content without a tag is expected back as it came. Unprotect reports the layout through its form
 * argument, while UnprotectOrLegacy only tells whether the data was protected. The key follows the
 * device secret and the configured label, so a test that changes either must build its first
 * record beforehand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AccountTestSupport.h"
#include "platform/Crypto.h"
#include "world/LocalCredentialProtector.h"

namespace accounttest {
namespace {

using P = LocalCredentialProtector;
using platform::Crypto;

class LocalCredentialProtectorTest : public CredentialsTest {};

// Used only for older-form records built by hand. It fills a whole 16-byte block, unlike the
// 12-byte nonce of the current form, and being fixed it makes those records the same on every run.
const Crypto::Iv kIv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST_F(LocalCredentialProtectorTest, TheRecordIsTagNonceCipherTextAndCheckUnderTheDeviceKey) {
    // Letters outside ASCII and the byte -1 put values above 127 into the content, so a conversion
    // that mishandles signed bytes would show up in the comparisons.
    const std::string plain = Body().text("user").text("mật khẩu").byte(-1).str();
    const std::string stored = textOf(P::Protect(bytesOf(plain)));
    // The cipher text is exactly as long as the content, with no padding, so a record is always 32
    // bytes longer than what it holds.
    ASSERT_EQ(stored.size(), 4 + 12 + plain.size() + 16);
    EXPECT_EQ(stored.substr(0, 4), "QVC2");
    // The key is SHA-256 of the label, the device identifier, "|" and the application id.
    EXPECT_EQ(plainOf(stored, keyA()), plain);

    P::Form form = P::Form::Plain;
    EXPECT_EQ(textOf(P::Unprotect(bytesOf(stored), form)), plain);
    EXPECT_EQ(form, P::Form::Current);

    // And the other way: records made by hand to either form are read.
    const std::string byHand = currentRecord(keyA(), {7, 7, 7}, plain);
    EXPECT_EQ(textOf(P::Unprotect(bytesOf(byHand), form)), plain);
    EXPECT_EQ(form, P::Form::Current);
    const std::string older = protectedRecord(keyA(), kIv, plain);
    EXPECT_EQ(textOf(P::Unprotect(bytesOf(older), form)), plain);
    EXPECT_EQ(form, P::Form::Old);
    bool wasProtected = false;
    EXPECT_EQ(textOf(P::UnprotectOrLegacy(bytesOf(older), wasProtected)), plain);
    EXPECT_TRUE(wasProtected);
}

// The older form has no check: one changed bit of its initialisation vector changes the
// first block of the content and nothing notices. The current form refuses the same.
TEST_F(LocalCredentialProtectorTest, OnlyTheCurrentFormNoticesAChangedInitialisationByte) {
    const std::string plain = Body().text("baruser").text("pw").byte(0).str();
    std::string older = protectedRecord(keyA(), kIv, plain);
    // Offset 4 skips the tag and 2 is the position of 'b' in the content, after a two-byte length.
    // In the first block each vector byte is XORed into the content byte at the same position, and
    // 'b' ^ 'c' is 1, so flipping that bit turns "baruser" into "caruser".
    older[4 + 2] = static_cast<char>(older[4 + 2] ^ ('b' ^ 'c'));
    P::Form form = P::Form::Plain;
    EXPECT_EQ(textOf(P::Unprotect(bytesOf(older), form)), Body().text("caruser").text("pw").byte(0).str());
    std::string current = textOf(P::Protect(bytesOf(plain)));
    // The same offset now falls on the third byte of the nonce.
    current[4 + 2] = static_cast<char>(current[4 + 2] ^ ('b' ^ 'c'));
    EXPECT_THROW(P::Unprotect(bytesOf(current), form), P::Damaged);
}

TEST_F(LocalCredentialProtectorTest, EverySaveHasAFreshIv) {
    auto plain = bytesOf(Body().text("same").text("content").str());
    const std::string a = textOf(P::Protect(plain));
    const std::string b = textOf(P::Protect(plain));
    // These 16 bytes are the 12-byte nonce and the first four bytes of cipher text.
    EXPECT_NE(a.substr(4, 16), b.substr(4, 16));
    EXPECT_NE(a, b);
    bool wasProtected = false;
    EXPECT_EQ(*P::UnprotectOrLegacy(bytesOf(a), wasProtected), *plain);
    EXPECT_EQ(*P::UnprotectOrLegacy(bytesOf(b), wasProtected), *plain);
}

TEST_F(LocalCredentialProtectorTest, EmptyPlainContentIsTheOverheadAlone) {
    auto stored = P::Protect(newSbyteArray());
    EXPECT_EQ(stored->size(), 32u);
    bool wasProtected = false;
    EXPECT_TRUE(P::UnprotectOrLegacy(stored, wasProtected)->empty());
}

TEST_F(LocalCredentialProtectorTest, NoArrayToProtectNamesTheArgument) {
    try {
        P::Protect(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "plainData");
    }
}

TEST_F(LocalCredentialProtectorTest, RecordsWithoutTheTagAreLegacyAndReturnedUnchanged) {
    struct Case {
        const char* name;
        sbyteArray data;
    };
    const Case cases[] = {
        {"none", nullptr},
        {"empty", newSbyteArray()},
        {"three tag bytes", bytesOf("QVC")},
        {"other tag", bytesOf("QXY7" + std::string(40, 'x'))},
        {"lower case", bytesOf("qvc1" + std::string(40, 'x'))},
        {"plain record", bytesOf(Body().text("user").text("pass").byte(0).str())},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(P::HasMagic(c.data)) << c.name;
        // Starts as the opposite of the expected result, so the call has to write it.
        bool wasProtected = true;
        auto out = P::UnprotectOrLegacy(c.data, wasProtected);
        EXPECT_FALSE(wasProtected) << c.name;
        // Compares the array handles, not the contents: the caller gets back the very array it
        // passed, and null for null.
        EXPECT_EQ(out, c.data) << c.name;
    }
    EXPECT_TRUE(P::HasMagic(bytesOf("QVC1")));
    EXPECT_TRUE(P::HasMagic(bytesOf("QVC2")));
}

// Three bytes of a tag are a damaged protected record, not a plain one: its first bytes
// would be the length of a name longer than any record holds.
TEST_F(LocalCredentialProtectorTest, ATagWithOneByteChangedIsADamagedRecord) {
    for (const char* start : {"QVC3", "PVC2", "QWC1", "QVD1", "\x01VC2"}) {
        P::Form form = P::Form::Current;
        EXPECT_THROW(P::Unprotect(bytesOf(std::string(start) + std::string(40, 'x')), form), P::Damaged) << start;
        EXPECT_EQ(form, P::Form::Plain) << start;
    }
    // A current-form record cut to its tag, nonce and less than a check.
    const std::string good = textOf(P::Protect(bytesOf(Body().text("user").str())));
    // For this 38-byte record, 31 is one byte short of the smallest possible record, while 37 is
    // long enough to hold a check and must fail on the check itself.
    for (size_t n : {size_t{4}, size_t{16}, size_t{31}, good.size() - 1}) {
        P::Form form = P::Form::Plain;
        EXPECT_THROW(P::Unprotect(bytesOf(good.substr(0, n)), form), P::Damaged) << n;
    }
}

// Twenty bytes or fewer, or a cipher text that ends inside a block: cut short whatever the
// key, so never taken for a record of another secret.
TEST_F(LocalCredentialProtectorTest, TaggedRecordsOfTwentyBytesOrFewerOrOfPartBlocksAreTruncated) {
    const std::string good = protectedRecord(keyA(), kIv, Body().text("user").text("secret password").str());
    for (size_t n : {size_t{4}, size_t{5}, size_t{19}, size_t{20}, size_t{21}, size_t{35}, good.size() - 1}) {
        // Up to 20 bytes there is room for the tag and vector at most, so filler will do: 20 gives
        // the tag and 16 filler bytes. Longer sizes cut the real record, 21 leaving one byte of
        // cipher text and 35 leaving fifteen. No size may be below 4, or n - 4 would wrap around.
        auto data = bytesOf(n <= 20 ? "QVC1" + std::string(n - 4, '\x07') : good.substr(0, n));
        bool wasProtected = false;
        try {
            P::UnprotectOrLegacy(data, wasProtected);
            ADD_FAILURE() << n << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Encrypted credential payload is truncated") << n;
        }
        // The flag must be set before the exception leaves, so a caller can tell a broken
        // protected record from a plain one.
        EXPECT_TRUE(wasProtected) << n;
    }
}

TEST_F(LocalCredentialProtectorTest, WrongKeyOrDamagedCiphertextFails) {
    const std::string plain = Body().text("user").text("secret password").byte(2).byte(1).byte(1).str();
    const std::string good = protectedRecord(keyA(), kIv, plain);
    struct Case {
        const char* name;
        std::string record;
        std::string secret;
    };
    // Cut by a whole block, the record still ends at a block's end and fails as damaged.
    std::string cutToBlock = good.substr(0, good.size() - 16);
    std::string lastByteFlipped = good;
    lastByteFlipped.back() = static_cast<char>(lastByteFlipped.back() ^ 0x5a);
    const Case cases[] = {
        {"another device secret", good, kSecretB},
        {"cut by a block", cutToBlock, kSecretA},
        {"last byte damaged", lastByteFlipped, kSecretA},
    };
    for (const auto& c : cases) {
        // Set for every case, because the first one leaves the other secret in place.
        setSecret(c.secret);
        bool wasProtected = false;
        EXPECT_THROW(P::UnprotectOrLegacy(bytesOf(c.record), wasProtected), Crypto::Error) << c.name;
        EXPECT_TRUE(wasProtected) << c.name;
    }
}

TEST_F(LocalCredentialProtectorTest, TheLabelIsASettingAndAnotherLabelCannotReadTheRecord) {
    const std::string plain = Body().text("user").text("pw").byte(0).str();
    const std::string underDefault = protectedRecord(keyA(), kIv, plain);

    // This label is itself 19 characters ending in '|', so it is accepted; a malformed one would
    // fall back to the default and the old record would still open.
    writeFile(dir.file(ClientConfig::FILE_NAME), "credential_key_label = OtherLabel-1234567|\n");
    ClientConfig::reload();
    EXPECT_EQ(P::KeyLabel(), "OtherLabel-1234567|");
    bool wasProtected = false;
    EXPECT_THROW(P::UnprotectOrLegacy(bytesOf(underDefault), wasProtected), Crypto::Error);
    const std::string underOther = textOf(P::Protect(bytesOf(plain)));
    EXPECT_EQ(plainOf(underOther, keyFor("OtherLabel-1234567|", hexOf(kSecretA))), plain);
}

TEST_F(LocalCredentialProtectorTest, ALabelOfAnotherShapeFallsBackToTheDefault) {
    // Each label breaks the rule differently: too short, 19 characters without the bar, 20
    // characters, a control character, and letters outside ASCII.
    const char* bad[] = {"short|", "NineteenCharsNoBar!", "TwentyCharacterLabl|", "Tab\tin-the-label-1|",
                         "Nhãn-không-ASCII--|"};
    for (const char* label : bad) {
        writeFile(dir.file(ClientConfig::FILE_NAME), std::string("credential_key_label = ") + label + "\n");
        ClientConfig::reload();
        EXPECT_EQ(P::KeyLabel(), P::DefaultKeyLabel) << label;
    }
    EXPECT_TRUE(logHas("Setting credential_key_label is not 19 ASCII characters ending with '|'; using the default"));
}

TEST_F(LocalCredentialProtectorTest, TheKeyDependsOnTheDeviceSecret) {
    auto a = P::DeriveDeviceKey();
    EXPECT_EQ(a, keyA());
    // No reload is needed here: the next derivation already sees the new secret.
    setSecret(kSecretB);
    EXPECT_NE(P::DeriveDeviceKey(), a);
}

}  // namespace
}  // namespace accounttest
