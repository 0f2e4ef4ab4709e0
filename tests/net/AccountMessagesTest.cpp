/*
 * Feeds account commands from the server to GlobalMessageHandler and checks what they leave
 * behind: stored records, login fields, dialogs, requests sent back and log lines.
 * AccountMessagesTest delivers the bodies directly, while AccountMessagesLoopbackTest sends them
 * through a real session from a local server. Both keep their records in a temporary folder and
 * start from the same server choice. Much of the state is static, such as ServerList::IndexServer,
 * ListChar_Screen::IndexCharSelected and SaveRms::userLast, so tests set it before a message and
 * move it away before a reload.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RequestCapture.h"
#include "SessionTestSupport.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "base/Rms.h"
#include "base/ServerInfo.h"
#include "base/ServerList.h"
#include "base/myReader.h"
#include "base/myWriter.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "support/DialogTestSupport.h"
#include "support/FakeLoginFields.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/InputDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "world/ILoginFields.h"
#include "world/LocalCredentialProtector.h"
#include "world/SaveRms.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using testsupport::FakeLoginFields;
using Server = testsupport::LoopbackGameServer;

// These three are searched for word for word in the log, so they have to be strings that no log
// line would hold for another reason.
constexpr const char* kToken = "qp_7f3a91c2e8";
constexpr const char* kUser = "mira_tomas";
constexpr const char* kPass = "Mk!9zq-Lw";

// Three servers in group 0 and two in group 1, the second server of group 0 chosen.
void chooseServers() {
    ServerList::serverInfos = {
        {std::make_shared<ServerInfo>("a", "h", 1), std::make_shared<ServerInfo>("b", "h", 2),
         std::make_shared<ServerInfo>("c", "h", 3)},
        {std::make_shared<ServerInfo>("e1", "h", 4), std::make_shared<ServerInfo>("e2", "h", 5)}};
    ServerList::strListServer = {{"a", "b", "c"}, {"e1", "e2"}};
    MotherCanvas::language = 0;
    // This index is the server byte expected in the stored records below.
    ServerList::IndexServer = 1;
}

// The plain content of a stored protected record, or "<missing>" / "<plain>".
std::string plainRecord(const std::string& name) {
    sbyteArray stored = Rms::loadShared(name);
    if (!stored) return "<missing>";
    // An unprotected record comes back as a marker instead of its content, so comparing with the
    // expected content also proves that the record was protected.
    if (!LocalCredentialProtector::HasMagic(stored)) return "<plain>";
    bool wasProtected = false;
    sbyteArray plain = LocalCredentialProtector::UnprotectOrLegacy(stored, wasProtected);
    return std::string(plain->begin(), plain->end());
}

// The bytes as they are stored, without removing the protection, to show that a secret can't be
// found in them.
std::string rawRecord(const std::string& name) {
    sbyteArray stored = Rms::loadShared(name);
    return stored ? std::string(stored->begin(), stored->end()) : "<missing>";
}

// A record's content as the data streams write it.
class Content {
public:
    // Returns itself so that a record can be spelled out in one expression. The order of the calls
    // is the order of the fields in the record.
    Content& text(const std::string& s) {
        w_.writeUTF(s);
        return *this;
    }
    Content& byte(int b) {
        w_.writeByte(b);
        return *this;
    }
    std::string str() const {
        sbyteArray a = w_.getData();
        return a ? std::string(a->begin(), a->end()) : "";
    }

private:
    myWriter w_;
};

// Dialogs hold their text as separate lines, so joining them with spaces makes a check independent
// of where the text was broken: {"a", "b"} gives "a b". No space is added while the result is
// still empty.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

// The account messages through the dispatcher, against real records in a temporary data
// folder at zoom level 2, with a login screen, a first screen and the login fields.
class AccountMessagesTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The folder is redirected before the configuration is read and before any record is
        // touched, so a test works only on its own files.
        platform::DataFolder::setOverride(dir_.path());
        ClientConfig::reload();
        // The handler is one object for the whole process, so reports from an earlier test would
        // otherwise carry over.
        GlobalMessageHandler::gI().resetReportsForTests();
        mGraphics::zoomLevel = 2;
        chooseServers();
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
        CanvasScreens::loginScr = std::make_shared<LoginScreen>();
        CanvasScreens::fristLoginScr = std::make_shared<FristLoginScreen>();
        // A new player's first screen starts on the newest server; these tests play on the second.
        ServerList::IndexServer = 1;
        // Values that no message here carries, so a test can tell fields left alone from fields
        // cleared or filled.
        fields_->user = "old_user";
        fields_->pass = "old_pass";
        ILoginFields::set(fields_);
    }
    void TearDown() override {
        // What the case left in the statics goes while its data folder is still in place.
        DialogTest::TearDown();
        platform::DataFolder::clearOverride();
    }
    // The account records are kept once for every zoom level.
    bool recordExists(const std::string& name) const { return platform::FileSystem::exists(dir_.file(name)); }
    // Secrets never reach the log or the diagnostics file.
    void expectNoSecretLogged() const {
        for (const char* secret : {kToken, kUser, kPass}) EXPECT_FALSE(log_.contains(secret)) << secret;
    }

    // Declared before log_, whose initializer needs the path. Members are destroyed in reverse
    // order, so the log capture also ends before the folder goes.
    testsupport::TempDir dir_;
    testsupport::LogCapture log_{dir_.path()};
    std::shared_ptr<FakeLoginFields> fields_ = std::make_shared<FakeLoginFields>();
};

TEST_F(AccountMessagesTest, LoginAnswerEndsTheAttemptAndAsksForSkillsOnlyWithAPreselectedCharacter) {
    struct Case {
        int8_t character;
        std::vector<Bytes> asked;
    };
    // -1 means no character is preselected. 0 is a valid choice, so it has to cause the request
    // just as 4 does.
    for (const Case& c : {Case{-1, {}}, Case{0, {Bytes{3}}}, Case{4, {Bytes{3}}}}) {
        SCOPED_TRACE(static_cast<int>(c.character));
        ListChar_Screen::IndexCharSelected = c.character;
        // All three flags are raised again in each round, so finding them lowered is the work of
        // this answer and not of the one before.
        LoginScreen::loginInProgress = true;
        LoginScreen::autoLoginAttempt = true;
        MsgDialog::isAuroReconect = true;
        // A new capture for each round, so that requests from the previous case aren't counted.
        RequestCapture capture;
        // The body is not read: whatever follows changes nothing.
        deliver(Cmd_Message::LOGIN, Bytes{0xFF, 0x01});
        EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
        EXPECT_FALSE(MsgDialog::isAuroReconect);
        std::vector<Bytes> asked;
        for (const auto& s : capture.sent()) {
            EXPECT_EQ(s.command, Cmd_Message::GET_DATA);
            asked.push_back(s.body);
        }
        // Comparing the whole list catches a missing request as well as one too many.
        EXPECT_EQ(asked, c.asked);
    }
    EXPECT_FALSE(log_.contains("Dropped server command"));
}

TEST_F(AccountMessagesTest, RegistrationAnswerShowsItsTextOnlyForResultZero) {
    const auto login = CanvasScreens::loginScr;
    login->type = LoginScreen::REGISTER;
    // The body is a result byte followed by a text. A result of 1 leaves the registration form
    // open even though the text is complete.
    deliver(Cmd_Message::REGISTER, Wire().b(1).t("không đọc"));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(login->type, LoginScreen::REGISTER);

    // Cut inside its text: nothing either.
    deliver(Cmd_Message::REGISTER, Wire().b(0).s(20).b('a'));
    // The body announces 20 bytes of text and carries one. The screen must not change to LOGIN
    // before the text has been read in full.
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(login->type, LoginScreen::REGISTER);

    deliver(Cmd_Message::REGISTER, Wire().b(0).t("Đăng ký thành công"));
    EXPECT_EQ(login->type, LoginScreen::LOGIN);
    auto dialog = current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(joined(dialog->strinfo), "Đăng ký thành công");
    ASSERT_EQ(dialog->cmdList.size(), 1);
    EXPECT_EQ(dialog->cmdList.elementAt(0)->caption, T::close);

    // Without a login screen the text is still shown.
    CanvasScreens::end_Dialog();
    // The local pointer still keeps the screen alive. What counts is that the handler finds none
    // in CanvasScreens: it has no type to switch, but the player still has to see the answer.
    CanvasScreens::loginScr.reset();
    deliver(Cmd_Message::REGISTER, Wire().b(0).t("Tài khoản đã có"));
    ASSERT_TRUE(current());
    EXPECT_EQ(joined(current()->strinfo), "Tài khoản đã có");
}

TEST_F(AccountMessagesTest, QuickPlayTokenReplacesTheStoredAccount) {
    ASSERT_TRUE(CanvasScreens::saveRms->saveUserPass(kUser, kPass));
    CanvasScreens::saveRms->saveUserLast("Mira");
    // Loads the name into the static as well, so that the check after the message covers the copy
    // in memory and not just the record.
    CanvasScreens::saveRms->loadUserLast();
    ASSERT_EQ(SaveRms::userLast, "Mira");
    // Copies an older version kept for other window sizes go too: none may come back later
    // in the replaced account's place.
    for (const char* name : {SaveRms::USER_PASS_RMS, SaveRms::USER_LAST_RMS}) {
        for (const char* level : {"x1", "x3"}) testsupport::writeFile(dir_.file(level + std::string(name)), "old");
    }

    deliver(Cmd_Message::FRIST_LOGIN, Wire().t(kToken));

    EXPECT_FALSE(recordExists(SaveRms::USER_PASS_RMS));
    EXPECT_FALSE(recordExists(SaveRms::USER_LAST_RMS));
    for (const char* name : {SaveRms::USER_PASS_RMS, SaveRms::USER_LAST_RMS}) {
        for (const char* level : {"x1", "x3"}) EXPECT_FALSE(recordExists(level + std::string(name))) << level << name;
    }
    // Removing the record isn't enough: the name and the fields in memory would still show the
    // replaced account until the next start.
    EXPECT_EQ(SaveRms::userLast, "");
    EXPECT_EQ(fields_->user, "");
    EXPECT_EQ(fields_->pass, "");
    // Stored protected: the token and the server, never the token in the clear.
    EXPECT_EQ(plainRecord(SaveRms::FRIST_LOGIN_RMS), Content().text(kToken).byte(1).str());
    // Searches the stored bytes themselves, as plainRecord only sees them with the protection
    // removed.
    EXPECT_EQ(rawRecord(SaveRms::FRIST_LOGIN_RMS).find(kToken), std::string::npos);

    // The next start: no account to log in with, the token logs in on the same server.
    ServerList::IndexServer = 0;
    // A new SaveRms stands for the restarted client. The server index was set to 0 just before, so
    // the 1 found below can only come from the record.
    SaveRms next;
    EXPECT_FALSE(next.loadUserPass());
    std::string token;
    EXPECT_EQ(next.loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
    EXPECT_EQ(ServerList::IndexServer, 1);
    expectNoSecretLogged();
}

// Taking a token deletes the stored account, so an empty one has to be refused before anything is
// removed. Otherwise the player would be left with neither an account nor a token.
TEST_F(AccountMessagesTest, AnEmptyTokenKeepsTheAccount) {
    ASSERT_TRUE(CanvasScreens::saveRms->saveUserPass(kUser, kPass));
    fields_->user = kUser;
    fields_->pass = kPass;
    deliver(Cmd_Message::FRIST_LOGIN, Wire().t(""));
    EXPECT_TRUE(recordExists(SaveRms::USER_PASS_RMS));
    EXPECT_FALSE(recordExists(SaveRms::FRIST_LOGIN_RMS));
    EXPECT_EQ(fields_->user, kUser);
    // The refusal is visible only in the log, as the records and fields stay the same.
    EXPECT_TRUE(log_.contains("Quick-play token is empty; record not saved"));
    expectNoSecretLogged();
}

TEST_F(AccountMessagesTest, CreatedAccountIsStoredForAutomaticLoginAndTheQuickPlayRecordGoes) {
    // The quick-play record has to exist first, or its absence after the message would prove
    // nothing.
    ASSERT_TRUE(CanvasScreens::saveRms->saveFristLogin(kToken));
    ListChar_Screen::IndexCharSelected = 2;
    // Switched off beforehand, yet the next start has to log in automatically: creating an account
    // turns it on.
    SaveRms::autoLoginEnabled = false;

    deliver(Cmd_Message::UPDATE_CREATE_USER_OK, Wire().t(kUser).t(kPass));

    // Three bytes follow the two texts. The first is the preselected character: 2 here, -1 when
    // none is chosen, as in the test of short bodies, and 0 in the loopback test.
    EXPECT_EQ(plainRecord(SaveRms::USER_PASS_RMS), Content().text(kUser).text(kPass).byte(2).byte(1).byte(1).str());
    EXPECT_FALSE(recordExists(SaveRms::FRIST_LOGIN_RMS));
    // The fields stay as they were until the next start reads the record.
    EXPECT_EQ(fields_->user, "old_user");
    EXPECT_EQ(fields_->pass, "old_pass");
    auto dialog = current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(joined(dialog->strinfo), "Bạn đã đang ký thành công tài khoản. Tài khoản: mira_tomas");
    ASSERT_EQ(dialog->cmdList.size(), 1);
    EXPECT_EQ(dialog->cmdList.elementAt(0)->caption, T::close);

    // The next start logs in with the account, automatically; no quick-play token is left.
    ListChar_Screen::IndexCharSelected = -1;
    // The character and server indexes are moved away from the saved 2 and 1, so that loadUserPass
    // has to restore them.
    ServerList::IndexServer = 0;
    auto restarted = std::make_shared<FakeLoginFields>();
    // New fields as well: the old ones hold values from before the restart, and these are filled
    // by the record alone.
    ILoginFields::set(restarted);
    SaveRms next;
    EXPECT_TRUE(next.loadUserPass());
    EXPECT_EQ(restarted->user, kUser);
    EXPECT_EQ(restarted->pass, kPass);
    EXPECT_TRUE(SaveRms::autoLoginEnabled);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 2);
    EXPECT_EQ(ServerList::IndexServer, 1);
    std::string token;
    // Missing, not merely a token that came back empty: the record itself is gone.
    EXPECT_EQ(next.loadFristLogin(token), SaveRms::FristLogin::Missing);
    expectNoSecretLogged();
}

// The quick-play record may go only after the account is stored. If it went first, a failed save
// would leave the player without any way to log in.
TEST_F(AccountMessagesTest, ACreatedAccountThatCannotBeStoredKeepsTheQuickPlayRecord) {
    ASSERT_TRUE(CanvasScreens::saveRms->saveFristLogin(kToken));
    deliver(Cmd_Message::UPDATE_CREATE_USER_OK, Wire().t(kUser).t(""));
    EXPECT_FALSE(recordExists(SaveRms::USER_PASS_RMS));
    std::string token;
    // A separate SaveRms reads the record back from the folder, so nothing remembered by the first
    // object can hide a loss.
    EXPECT_EQ(SaveRms().loadFristLogin(token), SaveRms::FristLogin::Read);
    EXPECT_EQ(token, kToken);
}

TEST_F(AccountMessagesTest, ShortBodiesApplyNothingAndLogNoBodyBytes) {
    ASSERT_TRUE(CanvasScreens::saveRms->saveUserPass(kUser, kPass));
    // Set to the stored user, so that a cut token message which cleared the fields before reading
    // its text would be noticed.
    fields_->user = kUser;
    struct Case {
        const char* name;
        int8_t command;
        Bytes body;
    };
    // Each body stops before its last field is complete. The token case, for example, announces 40
    // bytes and carries two, and the account case has the user name but no password.
    const std::vector<Case> cases = {
        {"-26 without its text", Cmd_Message::REGISTER, Wire().b(0)},
        {"-57 token cut", Cmd_Message::FRIST_LOGIN, Wire().s(40).b('q').b('p')},
        {"-59 without the password", Cmd_Message::UPDATE_CREATE_USER_OK, Wire().t(kUser)},
        {"-103 without its kind", Cmd_Message::REGISTER_NEW, {}},
        {"99 without its text", Cmd_Message::STORE_CMD, Wire().b(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler's reports are cleared for each case, so that a drop reported earlier has no
        // effect on this one.
        GlobalMessageHandler::gI().resetReportsForTests();
        deliver(c.command, c.body);
        // The log is kept through all the cases, but each command number differs, so every case
        // needs a line of its own. The bracket after the number stops a match with a longer one,
        // such as 9 with 99.
        EXPECT_TRUE(log_.contains("Dropped server command " + std::to_string(c.command) + " (")) << log_.text();
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_FALSE(recordExists(SaveRms::FRIST_LOGIN_RMS));
        // The record must be the same in every field. In the account case a user name had already
        // been read, and it must not be applied without its password.
        EXPECT_EQ(plainRecord(SaveRms::USER_PASS_RMS),
                  Content().text(kUser).text(kPass).byte(-1).byte(1).byte(1).str());
        EXPECT_EQ(fields_->user, kUser);
    }
    // The account case carries the user name in its body, so the line about the dropped command
    // must not quote what was received.
    expectNoSecretLogged();
}

// A complete notice is accepted without a trace: unlike the cut one among the short bodies it
// isn't reported as dropped, and it opens no dialog and sends no request.
TEST_F(AccountMessagesTest, StoreNoticeGoesToTheHookAndChangesNothing) {
    RequestCapture capture;
    deliver(Cmd_Message::STORE_CMD, Wire().t("com.example.gems.100"));
    EXPECT_FALSE(log_.contains("Dropped server command"));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_TRUE(capture.sent().empty());
}

TEST_F(AccountMessagesTest, PersonalInformationFormEmptyOrWithExamples) {
    const std::vector<std::string> labels = {"Họ và tên",           "Năm sinh(ngày.tháng.năm)", "Địa chỉ thường trú",
                                             "Chứng minh nhân dân", "Ngày cấp(ngày.tháng.năm)", "Nơi cấp",
                                             "Số điện thoại/Email"};
    ASSERT_EQ(T::registerNew, labels);
    // The loop over the fields uses one index for both lists, so their sizes have to agree before
    // it runs.
    ASSERT_EQ(T::registerDefaul.size(), labels.size());
    for (const auto& example : T::registerDefaul) EXPECT_FALSE(example.empty());

    // Kind 0 opens the form with blank fields, kind 1 with the example texts filled in.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // Removes the form of the previous round, so that the one found below was opened by this
        // message.
        CanvasScreens::subDialog.reset();
        deliver(Cmd_Message::REGISTER_NEW, Wire().b(kind));
        auto form = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::subDialog);
        ASSERT_TRUE(form);
        // The screen holds the very form that is shown, not a copy, so it works on the fields the
        // player has typed into.
        EXPECT_EQ(form, FristLoginScreen::input);
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_EQ(form->name, "Thông tin");
        // The id stays 0 here, whereas a form sent with INPUT_SERVER carries an id that its answer
        // repeats, as the next test shows.
        EXPECT_EQ(form->IDInputserver, 0);
        EXPECT_EQ(form->strinfo, labels);
        EXPECT_EQ(joined(form->mStrNote), "Dưới 18 tuổi chỉ có thể chơi 180 phút 1 ngày.");
        ASSERT_EQ(form->mtfInput.size(), labels.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(form->mtfInput[i]->text, kind == 1 ? T::registerDefaul[i] : "") << i;
        }
        const auto cmd = FristLoginScreen::cmdRegister;
        ASSERT_TRUE(cmd);
        EXPECT_EQ(cmd->caption, "Đăng ký");
        EXPECT_EQ(cmd->indexMenu, 3);
        // The command goes to the first screen, which is compared by address because Pointer is a
        // plain pointer. A shared pointer in CanvasScreens keeps that screen alive.
        EXPECT_EQ(cmd->Pointer, CanvasScreens::fristLoginScr.get());
        EXPECT_EQ(form->left, cmd);
    }
}

TEST_F(AccountMessagesTest, AServerFormWithoutFieldsStillAnswersWithItsId) {
    RequestCapture capture;
    // The body is the form's id 7, its title and a field count of 0.
    deliver(Cmd_Message::INPUT_SERVER, Wire().s(7).t("Xác nhận").b(0));
    auto form = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::subDialog);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->mtfInput.empty());
    ASSERT_TRUE(form->left);
    tap(*form->left);
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::INPUT_SERVER);
    // The answer is the id in two bytes, high byte first, so 7 becomes 00 07, followed by a zero
    // byte and no field text.
    EXPECT_EQ(requests::hexOf(sent[0].body), "00 07 00");
    // Answering closes the form and puts a waiting dialog in its place.
    EXPECT_FALSE(CanvasScreens::subDialog);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->type, MsgDialog::WAITING);
}

// The account messages over a real connection: the server issues a quick-play account,
// turns it into a named one and takes the login, and the client's records follow.
class AccountMessagesLoopbackTest : public sessiontest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // This fixture doesn't build on DialogTest, so it loads the texts and sets the screen size
        // that the dialogs need.
        T::loadT();
        MotherCanvas::w = 320;
        MotherCanvas::h = 240;
        ClientConfig::reload();
        GlobalMessageHandler::gI().resetReportsForTests();
        mGraphics::zoomLevel = 2;
        chooseServers();
        // A preselected character from the start: it becomes the first byte after the password in
        // the account record, and it makes the login answer at the end ask for skills.
        ListChar_Screen::IndexCharSelected = 0;
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
        fields_->user = "old_user";
        fields_->pass = "old_pass";
        ILoginFields::set(fields_);
    }
    void TearDown() override {
        CanvasScreens::saveRms.reset();
        SessionTest::TearDown();
    }
    // The account records are kept once for every zoom level.
    bool recordExists(const std::string& name) const { return platform::FileSystem::exists(dir_.file(name)); }
    std::shared_ptr<FakeLoginFields> fields_ = std::make_shared<FakeLoginFields>();
};

TEST_F(AccountMessagesLoopbackTest, QuickPlayThenNamedAccountThenLoginOverTheWire) {
    // Opened before the connection, so that the final search for secrets covers everything logged
    // from the first byte on.
    testsupport::LogCapture log(dir_.path());
    Server server;
    // The handler is in place before connecting, so that no message can arrive without one.
    session().setHandler(&GlobalMessageHandler::gI());
    session().connect("127.0.0.1", server.port());
    // The session's key exchange has to finish before the server sends its first command.
    ASSERT_TRUE(pumpUntil([] { return Session_ME::getKeyComplete.load(); }));
    ASSERT_TRUE(CanvasScreens::saveRms->saveUserPass("old_user", "old_pass"));

    ASSERT_TRUE(server.send(Cmd_Message::FRIST_LOGIN, Server::utf(kToken)));
    // Sending returns before the client has handled the message, so the test pumps until the
    // result itself shows up instead of waiting a fixed time.
    ASSERT_TRUE(pumpUntil([&] { return recordExists(SaveRms::FRIST_LOGIN_RMS); }));
    EXPECT_FALSE(recordExists(SaveRms::USER_PASS_RMS));
    EXPECT_EQ(fields_->user, "");

    // The body is two encoded strings in a row, user name first, with nothing between them.
    Bytes created = Server::utf(kUser);
    const Bytes pass = Server::utf(kPass);
    created.insert(created.end(), pass.begin(), pass.end());
    ASSERT_TRUE(server.send(Cmd_Message::UPDATE_CREATE_USER_OK, created));
    // The quick-play record is removed only once the account is stored, so when this wait ends the
    // account record can be read straight away.
    ASSERT_TRUE(pumpUntil([&] { return !recordExists(SaveRms::FRIST_LOGIN_RMS); }));
    EXPECT_EQ(plainRecord(SaveRms::USER_PASS_RMS), Content().text(kUser).text(kPass).byte(0).byte(1).byte(1).str());
    auto shown = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(shown);
    EXPECT_EQ(joined(shown->strinfo), "Bạn đã đang ký thành công tài khoản. Tài khoản: mira_tomas");

    // Raised by hand because this test never sends a login request. The server's answer has to
    // lower it.
    LoginScreen::loginInProgress = true;
    ASSERT_TRUE(server.send(Cmd_Message::LOGIN, {}));
    ASSERT_TRUE(pumpUntil([] { return !LoginScreen::IsAttemptInFlight(); }));
    // The preselected character's skills are asked for on the same connection.
    ASSERT_TRUE(Server::waitFor([&] {
        // The request travels back to the server in its own time, so the list received on the
        // first connection is searched again until it appears.
        for (const auto& f : server.received(0)) {
            if (f.command == Cmd_Message::GET_DATA && f.body == Bytes{3}) return true;
        }
        return false;
    }));
    // Problems on the server's side are collected there and would go unnoticed without this check.
    EXPECT_TRUE(server.failures().empty());
    session().close();
    // Searched after the session is closed, so lines written while closing are covered too.
    for (const char* secret : {kToken, kUser, kPass}) EXPECT_FALSE(log.contains(secret)) << secret;
}

}  // namespace
