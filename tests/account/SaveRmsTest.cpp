#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "AccountTestSupport.h"
#include "base/Rms.h"
#include "base/ServerList.h"
#include "platform/FileSystem.h"
#include "ui/GameMidlet.h"

namespace accounttest {
namespace {

using platform::Crypto;

const std::string kUser = "thuyen_truong";
const std::string kPass = "Mật-khẩu-42";
const std::string kToken = "qp-7f3a9c2e1b";

class SaveRmsTest : public CredentialsTest {
protected:
    void TearDown() override {
        // Whatever a test did, no name, password or token reached a log.
        for (const std::string* secret : {&kUser, &kPass, &kToken}) EXPECT_FALSE(logHas(*secret)) << *secret;
        CredentialsTest::TearDown();
    }
    std::string userPassPlain() const { return plainOf(record(SaveRms::USER_PASS_RMS), keyA()); }
    // A start of the client: the in-memory state is what the defaults make it.
    void restart() {
        login->user.clear();
        login->pass.clear();
        ListChar_Screen::IndexCharSelected = -1;
        ServerList::IndexServer = 0;
        SaveRms::autoLoginEnabled = false;
    }
};

TEST_F(SaveRmsTest, AccountRecordIsSavedProtectedAndReadBack) {
    ListChar_Screen::IndexCharSelected = 2;
    ServerList::IndexServer = 1;
    saveRms.saveUserPass(kUser, kPass);

    const std::string stored = record(SaveRms::USER_PASS_RMS);
    EXPECT_EQ(stored.substr(0, 4), "QVC2");
    EXPECT_EQ(stored.find(kUser), std::string::npos);
    EXPECT_EQ(userPassPlain(), Body().text(kUser).text(kPass).byte(2).byte(1).byte(1).str());
    EXPECT_TRUE(SaveRms::autoLoginEnabled);

    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->user, kUser);
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 2);
    EXPECT_EQ(ServerList::IndexServer, 1);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
    // A protected record is not written again by reading it.
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored);
}

TEST_F(SaveRmsTest, AccountRecordFieldsAsRead) {
    struct Case {
        const char* name;
        std::string tail;  // after user and password
        int character;
        int server;
        bool autoLogin;
    };
    const Case cases[] = {
        {"character only: the newest server, automatic login on", Body().byte(3).str(), 3, 2, true},
        {"server and switch", Body().byte(1).byte(1).byte(0).str(), 1, 1, false},
        {"switch on", Body().byte(0).byte(2).byte(1).str(), 0, 2, true},
        {"switch of another value", Body().byte(0).byte(2).byte(2).str(), 0, 2, false},
        {"no switch byte", Body().byte(-1).byte(1).str(), -1, 1, true},
        {"server -1", Body().byte(0).byte(-1).byte(1).str(), 0, 0, true},
        {"server equal to the group size", Body().byte(0).byte(3).byte(1).str(), 0, 0, true},
        {"extra bytes after the switch", Body().byte(0).byte(1).byte(1).byte(9).str(), 0, 1, true},
    };
    for (const auto& c : cases) {
        writeRecord(SaveRms::USER_PASS_RMS, protectedRecord(keyA(), {}, Body().text(kUser).text(kPass).str() + c.tail));
        restart();
        EXPECT_TRUE(saveRms.loadUserPass()) << c.name;
        EXPECT_EQ(login->user, kUser) << c.name;
        EXPECT_EQ(ListChar_Screen::IndexCharSelected, c.character) << c.name;
        EXPECT_EQ(ServerList::IndexServer, c.server) << c.name;
        EXPECT_EQ(SaveRms::autoLoginEnabled, c.autoLogin) << c.name;
    }
}

TEST_F(SaveRmsTest, TheServerGroupIsTheCurrentLanguages) {
    MotherCanvas::language = 1;
    writeRecord(SaveRms::USER_PASS_RMS, Body().text(kUser).text(kPass).byte(0).str());
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(ServerList::IndexServer, 1);
    // Server 2 exists in group 0 but not in the English group.
    writeRecord(SaveRms::USER_PASS_RMS, Body().text(kUser).text(kPass).byte(0).byte(2).str());
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(ServerList::IndexServer, 0);
}

TEST_F(SaveRmsTest, LegacyPlainAccountRecordIsReadThenStoredProtected) {
    writeRecord(SaveRms::USER_PASS_RMS, Body().text(kUser).text(kPass).byte(4).str());
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->user, kUser);
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 4);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);

    EXPECT_EQ(record(SaveRms::USER_PASS_RMS).substr(0, 4), "QVC2");
    EXPECT_EQ(userPassPlain(), Body().text(kUser).text(kPass).byte(4).byte(2).byte(1).str());

    // The next start reads the protected form.
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 4);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
}

TEST_F(SaveRmsTest, LegacyRecordWithEmptyTextsIsNotRewritten) {
    const std::string legacy = Body().text(kUser).text("").byte(0).byte(0).byte(1).str();
    writeRecord(SaveRms::USER_PASS_RMS, legacy);
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), legacy);
}

TEST_F(SaveRmsTest, UnreadableAccountRecordsAreReportedAndTurnAutomaticLoginOff) {
    struct Case {
        const char* name;
        std::string stored;
        const char* why;
        std::string userRead;
    };
    const std::string plain = Body().text(kUser).text(kPass).byte(1).byte(1).byte(1).str();
    const Case cases[] = {
        {"exactly 20 bytes with the older tag", "QVC1" + std::string(16, '\x01'), "is cut short", ""},
        {"older form under another device secret",
         protectedRecord(keyFor(LocalCredentialProtector::DefaultKeyLabel, hexOf(kSecretB)), {}, plain),
         "does not decrypt: the device secret", ""},
        {"current form under another device secret",
         currentRecord(keyFor(LocalCredentialProtector::DefaultKeyLabel, hexOf(kSecretB)), {}, plain),
         "fails its integrity check", ""},
        {"ends inside the password", Body().text(kUser).str() + std::string("\x00\x10short", 7), "is cut short", kUser},
        {"ends before the character", Body().text(kUser).text(kPass).str(), "is cut short", kUser},
        {"a text of a negative length", Body().text(kUser).str() + std::string("\xff\xf0pw\x01", 5),
         "is damaged: a text in it has a length it cannot have", kUser},
    };
    for (const auto& c : cases) {
        writeRecord(SaveRms::USER_PASS_RMS, c.stored);
        restart();
        SaveRms::autoLoginEnabled = true;
        ListChar_Screen::IndexCharSelected = 3;
        ClientDiagnostics::ResetForTests();
        const std::string named = std::string("Record ") + SaveRms::USER_PASS_RMS + " ";
        const int linesBefore = log.count(named);
        const int whyBefore = log.count(named + c.why);
        const int reportsBefore = log.count("EXCEPTION SaveRms.loadUserPass");
        EXPECT_TRUE(saveRms.loadUserPass()) << c.name;
        EXPECT_FALSE(SaveRms::autoLoginEnabled) << c.name;
        EXPECT_EQ(ListChar_Screen::IndexCharSelected, -1) << c.name;
        EXPECT_EQ(login->user, c.userRead) << c.name;
        // One line says what is wrong with it; nothing is reported besides.
        EXPECT_EQ(log.count(named), linesBefore + 1) << c.name;
        EXPECT_EQ(log.count(named + c.why), whyBefore + 1) << c.name;
        EXPECT_EQ(log.count("EXCEPTION SaveRms.loadUserPass"), reportsBefore) << c.name;
        // The record stays for the next successful save to replace.
        EXPECT_EQ(record(SaveRms::USER_PASS_RMS), c.stored) << c.name;
    }
}

// Records of the older form, AES-256-CBC with no check, are read once and written again in
// the current form; the next start reads that.
TEST_F(SaveRmsTest, OlderProtectedRecordsAreReadOnceThenStoredInTheCurrentForm) {
    const Crypto::Iv iv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    const std::string account = Body().text(kUser).text(kPass).byte(1).byte(2).byte(1).str();
    const std::string quick = Body().text(kToken).byte(1).str();
    writeRecord(SaveRms::USER_PASS_RMS, protectedRecord(keyA(), iv, account));
    writeRecord(SaveRms::FRIST_LOGIN_RMS, protectedRecord(keyA(), iv, quick));
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->user, kUser);
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
    std::string token;
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
    for (const auto& [name, plain] :
         {std::pair{SaveRms::USER_PASS_RMS, account}, std::pair{SaveRms::FRIST_LOGIN_RMS, quick}}) {
        const std::string stored = record(name);
        EXPECT_EQ(stored.substr(0, 4), "QVC2") << name;
        EXPECT_EQ(stored.size(), plain.size() + 32) << name;
        EXPECT_EQ(plainOf(stored, keyA()), plain) << name;
    }
    const std::string rewritten = record(SaveRms::USER_PASS_RMS);
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), rewritten);
}

// A stored record with any one byte changed (one bit or all eight) is refused whole, with
// one line in the diagnostics log: nothing of it reaches the login screen, no character is
// preselected and nothing logs in by itself.
TEST_F(SaveRmsTest, ARecordWithAnyByteChangedIsRefusedWithOneLineAndNothingOfItIsUsed) {
    ClientDiagnostics::ResetForTests();
    ClientDiagnostics::Initialize();
    ListChar_Screen::IndexCharSelected = 1;
    ServerList::IndexServer = 1;
    ASSERT_TRUE(saveRms.saveUserPass("baruser", kPass));
    ASSERT_TRUE(saveRms.saveFristLogin(kToken));
    const std::string account = record(SaveRms::USER_PASS_RMS);
    const std::string quick = record(SaveRms::FRIST_LOGIN_RMS);
    const std::string diagnostics = dir.file(ClientDiagnostics::LogFileName);
    const auto linesOf = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    for (const auto& [name, good] :
         {std::pair{SaveRms::USER_PASS_RMS, account}, std::pair{SaveRms::FRIST_LOGIN_RMS, quick}}) {
        for (size_t at = 0; at < good.size(); ++at) {
            for (const int flip : {0x01, 0xff}) {
                SCOPED_TRACE(std::string(name) + " byte " + std::to_string(at) + " ^ " + std::to_string(flip));
                std::string bad = good;
                bad[at] = static_cast<char>(bad[at] ^ flip);
                writeRecord(name, bad);
                restart();
                SaveRms::autoLoginEnabled = true;
                ListChar_Screen::IndexCharSelected = 2;
                // Every line of its own: the rate limit of one context would hide a second one.
                ClientDiagnostics::ResetForTests();
                ClientDiagnostics::Initialize();
                const std::string before = readFile(diagnostics);
                std::string token = "left over";
                if (std::string_view(name) == SaveRms::USER_PASS_RMS) {
                    saveRms.loadUserPass();
                    EXPECT_EQ(login->user, "");
                    EXPECT_EQ(login->pass, "");
                    EXPECT_FALSE(SaveRms::autoLoginEnabled);
                    EXPECT_EQ(ListChar_Screen::IndexCharSelected, -1);
                } else {
                    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Unreadable);
                    EXPECT_EQ(token, "");
                }
                const std::string after = readFile(diagnostics);
                ASSERT_GE(after.size(), before.size());
                const std::string added = after.substr(before.size());
                EXPECT_EQ(linesOf(added), 1) << added;
                EXPECT_NE(added.find(std::string("INFO Record ") + name +
                                     " fails its integrity check: it was damaged "
                                     "or altered"),
                          std::string::npos)
                    << added;
                // The refused record stays for the next save to replace.
                EXPECT_EQ(record(name), bad);
            }
        }
        writeRecord(name, good);
    }
    // Untouched, both still read.
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->user, "baruser");
    std::string token;
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
}

TEST_F(SaveRmsTest, AccountRecordsLongerThanTheyCanBeAreNotReadAndCountAsMissing) {
    // A gibibyte on paper (sparse), and one byte past the largest record each kind can be.
    const auto sized = [this](const char* name, int64_t size) {
        const int fd = ::open(dir.file(std::string("x2") + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    };
    for (int64_t size : {int64_t{1} << 30, static_cast<int64_t>(SaveRms::MAX_USER_PASS_BYTES) + 1}) {
        SCOPED_TRACE(size);
        sized(SaveRms::USER_PASS_RMS, size);
        sized(SaveRms::FRIST_LOGIN_RMS,
              size == (int64_t{1} << 30) ? size : static_cast<int64_t>(SaveRms::MAX_FRIST_LOGIN_BYTES) + 1);
        restart();
        SaveRms::autoLoginEnabled = false;
        EXPECT_FALSE(saveRms.loadUserPass());
        EXPECT_TRUE(login->user.empty());
        EXPECT_TRUE(SaveRms::autoLoginEnabled);
        std::string token = "left over";
        EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Missing);
        EXPECT_TRUE(token.empty());
        EXPECT_TRUE(logHas("RMS x2MAIN_user_pass is longer than the " + std::to_string(SaveRms::MAX_USER_PASS_BYTES) +
                           " bytes its kind can have"));
        EXPECT_TRUE(logHas("RMS x2MAIN_frist_login is longer than the " +
                           std::to_string(SaveRms::MAX_FRIST_LOGIN_BYTES) + " bytes its kind can have"));
    }
    // The largest record that can be written is still read: the longest texts a field holds.
    const std::string longest(32767, 'p');
    ASSERT_TRUE(saveRms.saveUserPass(longest, longest));
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS).size(), SaveRms::MAX_USER_PASS_BYTES);
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->pass, longest);
    ASSERT_TRUE(saveRms.saveFristLogin(longest));
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS).size(), SaveRms::MAX_FRIST_LOGIN_PLAIN + 32);
}

TEST_F(SaveRmsTest, PerLevelCopiesAreTakenOverOnceAndPlainOnesAreStoredProtected) {
    const std::string plainAccount = Body().text(kUser).text(kPass).byte(1).byte(0).byte(1).str();
    const std::string plainQuick = Body().text(kToken).byte(0).str();
    for (int zoom : {1, 2, 3, 4}) {
        writeFile(dir.file("x" + std::to_string(zoom) + SaveRms::USER_PASS_RMS), plainAccount);
        writeFile(dir.file("x" + std::to_string(zoom) + SaveRms::FRIST_LOGIN_RMS), plainQuick);
    }
    // A protected copy stays as it was; a missing one is not made.
    std::remove(dir.file(std::string("x4") + SaveRms::FRIST_LOGIN_RMS).c_str());
    // The client at zoom level 2 takes its own level's records over, protected, for every
    // level; the copies of the other levels are not left readable.
    EXPECT_TRUE(saveRms.loadUserPass());
    std::string token;
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
    EXPECT_EQ(plainOf(record(SaveRms::USER_PASS_RMS), keyA()), plainAccount);
    EXPECT_EQ(plainOf(record(SaveRms::FRIST_LOGIN_RMS), keyA()), plainQuick);
    for (int zoom : {1, 2, 3, 4}) {
        SCOPED_TRACE(zoom);
        const std::string account = dir.file("x" + std::to_string(zoom) + SaveRms::USER_PASS_RMS);
        const std::string quick = dir.file("x" + std::to_string(zoom) + SaveRms::FRIST_LOGIN_RMS);
        if (zoom == 2) {
            EXPECT_FALSE(fileExists(account));
            EXPECT_FALSE(fileExists(quick));
            continue;
        }
        EXPECT_EQ(readFile(account).substr(0, 4), "QVC2");
        EXPECT_EQ(plainOf(readFile(account), keyA()), plainAccount);
        EXPECT_EQ(readFile(account).find(kPass), std::string::npos);
        if (zoom == 4) {
            EXPECT_FALSE(fileExists(quick));
            continue;
        }
        EXPECT_EQ(plainOf(readFile(quick), keyA()), plainQuick);
    }
    const std::string x3 = readFile(dir.file(std::string("x3") + SaveRms::USER_PASS_RMS));
    saveRms.saveUserPass(kUser, kPass);
    EXPECT_EQ(readFile(dir.file(std::string("x3") + SaveRms::USER_PASS_RMS)), x3);

    // At zoom level 3 (another window size) the same account and quick-play token are read.
    ListChar_Screen::IndexCharSelected = 2;
    saveRms.saveUserPass(kUser, kPass);
    mGraphics::zoomLevel = 3;
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->pass, kPass);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 2);
    token.clear();
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
    mGraphics::zoomLevel = 2;
}

TEST_F(SaveRmsTest, ARecordUnderAnotherDeviceSecretNamesTheSecretAmongTheCauses) {
    saveRms.saveUserPass(kUser, kPass);
    saveRms.saveFristLogin(kToken);
    // The secret file is damaged: a new secret is made, and the records no longer open.
    setSecret("short");
    restart();
    ClientDiagnostics::ResetForTests();
    // As at the client's start, the diagnostics log is open before any record is read.
    ClientDiagnostics::Initialize();
    EXPECT_TRUE(saveRms.loadUserPass());
    std::string token;
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Unreadable);
    for (const char* name : {SaveRms::USER_PASS_RMS, SaveRms::FRIST_LOGIN_RMS}) {
        EXPECT_TRUE(logHas(std::string("Record ") + name +
                           " fails its integrity check: it was damaged or altered, or "
                           "saved under another device secret (device-secret)"))
            << name;
    }
    // The replacement itself is in the diagnostics file, not only on standard error.
    EXPECT_NE(readFile(dir.file(ClientDiagnostics::LogFileName))
                  .find("Error The device secret is damaged; a new one is made"),
              std::string::npos);
    // A plain record that ends early is only cut short; a protected one cut anywhere fails
    // its check.
    saveRms.saveUserPass(kUser, kPass);
    const std::string whole = record(SaveRms::USER_PASS_RMS);
    struct Case {
        std::string stored;
        const char* says;
    };
    for (const Case& c : {Case{Body().text(kUser).str(), " is cut short"},
                          Case{whole.substr(0, whole.size() - 5), " fails its integrity check"},
                          Case{whole.substr(0, 20), " fails its integrity check"}}) {
        writeRecord(SaveRms::USER_PASS_RMS, c.stored);
        ClientDiagnostics::ResetForTests();
        const std::string line = std::string("Record ") + SaveRms::USER_PASS_RMS + c.says;
        const int before = log.count(line);
        saveRms.loadUserPass();
        EXPECT_EQ(log.count(line), before + 1) << c.stored.size();
    }
}

TEST_F(SaveRmsTest, MissingAccountRecordKeepsAServerOfTheGroup) {
    for (int server : {-1, 0, 2, 3, 50}) {
        ServerList::IndexServer = server;
        EXPECT_FALSE(saveRms.loadUserPass());
        EXPECT_EQ(ServerList::IndexServer, server >= 0 && server < 3 ? server : 0) << server;
        EXPECT_TRUE(SaveRms::autoLoginEnabled);
    }
}

TEST_F(SaveRmsTest, TwoSavesOfTheSameContentDifferAndBothRead) {
    saveRms.saveUserPass(kUser, kPass);
    const std::string first = record(SaveRms::USER_PASS_RMS);
    saveRms.saveUserPass(kUser, kPass);
    const std::string second = record(SaveRms::USER_PASS_RMS);
    EXPECT_NE(first, second);
    for (const std::string& stored : {first, second}) {
        writeRecord(SaveRms::USER_PASS_RMS, stored);
        restart();
        EXPECT_TRUE(saveRms.loadUserPass());
        EXPECT_EQ(login->pass, kPass);
    }
}

TEST_F(SaveRmsTest, EmptyUserOrPasswordLeavesTheRecordAndTheSwitch) {
    saveRms.saveUserPass(kUser, kPass);
    const std::string stored = record(SaveRms::USER_PASS_RMS);
    struct Case {
        std::string user;
        std::string pass;
    };
    for (const Case& c : {Case{kToken, ""}, Case{"", kPass}, Case{"", ""}}) {
        saveRms.saveUserPassInternal(c.user, c.pass, false);
        EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored);
        EXPECT_TRUE(SaveRms::autoLoginEnabled);
    }
}

TEST_F(SaveRmsTest, AFailedSaveKeepsTheOldRecordAndTheSwitch) {
    saveRms.saveUserPass(kUser, kPass);
    const std::string stored = record(SaveRms::USER_PASS_RMS);
    // A folder where the save's temporary file must go.
    ASSERT_TRUE(platform::FileSystem::makeDirs(dir.file(std::string(SaveRms::USER_PASS_RMS) + ".tmp/x")));
    saveRms.saveUserPassInternal(kUser, "another password", false);
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
    EXPECT_TRUE(logHas("EXCEPTION SaveRms.saveUserPassInternal"));
    EXPECT_FALSE(logHas("another password"));
}

TEST_F(SaveRmsTest, ARejectedLoginForgetsTheCharacterAndTurnsAutomaticLoginOff) {
    ListChar_Screen::IndexCharSelected = 2;
    ListChar_Screen::IDChar = 77;
    ServerList::IndexServer = 1;
    saveRms.saveUserPass(kUser, kPass);
    login->user = kUser;
    login->pass = kPass;

    saveRms.disableAutoLoginAndForgetCharacter();
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, -1);
    EXPECT_EQ(ListChar_Screen::IDChar, 0);
    EXPECT_FALSE(SaveRms::autoLoginEnabled);
    EXPECT_EQ(userPassPlain(), Body().text(kUser).text(kPass).byte(-1).byte(1).byte(0).str());

    // Without a login screen only the state changes.
    ILoginFields::set(nullptr);
    const std::string stored = record(SaveRms::USER_PASS_RMS);
    SaveRms::autoLoginEnabled = true;
    saveRms.disableAutoLoginAndForgetCharacter();
    EXPECT_FALSE(SaveRms::autoLoginEnabled);
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored);
}

TEST_F(SaveRmsTest, QuickPlayRecordIsSavedProtectedAndReadBack) {
    ServerList::IndexServer = 2;
    saveRms.saveFristLogin(kToken);
    const std::string stored = record(SaveRms::FRIST_LOGIN_RMS);
    EXPECT_EQ(stored.substr(0, 4), "QVC2");
    EXPECT_EQ(plainOf(stored, keyA()), Body().text(kToken).byte(2).str());

    ServerList::IndexServer = 0;
    std::string token = "left over";
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
    EXPECT_EQ(ServerList::IndexServer, 2);
    EXPECT_FALSE(SaveRms::fristLoginUnreadable);
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored);
}

TEST_F(SaveRmsTest, LegacyQuickPlayRecordIsStoredProtectedWithTheSameContent) {
    struct Case {
        const char* name;
        std::string plain;
        int server;
    };
    const Case cases[] = {
        {"token and server", Body().text(kToken).byte(1).str(), 1},
        {"token only", Body().text(kToken).str(), 2},
        {"server outside the group", Body().text(kToken).byte(7).str(), 0},
    };
    for (const auto& c : cases) {
        writeRecord(SaveRms::FRIST_LOGIN_RMS, c.plain);
        ServerList::IndexServer = 2;
        std::string token;
        EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read) << c.name;
        EXPECT_EQ(token, kToken) << c.name;
        EXPECT_EQ(ServerList::IndexServer, c.server) << c.name;
        const std::string stored = record(SaveRms::FRIST_LOGIN_RMS);
        EXPECT_EQ(stored.substr(0, 4), "QVC2") << c.name;
        EXPECT_EQ(plainOf(stored, keyA()), c.plain) << c.name;
    }
}

TEST_F(SaveRmsTest, UnreadableQuickPlayRecordIsKeptAndFlagged) {
    const std::string underOtherDevice = protectedRecord(
        keyFor(LocalCredentialProtector::DefaultKeyLabel, hexOf(kSecretB)), {}, Body().text(kToken).str());
    const std::string truncated = "QVC1" + std::string(16, 'x');
    const std::string endsEarly(
        "\x00\x09"
        "abc",
        5);
    const std::string currentUnderOtherDevice = currentRecord(
        keyFor(LocalCredentialProtector::DefaultKeyLabel, hexOf(kSecretB)), {}, Body().text(kToken).str());
    for (const std::string& stored : {underOtherDevice, truncated, endsEarly, currentUnderOtherDevice}) {
        writeRecord(SaveRms::FRIST_LOGIN_RMS, stored);
        SaveRms::fristLoginUnreadable = false;
        ServerList::IndexServer = 1;
        std::string token = "left over";
        ClientDiagnostics::ResetForTests();
        const std::string named = std::string("Record ") + SaveRms::FRIST_LOGIN_RMS + " ";
        const int linesBefore = log.count(named);
        EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Unreadable);
        EXPECT_TRUE(token.empty());
        EXPECT_TRUE(SaveRms::fristLoginUnreadable);
        EXPECT_EQ(ServerList::IndexServer, 1);
        EXPECT_EQ(log.count(named), linesBefore + 1);
        EXPECT_FALSE(logHas("EXCEPTION SaveRms.loadFristLogin"));
        // Kept as it was: the account it names is not given up behind the player's back.
        EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored);
    }
    // A new quick-play account, made because the player asked, replaces it.
    saveRms.saveFristLogin("qp-new");
    EXPECT_FALSE(SaveRms::fristLoginUnreadable);
    std::string token;
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, "qp-new");
}

TEST_F(SaveRmsTest, MissingQuickPlayRecordGivesAnEmptyToken) {
    std::string token = "left over";
    EXPECT_EQ(saveRms.loadFristLogin(token), SaveRms::FristLogin::Missing);
    EXPECT_TRUE(token.empty());
    EXPECT_FALSE(SaveRms::fristLoginUnreadable);
}

TEST_F(SaveRmsTest, AnEmptyTokenDoesNotReplaceTheQuickPlayRecord) {
    saveRms.saveFristLogin(kToken);
    const std::string stored = record(SaveRms::FRIST_LOGIN_RMS);
    saveRms.saveFristLogin("");
    EXPECT_EQ(record(SaveRms::FRIST_LOGIN_RMS), stored);
}

TEST_F(SaveRmsTest, DeletingAllRecordsKeepsTheDeviceSecretOtherInstancesNeed) {
    InstanceConfig::storageSubfolder = "inst_a";
    saveRms.saveUserPass(kUser, kPass);
    InstanceConfig::storageSubfolder.clear();
    saveRms.saveFristLogin(kToken);
    GameMidlet::delAllRms();
    EXPECT_FALSE(fileExists(dir.file(std::string("x2") + SaveRms::FRIST_LOGIN_RMS)));
    EXPECT_TRUE(fileExists(dir.file(platform::DeviceIdentity::SECRET_FILE_NAME)));

    InstanceConfig::storageSubfolder = "inst_a";
    restart();
    EXPECT_TRUE(saveRms.loadUserPass());
    EXPECT_EQ(login->pass, kPass);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
}

TEST_F(SaveRmsTest, LastCharacterNameIsShownWithItsFirstNineCharacters) {
    saveRms.saveUserLast("");
    EXPECT_FALSE(fileExists(dir.file(std::string("x2") + SaveRms::USER_LAST_RMS)));
    SaveRms::userLast = "kept";
    saveRms.loadUserLast();
    EXPECT_EQ(SaveRms::userLast, "kept");

    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"Tomasbensoi1", "Tomasbens"},
        {"Thuyền Sỏi Đá", "Thuyền Sỏ"},
        {"Ngắn", "Ngắn"},
        {"ChinKyTu9", "ChinKyTu9"},
    };
    for (const auto& c : cases) {
        saveRms.saveUserLast(c.name);
        EXPECT_EQ(record(SaveRms::USER_LAST_RMS), Body().text(c.name).str());
        SaveRms::userLast.clear();
        saveRms.loadUserLast();
        EXPECT_EQ(SaveRms::userLast, c.shown) << c.name;
    }

    writeRecord(SaveRms::USER_LAST_RMS, std::string(1, '\0'));
    SaveRms::userLast = "as it was";
    saveRms.loadUserLast();
    EXPECT_EQ(SaveRms::userLast, "as it was");
}

TEST_F(SaveRmsTest, CustomServerText) {
    EXPECT_EQ(saveRms.loadIpLast(), "");
    saveRms.loadCustomServer();
    EXPECT_EQ(GameCanvas::strIP, "");

    writeRecord(SaveRms::IP_LAST_RMS, Body().text("  10.0.0.5  ").str());
    EXPECT_EQ(saveRms.loadIpLast(), "  10.0.0.5  ");
    saveRms.loadCustomServer();
    EXPECT_EQ(GameCanvas::strIP, "10.0.0.5");

    writeRecord(SaveRms::IP_NEW_RMS, Body().text("game.example-19129").str());
    saveRms.loadCustomServer();
    EXPECT_EQ(GameCanvas::strIP, "game.example-19129");

    writeRecord(SaveRms::IP_NEW_RMS, "\x7f");
    saveRms.loadCustomServer();
    EXPECT_EQ(GameCanvas::strIP, "10.0.0.5");
    EXPECT_TRUE(logHas("EXCEPTION LoginScreen load custom server"));

    writeRecord(SaveRms::IP_LAST_RMS, std::string("\x00\x05"
                                                  "ab",
                                                  4));
    EXPECT_EQ(saveRms.loadIpLast(), "");
}

}  // namespace
}  // namespace accounttest
