/*
 * Runs the table version check between the real client session and a loopback server. The client
 * connects, sends its check, gets ten versions back, asks for the stale tables and stores the one
 * table the server then delivers. The steps depend on each other, so the test waits for each to
 * finish before it starts the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "account/AccountRequests.h"
#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "platform/FileSystem.h"
#include "support/HookFill.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/SaveRms.h"

namespace sessiontest {
namespace {

// The version check over a real connection: the reply's stale tables are asked for on the
// wire, their blobs come back and are stored, and the login goes on once.
class DataSyncLoopbackTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        mGraphics::zoomLevel = 2;
        MotherCanvas::lowGraphic = false;
        GlobalMessageHandler::gI().resetReportsForTests();
        continueLogin_ = std::make_unique<testsupport::HookFill<ReadMessenge::LoginFlow>>(
            ReadMessenge::loginFlow, std::make_shared<CountingLogin>(continued_));
        // Loads the stored versions into memory for the comparison; it comes after the zoom is set
        // because the zoom is part of the record names.
        SaveRms().loadBeginGame();
    }
    void TearDown() override {
        // The hook refers to continued_, so it is taken out before the rest of the fixture is torn
        // down.
        continueLogin_.reset();
        SessionTest::TearDown();
    }
    static Bytes shorts(const std::vector<int>& v) {
        Bytes b;
        // High byte first, as on the wire: 3 becomes 00 03.
        for (int x : v) {
            b.push_back(static_cast<uint8_t>(x >> 8));
            b.push_back(static_cast<uint8_t>(x));
        }
        return b;
    }
    // Data kinds the client asked for on connection 0.
    static std::vector<int> kindsAsked(const Server& server) {
        std::vector<int> kinds;
        for (const auto& f : server.received(0)) {
            // A kind is a signed byte, so it is widened through int8_t; a plain cast would turn a
            // negative kind into a large positive one.
            if (f.command == Cmd_Message::GET_DATA && f.body.size() == 1)
                kinds.push_back(static_cast<int8_t>(f.body[0]));
        }
        return kinds;
    }
    // Counts the login flow's continuations in place of the login screen.
    struct CountingLogin final : ReadMessenge::LoginFlow {
        explicit CountingLogin(int& count) : count(count) {}
        void continueAfterDataCheck() override { ++count; }
        int& count;
    };
    int continued_ = 0;
    std::unique_ptr<testsupport::HookFill<ReadMessenge::LoginFlow>> continueLogin_;
};

TEST_F(DataSyncLoopbackTest, StaleTablesAreAskedForAndTheirRepliesStored) {
    Server server;
    session().setHandler(&GlobalMessageHandler::gI());
    session().connect("127.0.0.1", server.port());
    // A request may go out only after the key exchange is complete. That exchange accounts for
    // frame 0 at the server, which is why the check is expected as frame 1.
    ASSERT_TRUE(pumpUntil([] { return Session_ME::getKeyComplete.load(); }));

    AccountRequests::CheckVersion();
    ASSERT_TRUE(Server::waitFor([&] { return server.received(0).size() == 2; }));
    EXPECT_EQ(server.received(0)[1].command, Cmd_Message::CHECK_DATA_VERSION);

    ASSERT_TRUE(server.send(Cmd_Message::CHECK_DATA_VERSION, shorts({3, 3, 3, 3, 3, 3, 3, 3, 3, 3})));
    ASSERT_TRUE(pumpUntil([&] { return kindsAsked(server).size() == 7; }));
    EXPECT_EQ(kindsAsked(server), (std::vector<int>{15, 28, 2, 6, 7, 12, 29}));
    // No table has been delivered yet at this point, so the login does not wait for the blobs.
    EXPECT_EQ(continued_, 1);

    // The map names: kind, entries, version.
    Bytes reply = {GlobalService::DATA_NAME_MAP, 0, 1, 'A'};
    const Bytes version = shorts({3});
    reply.insert(reply.end(), version.begin(), version.end());
    ASSERT_TRUE(server.send(Cmd_Message::GET_DATA, reply));
    ASSERT_TRUE(pumpUntil([] { return GlobalService::VerNameMap == 3; }));
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    // The stored record is the reply without its kind byte, version included. The explicit length
    // 5 is needed because the literal contains zero bytes and would otherwise end at the first
    // one.
    EXPECT_EQ(testsupport::readFile(platform::FileSystem::join(folder, "x2MAIN_dataNameMap")),
              std::string("\0\1A\0\3", 5));
    EXPECT_EQ(SaveRms::loadVer("VerdataNameMap"), 3);
}

}  // namespace
}  // namespace sessiontest
