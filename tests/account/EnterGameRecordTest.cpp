/*
 * Checks when entering the game with a character replaces the saved account and the saved last
 * character. The fixture first saves an old account and keeps the bytes of its record. A test then
 * sets the acceptance flag and the login fields, calls onCharacterEntered and reads the records
 * back through saveRms. On teardown a test also fails if its log holds one of the user names or
 * passwords used here.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountTestSupport.h"
#include "account/EnterGameRecord.h"
#include "account/LoginScreen.h"

namespace accounttest {
namespace {

const std::string kUser = "mira_bensoi";
const std::string kPass = "Sóng-lặng-8";
const std::string kOldUser = "tomas_cu";
const std::string kOldPass = "Gio-bac-3";

class EnterGameRecordTest : public CredentialsTest {
protected:
    void SetUp() override {
        CredentialsTest::SetUp();
        saveRms.saveUserPass(kOldUser, kOldPass);
        stored = record(SaveRms::USER_PASS_RMS);
    }
    void TearDown() override {
        for (const std::string* secret : {&kUser, &kPass, &kOldUser, &kOldPass}) EXPECT_FALSE(logHas(*secret)) << *secret;
        CredentialsTest::TearDown();
    }
    // The account the stored record gives back.
    std::string storedUser() {
        // Both fields are emptied first, so a load that gives nothing back shows as an empty name
        // and not as what the test typed.
        login->user.clear();
        login->pass.clear();
        saveRms.loadUserPass();
        return login->user;
    }
    std::string stored;
};

TEST_F(EnterGameRecordTest, OnlyAnAcceptedLoginWithBothFieldsReplacesTheStoredAccount) {
    struct Case {
        const char* name;
        bool accepted;
        std::string user, pass;
        bool replaced;
    };
    const Case cases[] = {
        {"accepted, both fields", true, kUser, kPass, true},
        {"no accepted login", false, kUser, kPass, false},
        {"quick play: no password", true, "", "", false},
        {"empty password", true, kUser, "", false},
        {"empty name", true, "", kPass, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case replaces the record, so each case has to start from the old account
        // again.
        saveRms.saveUserPass(kOldUser, kOldPass);
        EnterGameRecord::loginAccepted = c.accepted;
        login->user = c.user;
        login->pass = c.pass;
        EnterGameRecord::onCharacterEntered("Tomas");
        const std::string now = record(SaveRms::USER_PASS_RMS);
        EXPECT_EQ(now.substr(0, 4), "QVC1") << "always the protected form";
        EXPECT_EQ(now.find(kUser), std::string::npos);
        EXPECT_EQ(storedUser(), c.replaced ? kUser : kOldUser);
    }
}

TEST_F(EnterGameRecordTest, TheCharacterNameIsTheLastCharacterNotTheAccount) {
    EnterGameRecord::loginAccepted = true;
    login->user = kUser;
    login->pass = kPass;
    EnterGameRecord::onCharacterEntered("Tomas");
    // The name is compared from the third byte on, because two bytes stand before it in this
    // record.
    EXPECT_EQ(record(SaveRms::USER_LAST_RMS).substr(2), "Tomas");
    EXPECT_EQ(storedUser(), kUser);
    // An empty character name stores nothing and leaves the last one.
    EnterGameRecord::onCharacterEntered("");
    EXPECT_EQ(record(SaveRms::USER_LAST_RMS).substr(2), "Tomas");
}

TEST_F(EnterGameRecordTest, TheLoginScreenMarksAcceptanceAndARefusalTakesItBack) {
    LoginScreen::loginInProgress = true;
    LoginScreen::MarkLoginSucceeded();
    EXPECT_TRUE(EnterGameRecord::loginAccepted);
    LoginScreen::loginInProgress = true;
    LoginScreen::MarkLoginFailed("Sai mật khẩu");
    EXPECT_FALSE(EnterGameRecord::loginAccepted);
    login->user = kUser;
    login->pass = kPass;
    EnterGameRecord::onCharacterEntered("Tomas");
    // The whole record is compared with the bytes kept in SetUp, so a changed password would show
    // as well as a changed name.
    EXPECT_EQ(record(SaveRms::USER_PASS_RMS), stored) << "the old account stays as it was";
}

}  // namespace
}  // namespace accounttest
