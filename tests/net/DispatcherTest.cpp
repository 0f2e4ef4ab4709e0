#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "platform/DataFolder.h"
#include "shell/ClientDiagnostics.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::vector<std::pair<int8_t, int>>& calls() {
    static std::vector<std::pair<int8_t, int>> c;
    return c;
}

// Reads a short, records it, then reads a text and an int (which may fail part-way).
void recordingHandler(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    int v = msg->dis->readShort();
    calls().emplace_back(msg->command, v);
    msg->dis->readUTF();
    msg->dis->readInt();
}

std::shared_ptr<Message> received(int8_t command, std::vector<int8_t> body) {
    return std::make_shared<Message>(command, std::make_shared<std::vector<int8_t>>(std::move(body)));
}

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
        GlobalMessageHandler::gI().resetReportsForTests();
        calls().clear();
    }
    void TearDown() override {
        // The reader's own handlers go back, newest first, so that later cases in this program
        // reach them.
        for (auto it = used_.rbegin(); it != used_.rend(); ++it) GlobalMessageHandler::gI().setHandler(it->first, it->second);
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    void use(const char* name) {
        ReadMessenge::Handler before = nullptr;
        for (const auto& r : GlobalMessageHandler::commandTable) {
            if (std::string(r.handler) == name) before = GlobalMessageHandler::gI().handlerOf(r.command);
        }
        ASSERT_TRUE(GlobalMessageHandler::gI().setHandler(name, &recordingHandler)) << name;
        used_.emplace_back(name, before);
    }
    testsupport::TempDir dir_;
    std::vector<std::pair<const char*, ReadMessenge::Handler>> used_;
};

TEST_F(DispatcherTest, TableCoversEachNumberOnceWithinTheRange) {
    std::set<int> numbers;
    std::set<std::string> constants;
    for (const auto& r : GlobalMessageHandler::commandTable) {
        EXPECT_GE(r.command, -108);
        EXPECT_LE(r.command, 101);
        EXPECT_TRUE(numbers.insert(r.command).second) << int(r.command);
        EXPECT_TRUE(constants.insert(r.constant).second) << r.constant;
        EXPECT_NE(r.command, Cmd_Message::GET_SESSION_ID);
    }
    // Fixed points of the table.
    EXPECT_EQ(Cmd_Message::SUDO, -108);
    EXPECT_EQ(Cmd_Message::LOGIN, -2);
    EXPECT_EQ(Cmd_Message::CHANGE_MAP, 0);
    EXPECT_EQ(Cmd_Message::DIALOG_SERVER, -11);
    EXPECT_EQ(Cmd_Message::GPS_GIFTCODE, 61);
    EXPECT_EQ(Cmd_Message::CLAN_FIGHT, 101);
    EXPECT_EQ(Cmd_Message::TANG_RUBY, 103);
}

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
        d.onMessage(received(t.large, utfBody(1, "a")));
        d.onMessage(received(t.ordinary, utfBody(2, "b")));
    }
    EXPECT_EQ(calls(), (std::vector<std::pair<int8_t, int>>{{-101, 1}, {-51, 2}, {-93, 1}, {-92, 2}, {76, 1}, {74, 2}}));
    EXPECT_FALSE(GlobalMessageHandler::gI().setHandler("noSuchHandler", &recordingHandler));
    EXPECT_EQ(GlobalMessageHandler::gI().handlerOf(8), nullptr);
}

TEST_F(DispatcherTest, CommandWithoutHandlerIsLoggedOnceAndDropped) {
    testsupport::LogCapture log;
    // No handler: unnamed numbers, request-only names, the key message once keyed, numbers
    // beyond the table, and a named handler not registered.
    const int8_t numbers[] = {8, 34, 102, 103, -106, -27, 90, -128, 127};
    for (int round = 0; round < 3; ++round) {
        for (int8_t n : numbers) GlobalMessageHandler::gI().onMessage(received(n, {1, 2, 3}));
    }
    for (int8_t n : numbers) {
        EXPECT_EQ(log.count(">>>>>>>>client k co cmd=" + std::to_string(n) + "\n"), 1) << int(n);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(DispatcherTest, FailingHandlerDropsTheRestAndTheNextMessageIsHandled) {
    use("login_Ok");
    testsupport::LogCapture log(dir_.path());
    auto& d = GlobalMessageHandler::gI();
    // The text holds a password; the body ends before the int.
    d.onMessage(received(Cmd_Message::LOGIN, utfBody(7, "hunter2-secret")));
    auto whole = utfBody(8, "ok");
    whole.insert(whole.end(), {0, 0, 0, 1});
    d.onMessage(received(Cmd_Message::LOGIN, whole));
    d.onMessage(received(Cmd_Message::LOGIN, {}));
    EXPECT_EQ(calls(), (std::vector<std::pair<int8_t, int>>{{-2, 7}, {-2, 8}}));
    const std::string text = log.text();
    EXPECT_NE(text.find("INFO Dropped server command -2: body 18 bytes, failed at read position"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    // The same command failing again at once adds no line.
    EXPECT_EQ(log.count("Dropped server command -2"), 1);
}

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
