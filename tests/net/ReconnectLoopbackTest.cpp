#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ReconnectTestSupport.h"
#include "account/AccountRequests.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/IMessageHandler.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "support/LoopbackGameServer.h"

namespace reconnecttest {
namespace {

using RC = ReconnectController;
using Server = testsupport::LoopbackGameServer;

// What the login flow reports to the loop: a failed or lost connection ends the attempt,
// the login answer ends the loop.
class LoginOutcome : public IMessageHandler {
public:
    int answers = 0;
    void onMessage(const std::shared_ptr<Message>& m) override {
        if (m->command != Cmd_Message::LOGIN) return;
        answers++;
        RC::OnLoginSucceeded();
    }
    void onConnectionFail() override { RC::OnAttemptFailed("connection-failed"); }
    void onDisconnected() override { RC::OnAttemptFailed("disconnected-during-login"); }
    void onConnectOK() override {}
};

class ReconnectLoopbackTest : public ReconnectTest {
protected:
    void SetUp() override {
        ReconnectTest::SetUp();
        Session_ME::connectTimeoutMs = 1000;
        Session_ME::gI().close();
    }
    void TearDown() override {
        Session_ME::gI().close();
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        ReconnectTest::TearDown();
    }
};

TEST_F(ReconnectLoopbackTest, ALostLoginIsRetriedOverANewConnectionUntilTheServerAnswers) {
    Server server;
    // The first connection is dropped once the login arrives; the next one answers it.
    server.setScript([] {
        auto s = Server::handshake();
        s.push_back(Server::expect(Cmd_Message::LOGIN));
        s.push_back(Server::close());
        return s;
    }());
    LoginOutcome outcome;
    listener.onReconnect = [&] {
        if (listener.performedAtMs.size() == 2) {
            auto s = Server::handshake();
            s.push_back(Server::expect(Cmd_Message::LOGIN));
            s.push_back(Server::frame(Cmd_Message::LOGIN, {}));
            server.setScript(s);
        }
        Session_ME::gI().setHandler(&outcome);
        Session_ME::gI().connect("127.0.0.1", server.port());
        AccountRequests::Login(login->user, login->pass, 0);
    };

    RC::Begin("unexpected-disconnect");
    ASSERT_TRUE(RC::active);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (RC::active && std::chrono::steady_clock::now() < deadline) {
        // The loop's clock runs only while it waits for the next attempt, so the watchdog
        // cannot fire however slow the machine is.
        if (!RC::awaitingResult) nowMs += 100;
        RC::Update();
        Session_ME::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_FALSE(RC::active);
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_EQ(attemptOffsets(), (std::vector<int64_t>{2000, 8000}));
    EXPECT_EQ(server.connections(), 2);
    for (int c = 0; c < 2; ++c) {
        auto frames = server.received(c);
        ASSERT_GE(frames.size(), 2u) << c;
        EXPECT_EQ(frames[1].command, Cmd_Message::LOGIN) << c;
    }
    EXPECT_TRUE(server.failures().empty());
    EXPECT_TRUE(logHas("Reconnect attempt 1 after 2000ms"));
    EXPECT_TRUE(logHas("Reconnect attempt failed (disconnected-during-login); next in 6000ms"));
    EXPECT_TRUE(logHas("Reconnect attempt 2 after 8000ms"));
    EXPECT_TRUE(logHas("Reconnect loop finished: logged in after 2 attempt(s)"));
    EXPECT_FALSE(logHas(login->pass));
}

// A server that takes every login and drops the client at once. Each login answer ends the
// loop, and the next loss begins a new one whose first attempt comes 2000 ms after it: the
// back-off starts over after every successful login, as the loop is specified.
TEST_F(ReconnectLoopbackTest, EachLoginAnswerEndsTheLoopAndTheNextLossStartsItAfresh) {
    Server server;
    server.setScript([] {
        auto s = Server::handshake();
        s.push_back(Server::expect(Cmd_Message::LOGIN));
        s.push_back(Server::frame(Cmd_Message::LOGIN, {}));
        // Dropped once the client has taken the answer (it says so with one more request).
        s.push_back(Server::expect(Cmd_Message::TEST_CMD));
        s.push_back(Server::close());
        return s;
    }());
    // The login answer ends the loop; the loss after it begins the next, as the shell's
    // disconnect dialog does.
    class DroppedAfterLogin : public LoginOutcome {
    public:
        int losses = 0;
        void onMessage(const std::shared_ptr<Message>& m) override {
            LoginOutcome::onMessage(m);
            if (m->command == Cmd_Message::LOGIN) {
                Session_ME::gI().sendMessage(std::make_shared<Message>(Cmd_Message::TEST_CMD));
            }
        }
        void onDisconnected() override {
            ++losses;
            if (RC::active) {
                RC::OnAttemptFailed("disconnected-during-login");
            } else {
                RC::Begin("unexpected-disconnect");
            }
        }
    } outcome;
    listener.onReconnect = [&] {
        Session_ME::gI().setHandler(&outcome);
        Session_ME::gI().connect("127.0.0.1", server.port());
        AccountRequests::Login(login->user, login->pass, 0);
    };

    RC::Begin("unexpected-disconnect");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (listener.performedAtMs.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        if (RC::active && !RC::awaitingResult) nowMs += 100;
        RC::Update();
        Session_ME::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(listener.performedAtMs.size(), 3u);
    EXPECT_GE(outcome.answers, 2);
    EXPECT_TRUE(server.failures().empty());
    // Every loop's first and only attempt: two seconds after the loop began.
    EXPECT_EQ(log.count("Reconnect attempt 1 after 2000ms"), 3) << log.text();
    EXPECT_EQ(log.count("Reconnect attempt 2 after"), 0);
    EXPECT_GE(log.count("Reconnect loop finished: logged in after 1 attempt(s)"), 2);
    EXPECT_GE(log.count("Reconnect loop started. Reason=unexpected-disconnect"), 3);
}

}  // namespace
}  // namespace reconnecttest
