/*
 * Follows a server message from its command number to its handler: routes are compared with the
 * command table, real handlers are swapped for a recording one, and messages are pushed through
 * onMessage. The handler object is shared by the whole process, so the fixture clears records and
 * report state before a test and installs the message modules again after it. Tests that read the
 * real registrations depend on that reinstall. Captured logs show that a command without a
 * handler, or one whose handler fails, is reported once and without its contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/TempDir.h"

namespace {

// Function-local static, because recordingHandler is a free function and cannot reach fixture
// members. It outlives each test, so SetUp has to empty it.
std::vector<std::pair<int8_t, int>>& calls() {
    static std::vector<std::pair<int8_t, int>> c;
    return c;
}

// Reads a short, records it, then reads a text and an int (which may fail part-way).
void recordingHandler(const std::shared_ptr<Message>& msg) {
    int v = msg->dis->readShort();
    // Recorded before the later reads, so a body that ends early still leaves an entry; only a
    // body too short for the first short leaves none.
    calls().emplace_back(msg->command, v);
    msg->dis->readUTF();
    msg->dis->readInt();
}

std::shared_ptr<Message> received(int8_t command, std::vector<int8_t> body) {
    return std::make_shared<Message>(command, std::make_shared<std::vector<int8_t>>(std::move(body)));
}

// Both numbers go high byte first, as the reads expect: utfBody(8, "ok") gives 0, 8, 0, 2, 'o',
// 'k'. The text length has just two bytes, so longer texts than 65535 bytes would get a wrong
// length.
std::vector<int8_t> utfBody(int16_t first, const std::string& text) {
    std::vector<int8_t> b{static_cast<int8_t>(first >> 8), static_cast<int8_t>(first),
                          static_cast<int8_t>(text.size() >> 8), static_cast<int8_t>(text.size())};
    for (char c : text) b.push_back(static_cast<int8_t>(c));
    return b;
}

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir_.path());
        // Warnings are given once per command number, so marks left by an earlier test would
        // silence the lines a later test counts.
        GlobalMessageHandler::gI().resetReportsForTests();
        calls().clear();
    }
    void TearDown() override {
        // Puts back the client's registrations that use() replaced; otherwise the recording
        // handler would stay in the shared object for the next test.
        testsupport::installMessageModules();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    // Every command of that handler reaches the recording handler instead.
    void use(const char* name) {
        auto& d = GlobalMessageHandler::gI();
        for (const auto& r : GlobalMessageHandler::commandTable) {
            if (std::string(r.handler) != name) continue;
            // route() throws when the command already has a handler, so the old one must go first.
            // The label must equal the table's handler name, which is why name is passed on
            // unchanged.
            d.unroute(r.command);
            d.route(r.command, name, &recordingHandler);
        }
    }
    testsupport::TempDir dir_;
};

TEST_F(DispatcherTest, TableCoversEachNumberOnceWithinTheRange) {
    std::set<int> numbers;
    std::set<std::string> constants;
    for (const auto& r : GlobalMessageHandler::commandTable) {
        EXPECT_GE(r.command, -108);
        EXPECT_LE(r.command, 101);
        // insert() reports false for a number seen before. The cast to int makes a failure print a
        // number, since int8_t streams as a character.
        EXPECT_TRUE(numbers.insert(r.command).second) << int(r.command);
        EXPECT_TRUE(constants.insert(r.constant).second) << r.constant;
        // The session key command has no row, so trying to route it is an error, which
        // WrongRegistrationFailsLoudlyAndChangesNothing relies on.
        EXPECT_NE(r.command, Cmd_Message::GET_SESSION_ID);
    }
    // Fixed points of the table.
    EXPECT_EQ(Cmd_Message::SUDO, -108);
    EXPECT_EQ(Cmd_Message::LOGIN, -2);
    EXPECT_EQ(Cmd_Message::CHANGE_MAP, 0);
    EXPECT_EQ(Cmd_Message::DIALOG_SERVER, -11);
    EXPECT_EQ(Cmd_Message::GPS_GIFTCODE, 61);
    EXPECT_EQ(Cmd_Message::CLAN_FIGHT, 101);
    // 103 lies above the highest row allowed in the table, so this command has a name but no
    // handler. The warning test sends it for that reason.
    EXPECT_EQ(Cmd_Message::TANG_RUBY, 103);
}

// Two numbers that share a handler name must both lead to it, and msg->command must still tell
// them apart.
TEST_F(DispatcherTest, TwinCommandsReachOneHandler) {
    struct Twin {
        const char* handler;
        int8_t large, ordinary;
    };
    for (const Twin& t : {Twin{"loadImage", -101, -51}, Twin{"LoadImageNew", -93, -92}, Twin{"getDataEff", 76, 74}}) {
        use(t.handler);
        auto& d = GlobalMessageHandler::gI();
        EXPECT_EQ(d.handlerOf(t.large), &recordingHandler);
        EXPECT_EQ(d.handlerOf(t.ordinary), &recordingHandler);
        // The first short marks the twin: 1 for the large number, 2 for the ordinary one. The
        // bodies end after the text, so readInt fails each time, and onMessage has to contain that
        // for the next message to be handled.
        d.onMessage(received(t.large, utfBody(1, "a")));
        d.onMessage(received(t.ordinary, utfBody(2, "b")));
    }
    EXPECT_EQ(calls(),
              (std::vector<std::pair<int8_t, int>>{{-101, 1}, {-51, 2}, {-93, 1}, {-92, 2}, {76, 1}, {74, 2}}));
    EXPECT_EQ(GlobalMessageHandler::gI().handlerOf(8), nullptr);
}

// The client's own registration: every route names its command's handler, no command is
// routed without a row, and each row's handler that the client has is routed for every
// number of that row.
TEST_F(DispatcherTest, EveryRegisteredRouteMatchesTheCommandTable) {
    const auto routes = GlobalMessageHandler::gI().routes();
    ASSERT_FALSE(routes.empty());
    std::set<std::string> labels;
    for (const auto& r : routes) {
        const char* named = GlobalMessageHandler::tableHandler(r.command);
        // Stops here on a missing row, because the next check needs a name to compare with.
        ASSERT_NE(named, nullptr) << "command " << int(r.command) << " has no row";
        EXPECT_EQ(r.label, named) << "command " << int(r.command);
        EXPECT_NE(r.handler, nullptr) << r.label;
        labels.insert(r.label);
    }
    for (const auto& row : GlobalMessageHandler::commandTable) {
        // A handler that is not registered at all is passed over here; this check finds a handler
        // routed for some of its numbers but not for others.
        if (!labels.count(row.handler)) continue;
        EXPECT_NE(GlobalMessageHandler::gI().handlerOf(row.command), nullptr)
            << row.handler << " is not routed for " << int(row.command);
    }
    // Each family of the client registers: one command of each.
    for (int8_t c : {Cmd_Message::LOGIN, Cmd_Message::DIALOG_SERVER, Cmd_Message::HELP_SERVER,
                     Cmd_Message::NOTIFY_SERVER, Cmd_Message::LOAD_IMAGE_BIG}) {
        EXPECT_NE(GlobalMessageHandler::gI().handlerOf(c), nullptr) << int(c);
    }
}

// With every subsystem installed, no command of the table is left without its handler.
TEST_F(DispatcherTest, EveryCommandOfTheTableIsRouted) {
    for (const auto& row : GlobalMessageHandler::commandTable) {
        EXPECT_NE(GlobalMessageHandler::gI().handlerOf(row.command), nullptr)
            << row.constant << " (" << int(row.command) << ") has no handler";
    }
}

// A refused route() must throw and leave the existing handler in place, so a bad registration
// cannot replace a working one halfway.
TEST_F(DispatcherTest, WrongRegistrationFailsLoudlyAndChangesNothing) {
    auto& d = GlobalMessageHandler::gI();
    struct Case {
        const char* what;
        int8_t command;
        const char* label;
        ReadMessenge::Handler fn;
    };
    const Case cases[] = {
        {"misspelt name", Cmd_Message::LOGIN, "login_OK", &recordingHandler},
        {"another command's name", Cmd_Message::LOGIN, "Register", &recordingHandler},
        {"registered twice", Cmd_Message::LOGIN, "login_Ok", &recordingHandler},
        {"named command without a handler row", Cmd_Message::GET_SESSION_ID, "getKey", &recordingHandler},
        {"unnamed number", 8, "anything", &recordingHandler},
        {"no handler", Cmd_Message::PARTY, "Party", nullptr},
    };
    const auto before = d.handlerOf(Cmd_Message::LOGIN);
    const auto partyBefore = d.handlerOf(Cmd_Message::PARTY);
    // Without a handler to begin with, the comparison after the loop would hold as null against
    // null and prove nothing.
    ASSERT_NE(before, nullptr);
    for (const Case& c : cases) {
        EXPECT_THROW(d.route(c.command, c.label, c.fn), std::logic_error) << c.what;
    }
    EXPECT_EQ(d.handlerOf(Cmd_Message::LOGIN), before);
    EXPECT_EQ(d.handlerOf(Cmd_Message::PARTY), partyBefore);
    EXPECT_EQ(d.handlerOf(8), nullptr);
    // A family that fails to register stops the installation with its reason.
    const GlobalMessageHandler::Registrar misspelt = [](GlobalMessageHandler& h) {
        h.route(Cmd_Message::TRADE, "trade", &recordingHandler);
    };
    EXPECT_THROW(d.install({misspelt}), std::logic_error);
}

TEST_F(DispatcherTest, CommandWithoutHandlerIsWarnedOncePerNumberAndDropped) {
    testsupport::LogCapture log;
    // No handler: unnamed numbers, request-only names, the key message once keyed, numbers
    // beyond the table, and a named handler not registered.
    const int8_t numbers[] = {8, 34, 102, 103, -106, -27, 90, -128, 127};
    // Three rounds of nine numbers make 27 messages, yet each number may produce only one warning.
    for (int round = 0; round < 3; ++round) {
        for (int8_t n : numbers) GlobalMessageHandler::gI().onMessage(received(n, {'p', 'w', 0x7f}));
    }
    for (int8_t n : numbers) {
        const std::string line = ">>>>>>>>client k co cmd=" + std::to_string(n) + ", body 3 bytes";
        EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, line), 1) << int(n);
        // Counts the line at any level, so a second copy at another level fails too. The comma
        // ends the number, so 10 would not match 102.
        EXPECT_EQ(log.count(">>>>>>>>client k co cmd=" + std::to_string(n) + ","), 1) << int(n);
    }
    // Never the body's bytes.
    EXPECT_FALSE(log.contains("pw"));
    // 0x70 and 0x77 are 'p' and 'w', so this catches a hex dump of the body where the check above
    // catches plain text.
    EXPECT_FALSE(log.contains("70 77"));
    // An empty body is counted too.
    GlobalMessageHandler::gI().onMessage(received(56, {}));
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, ">>>>>>>>client k co cmd=56, body 0 bytes"), 1);
    EXPECT_TRUE(calls().empty());
}

TEST_F(DispatcherTest, FailingHandlerDropsTheRestAndTheNextMessageIsHandled) {
    use("login_Ok");
    testsupport::LogCapture log(dir_.path());
    auto& d = GlobalMessageHandler::gI();
    // The text holds a password; the body ends before the int.
    d.onMessage(received(Cmd_Message::LOGIN, utfBody(7, "hunter2-secret")));
    auto whole = utfBody(8, "ok");
    // These four bytes complete the int, so this message is read to its end.
    whole.insert(whole.end(), {0, 0, 0, 1});
    d.onMessage(received(Cmd_Message::LOGIN, whole));
    d.onMessage(received(Cmd_Message::LOGIN, {}));
    // Three messages give two entries: the empty body already fails at readShort, before anything
    // is recorded.
    EXPECT_EQ(calls(), (std::vector<std::pair<int8_t, int>>{{-2, 7}, {-2, 8}}));
    const std::string text = log.text();
    EXPECT_NE(text.find("INFO Dropped server command -2 ("), std::string::npos) << text;
    // 2 bytes for the short, 2 for the text length and 14 for the text make 18.
    EXPECT_NE(text.find("): body 18 bytes, failed at read position"), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    // The same command failing again at once adds no line.
    EXPECT_EQ(log.count("Dropped server command -2"), 1);
}

// The values are static, so these defaults hold only as long as nothing earlier in the process has
// written to them.
TEST_F(DispatcherTest, ReaderDefaults) {
    EXPECT_EQ(ReadMessenge::IdDialog, -1);
    EXPECT_EQ(ReadMessenge::IDDialogPhoBang, -1);
    EXPECT_EQ(ReadMessenge::idLvthap, -1);
    EXPECT_EQ(ReadMessenge::idLvCao, -1);
    EXPECT_EQ(ReadMessenge::timeLoadItemMap, -1);
    EXPECT_EQ(ReadMessenge::ID_GiaoTiep_Server, -1);
    EXPECT_EQ(ReadMessenge::Str_GiaoTiep_Server, "");
    EXPECT_EQ(&ReadMessenge::gI(), &ReadMessenge::gI());
}

}  // namespace
