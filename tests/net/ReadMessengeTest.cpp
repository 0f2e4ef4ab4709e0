/*
 * Runs server messages through a real connection and the real dispatcher, then checks the global
 * state they change, the frames the client sends back and the log. Each test connects, lets the
 * key exchange finish, sends frames from the test server and pumps until the expected effect
 * shows. Because the results live in globals shared by the whole program, the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "ui/GameCanvas.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace sessiontest {
namespace {

// The session's own messages, handled by the real dispatcher over a real connection.
class SessionMessagesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        GameCanvas::infoDisConnect = "";
        GameCanvas::isDisConnect = false;
        // Unknown commands are reported once per number, so a report left from an earlier test
        // would hide the one expected here.
        GlobalMessageHandler::gI().resetReportsForTests();
    }
    void TearDown() override {
        GameCanvas::infoDisConnect = "";
        GameCanvas::isDisConnect = false;
        SessionTest::TearDown();
    }
    bool connectDispatched(Server& server) {
        // Set before connecting, so the dispatcher is in place when the first message arrives. The
        // wait then lasts until the keys are ready.
        session().setHandler(&GlobalMessageHandler::gI());
        session().connect("127.0.0.1", server.port());
        return pumpUntil([] { return Session_ME::getKeyComplete.load(); });
    }
    // Frames the client sent after its key request.
    static std::vector<Server::Frame> replies(const Server& server) {
        auto f = server.received(0);
        // Drops the key request, which is the first frame. The check is needed because erasing
        // from an empty vector is undefined, and callers poll this before any frame has arrived.
        if (!f.empty()) f.erase(f.begin());
        return f;
    }
};

TEST_F(SessionMessagesTest, DisconnectReasonIsKeptAndAcknowledged) {
    Server server;
    ASSERT_TRUE(connectDispatched(server));
    const std::string reason = "Tài khoản đang đăng nhập nơi khác";
    ASSERT_TRUE(server.send(Cmd_Message::DISCONNECT_WHY, Server::utf(reason)));
    ASSERT_TRUE(pumpUntil([&] { return replies(server).size() == 1; }));
    EXPECT_EQ(GameCanvas::infoDisConnect, reason);
    EXPECT_EQ(replies(server)[0].command, Cmd_Message::DISCONNECT_WHY);
    // The acknowledgement repeats the command with no body; the reason is not echoed.
    EXPECT_TRUE(replies(server)[0].body.empty());
}

TEST_F(SessionMessagesTest, CutReasonChangesNothingAndTheNextMessageIsHandled) {
    Server server;
    ASSERT_TRUE(connectDispatched(server));
    GameCanvas::infoDisConnect = "earlier";
    testsupport::LogCapture log(dir_.path());
    // The text claims 5 bytes and carries 1.
    ASSERT_TRUE(server.send(Cmd_Message::DISCONNECT_WHY, {0, 5, 'a'}));
    ASSERT_TRUE(server.send(Cmd_Message::TEST_CMD, {1, 2, 3, 4, 5}));
    // Acts as a marker: it is sent last and it gets a reply, so that reply shows the two messages
    // before it have been dealt with. Waiting for exactly one reply also shows that the cut reason
    // was not acknowledged.
    ASSERT_TRUE(server.send(Cmd_Message::GPS_GIFTCODE, {}));
    ASSERT_TRUE(pumpUntil([&] { return replies(server).size() == 1; }));
    EXPECT_EQ(GameCanvas::infoDisConnect, "earlier");
    EXPECT_EQ(replies(server)[0].command, Cmd_Message::GPS_GIFTCODE);
    EXPECT_TRUE(
        log.contains("Dropped server command -84 (disconnect_Why): body 3 bytes, failed at read position 3: "
                     "the data ends too early"))
        << log.text();
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionMessagesTest, LocationRequestIsAnsweredWithEmptyTexts) {
    Server server;
    ASSERT_TRUE(connectDispatched(server));
    ASSERT_TRUE(server.send(Cmd_Message::GPS_GIFTCODE, {}));
    ASSERT_TRUE(pumpUntil([&] { return replies(server).size() == 1; }));
    const auto r = replies(server)[0];
    EXPECT_EQ(r.command, Cmd_Message::GPS_GIFTCODE);
    // Two empty texts, each just a two-byte length of zero.
    EXPECT_EQ(r.body, (Bytes{0, 0, 0, 0}));
}

TEST_F(SessionMessagesTest, TestMessageAndUnknownCommandsChangeNothing) {
    Server server;
    ASSERT_TRUE(connectDispatched(server));
    testsupport::LogCapture log(dir_.path());
    ASSERT_TRUE(server.send(Cmd_Message::TEST_CMD, pattern(40)));
    // The same unknown number goes out twice, but may be reported only once.
    ASSERT_TRUE(server.send(8, {1}));
    ASSERT_TRUE(server.send(8, {2}));
    ASSERT_TRUE(server.send(Cmd_Message::NAP_THE, {}));
    ASSERT_TRUE(server.send(Cmd_Message::GPS_GIFTCODE, {}));
    ASSERT_TRUE(pumpUntil([&] { return replies(server).size() == 1; }));
    EXPECT_EQ(log.count(">>>>>>>>client k co cmd=8, body 1 bytes\n"), 1);
    // The shorter pattern also catches a second report with a different body size, and its comma
    // keeps numbers such as 80 from matching.
    EXPECT_EQ(log.count(">>>>>>>>client k co cmd=8,"), 1);
    EXPECT_EQ(log.count(">>>>>>>>client k co cmd=102, body 0 bytes\n"), 1);
    // TEST_CMD is known to the dispatcher, so it must not be listed as unknown.
    EXPECT_EQ(log.count(">>>>>>>>client k co cmd=-100"), 0);
    // The diagnostics file names each unknown number once, in plain words.
    EXPECT_EQ(log.count("INFO Unknown server command 8 (body 1 bytes) dropped"), 1) << log.text();
    EXPECT_EQ(log.count("INFO Unknown server command 102 (body 0 bytes) dropped"), 1) << log.text();
    EXPECT_EQ(GameCanvas::infoDisConnect, "");
}

TEST_F(SessionMessagesTest, ServerDialogChoiceGoesBackToTheServer) {
    Server server;
    canvasfake::resetCanvas();
    ASSERT_TRUE(connectDispatched(server));
    ReadMessenge::IdDialog = -1;
    Bytes body = {0x01, 0x2c, 0x00};  // id 300, kind 0
    // An empty text and the question follow the id and kind. Then comes a count of one and that
    // single choice: caption, value, icon.
    for (const auto& t : {Server::utf(""), Server::utf("Đồng ý?")}) body.insert(body.end(), t.begin(), t.end());
    body.push_back(1);
    const Bytes caption = Server::utf("Có");
    body.insert(body.end(), caption.begin(), caption.end());
    body.push_back(4);     // value
    body.push_back(0xff);  // no icon
    ASSERT_TRUE(server.send(Cmd_Message::DONOT_AUTO_RE, {}));
    ASSERT_TRUE(server.send(Cmd_Message::DIALOG_SERVER, body));
    ASSERT_TRUE(pumpUntil([] { return CanvasScreens::currentDialog != nullptr; }));
    // DONOT_AUTO_RE was sent before the dialog, so its effect is already in place once the dialog
    // is showing.
    EXPECT_EQ(Player::StepAutoRe, 6);
    auto dialog = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(dialog);
    ASSERT_GE(dialog->cmdList.size(), 1);
    // Performing the choice does two things: it sends the dialog id with the chosen value, 300 and
    // 4 as 01 2c 04, and it closes the dialog.
    dialog->cmdList.elementAt(0)->perform();
    ASSERT_TRUE(pumpUntil([&] { return replies(server).size() == 1; }));
    const auto r = replies(server)[0];
    EXPECT_EQ(r.command, Cmd_Message::DIALOG_SERVER);
    EXPECT_EQ(r.body, (Bytes{0x01, 0x2c, 0x04}));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // TearDown does not reset this value or the canvas, so the test does it here.
    Player::StepAutoRe = 0;
    canvasfake::resetCanvas();
}

TEST_F(SessionMessagesTest, LostConnectionRaisesTheDisconnectFlag) {
    Server server;
    ASSERT_TRUE(connectDispatched(server));
    testsupport::LogCapture log;
    server.dropClient();
    // SetUp cleared the flag, so seeing it set means this lost connection raised it.
    ASSERT_TRUE(pumpUntil([] { return GameCanvas::isDisConnect.load(); }));
    EXPECT_TRUE(log.contains("disconect global"));
}

}  // namespace
}  // namespace sessiontest
